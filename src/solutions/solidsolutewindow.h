#pragma once

#include "calculator/digitgroup.h"
#include "calculator/resultpair.h"
#include "runtime/form.h"

class HelpPanel;
class QLineEdit;
class QPlainTextEdit;

// "préparation d'une solution de concentration donnée": the mass of solid solute for a volume
// of solution of given molar concentration, n = C x V and m = M x n.
class SolidSoluteWindow : public Form
{
    Q_OBJECT

public:
    SolidSoluteWindow();

private:
    void compute();
    void verifyDigits();
    void reset();
    void showHelp();
    void hideHelp();
    void openMolarMass();

    QLineEdit *volumeEdit = nullptr;
    QLineEdit *concentrationEdit = nullptr;
    QLineEdit *molarMassEdit = nullptr;
    DigitGroup digits;
    ResultPair massInKg;
    ResultPair massInG;
    QPlainTextEdit *helpMemo = nullptr;
    HelpPanel *help = nullptr;
};
