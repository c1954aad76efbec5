#pragma once

// Given a live QApplication: fills the element table, sets the application title, creates
// the twelve windows in their order and shows the main menu. The caller runs the event loop.
void StartUp();
