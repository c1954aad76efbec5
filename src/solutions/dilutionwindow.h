#pragma once

#include "calculator/digitgroup.h"
#include "calculator/resultpair.h"
#include "runtime/form.h"

class HelpPanel;
class QLineEdit;
class QPlainTextEdit;

// "Dilution d'une solution aqueuse ": the volume of stock solution to take and the volume of
// distilled water to add for a daughter solution of given volume and concentration,
// Vs = Cf x Vf / Cs and W = Vf - Vs.
class DilutionWindow : public Form
{
    Q_OBJECT

public:
    DilutionWindow();

private:
    void compute();
    void verifyDigits();
    void reset();
    void showHelp();
    void hideHelp();
    // Tells the user why the data are refused, clears the window, and asks for new data.
    void refuse(const QString &why, const QString &retry);

    QLineEdit *daughterVolumeEdit = nullptr;
    QLineEdit *daughterConcentrationEdit = nullptr;
    QLineEdit *stockConcentrationEdit = nullptr;
    DigitGroup digits;
    ResultPair stockInLitres;
    ResultPair stockInMillilitres;
    ResultPair waterInLitres;
    ResultPair waterInMillilitres;
    QPlainTextEdit *helpMemo = nullptr;
    HelpPanel *help = nullptr;
};
