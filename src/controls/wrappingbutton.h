#pragma once

#include <QPushButton>

// A push button whose caption goes on as many lines as its width needs, broken between words,
// for a button that has to fit a narrow free space. text() stays the caption as given.
class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WrappingButton(const QString &caption, QWidget *parent = nullptr);

    // The caption with a line break wherever the next word would not fit.
    QString wrappedText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
