/*
 * Holds the table of titration reactions and converts a concentration into mass figures. On the
 * first call ReactionPresets builds the table: Ions looks up the conductivities of the acid–base
 * species, and two small builders fill the presets, one for acid–base reactions and one for the
 * others. PresetOf searches that table, and the references both functions return stay valid
 * because the list is static. The mass functions are plain arithmetic on values the caller
 * supplies.
 */
#include "titration/reactions.h"

namespace {

ConductingSpecies Ions(AcidBaseSpecies species, QList<const char16_t *> forms,
                       const char16_t *counterIon = nullptr, int counterCharge = 0)
{
    ConductingSpecies ions;
    ions.species = species;
    // One entry per form, in the order given. A null form still adds a 0, because skipping it
    // would shift the conductivities that follow to the wrong form.
    for (const char16_t *form : forms)
        ions.formLambdas << (form ? LambdaOf(QString::fromUtf16(form)) : 0);
    // Without a counter-ion, its charge and conductivity keep the defaults of ConductingSpecies.
    if (counterIon) {
        ions.counterIonCharge = counterCharge;
        ions.counterIonLambda = LambdaOf(QString::fromUtf16(counterIon));
    }
    return ions;
}

} // namespace

const QList<ReactionPreset> &ReactionPresets()
{
    static const QList<ReactionPreset> presets = [] {
        // Chloride is passed as a form here, whereas sodium below is passed as a counter-ion with
        // its charge of +1.
        const ConductingSpecies hydrochloric =
            Ions(AcidBaseSpecies{{}, 0, true}, {nullptr, u"Cl⁻"});
        const ConductingSpecies soda =
            Ions(AcidBaseSpecies{{}, 0, false}, {nullptr, nullptr}, u"Na⁺", 1);
        // The acid form comes first, the basic form second. CH₃COOH is neutral and gets the null;
        // for ammonia the neutral form is NH₃, so the null comes second.
        const ConductingSpecies acetic =
            Ions(AcidBaseSpecies{{4.76}, 0, true}, {nullptr, u"CH₃COO⁻"});
        const ConductingSpecies ammonia =
            Ions(AcidBaseSpecies{{9.25}, 1, false}, {u"NH₄⁺", nullptr});
        // Leaves a, b, kind and follow at their defaults: one to one, acid–base, followed by pH.
        // An acid–base reaction with another stoichiometry would have to set a and b.
        const auto acidBase = [](QString key, QString name, QString titrand, QString titrant,
                                 ConductingSpecies titrandIons, ConductingSpecies titrantIons,
                                 double molarMass) {
            ReactionPreset preset;
            preset.key = key;
            preset.name = name;
            preset.titrand = titrand;
            preset.titrant = titrant;
            preset.titrandIons = titrandIons;
            preset.titrantIons = titrantIons;
            preset.molarMass = molarMass;
            return preset;
        };
        // Leaves both sets of ions at their defaults; a kind other than AcidBase makes hasCurve
        // false, which tells callers there is no theoretical curve.
        const auto other = [](QString key, QString name, QString titrand, QString titrant, double a,
                              double b, ReactionKind kind, QString sign, double molarMass) {
            ReactionPreset preset;
            preset.key = key;
            preset.name = name;
            preset.titrand = titrand;
            preset.titrant = titrant;
            preset.a = a;
            preset.b = b;
            preset.kind = kind;
            preset.follow = FollowKind::Colour;
            preset.endPointSign = sign;
            preset.molarMass = molarMass;
            return preset;
        };
        // The two numbers after the titrant are a and b. Peroxide by permanganate has 5 and 2, a
        // ratio of 2.5: 12 mL of titrant at 0.02 mol/L for a 10 mL sample gives 2.5 × 0.02 × 12/10
        // = 0.06 mol/L. A molar mass of 0 means that no mass can be worked out.
        return QList<ReactionPreset>{
            acidBase(QStringLiteral("hydrochloric-soda"),
                     QStringLiteral("acide chlorhydrique par la soude"),
                     QStringLiteral("H₃O⁺ + Cl⁻"), QStringLiteral("Na⁺ + HO⁻"), hydrochloric, soda,
                     36.46),
            acidBase(QStringLiteral("acetic-soda"),
                     QStringLiteral("acide éthanoïque (vinaigre) par la soude"),
                     QStringLiteral("CH₃COOH"), QStringLiteral("Na⁺ + HO⁻"), acetic, soda, 60.05),
            acidBase(QStringLiteral("soda-hydrochloric"),
                     QStringLiteral("soude (Destop) par l'acide chlorhydrique"),
                     QStringLiteral("Na⁺ + HO⁻"), QStringLiteral("H₃O⁺ + Cl⁻"), soda, hydrochloric,
                     40.00),
            acidBase(QStringLiteral("ammonia-hydrochloric"),
                     QStringLiteral("ammoniac par l'acide chlorhydrique"), QStringLiteral("NH₃"),
                     QStringLiteral("H₃O⁺ + Cl⁻"), ammonia, hydrochloric, 17.03),
            other(QStringLiteral("iron-permanganate"),
                  QStringLiteral("ions fer(II) par le permanganate"), QStringLiteral("Fe²⁺"),
                  QStringLiteral("MnO₄⁻"), 5, 1, ReactionKind::Redox,
                  QStringLiteral("la teinte rose persiste"), 55.85),
            other(QStringLiteral("peroxide-permanganate"),
                  QStringLiteral("eau oxygénée par le permanganate"), QStringLiteral("H₂O₂"),
                  QStringLiteral("MnO₄⁻"), 5, 2, ReactionKind::Redox,
                  QStringLiteral("la teinte rose persiste"), 34.01),
            other(QStringLiteral("iodine-thiosulfate"), QStringLiteral("diiode par le thiosulfate"),
                  QStringLiteral("I₂"), QStringLiteral("S₂O₃²⁻"), 1, 2, ReactionKind::Redox,
                  QStringLiteral("empois d'amidon : le bleu disparaît"), 253.81),
            other(QStringLiteral("ascorbic-iodine"),
                  QStringLiteral("acide ascorbique par le diiode"), QStringLiteral("C₆H₈O₆"),
                  QStringLiteral("I₂"), 1, 1, ReactionKind::Redox,
                  QStringLiteral("empois d'amidon : le bleu persiste"), 176.12),
            other(QStringLiteral("chloride-silver"),
                  QStringLiteral("ions chlorure par les ions argent (Mohr)"), QStringLiteral("Cl⁻"),
                  QStringLiteral("Ag⁺"), 1, 1, ReactionKind::Precipitation,
                  QStringLiteral("chromate : précipité rouge brique"), 35.45),
            other(QStringLiteral("metal-edta"), QStringLiteral("ions M²⁺ par l'EDTA"),
                  QStringLiteral("M²⁺"), QStringLiteral("EDTA"), 1, 1, ReactionKind::Complexation,
                  QStringLiteral("noir ériochrome T : du rose au bleu"), 0),
            other(QStringLiteral("other"), QStringLiteral("autre"), QString(), QString(), 1, 1,
                  ReactionKind::Other, QString(), 0),
        };
    }();
    return presets;
}

const ReactionPreset &PresetOf(const QString &key)
{
    for (const ReactionPreset &preset : ReactionPresets()) {
        if (preset.key == key)
            return preset;
    }
    // The fallback is taken by position, so a preset added after "other" would become the answer
    // for unknown keys.
    return ReactionPresets().last();
}

double MassConcentration(double concentration, double molarMass)
{
    return concentration * molarMass;
}

double MassFraction(double concentration, double molarMass, double density)
{
    // The density must be in g/L: 1.2 mol/L of ethanoic acid at 1000 g/L gives 72.06/1000 =
    // 0.07206. A density entered as 1 would give a result 1000 times too large.
    return concentration * molarMass / density;
}

double VinegarDegree(double concentration, double molarMass, double density)
{
    // The same example gives 7.206 degrees.
    return 100 * MassFraction(concentration, molarMass, density);
}
