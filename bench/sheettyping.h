#pragma once

// The time from one keystroke in the weighed mass of the solid solute's preparation sheet (a
// change of the model, so a new simulation of 10⁵ draws) to the whole sheet painted again, in
// the running program. The median over many keystrokes, in milliseconds; a negative figure when
// the sheet could not be opened.
double TimeSheetKeystroke();
