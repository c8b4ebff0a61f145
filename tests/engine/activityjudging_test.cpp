// Judging the activities' answers: a point placed on the number line, a fraction read at a mark,
// and pieces kept on a strip; every equal answer is right and says which fraction it equals,
// every wrong one says what was expected.

#include "engine/activityjudging.h"
#include "support/sketch.h"

#include <QTest>

#include <vector>

// Runs the three judging functions, judgePlacedPoint, judgeReadPoint and judgeEqualFraction, over
// tables of answers. Each _data slot fills rows holding an answer, the fraction asked, the verdict
// and the exact French sentence; Qt then calls the matching test slot once per row, which rebuilds
// the input, judges it and compares both results. The slots share no state, so a row can be added
// or moved freely. Rows about pieces go through strip(), whose piece numbers depend on the order
// of the cuts. std::vector<int> is declared as a metatype to serve as a column type.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// One unit strip cut into the given pieces (every piece at each cut; a cut -n cuts the first
// half in two, then piece n in two: pieces of unlike sizes), then the pieces numbered in
// `erased` erased.
board::Board strip(std::vector<int> cuts, const std::vector<int> &erased)
{
    board::Board made = support::stripBoard(1);
    for (int k : cuts) {
        // New pieces take the next free numbers and a cut piece is no longer shown, so the order
        // of cuts fixes the numbers to erase: {3} turns piece 1 into 2, 3 and 4, and a further 2
        // gives 5 to 10.
        made.selectAll();
        if (k > 0) {
            made.cut(k);
            continue;
        }
        // With -3 as the only cut, this makes halves 2 and 3, then piece 3 alone is selected and
        // cut into quarters 4 and 5, leaving 1/2 + 1/4 + 1/4.
        made.cut(2);
        made.selectNone();
        made.toggle(-k);
        made.cut(2);
    }
    // Starts from an empty selection so that the toggles below pick exactly the listed pieces;
    // with an empty list nothing is selected and every piece stays.
    made.selectNone();
    for (int n : erased)
        made.toggle(n);
    made.eraseSelection();
    return made;
}

} // namespace

// Qt pairs each test with its data slot by name, so renaming one without the other leaves the test
// without its rows.
class ActivityJudgingTest : public QObject
{
    Q_OBJECT

private slots:
    void placedPoint_data();
    void placedPoint();
    void readPoint_data();
    void readPoint();
    void equalFraction_data();
    void equalFraction();
};

void ActivityJudgingTest::placedPoint_data()
{
    // The values of every row below follow this column order and these exact types, and
    // placedPoint() fetches them by the same names.
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("text");

    QTest::newRow("exact") << 1 << 4 << 3 << 3 << 4 << true << "C'est bien ! 3/4";
    QTest::newRow("equal, finer cut") << 1 << 8 << 6 << 3 << 4 << true << "C'est bien ! 6/8 = 3/4";
    QTest::newRow("past 1, said as a mixed number too") << 2 << 4 << 5 << 5 << 4 << true << "C'est bien ! 5/4 = 1 1/4";
    // Equality goes by value, not by cut: 3 thirds make 1, as 2/2 does, although 3 divisions are
    // no multiple of 2.
    QTest::newRow("on a whole") << 2 << 3 << 3 << 2 << 2 << true << "C'est bien ! 3/3 = 2/2";
    // No mark of a unit cut in 6 stands at 3/4 (it would be 4.5 marks along), so the cut is blamed
    // rather than the marker.
    QTest::newRow("cut otherwise") << 1 << 6 << 3 << 3 << 4 << false
                                   << "Il fallait couper chaque unité en 4 morceaux, tu l'as coupée en 6.";
    QTest::newRow("not cut") << 1 << 1 << 0 << 1 << 2 << false
                             << "Il fallait couper chaque unité en 2 morceaux, tu ne l'as pas coupée.";
    QTest::newRow("one step short") << 1 << 4 << 2 << 3 << 4 << false
                                    << "Il fallait avancer de 3 graduations, tu en as avancé 2.";
    QTest::newRow("not moved") << 1 << 4 << 0 << 1 << 4 << false
                               << "Il fallait avancer de 1 graduation, tu en as avancé 0.";
    // Eighths can show 3/4, so the cut is accepted and the expected count is rescaled to it: 3 x 8
    // / 4 = 6 marks, not 3.
    QTest::newRow("counted on a finer cut")
        << 1 << 8 << 3 << 3 << 4 << false << "Il fallait avancer de 6 graduations, tu en as avancé 3.";
}

void ActivityJudgingTest::placedPoint()
{
    QFETCH(int, units);
    QFETCH(int, divisions);
    QFETCH(int, marker);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(bool, right);
    QFETCH(QString, text);
    engine::NumberLine line(units, divisions);
    // The marker counts divisions from 0, so 5 on a line cut in 4 stands at 5/4.
    line.placeMarker(marker);
    const engine::Judgement judged = engine::judgePlacedPoint(line, {numerator, denominator});
    QCOMPARE(judged.right, right);
    QCOMPARE(QString::fromStdString(judged.text), text);
}

void ActivityJudgingTest::readPoint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("text");

    QTest::newRow("exact") << "3/4" << 3 << 4 << true << "C'est bien ! 3/4";
    QTest::newRow("reduced") << "1/2" << 2 << 4 << true << "C'est bien ! 1/2 = 2/4";
    QTest::newRow("past 1, said as a mixed number too") << " 7 / 5" << 7 << 5 << true << "C'est bien ! 7/5 = 1 2/5";
    // A mixed number is turned into a single fraction before it is echoed: 1 x 4 + 1 = 5, hence
    // 5/4.
    QTest::newRow("mixed number") << "1 1/4" << 5 << 4 << true << "C'est bien ! 5/4 = 1 1/4";
    QTest::newRow("whole number") << "1" << 4 << 4 << true << "C'est bien ! 1 = 4/4";
    // The denominator is checked first; the numerator is blamed only when the denominators agree,
    // as in the next row.
    QTest::newRow("pieces miscounted") << "3/5" << 3 << 4 << false
                                       << "Il fallait compter 4 morceaux dans l'unité, tu en as écrit 5.";
    QTest::newRow("graduations miscounted")
        << "2/4" << 3 << 4 << false << "Il fallait compter 3 graduations jusqu'au point, tu en as écrit 2.";
    QTest::newRow("two, past 1") << "2" << 8 << 4 << true << "C'est bien ! 2 = 8/4";
    // A whole number counts as being over 1, which is why the sentence says 1 was written for the
    // pieces.
    QTest::newRow("a whole number where the point is not")
        << "1" << 3 << 4 << false << "Il fallait compter 4 morceaux dans l'unité, tu en as écrit 1.";
    QTest::newRow("not a fraction") << "trois quarts" << 3 << 4 << false
                                    << "Écris une fraction avec une barre, comme 3/4, ou un nombre entier, comme 1.";
    QTest::newRow("nothing typed") << "" << 1 << 2 << false
                                   << "Écris une fraction avec une barre, comme 3/4, ou un nombre entier, comme 1.";
    QTest::newRow("over zero")
        << "3/0" << 3 << 4 << false
        << "Le nombre du bas ne peut pas être 0 : il dit en combien de morceaux l'unité est coupée.";
    // The zero is recognised by its value, not its spelling, and spaces around the bar are
    // accepted.
    QTest::newRow("over zeros")
        << "3 / 00" << 3 << 4 << false
        << "Le nombre du bas ne peut pas être 0 : il dit en combien de morceaux l'unité est coupée.";
    // This equals 1/3 exactly, since 11111 x 3 = 33333, yet the size of the numbers is refused
    // before equality can count.
    QTest::newRow("too large")
        << "11111/33333" << 1 << 3 << false
        << "Ces nombres sont trop grands : écris une fraction avec des nombres plus petits, comme 3/4.";
}

void ActivityJudgingTest::readPoint()
{
    QFETCH(QString, typed);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(bool, right);
    QFETCH(QString, text);
    const engine::Judgement judged = engine::judgeReadPoint(typed.toStdString(), {numerator, denominator});
    QCOMPARE(judged.right, right);
    QCOMPARE(QString::fromStdString(judged.text), text);
}

void ActivityJudgingTest::equalFraction_data()
{
    QTest::addColumn<int>("strips");
    QTest::addColumn<std::vector<int>>("cuts");
    QTest::addColumn<std::vector<int>>("erased");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("pieces"); // required pieces of 1/pieces, 0 for any
    QTest::addColumn<bool>("alike"); // the instruction asks for identical pieces
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("text");

    // Eighths are pieces 8 to 15; sixths made 2 then 3 are 4 to 9; thirds then halves, 5 to 10.
    QTest::newRow("1/2 on eighths") << 1 << std::vector<int>{2, 2, 2} << std::vector<int>{12, 13, 14, 15} << 1 << 2 << 0
                                    << false << true << "C'est bien ! 4/8 = 1/2";
    QTest::newRow("2/3 on sixths") << 1 << std::vector<int>{2, 3} << std::vector<int>{8, 9} << 2 << 3 << 0 << false
                                   << true << "C'est bien ! 4/6 = 2/3";
    // Five eighths remain of 8 to 15, while 1/2 needs 8 / 2 = 4.
    QTest::newRow("one piece too many") << 1 << std::vector<int>{2, 2, 2} << std::vector<int>{13, 14, 15} << 1 << 2 << 0
                                        << false << false << "Il fallait 4 morceaux, tu en as 5.";
    QTest::newRow("nothing erased") << 1 << std::vector<int>{2, 3} << std::vector<int>{} << 1 << 3 << 0 << false
                                    << false << "Il fallait 2 morceaux, tu en as 6.";
    QTest::newRow("cut to sixths") << 1 << std::vector<int>{3, 2} << std::vector<int>{9, 10} << 2 << 3 << 6 << false
                                   << true << "C'est bien ! 4/6 = 2/3";
    // Two thirds are kept, the right amount, but the required piece size of 1/6 is still enforced.
    QTest::newRow("not cut to sixths") << 1 << std::vector<int>{3} << std::vector<int>{4} << 2 << 3 << 6 << false
                                       << false << "Il fallait des morceaux de 1/6, tu as des morceaux de 1/3.";
    // Both the size and the amount are wrong here, twelfths with the whole strip kept; the size is
    // what gets reported.
    QTest::newRow("cut finer than asked")
        << 1 << std::vector<int>{3, 2, 2} << std::vector<int>{} << 2 << 3 << 6 << false << false
        << "Il fallait des morceaux de 1/6, tu as des morceaux de 1/12.";
    QTest::newRow("the whole strip for 1/2") << 1 << std::vector<int>{2} << std::vector<int>{} << 1 << 2 << 0 << false
                                             << false << "Il fallait 1 morceau, tu en as 2.";
    // Half of 5 pieces is 2.5, so no number of fifths would do and the advice is to cut
    // differently instead of a count to keep.
    QTest::newRow("fifths cannot make 1/2")
        << 1 << std::vector<int>{5} << std::vector<int>{4, 5, 6} << 1 << 2 << 0 << false << false
        << "Avec des morceaux de 1/5, on ne peut pas faire 1/2 : coupe autrement.";
    QTest::newRow("everything erased") << 1 << std::vector<int>{2} << std::vector<int>{2, 3} << 1 << 2 << 0 << false
                                       << false << "Il ne reste aucun morceau : il fallait en garder.";
    // The cuts and erased columns stay empty because equalFraction() uses strip() only for a
    // single strip.
    QTest::newRow("two strips") << 2 << std::vector<int>{} << std::vector<int>{} << 1 << 2 << 0 << false << false
                                << "Il ne faut prendre qu'une bande unité.";
    // Halves, then the second half cut in two: 1/2 + 1/4 + 1/4 (pieces 2, 4, 5), pieces 3 being
    // the half cut. Erasing a quarter keeps 1/2 + 1/4.
    QTest::newRow("unlike pieces making 3/4")
        << 1 << std::vector<int>{-3} << std::vector<int>{5} << 3 << 4 << 0 << false << true << "C'est bien ! 3/4";
    QTest::newRow("unlike pieces making 1")
        << 1 << std::vector<int>{-3} << std::vector<int>{} << 1 << 1 << 0 << false << true << "C'est bien ! 1/1";
    // Unlike pieces cannot be told as a count, so the sentence compares amounts: 1/2 + 1/4 = 3/4
    // of the strip.
    QTest::newRow("unlike pieces short") << 1 << std::vector<int>{-3} << std::vector<int>{5} << 1 << 1 << 0 << false
                                         << false << "Tes morceaux font 3/4 de la bande, il fallait 1/1.";
    // The same board as the accepted 3/4 row; only the alike flag turns the verdict around.
    QTest::newRow("identical pieces asked") << 1 << std::vector<int>{-3} << std::vector<int>{5} << 3 << 4 << 0 << true
                                            << false << "Il fallait des morceaux identiques, les tiens ne le sont pas.";
    // Here alike is false, and the required 1/4 alone rules out the half that was kept.
    QTest::newRow("unlike pieces where quarters are asked")
        << 1 << std::vector<int>{-3} << std::vector<int>{5} << 3 << 4 << 4 << false << false
        << "Il fallait des morceaux de 1/4 seulement : certains des tiens sont d'une autre taille.";
}

void ActivityJudgingTest::equalFraction()
{
    QFETCH(int, strips);
    QFETCH(std::vector<int>, cuts);
    QFETCH(std::vector<int>, erased);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, pieces);
    QFETCH(bool, alike);
    QFETCH(bool, right);
    QFETCH(QString, text);
    board::Board made = strips == 1 ? strip(cuts, erased) : support::stripBoard(strips);
    const engine::Judgement judged
        = engine::judgeEqualFraction(board::report(made), made.unitStrips(), {numerator, denominator}, pieces, alike);
    // QCOMPARE leaves the function on a mismatch, so a wrong verdict is reported before the
    // sentence is looked at.
    QCOMPARE(judged.right, right);
    // fromStdString reads the text as UTF-8, which the accented letters of the expected sentences
    // rely on.
    QCOMPARE(QString::fromStdString(judged.text), text);
}

// The judging needs no application object, so none is created; the moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(ActivityJudgingTest)
#include "activityjudging_test.moc"
