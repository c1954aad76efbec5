#pragma once

// Ctrl++ (and Ctrl+=, Ctrl+wheel up) zooms in, Ctrl+- (and Ctrl+wheel down) zooms out and Ctrl+0
// goes back to 100 %, in every window, modal or not: the keys and the wheel reach the program
// before any control, so a memo does not zoom itself and a "+" typed without Ctrl still types.
void InstallZoomKeys();
