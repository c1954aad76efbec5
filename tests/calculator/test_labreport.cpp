/*
 * Checks how a LabReport is written out: as plain text, as HTML and as a PDF page. Three builders
 * supply the sample reports, and each call returns a fresh value, so a test can lengthen the
 * account without touching another test. The text and HTML tests compare whole documents, while
 * the PDF tests write into a temporary folder and read the page back with the pdfinfo and
 * pdftotext programs. The tests that read a page back are skipped when pdftotext cannot be found.
 */
#include "guitest.h"

#include "calculator/labreport.h"
#include "calculator/reportpage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A dilution as the solution windows report it: units in markup, a result without a decimal
// writing, an account with doubled and trailing blanks.
LabReport Dilution()
{
    // The values follow the order of the fields: title, data, number of digits, results, account.
    // A result carries two writings: V0 has both, so it reads "1.0E1 mL = 10 mL", while the water
    // has an empty second one and reads "9.0E-2 L" with no second equals sign.
    return {QStringLiteral("diluer une solution aqueuse"),
            {{QStringLiteral("volume de la solution fille"), QStringLiteral("100"),
              QStringLiteral("mL")},
             {QStringLiteral("concentration de la solution fille"), QStringLiteral("0.10"),
              QStringLiteral("$mol.L$>-$>1")},
             {QStringLiteral("concentration de la solution mère"), QStringLiteral("1.00"),
              QStringLiteral("$mol.L$>-$>1")}},
            2,
            {{QStringLiteral("volume V$<0"),
              {QStringLiteral("1.0E1"), QStringLiteral("10")},
              QStringLiteral("mL")},
             {QStringLiteral("volume d'eau"),
              {QStringLiteral("9.0E-2"), QString()},
              QStringLiteral("L")}},
            {QStringLiteral("V0 = C x V / C0"), QStringLiteral("  soit  V0 = 10 mL ")}};
}

// A report whose typed texts hold characters that mean something in HTML, and no choice of
// digits.
LabReport Typed()
{
    // Here the first writing of the result is the empty one, so the line must read "= 249.6 g/mol"
    // without a stray sign. The "&amp;" is typed text, to be shown letter for letter, and the
    // blank before the 2 must survive.
    return {
        QStringLiteral("essai <b> & co"),
        {{QStringLiteral("symbole"), QStringLiteral("<i>&amp;"), {}},
         {QStringLiteral("nombre"), QStringLiteral(" 2"), {}}},
        std::nullopt,
        {{QStringLiteral("masse molaire"), {{}, QStringLiteral("249.6")}, QStringLiteral("g/mol")}},
        {QStringLiteral("a<b & c>d")}};
}

// A dilution whose preparation sheet was opened: its glassware, steps, result and budget.
LabReport Prepared()
{
    LabReport report{QStringLiteral("diluer"), {}, std::nullopt, {}, {}};
    // The preparation is optional and is set on a report that otherwise has only a title. The last
    // number of each budget entry is a fraction of the variance: 0.75 is written "75,0 %" and 0.25
    // "25,0 %".
    report.preparation = ReportPreparation{
        {QStringLiteral("fiole jaugée de 50 mL, classe A (±0,06 mL)")},
        {QStringLiteral("Peser <1 g> & agiter."), QStringLiteral("Étiqueter.")},
        QStringLiteral("C = (0,100 ± 0,003) mol·L⁻¹"),
        QStringLiteral("incertitude relative : u(C)/C = 2,9 %"),
        {{QStringLiteral("solution mère"), QStringLiteral("u = 0,029 mol/L"), 0.75},
         {QStringLiteral("fiole"), QStringLiteral("u = 0,03 mL"), 0.25}},
    };
    return report;
}

// Returns the program's standard output read as UTF-8. A program that cannot start, runs longer
// than 60 seconds or exits with a code other than 0 gives an empty string, so a caller's search
// for expected text fails instead of blocking the run.
QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The report written as a PDF file and read back as text; empty when it is not one page.
QString OnePageText(const LabReport &report)
{
    // The folder and the PDF in it are deleted when this function returns, so the text has to be
    // extracted before then.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("compte rendu.pdf"));
    if (!WriteReportPdf(path, report, QDate(2026, 12, 15))
        || !Run(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("Pages:           1")))
        return {};
    // The dash makes pdftotext write to standard output, which Run collects. The path holds a
    // blank, but it is one item of the argument list and reaches the program whole.
    return Run(QStringLiteral("pdftotext"), {path, "-"});
}

} // namespace

class TestLabReport : public QObject
{
    Q_OBJECT

private slots:
    void captionText_data();
    void captionText();
    void block_data();
    void block();
    void dateText_data();
    void dateText();
    void fileName_data();
    void fileName();
    void pdfHoldsTheReport();
    void longAccountStaysOnOnePage();
    void preparationDrawsItsBudgetOnThePage();
    void unwritablePathWritesNothing();
};

// Each row gives one caption in markup and its two writings. "$>" raises and "$<" lowers what
// follows, and a plain "$" comes back to the normal line, as in "H$<2$O". The marks themselves
// never show in the output.
void TestLabReport::captionText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("html");

    // The minus and the 1 are raised by separate marks, yet the HTML must join them in a single
    // sup element.
    QTest::newRow("raised") << "$mol.L$>-$>1"
                            << "mol.L⁻¹"
                            << "mol.L<sup>-1</sup>";
    QTest::newRow("raised run") << "g.cm$>-3"
                                << "g.cm⁻³"
                                << "g.cm<sup>-3</sup>";
    QTest::newRow("lowered") << "H$<2$O"
                             << "H₂O"
                             << "H<sub>2</sub>O";
    QTest::newRow("plain") << "g/mol"
                           << "g/mol"
                           << "g/mol";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // Letters that get no raised character fall back to "^", with brackets because there are two
    // of them; the single lowered b of the next row needs none.
    QTest::newRow("no superscript letters") << "x$>ab"
                                            << "x^(ab)"
                                            << "x<sup>ab</sup>";
    QTest::newRow("no subscript letter") << "V$<b"
                                         << "V_b"
                                         << "V<sub>b</sub>";
    // "~" switches to the symbol face, where D stands for Δ, and "$" ends it, so the m stays a
    // plain letter.
    QTest::newRow("symbol face") << "~D$m"
                                 << "Δm"
                                 << "Δm";
    QTest::newRow("strong") << "!attention"
                            << "attention"
                            << "attention";
    // Only the HTML is escaped; the plain text keeps the characters as they are.
    QTest::newRow("escaped") << "a<b&c"
                             << "a<b&c"
                             << "a&lt;b&amp;c";
}

void TestLabReport::captionText()
{
    QFETCH(QString, caption);
    QFETCH(QString, plain);
    QFETCH(QString, html);
    QCOMPARE(CaptionPlainText(caption), plain);
    QCOMPARE(CaptionHtml(caption), html);
}

// Each row pairs one report and date with the complete plain text and the complete HTML. The raw
// strings are compared character by character, so their blank lines, trailing blanks and final
// line end are part of what is expected.
void TestLabReport::block_data()
{
    QTest::addColumn<LabReport>("report");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("html");

    // A null date leaves out the "Compte rendu du" line. In the HTML, the leading, trailing and
    // doubled blanks of the account need "&nbsp;", since a browser would otherwise collapse them:
    // "  soit  V0" becomes "&nbsp;&nbsp;soit &nbsp;V0".
    QTest::newRow("dilution")
        << Dilution() << QDate() << QStringLiteral(R"(diluer une solution aqueuse

Données
volume de la solution fille : 100 mL
concentration de la solution fille : 0.10 mol.L⁻¹
concentration de la solution mère : 1.00 mol.L⁻¹

Nombre de chiffres significatifs : 2

Résultats
volume V₀ = 1.0E1 mL = 10 mL
volume d'eau = 9.0E-2 L

Détail des calculs
V0 = C x V / C0
  soit  V0 = 10 mL 
)")
        << QStringLiteral(
               R"(<html><head><meta charset="utf-8"><title>diluer une solution aqueuse</title></head><body>
<h2>diluer une solution aqueuse</h2>
<h3>Données</h3>
<table cellspacing="0" cellpadding="2">
<tr><td>volume de la solution fille :</td><td>100 mL</td></tr>
<tr><td>concentration de la solution fille :</td><td>0.10 mol.L<sup>-1</sup></td></tr>
<tr><td>concentration de la solution mère :</td><td>1.00 mol.L<sup>-1</sup></td></tr>
</table>
<p>Nombre de chiffres significatifs : 2</p>
<h3>Résultats</h3>
<table cellspacing="0" cellpadding="2">
<tr><td>volume V<sub>0</sub> =</td><td>1.0E1 mL = 10 mL</td></tr>
<tr><td>volume d'eau =</td><td>9.0E-2 L</td></tr>
</table>
<h3>Détail des calculs</h3>
<p>V0 = C x V / C0<br>
&nbsp;&nbsp;soit &nbsp;V0 = 10 mL&nbsp;</p>
</body></html>
)");

    // The typed "&amp;" becomes "&amp;amp;" in HTML, so that a reader sees what was typed. With no
    // choice of digits, the line giving their number is absent from both writings.
    QTest::newRow("typed markup, dated")
        << Typed() << QDate(2026, 12, 1) << QStringLiteral(R"(essai <b> & co
Compte rendu du 1er décembre 2026

Données
symbole : <i>&amp;
nombre :  2

Résultats
masse molaire = 249.6 g/mol

Détail des calculs
a<b & c>d
)")
        << QStringLiteral(
               R"(<html><head><meta charset="utf-8"><title>essai &lt;b&gt; &amp; co</title></head><body>
<h2>essai &lt;b&gt; &amp; co</h2>
<p>Compte rendu du 1er décembre 2026</p>
<h3>Données</h3>
<table cellspacing="0" cellpadding="2">
<tr><td>symbole :</td><td>&lt;i&gt;&amp;amp;</td></tr>
<tr><td>nombre :</td><td>&nbsp;2</td></tr>
</table>
<h3>Résultats</h3>
<table cellspacing="0" cellpadding="2">
<tr><td>masse molaire =</td><td>249.6 g/mol</td></tr>
</table>
<h3>Détail des calculs</h3>
<p>a&lt;b &amp; c&gt;d</p>
</body></html>
)");

    // Empty data, results and account leave no headings behind. In the HTML budget the bar is an
    // inner table whose width is the share itself, so 0.75 gives width="75%" and 0.25 gives
    // width="25%".
    QTest::newRow("with its preparation")
        << Prepared() << QDate() << QStringLiteral(R"(diluer

Préparation
Matériel :
- fiole jaugée de 50 mL, classe A (±0,06 mL)
Mode opératoire :
1. Peser <1 g> & agiter.
2. Étiqueter.
Résultat : C = (0,100 ± 0,003) mol·L⁻¹
incertitude relative : u(C)/C = 2,9 %
Bilan des incertitudes (part de la variance) :
- solution mère (u = 0,029 mol/L) : 75,0 %
- fiole (u = 0,03 mL) : 25,0 %
)")
        << QStringLiteral(
               R"(<html><head><meta charset="utf-8"><title>diluer</title></head><body>
<h2>diluer</h2>
<h3>Préparation</h3>
<h4>Matériel</h4>
<ul>
<li>fiole jaugée de 50 mL, classe A (±0,06 mL)</li>
</ul>
<h4>Mode opératoire</h4>
<ol>
<li>Peser &lt;1 g&gt; &amp; agiter.</li>
<li>Étiqueter.</li>
</ol>
<p><b>C = (0,100 ± 0,003) mol·L⁻¹</b><br>
incertitude relative : u(C)/C = 2,9 %</p>
<h4>Bilan des incertitudes (part de la variance)</h4>
<table cellspacing="0" cellpadding="2" width="100%">
<tr><td width="50%">solution mère<br><small>u = 0,029 mol/L</small></td><td>75,0 %</td><td width="35%"><table cellspacing="0" cellpadding="0" width="75%"><tr><td bgcolor="#006ea0">&nbsp;</td></tr></table></td></tr>
<tr><td width="50%">fiole<br><small>u = 0,03 mL</small></td><td>25,0 %</td><td width="35%"><table cellspacing="0" cellpadding="0" width="25%"><tr><td bgcolor="#006ea0">&nbsp;</td></tr></table></td></tr>
</table>
</body></html>
)");

    // The smallest report: the title stands alone, with no empty section, table or blank line
    // after it.
    const LabReport titleOnly{QStringLiteral("calcul"), {}, std::nullopt, {}, {}};
    QTest::newRow("nothing but a title")
        << titleOnly << QDate() << QStringLiteral("calcul\n")
        << QStringLiteral("<html><head><meta charset=\"utf-8\"><title>calcul</title></head><body>\n"
                          "<h2>calcul</h2>\n</body></html>\n");
}

// Both writings come from the same report and date. The plain text is compared first, and a
// difference there ends the row before the HTML is looked at.
void TestLabReport::block()
{
    QFETCH(LabReport, report);
    QFETCH(QDate, date);
    QFETCH(QString, plain);
    QFETCH(QString, html);
    QCOMPARE(LabReportText(report, date), plain);
    QCOMPARE(LabReportHtml(report, date), html);
}

void TestLabReport::dateText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    // The first day of a month takes "1er"; the other days are plain numbers.
    QTest::newRow("first") << QDate(2027, 2, 1) << "1er février 2027";
    QTest::newRow("other") << QDate(2026, 12, 15) << "15 décembre 2026";
}

void TestLabReport::dateText()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(ReportDateText(date), text);
}

// The date is fixed by the test, so each name ends in "-2026-12-15.pdf". Accented letters lose
// their accent, a run of other characters becomes one dash, and no dash is left at either end of
// the title part.
void TestLabReport::fileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("accents, apostrophe, trailing blanks")
        << "calcul d'une masse molaire  "
        << "calcul-d-une-masse-molaire-2026-12-15.pdf";
    QTest::newRow("dash") << "quantité de matière — solide"
                          << "quantite-de-matiere-solide-2026-12-15.pdf";
    // The leading "../" vanishes and the separators become dashes, so the title cannot add a
    // folder to the path.
    QTest::newRow("unsafe characters") << "../a/b\\c:d*e?f\"g<h>i|j"
                                       << "a-b-c-d-e-f-g-h-i-j-2026-12-15.pdf";
    // Guillemets and blanks leave no usable character, so "compte-rendu" takes the place of the
    // title.
    QTest::newRow("nothing left") << "«  »"
                                  << "compte-rendu-2026-12-15.pdf";
    // The title part is cut at 60 characters; the date and the extension come on top of that.
    QTest::newRow("long") << QString(100, u'x') << QString(60, u'x') + "-2026-12-15.pdf";
}

void TestLabReport::fileName()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(ReportFileName(title, QDate(2026, 12, 15)), name);
}

// The PDF read back as text holds the title, the date, the data and the results.
void TestLabReport::pdfHoldsTheReport()
{
    // QSKIP leaves the function at once and records the test as skipped, not failed. One search is
    // enough for both programs, as poppler-utils provides pdfinfo along with pdftotext.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("compte rendu.pdf"));
    QVERIFY(WriteReportPdf(path, Dilution(), QDate(2026, 12, 15)));

    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info.contains(QStringLiteral("Pages:           1")));
    QVERIFY(info.contains(QStringLiteral("A4")));
    // With -layout, pdftotext keeps words that share a line on the page together on one line,
    // which suits expected texts such as "1.0E1 mL = 10 mL".
    const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
    // The expected unit stops at "mol.L", so the test does not depend on how the raised exponent
    // is extracted.
    for (const QString &expected :
         {QStringLiteral("diluer une solution aqueuse"),
          QStringLiteral("Compte rendu du 15 décembre 2026"), QStringLiteral("0.10 mol.L"),
          QStringLiteral("Nombre de chiffres significatifs : 2"),
          QStringLiteral("1.0E1 mL = 10 mL"), QStringLiteral("9.0E-2 L"),
          QStringLiteral("V0 = C x V / C0")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + text));
}

// An account far longer than a page is drawn smaller, whole, on one page.
void TestLabReport::longAccountStaysOnOnePage()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    LabReport report = Dilution();
    // These lines are added after the two that Dilution already has. Looking for the first and the
    // last of them shows that the account was cut at neither end.
    for (int i = 1; i <= 150; ++i)
        report.account << QStringLiteral("ligne %1 du détail").arg(i);
    const QString text = OnePageText(report);
    QVERIFY(text.contains(QStringLiteral("ligne 1 du détail")));
    QVERIFY(text.contains(QStringLiteral("ligne 150 du détail")));
}

// The preparation's budget is drawn below the text, as on the sheet, and a long account still
// leaves the whole on one page.
void TestLabReport::preparationDrawsItsBudgetOnThePage()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    LabReport report = Prepared();
    // Prepared has no account of its own, so these lines create the section. They compete for room
    // with the budget, whose two shares are looked for below.
    for (int i = 1; i <= 100; ++i)
        report.account << QStringLiteral("ligne %1 du détail").arg(i);
    const QString text = OnePageText(report);
    for (const QString &expected :
         {QStringLiteral("ligne 100 du détail"), QStringLiteral("Mode opératoire"),
          QStringLiteral("Bilan des incertitudes"), QStringLiteral("solution mère"),
          QStringLiteral("75,0 %"), QStringLiteral("25,0 %")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + text));
}

// A path that cannot be written (inside a regular file) fails, and the file is left as it was.
void TestLabReport::unwritablePathWritesNothing()
{
    QTemporaryDir folder;
    // The helper leaves a regular file in the folder; the comparisons below expect it to be named
    // "fichier" and to contain "garde". Using it as a folder in a path makes the write fail
    // whatever the rights of the user.
    const QString blocker = TestSupport::FileInTheWay(folder.path());
    QFile file(blocker);

    QVERIFY(!WriteReportPdf(blocker + QStringLiteral("/compte-rendu.pdf"), Dilution(),
                            QDate(2026, 12, 15)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("garde"));
    // The listing holds the blocking file alone, so the failed write left no partial PDF beside
    // it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("fichier")});
}

// QTEST_MAIN creates the application object before the tests run; drawing text on a page needs the
// fonts that come with it.
QTEST_MAIN(TestLabReport)
#include "test_labreport.moc"
