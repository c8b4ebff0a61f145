// Comparing two fractions: what each level draws, and every sign judged with the reason of the
// level's way of comparing.

#include "engine/comparison.h"

#include <QSet>
#include <QTest>

using Way = engine::Comparison::Way;

// Lets a whole Comparison be a column of the data table and be fetched back by QFETCH.
Q_DECLARE_METATYPE(engine::Comparison)

class ComparisonTest : public QObject
{
    Q_OBJECT

private slots:
    void judged_data();
    void judged();
    void draws_data();
    void draws();
};

// Each row gives a comparison, the sign the pupil chose, and the exact verdict and French sentence
// expected. A wrong answer's sentence states the true relation, whatever sign was chosen, then the
// reason that suits the way of comparing.
void ComparisonTest::judged_data()
{
    QTest::addColumn<engine::Comparison>("comparison");
    QTest::addColumn<char>("sign");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("text");

    // Builds the comparison of a/b on the left with c/d on the right.
    const auto c = [](Way way, int a, int b, int c, int d) { return engine::Comparison{way, {a, b}, {c, d}}; };
    QTest::newRow("same denominator, right") << c(Way::SameDenominator, 3, 5, 2, 5) << '>' << true
                                             << "C'est bien ! 3/5 > 2/5";
    QTest::newRow("same denominator, wrong")
        << c(Way::SameDenominator, 3, 5, 2, 5) << '<' << false << "3/5 est plus grand que 2/5 : 3 morceaux de 1/5 contre 2.";
    // A single piece takes the singular "1 morceau", where the row above has "3 morceaux".
    QTest::newRow("same denominator, one piece") << c(Way::SameDenominator, 1, 7, 5, 7) << '>' << false
                                                 << "1/7 est plus petit que 5/7 : 1 morceau de 1/7 contre 5.";
    // The reason names the larger piece first, here 1/3, even though it belongs to the right-hand
    // fraction.
    QTest::newRow("same numerator")
        << c(Way::SameNumerator, 2, 5, 2, 3) << '>' << false
        << "2/5 est plus petit que 2/3 : les morceaux de 1/3 sont plus grands que ceux de 1/5.";
    QTest::newRow("unit fractions") << c(Way::UnitFractions, 1, 3, 1, 8) << '<' << false
                                    << "1/3 est plus grand que 1/8 : les morceaux de 1/3 sont plus grands que ceux de 1/8.";
    // One fraction lies on each side of 1/2, 3/8 below and 4/7 above, so the order follows without
    // a common denominator.
    QTest::newRow("around a half")
        << c(Way::AroundHalf, 3, 8, 4, 7) << '=' << false
        << "3/8 est plus petit que 4/7 : 3/8 est plus petit que 1/2 et 4/7 est plus grand que 1/2.";
    QTest::newRow("common denominator") << c(Way::CommonDenominator, 3, 4, 2, 3) << '<' << false
                                        << "3/4 est plus grand que 2/3 : 9/12 contre 8/12.";
    // The smallest common denominator is used, 6 and not 3 * 6 = 18, so 4/6 stands unchanged on
    // both sides.
    QTest::newRow("equal values") << c(Way::CommonDenominator, 2, 3, 4, 6) << '>' << false
                                  << "2/3 est égal à 4/6 : 4/6 contre 4/6.";
    QTest::newRow("equal values, right") << c(Way::CommonDenominator, 2, 3, 4, 6) << '=' << true
                                         << "C'est bien ! 2/3 = 4/6";
    // Again the smallest common denominator: 12 rather than 24, giving 5/4 = 15/12 and 7/6 =
    // 14/12.
    QTest::newRow("beyond one") << c(Way::BeyondOne, 5, 4, 7, 6) << '<' << false
                                << "5/4 est plus grand que 7/6 : 15/12 contre 14/12.";
}

void ComparisonTest::judged()
{
    QFETCH(engine::Comparison, comparison);
    QFETCH(char, sign);
    QFETCH(bool, right);
    QFETCH(QString, text);
    const engine::Judgement judgement = engine::judgeComparison(comparison, sign);
    QCOMPARE(judgement.right, right);
    QCOMPARE(QString::fromStdString(judgement.text), text);
}

// Each way draws only pairs that teach it, never one fraction twice.
void ComparisonTest::draws_data()
{
    // The level is the only column; the test derives the way of comparing from it.
    QTest::addColumn<int>("level");
    for (int level = 1; level <= 6; ++level)
        QTest::addRow("level %d", level) << level;
}

void ComparisonTest::draws()
{
    QFETCH(int, level);
    const Way way = engine::comparisonWay(level);
    // Seeded with the level, so a failing row draws the same pairs when run again.
    engine::Random random{unsigned(level)};
    QSet<char> signs;
    for (int draw = 0; draw < 300; ++draw) {
        const engine::Comparison c = engine::drawComparison(way, random);
        const engine::Fraction &l = c.left;
        const engine::Fraction &r = c.right;
        QVERIFY(!(l == r));
        QVERIFY(l.numerator >= 1 && r.numerator >= 1 && l.denominator >= 2 && r.denominator >= 2);
        const engine::Fraction half{1, 2};
        switch (way) {
        case Way::SameDenominator:
            QCOMPARE(l.denominator, r.denominator);
            break;
        case Way::SameNumerator:
            QCOMPARE(l.numerator, r.numerator);
            break;
        case Way::UnitFractions:
            QVERIFY(l.numerator == 1 && r.numerator == 1);
            break;
        case Way::AroundHalf:
            // Differing signs alone would let 3/8 with 2/4 through, one below a half and one equal
            // to it; the next check rules out equality, which leaves one fraction on each side.
            QVERIFY(engine::comparisonSign(l, half) != engine::comparisonSign(r, half));
            QVERIFY(engine::comparisonSign(l, half) != '=' && engine::comparisonSign(r, half) != '=');
            break;
        case Way::CommonDenominator:
            QVERIFY(l.numerator < l.denominator && r.numerator < r.denominator);
            break;
        case Way::BeyondOne:
            // One fraction above 1 is enough: 5/4 with 3/4 would pass.
            QVERIFY(l.numerator > l.denominator || r.numerator > r.denominator);
            break;
        }
        // Gathers the signs over all 300 draws for the check after the loop.
        signs << engine::comparisonSign(l, r);
    }
    // Both orders must turn up, or the pupil could always answer with the same sign. Equality is
    // neither required nor refused.
    QVERIFY(signs.contains('<') && signs.contains('>'));
}

// The main made here creates no application object; these tests need neither a window nor an event
// loop.
QTEST_APPLESS_MAIN(ComparisonTest)
#include "comparison_test.moc"
