/*
 * Holds a single opener, which a later installation replaces, and passes window requests on to it.
 */
#include "runtime/navigation.h"

#include <utility>

namespace {

WindowOpener &Opener()
{
    static WindowOpener opener;
    return opener;
}

} // namespace

void SetWindowOpener(WindowOpener opener)
{
    Opener() = std::move(opener);
}

void OpenWindow(WindowName window)
{
    if (Opener())
        Opener()(window);
}
