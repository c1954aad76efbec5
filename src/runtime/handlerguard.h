#pragma once

#include "runtime/messages.h"
#include "runtime/runtimeerror.h"

#include <QAbstractButton>

#include <initializer_list>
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

// Connects a button's click to a handler, through the guard.
template <typename Handler> void ConnectClick(QAbstractButton *button, Handler handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [handler] { RunGuarded(handler); });
}

// Connects a button's click to a slot of the window, through the guard.
template <typename Window>
void ConnectClick(QAbstractButton *button, Window *window, void (Window::*slot)())
{
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, slot] { RunGuarded([&] { (window->*slot)(); }); });
}

// A button and the slot its click runs.
template <typename Window> struct Click
{
    QAbstractButton *button;
    void (Window::*slot)();
};

// Connects each button of the list to its slot, through the guard.
template <typename Window>
void ConnectClicks(Window *window, std::initializer_list<Click<Window>> clicks)
{
    for (const Click<Window> &click : clicks)
        ConnectClick(click.button, window, click.slot);
}
