/*
 * Checks how the uncertainty of a product is propagated from the uncertainties of its factors.
 * Small models are built from a constant and factors with signed exponents, then given to
 * Propagate, whose value, absolute and relative uncertainty and per-source budget are compared
 * with figures worked out by hand. Each source's width becomes a standard uncertainty according to
 * its law, is divided by the factor's value, weighted by the exponent and added in quadrature. The
 * last cases cover ties, a model with no uncertainty and a factor of zero, where a plain division
 * would give NaN.
 */
#include "metrology/productmodel.h"

#include <QTest>

#include <cmath>

// Lets a Law travel through the QVariant behind addColumn and QFETCH.
Q_DECLARE_METATYPE(Law)

class TestProductModel : public QObject
{
    Q_OBJECT

private slots:
    void standardUncertainty_data();
    void standardUncertainty();
    void sourcesOfAFactorAddInQuadrature();
    void exponentWeighsTheRelativeUncertainty();
    void budgetIsSortedByShare();
    void equalSharesKeepTheModelsOrder();
    void noUncertaintyGivesNoShare();
    void zeroValueGivesNoNan();
};

namespace {

ErrorSource Source(const char *name, Law law, double width)
{
    return ErrorSource{QString::fromUtf8(name), law, width};
}

// The unit is the same for all factors built here; budgetIsSortedByShare reads it back from a
// budget line.
Factor Plain(const char *name, double value, int exponent, QList<ErrorSource> sources)
{
    return Factor{QString::fromUtf8(name), value, exponent, QStringLiteral("mL"), sources};
}

} // namespace

void TestProductModel::standardUncertainty_data()
{
    QTest::addColumn<Law>("law");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("u");

    QTest::newRow("rectangular: a/√3") << Law::Rectangular << 0.15 << 0.15 / std::sqrt(3.0);
    // 0.1 / √6 = 0.0408248…, written out as a literal so that the expected figure does not repeat
    // the formula under test.
    QTest::newRow("triangular: a/√6") << Law::Triangular << 0.1 << 0.040824829046386;
    QTest::newRow("normal: u itself") << Law::Normal << 0.02 << 0.02;
    QTest::newRow("no width") << Law::Rectangular << 0.0 << 0.0;
}

void TestProductModel::standardUncertainty()
{
    QFETCH(Law, law);
    QFETCH(double, width);
    QFETCH(double, u);

    // The free function and the member of ErrorSource must agree, so both are held to the same
    // figure.
    QCOMPARE(StandardUncertainty(law, width), u);
    QCOMPARE(Source("x", law, width).standardUncertainty(), u);
}

void TestProductModel::sourcesOfAFactorAddInQuadrature()
{
    // 0.03² + 0.04² = 0.0025, whose root is 0.05; a plain sum would give 0.07.
    const Factor volume =
        Plain("V", 100, -1, {Source("a", Law::Normal, 0.03), Source("b", Law::Normal, 0.04)});
    QCOMPARE(volume.standardUncertainty(), 0.05);
    QCOMPARE(Plain("pure", 1, 1, {}).standardUncertainty(), 0.0);

    const Propagation propagation = Propagate(ProductModel{2, {volume}});
    // 2 × 100⁻¹ = 0.02, and the relative uncertainty is 0.05 / 100 = 0.0005.
    QCOMPARE(propagation.value, 0.02);
    QCOMPARE(propagation.relative, 0.0005);
    QCOMPARE(propagation.uncertainty, 0.02 * 0.0005);
    QCOMPARE(propagation.budget.size(), 2);
    // Shares are parts of the variance: 0.0016 / 0.0025 = 0.64 and 0.0009 / 0.0025 = 0.36. Source
    // b comes first although a is declared first.
    QCOMPARE(propagation.budget[0].share, 0.64);
    QCOMPARE(propagation.budget[1].share, 0.36);
}

// A tool used twice counts its relative uncertainty twice, not √2 times.
void TestProductModel::exponentWeighsTheRelativeUncertainty()
{
    const ErrorSource onePercent = Source("tolérance", Law::Normal, 0.1);
    // The relative uncertainty 0.1 / 10 = 0.01 is multiplied by the exponent 2. Two separate
    // factors, as in twoTools below, are independent and give only 0.01 × √2.
    const Propagation squared = Propagate(ProductModel{1, {Plain("x", 10, 2, {onePercent})}});
    QCOMPARE(squared.value, 100.0);
    QCOMPARE(squared.relative, 0.02);
    // A negative exponent inverts the value but must not make the uncertainty negative.
    const Propagation inverse = Propagate(ProductModel{1, {Plain("x", 10, -1, {onePercent})}});
    QCOMPARE(inverse.value, 0.1);
    QCOMPARE(inverse.relative, 0.01);
    const Propagation twoTools = Propagate(
        ProductModel{1, {Plain("x", 10, 1, {onePercent}), Plain("y", 10, 1, {onePercent})}});
    QCOMPARE(twoTools.relative, 0.01 * std::sqrt(2.0));
}

void TestProductModel::budgetIsSortedByShare()
{
    // Relative uncertainties are 0.001 for s, 0.01 for l1, 0.003 for l2 and 0.005 for m. The sort
    // runs over single sources, not whole factors, so m falls between the two sources of "large".
    const ProductModel model{
        1,
        {Plain("small", 10, 1, {Source("s", Law::Normal, 0.01)}),
         Plain("large", 10, -1, {Source("l1", Law::Normal, 0.1), Source("l2", Law::Normal, 0.03)}),
         Plain("middle", 10, 1, {Source("m", Law::Normal, 0.05)})}};
    const Propagation propagation = Propagate(model);
    QStringList order;
    double shares = 0;
    for (const BudgetLine &line : propagation.budget) {
        order << line.factor + u'/' + line.source;
        shares += line.share;
    }
    QCOMPARE(order.join(u' '), QStringLiteral("large/l1 middle/m large/l2 small/s"));
    QCOMPARE(shares, 1.0);
    const BudgetLine &first = propagation.budget.first();
    QCOMPARE(first.value, 10.0);
    QCOMPARE(first.unit, QStringLiteral("mL"));
    // A budget line carries the source's own figures, before the exponent is applied: u = 0.1 and
    // 0.1 / 10 = 0.01 relative. The exponent stands beside them with its sign.
    QCOMPARE(first.uncertainty, 0.1);
    QCOMPARE(first.relative, 0.01);
    QCOMPARE(first.exponent, -1);
    QCOMPARE(first.law, Law::Normal);
}

void TestProductModel::equalSharesKeepTheModelsOrder()
{
    // The same width on the same value gives three equal shares, the exponent's sign vanishing in
    // the square. Only a sort that keeps the order of ties passes.
    const ErrorSource same = Source("t", Law::Rectangular, 0.1);
    const ProductModel model{1,
                             {Plain("first", 10, 1, {same}), Plain("second", 10, -1, {same}),
                              Plain("third", 10, 1, {same})}};
    const Propagation propagation = Propagate(model);
    QCOMPARE(propagation.budget[0].factor, QStringLiteral("first"));
    QCOMPARE(propagation.budget[1].factor, QStringLiteral("second"));
    QCOMPARE(propagation.budget[2].factor, QStringLiteral("third"));
}

void TestProductModel::noUncertaintyGivesNoShare()
{
    // The total variance is zero, so a share would be 0 / 0. The source keeps its budget line,
    // with a share of 0.
    const Propagation propagation =
        Propagate(ProductModel{3, {Plain("exact", 2, 1, {Source("none", Law::Rectangular, 0)})}});
    QCOMPARE(propagation.value, 6.0);
    QCOMPARE(propagation.uncertainty, 0.0);
    QCOMPARE(propagation.relative, 0.0);
    QCOMPARE(propagation.budget.size(), 1);
    QCOMPARE(propagation.budget[0].share, 0.0);
    // A default model is the empty product with a constant of 1.
    QCOMPARE(Evaluate(ProductModel{}), 1.0);
}

// G = 0 has no relative uncertainty; its absolute one still comes from the sensitivity.
void TestProductModel::zeroValueGivesNoNan()
{
    // The sensitivity to "zero" is the other factor, 10, so it adds 10 × 0.1 = 1. The sensitivity
    // to "ten" is 0, so it adds nothing and "zero" takes the whole share.
    const Propagation propagation =
        Propagate(ProductModel{1,
                               {Plain("zero", 0, 1, {Source("z", Law::Normal, 0.1)}),
                                Plain("ten", 10, 1, {Source("t", Law::Normal, 0.1)})}});
    QCOMPARE(propagation.value, 0.0);
    QCOMPARE(propagation.uncertainty, 1.0);
    QCOMPARE(propagation.relative, 0.0);
    for (const BudgetLine &line : propagation.budget) {
        QVERIFY(std::isfinite(line.relative));
        QVERIFY(std::isfinite(line.share));
    }
    QCOMPARE(propagation.budget[0].factor, QStringLiteral("zero"));
    QCOMPARE(propagation.budget[0].share, 1.0);
}

// Runs the slots without creating an application object, so the code tested here must not need
// one.
QTEST_APPLESS_MAIN(TestProductModel)
#include "test_productmodel.moc"
