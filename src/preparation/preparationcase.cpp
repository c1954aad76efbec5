/*
 * Decides whether the data of a solution case can be prepared, and writes these data as the
 * sheet's sentences show them. The functions that take the variant hand it to an overload for the
 * alternative it holds: std::visit picks Problem or Data, so a new alternative needs one of each
 * to compile. A check goes in two stages, the typed data first, then the figures worked out from
 * them, so that a division never meets a zero datum. The first problem met comes back as a
 * sentence, and an empty text means there is none.
 */
#include "preparation/preparationcase.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr double MillilitresPerLitre = 1000;
// A datum this long or shorter is written whole in a sentence.
constexpr qsizetype WholeDatum = 24;

// The text, or its first letters followed by "…" when it is longer than most.
QString Shortened(const QString &text, qsizetype most)
{
    // With most at 24, a text of 24 characters stays whole, and one of 25 keeps its first 21 and
    // gains the ellipsis, 22 in all.
    return text.size() <= most ? text : text.left(most - 3) + u'…';
}

QList<RuleDatum> Data(const DissolutionCase &c)
{
    return {
        {QStringLiteral("de la concentration demandée"), c.concentration.typed, true},
        {QStringLiteral("du volume à préparer"), c.volume.typed, true},
        {QStringLiteral("de la masse molaire"), c.molarMass.typed, false},
    };
}

QList<RuleDatum> Data(const DilutionCase &c)
{
    return {
        {QStringLiteral("de la concentration de la solution fille"), c.daughterConcentration.typed,
         true},
        {QStringLiteral("du volume de solution fille"), c.daughterVolume.typed, true},
        {QStringLiteral("de la concentration de la solution mère"), c.stockConcentration.typed,
         false},
    };
}

// The volume comes before the concentration here, the reverse of the two other overloads; whoever
// goes through the list meets them in this order.
QList<RuleDatum> Data(const CommercialCase &c)
{
    return {
        {QStringLiteral("du volume à préparer"), c.volume.typed, true},
        {QStringLiteral("de la concentration demandée"), c.concentration.typed, true},
        {QStringLiteral("du titre"), c.titre.typed, false},
        {QStringLiteral("de la densité"), c.density.typed, false},
        {QStringLiteral("de la masse molaire"), c.molarMass.typed, false},
    };
}

struct Checked
{
    // Refers to the case's own datum without copying it, so a Checked must not outlive the case;
    // the lists below are used up within the call.
    const TypedDatum &datum;
    QString name;
};

const QString Impossible = QStringLiteral("Ce calcul ne décrit pas une préparation possible : ");

QString FirstNotAboveZero(std::initializer_list<Checked> data)
{
    // The order of the list decides which problem is told when several data are wrong. The negated
    // comparison also catches NaN, which compares false with everything; infinity needs the second
    // test.
    for (const Checked &checked : data)
        if (!(checked.datum.value > 0) || !std::isfinite(checked.datum.value))
            return Impossible
                   + QStringLiteral("%1 (%2) doit être un nombre supérieur à zéro.")
                         .arg(checked.name, Quoted(checked.datum));
    return {};
}

// A figure the sheet works out from the data, which must be a finite number above zero for the
// sheet to write anything (a product of large data overflows, a quotient of small ones
// vanishes).
struct Derived
{
    double value;
    QString name;
};

QString FirstNotWritable(std::initializer_list<Derived> figures)
{
    for (const Derived &figure : figures)
        if (!(figure.value > 0) || !std::isfinite(figure.value))
            return Impossible
                   + QStringLiteral("%1 ne s'écrit pas avec un nombre fini supérieur à zéro : "
                                    "vérifiez les puissances de dix des données.")
                         .arg(figure.name);
    return {};
}

const QString VolumeInMillilitres = QStringLiteral("le volume en mL");
const QString StockVolume = QStringLiteral("le volume à prélever");

QString Problem(const DissolutionCase &c)
{
    if (QString problem = FirstNotAboveZero({{c.volume, QStringLiteral("le volume")},
                                             {c.concentration, QStringLiteral("la concentration")},
                                             {c.molarMass, QStringLiteral("la masse molaire")}});
        !problem.isEmpty())
        return problem;
    return FirstNotWritable({{c.volume.value * MillilitresPerLitre, VolumeInMillilitres}});
}

QString Problem(const DilutionCase &c)
{
    // The concentrations are known to be above zero before the factor divides by one of them.
    if (QString problem = FirstNotAboveZero(
            {{c.daughterVolume, QStringLiteral("le volume de solution fille")},
             {c.daughterConcentration, QStringLiteral("la concentration de la solution fille")},
             {c.stockConcentration, QStringLiteral("la concentration de la solution mère")}});
        !problem.isEmpty())
        return problem;
    // For 0.25 L at 0.01 mol/L from a stock at 0.1 mol/L: 250 mL, a factor of 10, and 25 mL to
    // take.
    const double millilitres = c.daughterVolume.value * MillilitresPerLitre;
    const double factor = c.stockConcentration.value / c.daughterConcentration.value;
    return FirstNotWritable({{millilitres, VolumeInMillilitres},
                             {factor, QStringLiteral("le facteur de dilution")},
                             {millilitres / factor, StockVolume}});
}

QString Problem(const CommercialCase &c)
{
    const QString problem =
        FirstNotAboveZero({{c.volume, QStringLiteral("le volume")},
                           {c.concentration, QStringLiteral("la concentration")},
                           {c.titre, QStringLiteral("le titre")},
                           {c.molarMass, QStringLiteral("la masse molaire")},
                           {c.density, QStringLiteral("la densité")}});
    if (!problem.isEmpty())
        return problem;
    // Exactly 100 % passes: a pure product is a possible case.
    if (c.titre.value > 100)
        return Impossible + QStringLiteral("le titre (%1) dépasse 100 %.").arg(Quoted(c.titre));
    const double millilitres = c.volume.value * MillilitresPerLitre;
    // The molar mass it divides by has passed the first check. A computed concentration can still
    // overflow or vanish, which is why it is among the figures judged below.
    const double commercial = CommercialConcentration(c);
    const double factor = commercial / c.concentration.value;
    return FirstNotWritable(
        {{millilitres, VolumeInMillilitres},
         {commercial, QStringLiteral("la concentration de la solution commerciale")},
         {factor, QStringLiteral("le facteur de dilution")},
         {millilitres / factor, StockVolume}});
}

} // namespace

// The reference points into the solution given, which must outlive it. The last line throws when
// the variant holds anything but a CommercialCase, so a new alternative needs its own test above.
const TypedDatum &Target(const SolutionCase &solution)
{
    if (const auto *c = std::get_if<DissolutionCase>(&solution))
        return c->concentration;
    if (const auto *c = std::get_if<DilutionCase>(&solution))
        return c->daughterConcentration;
    return std::get<CommercialCase>(solution).concentration;
}

QString WithComma(const TypedDatum &datum)
{
    // Works on the typed text, not on the value, so the zeros the user wrote are kept: they carry
    // the significant digits.
    return datum.typed.trimmed().replace(u'.', u',');
}

QString Quoted(const TypedDatum &datum)
{
    // The inner call passes a QString, so it goes to the overload for texts and does not call
    // itself.
    return Quoted(WithComma(datum));
}

QString DatumText(const TypedDatum &datum)
{
    return Shortened(WithComma(datum), WholeDatum);
}

double CommercialConcentration(const CommercialCase &c)
{
    // Titre and density give the grams of solute in a litre, and the molar mass turns them into
    // moles: 37 %, 1.19 and 36.5 g/mol give 440.3 g/L, then about 12.06 mol/L. The molar mass must
    // not be zero.
    return c.titre.value / 100 * c.density.value * MillilitresPerLitre / c.molarMass.value;
}

QString CaseProblem(const SolutionCase &solution)
{
    return std::visit([](const auto &c) { return Problem(c); }, solution);
}

QList<RuleDatum> RuleData(const SolutionCase &solution)
{
    return std::visit([](const auto &c) { return Data(c); }, solution);
}
