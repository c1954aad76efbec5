// A stand-in for the desktop calculator: each start adds one line to the file that
// TAVORINE_FAKE_CALCULATOR_LOG names.
#include <cstdlib>
#include <fstream>

int main()
{
    if (const char *log = std::getenv("TAVORINE_FAKE_CALCULATOR_LOG"))
        std::ofstream(log, std::ios::app) << "started\n";
    return 0;
}
