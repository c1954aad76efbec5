#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

// A worked example of one calculator (one tab of a tabbed window): the window and tab it lives
// in, what to type where, the number of significant digits, and the button that computes.
struct WorkedExample
{
    QString window;                         // objectName of the window, "Form2"
    QString tab;                            // objectName of the tab sheet, or empty
    QString title;                          // what it computes, for people
    QList<QPair<QString, QString>> entries; // edit box objectName, text typed
    QString digitsSpin;                     // objectName of the spin box, or empty
    int digits = 1;
    QString computeButton; // objectName
};

// One example for every calculator of the program, in the order of the main menu.
QList<WorkedExample> WorkedExamples();

// Shows the example's tab, types its entries, sets N and clicks compute, in the running program.
// Gives the window.
QWidget *RunWorkedExample(const WorkedExample &example);
