#pragma once

#include "calculator/digitgroup.h"
#include "calculator/resultpair.h"
#include "runtime/form.h"

class HelpPanel;
class LimitedMemo;
class QLineEdit;

// "préparation d'une solution aqueuse à partir d'une solution commerciale": the volume V1 of a
// commercial solution of titre t, density d and molar mass M to draw for a volume V of
// concentration C, V1 = V x C x 100 x M / (t x d x 1000), and the water to add, V - V1.
class CommercialSolutionWindow : public Form
{
    Q_OBJECT

public:
    CommercialSolutionWindow();

private:
    void compute();
    void verifyDigits();
    void reset();
    void showHelp();
    void hideHelp();
    // Tells why the data are refused and clears the window for new data.
    void refuse(const QString &message, bool askAgain);

    QLineEdit *volumeEdit = nullptr;
    QLineEdit *concentrationEdit = nullptr;
    QLineEdit *titreEdit = nullptr;
    QLineEdit *molarMassEdit = nullptr;
    QLineEdit *densityEdit = nullptr;
    DigitGroup digits;
    ResultPair drawnInL;
    ResultPair drawnInMl;
    ResultPair waterInL;
    ResultPair waterInMl;
    LimitedMemo *helpMemo = nullptr;
    HelpPanel *help = nullptr;
};
