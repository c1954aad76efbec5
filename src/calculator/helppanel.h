#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>

class QGroupBox;
class QPlainTextEdit;
class QWidget;

// The help box of a calculator: "Afficher l'aide" makes it fill the window (all of its content,
// when the window scrolls), "Quitter l'aide" puts it back in its strip. The memo's text is never
// touched.
struct HelpPanelSpec
{
    QGroupBox *box = nullptr;
    QPlainTextEdit *memo = nullptr;
    // Where "Quitter l'aide" puts the box and the memo.
    QRect restoredBox;
    QRect restoredMemo;
    // The memo's size while the box fills the window; it keeps its place.
    QSize enlargedMemo = {750, 500};
    // Controls hidden while the box fills the window, shown again after.
    QList<QWidget *> hiddenWhileEnlarged;
    // Whether the enlarged box is brought in front of every other control.
    bool raiseWhenEnlarged = false;
};

class HelpPanel : public QObject
{
public:
    // window: the window whose client area the enlarged box fills.
    HelpPanel(QWidget *window, const HelpPanelSpec &design);

    void enlarge();
    void restore();
    bool isEnlarged() const { return m_enlarged; }

protected:
    // While enlarged, the box follows the window's size.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill();

    QWidget *m_window;
    HelpPanelSpec m_design;
    bool m_enlarged = false;
};
