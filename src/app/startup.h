#pragma once

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;

// Given a live QApplication: fills the element table, sets the application title, creates
// the twelve windows in their order and shows the main menu. The caller runs the event loop.
void StartUp();

// The window registry: the single instance of each window, created by StartUp().
struct Windows
{
    TForm4 *Form4 = nullptr;
    TForm2 *Form2 = nullptr;
    TForm1 *Form1 = nullptr;
    TForm3 *Form3 = nullptr;
    TForm5 *Form5 = nullptr;
    TForm7 *Form7 = nullptr;
    TForm6 *Form6 = nullptr;
    TForm8 *Form8 = nullptr;
    TForm9 *Form9 = nullptr;
    TForm10 *Form10 = nullptr;
    TForm11 *Form11 = nullptr;
    TForm12 *Form12 = nullptr;
};

const Windows &AppWindows();
