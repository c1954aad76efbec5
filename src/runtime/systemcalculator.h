#pragma once

// Starts the system calculator as a process of its own, never through a shell, and returns at
// once: nothing waits for it, nothing follows it, and a failure to start is not reported.
void StartSystemCalculator();
