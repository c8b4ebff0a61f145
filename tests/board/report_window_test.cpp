// The report as the window shows it: the memo's lines, the count under LBouts and the reduced
// fraction in Ldivid and Ldiviz, centred over the bar.

#include "board/report.h"
#include "support/gamefixture.h"
#include "windowboard.h"

#include <QLocale>
#include <QTest>

#include <memory>

// Plays recipes through the window's buttons and reads back what its controls display. Each test,
// and each row of a data-driven one, gets a new GameFixture, so captions and memo lines never
// carry over between them. The default locale, by contrast, is shared by the whole run: it is set
// once at the start, and a test that changes it has to put it back. Besides the figures, the tests
// fix when the display is refreshed: cutting and erasing rewrite it, while making a new board does
// not.
class ReportWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first fixture exists. The expected totals are written with a full
    // stop, so without this they would depend on the locale of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { fixture_ = std::make_unique<GameFixture>(); }
    // Destroys the window after each test; a reference obtained from form() must not outlive the
    // test that took it.
    void cleanup() { fixture_.reset(); }

    void report_data();
    void report();
    void firstReportFillsTheLinesAtTheirIndices();
    void emptyBoardKeepsTheRestOfThePreviousReport();
    void cutWithNothingSelectedStillReports();
    void newBoardLeavesTheReportAlone();
    void totalUsesTheLocaleDecimalSeparator();

private:
    TForm1 &form() { return fixture_->form(); }
    std::unique_ptr<GameFixture> fixture_;
};

// The columns hold only what the window displays. The numerator and denominator are the reduced
// ones: three sixths are 3/6, so the labels show 1 and 2.
void ReportWindowTest::report_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::newRow("five fifths") << "1 1/5"
                                 << "5"
                                 << "Total :1"
                                 << "1"
                                 << "1";
    QTest::newRow("worked example: a half and three sixths") << "1 1/2 3/3"
                                                             << "4"
                                                             << "Total : 1"
                                                             << "1"
                                                             << "1";
    QTest::newRow("worked example: three sixths") << "1 1/2 3/3 -2"
                                                  << "3"
                                                  << "Total :0.50001"
                                                  << "1"
                                                  << "2";
    // Erasing with nothing selected is enough to produce a report, here 3 over 1 for three whole
    // strips.
    QTest::newRow("worked example: three strips, erasing nothing") << "3 ="
                                                                   << "3"
                                                                   << "Total :3"
                                                                   << "3"
                                                                   << "1";
    QTest::newRow("2-2-4") << "2 1/2 2/2 6/2 -4,8"
                           << "3"
                           << "Total :1.25"
                           << "5"
                           << "4";
    QTest::newRow("ten elevenths") << "1 1/11 -2"
                                   << "10"
                                   << "Total :0.9091"
                                   << "10"
                                   << "11";
    // The longest denominator of the table, 11^5 = 161051, makes Ldiviz much wider than Ldivid and
    // so exercises the centring of both labels separately.
    QTest::newRow("1/161051: a wide denominator") << "1 1/11 12/11 23/11 34/11 45/11 +56"
                                                  << "1"
                                                  << "Total :0.00001"
                                                  << "1"
                                                  << "161051";
}

void ReportWindowTest::report()
{
    QFETCH(QString, recipe);
    QFETCH(QString, pieces);
    QFETCH(QString, total);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);

    // Picks the overload taking a form, which wraps it in a WindowPlayer; the steps then go
    // through the same buttons a player would press.
    boardtest::play(form(), recipe.toStdString());

    QCOMPARE(QString::fromStdString(form().LiBilan->get(1)), QStringLiteral("Nombre de morceaux :") + pieces);
    QCOMPARE(QString::fromStdString(form().LiBilan->get(3)), total);
    QCOMPARE(QString::fromStdString(form().LiBilan->get(8)),
             QStringLiteral("Fraction réduite : %1 sur %2").arg(numerator, denominator));
    // The memo must also agree with the lines the core computes from the window's own board, each
    // at its own index, so the window adds no wording of its own to them.
    const board::Report measured = board::report(form().game.board());
    for (const board::ReportLine &line : board::reportLines(measured, form().game.board().unitStrips(), "."))
        QCOMPARE(form().LiBilan->get(line.index), line.text);
    // The carriage return splits the caption in two, the words above and the count below.
    QCOMPARE(QString::fromStdString(form().LBouts->caption()), QStringLiteral("Nombre de morceaux\r") + pieces);
    QCOMPARE(QString::fromStdString(form().Ldivid->caption()), numerator);
    QCOMPARE(QString::fromStdString(form().Ldiviz->caption()), denominator);
    // Each number centred over the bar, by the width it took with its new caption.
    const toolkit::Label &bar = *form().Lbarre;
    // Half the difference in widths, in integer division: a difference of 7 moves the label by 3.
    // The width has to be read after the caption has changed, since it follows the text.
    QCOMPARE(form().Ldivid->left(), bar.left() + (bar.width() - form().Ldivid->width()) / 2);
    QCOMPARE(form().Ldiviz->left(), bar.left() + (bar.width() - form().Ldiviz->width()) / 2);
    QVERIFY(fixture_->boxes().messages.empty());
}

void ReportWindowTest::firstReportFillsTheLinesAtTheirIndices()
{
    // Before any report the memo holds a single line and both labels read 1, so the lines checked
    // below can only come from the report.
    QCOMPARE(form().LiBilan->count(), 1);
    QCOMPARE(form().Ldivid->caption(), std::string("1"));
    QCOMPARE(form().Ldiviz->caption(), std::string("1"));

    boardtest::play(form(), "1 1/2");

    QCOMPARE(form().LiBilan->count(), 9);
    QCOMPARE(form().LiBilan->get(0), std::string("LiBilan"));
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :2"));
    QCOMPARE(form().LiBilan->get(2), std::string("Tous identiques !"));
    QCOMPARE(form().LiBilan->get(4), std::string("sommeDividents : 2"));
    QCOMPARE(form().LiBilan->get(5), std::string("ppcm : 2"));
    QCOMPARE(form().LiBilan->get(8), std::string("Fraction réduite : 1 sur 1"));
}

void ReportWindowTest::emptyBoardKeepsTheRestOfThePreviousReport()
{
    // Leaves ten elevenths, so the labels read 10 and 11: values that an empty board could not
    // produce by itself.
    boardtest::play(form(), "1 1/11 -2");
    const std::vector<std::string> before = form().LiBilan->all();
    const QPoint numerator(form().Ldivid->left(), form().Ldivid->top());
    const QPoint denominator(form().Ldiviz->left(), form().Ldiviz->top());

    // Selecting everything and then erasing leaves no piece shown, while the board itself still
    // exists.
    form().BitTout->click();
    form().BitEffacer->click();

    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :0"));
    for (int i = 2; i <= 8; ++i)
        QCOMPARE(form().LiBilan->get(i), before[std::size_t(i)]);
    QCOMPARE(form().LBouts->caption(), std::string("Nombre de morceaux\r0"));
    // The numerator drops to 0 but the denominator keeps its old 11.
    QCOMPARE(form().Ldivid->caption(), std::string("0"));
    QCOMPARE(form().Ldiviz->caption(), std::string("11"));
    // The labels are not centred again in this case: Ldivid stays where "10" had put it, although
    // "0" is a shorter text.
    QCOMPARE(QPoint(form().Ldivid->left(), form().Ldivid->top()), numerator);
    QCOMPARE(QPoint(form().Ldiviz->left(), form().Ldiviz->top()), denominator);
}

void ReportWindowTest::cutWithNothingSelectedStillReports()
{
    support::newBoard(form(), "2");

    // No piece is selected, so the cut divides nothing and both strips remain, yet the report is
    // written: 2 over 1.
    support::cutButton(form(), 3)->click();

    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :2"));
    QCOMPARE(form().LiBilan->get(8), std::string("Fraction réduite : 2 sur 1"));
    QCOMPARE(form().Ldivid->caption(), std::string("2"));

    // On a board of no strips the same button still updates the count and the numerator, and no
    // message appears.
    support::newBoard(form(), "0");
    support::cutButton(form(), 5)->click();
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :0"));
    QCOMPARE(form().LBouts->caption(), std::string("Nombre de morceaux\r0"));
    QCOMPARE(form().Ldivid->caption(), std::string("0"));
    QVERIFY(fixture_->boxes().messages.empty());
}

void ReportWindowTest::newBoardLeavesTheReportAlone()
{
    boardtest::play(form(), "1 1/3");
    const std::vector<std::string> report = form().LiBilan->all();
    const std::string pieces = form().LBouts->caption();

    // The display goes on describing the three thirds, 3 pieces and 1 over 1, although the board
    // now has five strips; it waits for the next cut or erasure.
    support::newBoard(form(), "5");

    QCOMPARE(form().LiBilan->all(), report);
    QCOMPARE(form().LBouts->caption(), pieces);
    QCOMPARE(form().Ldivid->caption(), std::string("1"));
    QCOMPARE(form().Ldiviz->caption(), std::string("1"));
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :3"));
}

void ReportWindowTest::totalUsesTheLocaleDecimalSeparator()
{
    // The fixture was built under the English locale, so a comma in the total shows that the
    // separator is looked up after the window is created.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    boardtest::play(form(), "1 1/3");
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the French locale to the tests that follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(form().LiBilan->get(3), std::string("Total :0,99999"));
}

// Creates the application object before running the tests, which the window needs.
QTEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
