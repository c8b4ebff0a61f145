// The game clock in the window: each step redraws the gauge and the score, the 100th ends the
// game in order, and a whole game played through the window's controls.

#include "answer.h"
#include "support/gamefixture.h"
#include "toolkit/canvas.h"

#include <QImage>
#include <QTest>

namespace {

// The gauge's colours as the image holds them (the game writes them $BBGGRR).
const QColor frameGreen(0x00, 0x80, 0x00);
const QColor gaugePurple(0xAA, 0x10, 0xAA);
const QColor barLime(0x00, 0xFF, 0x00);
const QColor barRed(0xFF, 0x00, 0x00);

QColor pixel(TForm1 &form, int x, int y) { return form.gauge->canvas().image().pixelColor(x, y); }

// The box around the black pixels of the gauge, or an empty one.
QRect blackArea(TForm1 &form)
{
    const QImage &image = form.gauge->canvas().image();
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Qt::black)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

class ClockWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void eachStepRedrawsTheGauge();
    void hundredthStepEndsTheGameInOrder();
    void gameEndingDuringThePauseProposesNothing();
    void barTopEdge_data();
    void barTopEdge();
    void scoreIsCentredOnTheGauge_data();
    void scoreIsCentredOnTheGauge();
    void wholeGame();

private:
    // Registers a pupil, chooses the name, presses "Jouer" then "Commencer".
    TForm1 &startGameAs(const std::string &pupil)
    {
        TForm1 &form = game->form();
        form.Edit2->setText(pupil);
        form.Button5->click();
        form.ComboBox1->setText(pupil);
        form.ComboBox1Change(nullptr);
        form.BitBtn1->click();
        form.commence->click();
        return form;
    }

    std::unique_ptr<GameFixture> game;
};

void ClockWindowTest::eachStepRedrawsTheGauge()
{
    TForm1 &form = game->form();
    support::startGame(form, 1);
    QVERIFY(!blackArea(form).isEmpty()); // the reset draws "0"
    QCOMPARE(pixel(form, 10, 339), gaugePurple); // and no bar
    for (int step = 1; step <= 3; ++step)
        form.Timer2->tick();
    QCOMPARE(form.game.current().progression, 3);
    // 343 + 2 - (343 * 3) div 100 = 335
    QCOMPARE(pixel(form, 10, 334), gaugePurple);
    QCOMPARE(pixel(form, 10, 335), barRed);
    QCOMPARE(pixel(form, 10, 336), barLime);
    QVERIFY(form.Timer2->enabled());
    QVERIFY(game->boxes().messages.empty());
}

void ClockWindowTest::hundredthStepEndsTheGameInOrder()
{
    TForm1 &form = startGameAs("Léa");
    const int fileLines = form.ListBox1->count();
    for (int point = 1; point <= 3; ++point)
        scorePoint(form);
    // The fourth right answer: its pause is under way when the clock runs out.
    cutTheAskedPieces(form);
    form.BitBtn5->click();
    QVERIFY(form.Timer3->enabled());
    for (int step = 1; step < 100; ++step)
        form.Timer2->tick();
    const std::vector<std::string> fourPoints(4, "C'est bien !");
    QCOMPARE(game->boxes().messages, fourPoints);
    const int pieces = form.game.board().size();
    QVERIFY(pieces > 1);

    struct Seen
    {
        bool finiShown, boardThere, clockOn, pauseOn, verifierOn;
        int score, fileLines;
    };
    std::optional<Seen> underTheBox;
    game->boxes().whileOpen = [&](const std::string &) {
        underTheBox
            = Seen{form.Fini->visible(),
                   form.Dpanel->visible() && form.Dpanel->source()->count() == pieces && form.game.board().exists(),
                   form.Timer2->enabled(),
                   form.Timer3->enabled(),
                   form.BitBtn5->enabled(),
                   form.game.current().score,
                   form.ListBox1->count()};
    };
    form.Timer2->tick();
    std::vector<std::string> withTheEnd = fourPoints;
    withTheEnd.push_back("C'est fini pour cette fois.");
    QCOMPARE(game->boxes().messages, withTheEnd);
    QVERIFY(underTheBox);
    QVERIFY(!underTheBox->clockOn);
    QVERIFY(!underTheBox->pauseOn);
    QVERIFY(!underTheBox->verifierOn);
    // While the box is open the board is still there and nothing is recorded yet.
    QVERIFY(!underTheBox->finiShown);
    QVERIFY(underTheBox->boardThere);
    QCOMPARE(underTheBox->score, 4);
    QCOMPARE(underTheBox->fileLines, fileLines);

    QVERIFY(form.Fini->visible());
    QVERIFY(!form.Dpanel->visible());
    QVERIFY(!form.game.board().exists());
    QVERIFY(!form.Ldivid->visible());
    QVERIFY(!form.BitEffacer->visible());
    QCOMPARE(form.game.current().score, 0);
    QCOMPARE(form.game.current().gamesEnded, 1);
    QCOMPARE(form.ListBox1->count(), fileLines + 1);
    QVERIFY(QString::fromStdString(form.ListBox1->get(fileLines)).endsWith(" 4 point(s)."));
    QCOMPARE(form.Label4->caption(), "Pas assez de points.\rTu restes au niveau 1.");
    QCOMPARE(form.game.current().progression, 100);
    QCOMPARE(pixel(form, 10, 2), barRed); // the bar is full
    QVERIFY(game->boxes().errors.empty());
}

void ClockWindowTest::gameEndingDuringThePauseProposesNothing()
{
    TForm1 &form = game->form();
    support::startGame(form, 1);
    const int exercise = strips(form.game).exercise.number;
    cutTheAskedPieces(form);
    form.BitBtn5->click();
    QVERIFY(form.Timer3->enabled());
    form.Timer3->tick();
    form.Timer3->tick();
    support::runOutTheClock(form);
    QVERIFY(!form.Timer3->enabled());
    form.Timer3->tick(); // a tick already due when the pause stopped draws nothing either
    QCOMPARE(strips(form.game).exercise.number, exercise);
    QCOMPARE(game->boxes().messages, (std::vector<std::string>{"C'est bien !", "C'est fini pour cette fois."}));
}

void ClockWindowTest::barTopEdge_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("top"); // -1: no bar
    QTest::newRow("p = 0: no bar") << 0 << -1;
    QTest::newRow("p = 1: no bar") << 1 << -1;
    QTest::newRow("p = 2: outline only") << 2 << 339;
    QTest::newRow("p = 50") << 50 << 174;
    QTest::newRow("p = 99") << 99 << 6;
    QTest::newRow("p = 100: full") << 100 << 2;
}

void ClockWindowTest::barTopEdge()
{
    QFETCH(int, progress);
    QFETCH(int, top);
    TForm1 &form = game->form();
    support::startGame(form, 1);
    for (int step = 0; step < progress; ++step)
        form.Timer2->tick();
    QCOMPARE(form.game.current().progression, progress);
    const int h = form.gauge->height();
    QCOMPARE(h, 343);
    // The frame: green pen 3 wide around a purple gauge.
    for (const QPoint p : {QPoint(0, 100), QPoint(1, 100), QPoint(119, 100), QPoint(60, 0), QPoint(60, 342)})
        QCOMPARE(pixel(form, p.x(), p.y()), frameGreen);
    QCOMPARE(pixel(form, 2, 2), top == 2 ? barRed : gaugePurple);
    int firstBar = -1;
    for (int y = 2; y < h - 2 && firstBar < 0; ++y)
        if (pixel(form, 10, y) != gaugePurple)
            firstBar = y;
    QCOMPARE(firstBar, top);
    if (top < 0)
        return;
    QCOMPARE(pixel(form, 10, top), barRed);
    QCOMPARE(pixel(form, 10, h - 3), barRed); // the bottom edge, above the frame
    const int middle = (top + h - 3) / 2;
    QCOMPARE(pixel(form, 2, middle), barRed);
    if (h - 3 - top > 1)
        QCOMPARE(pixel(form, 10, middle), barLime);
}

void ClockWindowTest::scoreIsCentredOnTheGauge_data()
{
    QTest::addColumn<int>("score");
    QTest::newRow("0") << 0;
    QTest::newRow("7") << 7;
    QTest::newRow("12") << 12;
}

void ClockWindowTest::scoreIsCentredOnTheGauge()
{
    QFETCH(int, score);
    TForm1 &form = game->form();
    support::startGame(form, 1);
    for (int point = 0; point < score; ++point)
        scorePoint(form);
    for (int step = 0; step < 50; ++step)
        form.Timer2->tick();
    QCOMPARE(form.game.current().score, score);
    const QRect digits = blackArea(form);
    QVERIFY(!digits.isEmpty());
    // Centred on the gauge, within what the glyphs' side bearings and descent allow.
    const QPoint centre = digits.center();
    QVERIFY2(std::abs(centre.x() - 60) <= 4, qPrintable(QStringLiteral("centre x %1").arg(centre.x())));
    QVERIFY2(std::abs(centre.y() - 171) <= 12, qPrintable(QStringLiteral("centre y %1").arg(centre.y())));
    QVERIFY(digits.height() >= 30); // 48-point figures
    QVERIFY(digits.width() >= (score >= 10 ? 50 : 20));
    // Drawn over the bar of the current progress, with nothing filled behind the figures.
    QCOMPARE(pixel(form, 10, 174), barRed);
    QCOMPARE(pixel(form, 10, 173), gaugePurple);
    QCOMPARE(pixel(form, digits.left() - 4, 172), gaugePurple);
    QCOMPARE(pixel(form, digits.left() - 4, 176), barLime);
}

void ClockWindowTest::wholeGame()
{
    TForm1 &form = startGameAs("Léa");
    QVERIFY(!form.commence->visible());
    int rightAnswers = 0;
    for (int step = 1; step <= 100; ++step) {
        if (step % 10 == 3 && !form.game.current().judging) {
            // Cut one unit strip into the asked number of pieces; once, a wrong try first.
            if (step == 13) {
                support::newBoard(form, "2");
                form.BitBtn5->click();
                QCOMPARE(game->boxes().messages.back().substr(0, 6), "Non !\r");
            }
            cutTheAskedPieces(form);
            form.BitBtn5->click();
            QCOMPARE(game->boxes().messages.back(), "C'est bien !");
            ++rightAnswers;
        }
        if (form.Timer3->enabled())
            for (int tick = 0; tick < 5; ++tick)
                form.Timer3->tick();
        QCOMPARE(form.game.current().score, rightAnswers);
        form.Timer2->tick();
        if (step < 100)
            QCOMPARE(form.game.current().progression, step);
    }
    QCOMPARE(rightAnswers, 10);
    QCOMPARE(form.Timer2->interval(), 2250);
    QCOMPARE(game->boxes().messages.back(), "C'est fini pour cette fois.");
    QVERIFY(form.Fini->visible());
    QVERIFY(!form.Dpanel->visible());
    QVERIFY(!form.Timer2->enabled());
    // Ten points: the game is recorded and the pupil moves up.
    QCOMPARE(form.game.current().score, 0);
    QCOMPARE(form.game.current().level, 2);
    QVERIFY(QString::fromStdString(form.ListBox1->get(form.ListBox1->count() - 1)).endsWith("10 point(s)."));
    QVERIFY(game->boxes().errors.empty());
}

QTEST_MAIN(ClockWindowTest)
#include "clock_window_test.moc"
