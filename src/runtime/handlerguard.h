#pragma once

#include "runtime/messages.h"
#include "runtime/runtimeerror.h"

#include <QAbstractButton>

#include <utility>

// Every event handler runs through this guard: a run-time error ends the handler, shows the
// default error box, and never crosses the event loop. The window stays open.
template <typename Handler> void RunGuarded(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const RuntimeError &error) {
        ShowErrorBox(error.message());
    }
}

// Connects a button's click to a handler of the window, through the guard.
template <typename Window>
void ConnectClick(QAbstractButton *button, Window *window, void (Window::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, handler] { RunGuarded([&] { (window->*handler)(); }); });
}
