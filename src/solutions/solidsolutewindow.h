#pragma once

#include "calculator/digitgroup.h"
#include "calculator/resultpair.h"
#include "runtime/form.h"

class HelpPanel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SymbolLabel;

// "préparation d'une solution de concentration donnée": the mass of solid solute for a volume
// of solution of given molar concentration, n = C x V and m = M x n.
class SolidSoluteWindow : public Form
{
    Q_OBJECT

public:
    SolidSoluteWindow();

    // Starts the system calculator; every "calculatrice" button of the program calls it on
    // this window's single instance.
    void LaunchCalculator();

    void Button25Click(); // " valider les données": compute and write the account
    void Button1Click();  // "vérifier "
    void Button31Click(); // "préparation d'une nouvelle solution": reset
    void Button3Click();  // "Afficher l'aide"
    void Button2Click();  // "Quitter l'aide"
    void Button21Click(); // the molar mass calculator
    void Button52Click(); // "calculatrice WINDOWS "
    void Button23Click(); // "à propos"
    void Button22Click(); // "Quitter"

private:
    void buildEntries();
    void buildButtons();
    void buildResults();
    void buildHelp();
    void stackControls();
    void connectButtons();

    QPushButton *Button31 = nullptr;
    QPushButton *Button23 = nullptr;
    QPushButton *Button22 = nullptr;
    QLabel *Label22 = nullptr;
    QLineEdit *Edit21 = nullptr;
    QLabel *Label23 = nullptr;
    QLabel *Label26 = nullptr;
    QLineEdit *Edit22 = nullptr;
    SymbolLabel *QLSymbLabel1 = nullptr;
    QLabel *Label15 = nullptr;
    QLabel *Label25 = nullptr;
    QLabel *Label24 = nullptr;
    QLineEdit *Edit23 = nullptr;
    SymbolLabel *QLSymbLabel3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label41 = nullptr;
    DigitGroup digits; // GroupBox3 with SpinEdit3 and Button1
    QPushButton *Button52 = nullptr;
    QPushButton *Button25 = nullptr;
    QPushButton *Button21 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    ResultPair massInKg; // Edit24, Edit26
    ResultPair massInG;  // Edit25, Edit27
    QGroupBox *baide = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button2 = nullptr;
    QPlainTextEdit *aide = nullptr;
    HelpPanel *help = nullptr;
};
