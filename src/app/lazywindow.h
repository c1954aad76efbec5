#pragma once

#include "runtime/zoom.h"

#include <functional>
#include <utility>

// A window that is built the first time it is asked for, so that start-up pays only for the
// windows it shows. StartUp() tells it how to build the window; each later request gives that
// same window, kept until the program ends like the others.
template <typename Window> class LazyWindow
{
public:
    // build: makes the window, lending it what it needs. Built later than the others, the window
    // is brought to the zoom level of that moment.
    template <typename Build> void buildWith(Build build)
    {
        m_build = [build = std::move(build)] {
            Window *window = build();
            ZoomWindow(window);
            return window;
        };
    }

    // The window, built now if it was not yet; null before StartUp().
    Window *get() const
    {
        if (!m_window && m_build)
            m_window = m_build();
        return m_window;
    }
    operator Window *() const { return get(); }
    Window *operator->() const { return get(); }

    bool built() const { return m_window != nullptr; }

private:
    std::function<Window *()> m_build;
    mutable Window *m_window = nullptr;
};
