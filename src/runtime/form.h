#pragma once

#include <QDialog>

// The base of every window: teal, centred, opened maximised, base font "MS Sans Serif" 11 px.
// A window is created once and only ever hidden ("Quitter", the close box), so it keeps
// everything it holds between openings. Every window but the main menu opens with exec().
class Form : public QDialog
{
    Q_OBJECT

public:
    // name: the objectName (class name without its leading T); designSize: the client size
    // the window was drawn at, used when it is not maximised.
    Form(const QString &name, const QString &caption, QSize designSize);

    // The client size the window was drawn at.
    QSize designSize() const { return m_designSize; }
    // The largest client size the window can take on its screen: the screen's free area less
    // the window's frame.
    QSize availableClientSize() const;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The About box is the one fixed-size window.
    void makeFixedDialog();

private:
    QSize m_designSize;
    bool m_fixed = false;
};

// Ctrl+9: sets the zoom to the largest level at which the window, or the Form it stands over (a
// message box, a print dialog), fits the free area of its screen. Nothing over no Form.
void FitZoomToScreen(QWidget *window);
