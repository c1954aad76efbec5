#pragma once

// Ctrl++ (and Ctrl+=, Ctrl+wheel up) zooms in, Ctrl+- (and Ctrl+wheel down) zooms out, Ctrl+0
// goes back to 100 % and Ctrl+9 takes the largest level at which the window fits its screen, in
// every window, modal or not: the keys and the wheel reach the program before any control, so a
// memo does not zoom itself and a "+" typed without Ctrl still types.
void InstallZoomKeys();
