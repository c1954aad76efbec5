#include "calculator/calculatorkeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace {

// The window's calculator keys, for a key pressed where no calculator holds the focus: the key
// then travels up from the focused control to the window without any control taking it.
class WindowCalculatorKeys : public QObject
{
public:
    static WindowCalculatorKeys *Of(QWidget *window)
    {
        const QString name = QStringLiteral("calculatorKeys");
        if (auto *keys =
                window->findChild<WindowCalculatorKeys *>(name, Qt::FindDirectChildrenOnly))
            return keys;
        auto *keys = new WindowCalculatorKeys(window);
        keys->setObjectName(name);
        window->installEventFilter(keys);
        return keys;
    }

    void add(QWidget *calculator, const QKeySequence &keys, const std::function<void()> &command)
    {
        m_keys.append({calculator, keys, command});
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        const Key *acting = nullptr;
        for (const Key &key : std::as_const(m_keys)) {
            if (!key.calculator || key.keys != pressed || !key.calculator->isVisible()
                || !key.calculator->isEnabled())
                continue;
            // Two calculators show with that key: neither is meant more than the other.
            if (acting)
                return false;
            acting = &key;
        }
        if (!acting)
            return false;
        // The command may open a window whose calculators add keys of their own.
        const std::function<void()> command = acting->command;
        event->accept();
        command();
        return true;
    }

private:
    using QObject::QObject;

    struct Key
    {
        QPointer<QWidget> calculator;
        QKeySequence keys;
        std::function<void()> command;
    };
    QList<Key> m_keys;
};

} // namespace

void AddCalculatorKey(QWidget *calculator, const QKeySequence &keys, std::function<void()> command)
{
    auto *shortcut = new QShortcut(keys, calculator);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, calculator, command);
    WindowCalculatorKeys::Of(calculator->window())->add(calculator, keys, command);
}
