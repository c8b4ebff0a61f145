// "Vérifier" in the window: its boxes, the guard against judging twice, the slower clock after
// a wrong answer, the pause after a right one, and a game that ends while a box is open.

#include "answer.h"
#include "support/gamefixture.h"

#include <QTest>

namespace {

constexpr toolkit::Colour paleLavender = 0xFFDDFD;
constexpr toolkit::Colour paleYellow = 0xD9FFFF;

// A unit strip cut in 2 whose second half was cut in 3: sizes 2, 6, 6, 6. Four pieces are never
// asked at level 1, so both reasons show.
void cutOneHalfInThree(TForm1 &form)
{
    support::newBoard(form, "1");
    support::cut(form, {1}, 2);
    support::cut(form, {3}, 3);
}

} // namespace

class JudgingWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void nothingOnTheBoard();
    void wrongAnswersSlowTheClock();
    void rightAnswerScoresOnceThenPauses();
    void gameEndsWhileTheBoxIsOpen_data();
    void gameEndsWhileTheBoxIsOpen();

private:
    std::unique_ptr<GameFixture> game;
};

void JudgingWindowTest::nothingOnTheBoard()
{
    TForm1 &form = game->form();
    support::startGame(form, 1);
    const std::string instruction = form.Label1->caption();
    form.BitBtn5->click();
    QCOMPARE(game->boxes().messages, std::vector<std::string>{"Tu n'as rien fait !"});
    QVERIFY(!form.game.current().judging);
    QCOMPARE(form.Timer2->interval(), 2000);
    QCOMPARE(form.Label1->colour(), std::optional<toolkit::Colour>(paleYellow));
    QCOMPARE(form.Label1->caption(), instruction);
}

void JudgingWindowTest::wrongAnswersSlowTheClock()
{
    TForm1 &form = game->form();
    support::startGame(form, 1);
    cutOneHalfInThree(form);
    form.BitBtn5->click();
    QCOMPARE(game->boxes().messages,
             std::vector<std::string>{"Non !\rPas le bon nombre de morceaux !\rPas tous identiques !"});
    QCOMPARE(form.Timer2->interval(), 2250);
    QVERIFY(!form.game.current().judging);
    QCOMPARE(form.game.current().score, 0);
    QCOMPARE(form.Label1->colour(), std::optional<toolkit::Colour>(paleLavender));
    QVERIFY(form.Timer2->enabled());
    QVERIFY(!form.Timer3->enabled());

    form.BitBtn5->click();
    QCOMPARE(game->boxes().messages.size(), std::size_t(2));
    QCOMPARE(form.Timer2->interval(), 2500);

    // The next game, after "Continuer" on the end panel, runs at the level's pace again.
    support::runOutTheClock(form);
    form.BitBtn2->click();
    QVERIFY(form.commence->visible());
    QCOMPARE(form.Timer2->interval(), 2000);
    form.commence->click();
    QCOMPARE(form.Timer2->interval(), 2000);
}

void JudgingWindowTest::rightAnswerScoresOnceThenPauses()
{
    TForm1 &form = game->form();
    support::startGame(form, 1);
    const int exercise = strips(form.game).exercise.number;
    cutTheAskedPieces(form);
    const toolkit::Colour brush = support::drawnPiece(form, 1).brush;
    int scoreInBox = -1;
    game->boxes().whileOpen = [&](const std::string &) {
        scoreInBox = form.game.current().score;
        form.BitBtn5->click(); // cannot really be pressed under the box; ignored anyway
    };
    form.BitBtn5->click();
    game->boxes().whileOpen = nullptr;
    QCOMPARE(game->boxes().messages, std::vector<std::string>{"C'est bien !"});
    QCOMPARE(scoreInBox, 1);
    QCOMPARE(support::drawnPiece(form, 1).brush, brush); // the piece keeps its colours
    QVERIFY(form.Timer3->enabled());
    QCOMPARE(form.Timer3->interval(), 100);
    QVERIFY(form.game.current().judging);

    // "Vérifier" pressed again and again during the pause scores nothing more.
    for (int tick = 1; tick <= 4; ++tick) {
        form.BitBtn5->click();
        form.Timer3->tick();
        QCOMPARE(form.game.current().pauseElapsed, tick);
        QCOMPARE(strips(form.game).exercise.number, exercise);
        QVERIFY(form.Timer3->enabled());
    }
    QCOMPARE(form.game.current().score, 1);
    QCOMPARE(game->boxes().messages.size(), std::size_t(1));

    form.Timer3->tick();
    const engine::StripsGame &next = strips(form.game);
    QVERIFY(!form.Timer3->enabled());
    QVERIFY(!form.game.current().judging);
    QCOMPARE(form.Label1->colour(), std::optional<toolkit::Colour>(paleYellow));
    QCOMPARE(form.Label1->caption(), next.exercise.instruction);
    QCOMPARE(next.memory.recent[2], next.exercise.number);
    QVERIFY(next.exercise.number != exercise);
    QVERIFY(form.Timer2->enabled());
}

void JudgingWindowTest::gameEndsWhileTheBoxIsOpen_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("C'est bien !") << true;
    QTest::newRow("Non !") << false;
}

void JudgingWindowTest::gameEndsWhileTheBoxIsOpen()
{
    QFETCH(bool, right);
    TForm1 &form = game->form();
    support::startGame(form, 1);
    if (right)
        cutTheAskedPieces(form);
    else
        cutOneHalfInThree(form);
    const std::string instruction = form.Label1->caption();
    const int exercise = strips(form.game).exercise.number;
    game->boxes().whileOpen = [&](const std::string &text) {
        if (text == "C'est fini pour cette fois.")
            return;
        while (form.Timer2->enabled())
            form.Timer2->tick();
    };
    form.BitBtn5->click();
    game->boxes().whileOpen = nullptr;

    QCOMPARE(game->boxes().messages.size(), std::size_t(2));
    QCOMPARE(game->boxes().messages[0].substr(0, right ? 12 : 6), right ? "C'est bien !" : "Non !\r");
    QCOMPARE(game->boxes().messages[1], "C'est fini pour cette fois.");
    QCOMPARE(form.game.current().progression, 100);
    QCOMPARE(form.game.current().gamesEnded, 1);
    QVERIFY(form.Fini->visible());
    QCOMPARE(form.Label4->caption(),
             right ? "Pas assez de points.\rTu restes au niveau 1."
                   : "Pas de point cette fois.\rTu restes au niveau 1.");
    // The board went with the end of the game; nothing followed the answer.
    QVERIFY(!form.game.board().exists());
    QVERIFY(!form.Dpanel->visible());
    QVERIFY(!form.Timer2->enabled());
    QCOMPARE(form.Timer2->interval(), 2000);
    QVERIFY(!form.Timer3->enabled());
    QCOMPARE(form.Label1->caption(), instruction);
    QCOMPARE(strips(form.game).exercise.number, exercise);
    QVERIFY(!form.BitBtn5->enabled());

    // Nor can the ended game's answer be judged again for a second point, even by a press the
    // disabled button would not let through.
    const int score = form.game.current().score;
    form.BitBtn5Click(form.BitBtn5);
    QCOMPARE(form.game.current().score, score);
    QCOMPARE(game->boxes().messages.size(), std::size_t(2));
}

QTEST_MAIN(JudgingWindowTest)
#include "judging_window_test.moc"
