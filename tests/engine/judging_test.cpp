// Judging answers: the judges of both activities and their explanations, "Vérifier" with
// its guard, the slowdown after a wrong answer, and the pause after a right one.

#include "boardsketch.h"
#include "engine/random.h"
#include "support/gamefixture.h"

#include <QTest>

namespace {

constexpr toolkit::Colour paleLavender = 0xFFDDFD;
constexpr toolkit::Colour paleYellow = 0xD9FFFF;
constexpr toolkit::Colour paleGreen = 0xCFFFD0;

// The board that answers the activity 1 exercise on the instruction line: one unit strip
// cut into nbMorceauxCible pieces.
std::string rightBoard(const TForm1 &form)
{
    std::string board = "x1";
    for (int i = 0; i < form.nbMorceauxCible; ++i)
        board += " " + std::to_string(form.nbMorceauxCible);
    return board;
}

} // namespace

class JudgingTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        game = std::make_unique<GameFixture>();
        game->form().joueur = "Léa";
        RandSeed(1);
    }
    void cleanup() { game.reset(); }

    void cuttingJudge_data();
    void cuttingJudge();
    void fractionJudge_data();
    void fractionJudge();
    void eachJudgeAnswersItsOwnActivityOnly();
    void nothingOnTheBoard();
    void wrongAnswersSlowTheClock();
    void rightAnswerScoresOnceThenPauses();
    void gameEndsWhileTheBoxIsOpen_data();
    void gameEndsWhileTheBoxIsOpen();

private:
    TForm1 &startGame(int level)
    {
        TForm1 &form = game->form();
        form.niveau = level;
        form.jouer();
        form.commenceClick(nullptr);
        return form;
    }

    std::unique_ptr<GameFixture> game;
};

void JudgingTest::cuttingJudge_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("sizes");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("both halves cut in 3: six sixths") << "x1 x2 x2 6 6 6 6 6 6" << 1 << 6 << true << 6 << 1 << "";
    QTest::newRow("one half cut in 3") << "x1 2 x2 6 6 6" << 1 << 6 << false << 4 << 2
                                       << "Pas le bon nombre de morceaux !\rPas tous identiques !";
    QTest::newRow("two unit strips, one cut in 3, the other erased")
        << "x1 x1 3 3 3" << 2 << 3 << false << 3 << 1 << "\rIl ne faut prendre qu'une unité.";
    QTest::newRow("two unit strips left whole") << "1 1" << 2 << 2 << false << 2 << 1
                                                << "\rIl ne faut prendre qu'une unité.";
    QTest::newRow("second strip counted with the pieces") << "x1 1 2 2" << 2 << 2 << false << 3 << 2
        << "Pas le bon nombre de morceaux !\rPas tous identiques !\rIl ne faut prendre qu'une unité.";
    QTest::newRow("selection plays no part") << "x1 3* 3 3*" << 1 << 3 << true << 3 << 1 << "";
    QTest::newRow("sizes 2, 4, 4: two runs") << "x1 2 x2 4 4" << 1 << 3 << false << 3 << 2
                                             << "\rPas tous identiques !";
    QTest::newRow("sizes 4, 2, 4: three runs") << "x1 4 2 4" << 1 << 3 << false << 3 << 3
                                               << "\rPas tous identiques !";
    QTest::newRow("everything erased") << "x1 x2 x2" << 1 << 2 << false << 0 << 0
                                       << "Pas le bon nombre de morceaux !";
}

void JudgingTest::cuttingJudge()
{
    QFETCH(QString, board);
    QFETCH(int, units);
    QFETCH(int, target);
    QFETCH(bool, right);
    QFETCH(int, shown);
    QFETCH(int, sizes);
    QFETCH(QString, explanation);
    TForm1 &form = startGame(1);
    sketchBoard(form, board.toStdString(), units);
    form.nbMorceauxCible = target;
    QCOMPARE(form.BilanAc1(), right);
    QCOMPARE(form.nbSelection, shown);
    QCOMPARE(form.nbTailles, sizes);
    QCOMPARE(QString::fromStdString(form.messageErreur), explanation);
    QVERIFY(!form.BilanAc2());
}

void JudgingTest::fractionJudge_data()
{
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("shownNumerator");
    QTest::addColumn<QString>("shownDenominator");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("3/5, shown 3/5") << 3 << 5 << "3" << "5" << true << "";
    QTest::newRow("3/5, shown 2/5") << 3 << 5 << "2" << "5" << false << "Pas le bon nombre de morceaux !";
    QTest::newRow("3/5, shown 3/4") << 3 << 5 << "3" << "4" << false << "Pas les bons morceaux !";
    QTest::newRow("3/5, shown 1/2: numerator's text only") << 3 << 5 << "1" << "2" << false
                                                            << "Pas le bon nombre de morceaux !";
    QTest::newRow("2/4, shown 1/2: equal value") << 2 << 4 << "1" << "2" << true
                                                 << "Pas le bon nombre de morceaux !";
    QTest::newRow("6/8, shown 3/4: equal value") << 6 << 8 << "3" << "4" << true
                                                 << "Pas le bon nombre de morceaux !";
    QTest::newRow("3/5, board emptied: 0/5") << 3 << 5 << "0" << "5" << false << "Pas le bon nombre de morceaux !";
    QTest::newRow("99/100, huge report") << 99 << 100 << "2147483647" << "2147483646" << false
                                         << "Pas le bon nombre de morceaux !";
}

void JudgingTest::fractionJudge()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(QString, shownNumerator);
    QFETCH(QString, shownDenominator);
    QFETCH(bool, right);
    QFETCH(QString, explanation);
    TForm1 &form = startGame(6);
    form.numerateurCible = numerator;
    form.denominateurCible = denominator;
    form.Ldivid->setCaption(shownNumerator.toStdString());
    form.Ldiviz->setCaption(shownDenominator.toStdString());
    QCOMPARE(form.BilanAc2(), right);
    QCOMPARE(QString::fromStdString(form.messageErreur), explanation);
}

void JudgingTest::eachJudgeAnswersItsOwnActivityOnly()
{
    TForm1 &form = startGame(1);
    form.numerateurCible = 1;
    form.denominateurCible = 1; // the fraction display's initial 1 / 1 would answer it
    form.messageErreur = "avant";
    QVERIFY(!form.BilanAc2());
    QCOMPARE(form.messageErreur, "avant");

    startGame(6);
    sketchBoard(form, "x1 2 2");
    form.nbMorceauxCible = 2;
    form.nbSelection = 9;
    form.nbTailles = 9;
    form.messageErreur = "avant";
    QVERIFY(!form.BilanAc1());
    QCOMPARE(form.messageErreur, "avant");
    QCOMPARE(form.nbSelection, 9);
    QCOMPARE(form.nbTailles, 9);
}

void JudgingTest::nothingOnTheBoard()
{
    TForm1 &form = startGame(1);
    const std::string instruction = form.Label1->caption();
    form.BitBtn5Click(nullptr);
    QCOMPARE(game->boxes().messages, std::vector<std::string>{"Tu n'as rien fait !"});
    QCOMPARE(form.verifEnCours, 0);
    QCOMPARE(form.Timer2->interval(), 2000);
    QCOMPARE(form.Label1->colour(), std::optional<toolkit::Colour>(paleYellow));
    QCOMPARE(form.Label1->caption(), instruction);
}

void JudgingTest::wrongAnswersSlowTheClock()
{
    TForm1 &form = startGame(1);
    sketchBoard(form, "x1 2 x2 6 6 6");
    form.nbMorceauxCible = 6;
    form.BitBtn5Click(nullptr);
    QCOMPARE(game->boxes().messages,
             std::vector<std::string>{"Non !\rPas le bon nombre de morceaux !\rPas tous identiques !"});
    QCOMPARE(form.Timer2->interval(), 2250);
    QCOMPARE(form.verifEnCours, 0);
    QCOMPARE(form.score, 0);
    QCOMPARE(form.Label1->colour(), std::optional<toolkit::Colour>(paleLavender));
    QVERIFY(form.Timer2->enabled());
    QVERIFY(!form.Timer3->enabled());

    form.BitBtn5Click(nullptr);
    QCOMPARE(game->boxes().messages.size(), std::size_t(2));
    QCOMPARE(form.Timer2->interval(), 2500);

    // The next game runs at the level's pace again.
    form.jouer();
    QCOMPARE(form.Timer2->interval(), 2000);
}

void JudgingTest::rightAnswerScoresOnceThenPauses()
{
    TForm1 &form = startGame(1);
    const int exercise = form.numExercice;
    sketchBoard(form, rightBoard(form));
    toolkit::Shape *first = form.find<toolkit::Shape>("FShape1");
    const toolkit::Colour brush = first->brushColour();
    int scoreInBox = -1;
    game->boxes().whileOpen = [&](const std::string &) {
        scoreInBox = form.score;
        form.BitBtn5Click(nullptr); // cannot really be pressed under the box; ignored anyway
    };
    form.BitBtn5Click(nullptr);
    game->boxes().whileOpen = nullptr;
    QCOMPARE(game->boxes().messages, std::vector<std::string>{"C'est bien !"});
    QCOMPARE(scoreInBox, 1);
    QCOMPARE(first->colour(), paleGreen);
    QCOMPARE(first->brushColour(), brush);
    QVERIFY(form.Timer3->enabled());
    QCOMPARE(form.Timer3->interval(), 100);
    QCOMPARE(form.verifEnCours, 1);

    // "Vérifier" pressed again and again during the pause scores nothing more.
    for (int tick = 1; tick <= 4; ++tick) {
        form.BitBtn5Click(nullptr);
        form.Timer3->tick();
        QCOMPARE(form.tempsPause, tick);
        QCOMPARE(form.numExercice, exercise);
        QVERIFY(form.Timer3->enabled());
    }
    QCOMPARE(form.score, 1);
    QCOMPARE(game->boxes().messages.size(), std::size_t(1));

    form.Timer3->tick();
    QVERIFY(!form.Timer3->enabled());
    QCOMPARE(form.verifEnCours, 0);
    QCOMPARE(form.Label1->colour(), std::optional<toolkit::Colour>(paleYellow));
    QCOMPARE(form.dejaFaits[2], form.numExercice);
    QVERIFY(form.numExercice != exercise);
    QVERIFY(form.Timer2->enabled());
}

void JudgingTest::gameEndsWhileTheBoxIsOpen_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("C'est bien !") << true;
    QTest::newRow("Non !") << false;
}

void JudgingTest::gameEndsWhileTheBoxIsOpen()
{
    QFETCH(bool, right);
    TForm1 &form = startGame(1);
    sketchBoard(form, right ? rightBoard(form) : "x1 2 x2 6 6 6");
    if (!right)
        form.nbMorceauxCible = 6;
    form.progression = 97;
    const std::string instruction = form.Label1->caption();
    const int exercise = form.numExercice;
    game->boxes().whileOpen = [&](const std::string &text) {
        if (text == "C'est fini pour cette fois.")
            return;
        while (form.Timer2->enabled())
            form.Timer2->tick();
    };
    form.BitBtn5Click(nullptr);
    game->boxes().whileOpen = nullptr;

    QCOMPARE(game->boxes().messages.size(), std::size_t(2));
    QCOMPARE(game->boxes().messages[1], "C'est fini pour cette fois.");
    QCOMPARE(form.progression, 100);
    QVERIFY(form.Fini->visible());
    // The board went with the end of the game; nothing followed the answer.
    QCOMPARE(form.nbShapes, 0);
    QVERIFY(!form.find("FShape1"));
    QVERIFY(!form.Timer2->enabled());
    QCOMPARE(form.Timer2->interval(), 2000);
    QVERIFY(!form.Timer3->enabled());
    QCOMPARE(form.Label1->caption(), instruction);
    QCOMPARE(form.numExercice, exercise);
    QVERIFY(!form.BitBtn5->enabled());

    // Nor can the ended game's answer be judged again for a second point.
    const int score = form.score;
    form.verifier();
    QCOMPARE(form.score, score);
    QCOMPARE(game->boxes().messages.size(), std::size_t(2));
}

QTEST_MAIN(JudgingTest)
#include "judging_test.moc"
