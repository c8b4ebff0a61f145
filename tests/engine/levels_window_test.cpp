// What the window shows of a level: the controls of its set-up, the reset at "Jouer" and at
// "Commencer", and the menu entries "Niveau précédent" and "Niveau suivant".

#include "answer.h"
#include "support/gamefixture.h"

#include <QTest>

// Drives the real form through clicks and timer ticks, then reads both its controls and the game
// behind it.
class LevelsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init() and cleanup() around each data row as well, so no row inherits a window
    // or a game from the one before.
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void levelSetUpShown_data();
    void levelSetUpShown();
    void jouerThenCommencerResetsTwice();
    void levelMenus_data();
    void levelMenus();

private:
    std::unique_ptr<GameFixture> game;
};

// The counter is hidden at level 1 and shown at level 3. From level 6, in activity 2, it is shown
// although the level's row says otherwise, together with the fraction.
void LevelsWindowTest::levelSetUpShown_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("counterShown");
    QTest::addColumn<bool>("fractionShown");
    QTest::newRow("level 1") << 1 << 1 << 2000 << false << false;
    QTest::newRow("level 3") << 3 << 3 << 3000 << true << false;
    QTest::newRow("level 5") << 5 << 5 << 3500 << true << false;
    QTest::newRow("level 6") << 6 << 6 << 3000 << true << true;
    QTest::newRow("level 10") << 10 << 10 << 5000 << true << true;
    QTest::newRow("level 11 is played as 10") << 11 << 10 << 5000 << true << true;
    QTest::newRow("level 0 is played as 1") << 0 << 1 << 2000 << false << false;
}

// Checks two moments: the set-up that waits for "Commencer", then the game once it is started.
void LevelsWindowTest::levelSetUpShown()
{
    QFETCH(int, stored);
    QFETCH(int, played);
    QFETCH(int, interval);
    QFETCH(bool, counterShown);
    QFETCH(bool, fractionShown);

    TForm1 &form = game->form();
    // Stops at the screen that waits for "Commencer", with the level set up and the clock not yet
    // running.
    support::readyGame(form, stored);
    QCOMPARE(form.game.current().level, played);
    QCOMPARE(form.Timer2->interval(), interval);
    QCOMPARE(form.LBouts->visible(), counterShown);
    // "Jouer" hides the fraction and the erase button whatever the level; "Commencer" shows them.
    QVERIFY(!form.Ldivid->visible());
    QVERIFY(!form.BitEffacer->visible());
    // The title names the level played, not the one stored: a pupil stored at 11 reads "niveau
    // 10".
    QCOMPARE(form.caption(),
             " Activités sur les fractions. Tu es Léa et tu joues au niveau " + std::to_string(played) + ".");
    QVERIFY(form.commence->visible());
    QVERIFY(!form.Entree->visible());
    QVERIFY(!form.BitBtn1->enabled());
    QVERIFY(!form.Timer2->enabled());

    // Starting must keep the level and the counter as set up; only now do the fraction controls
    // follow the activity.
    form.commence->click();
    QCOMPARE(form.game.current().level, played);
    QCOMPARE(form.LBouts->visible(), counterShown);
    QCOMPARE(form.Ldivid->visible(), fractionShown);
    QCOMPARE(form.Ldiviz->visible(), fractionShown);
    QCOMPARE(form.BitEffacer->visible(), fractionShown);
}

void LevelsWindowTest::jouerThenCommencerResetsTwice()
{
    TForm1 &form = game->form();
    // A game left half played: points, a wrong answer, clock steps and a pause under way.
    support::startGame(form, 1);
    // First of the three boxes counted below: a right answer, with its pause run out so that a new
    // exercise waits.
    scorePoint(form);
    // Two unit strips are wrong for any exercise of activity 1, so this answer fails whichever one
    // was drawn. It is the second box, and it slows the clock from 2000 to 2250.
    support::newBoard(form, "2");
    form.BitBtn5->click();
    for (int step = 0; step < 42; ++step)
        form.Timer2->tick();
    // The third box, a right answer. Its pause is not run out, so the pupil is changed while
    // Timer3 is still running.
    cutTheAskedPieces(form);
    form.BitBtn5->click();
    QVERIFY(form.Timer3->enabled());
    QCOMPARE(form.Timer2->interval(), 2250);
    form.MenuItem6->click(); // "Changer de joueur"

    support::choose(form, "Léa");
    form.BitBtn1->click();
    // Taken once and read again after "Commencer", which therefore has to restart this same game
    // object in place.
    const engine::StripsGame &played = strips(form.game);
    QCOMPARE(form.game.current().score, 0);
    QCOMPARE(form.game.current().progression, 0);
    QCOMPARE(played.memory.recent, (std::array<int, 11>{}));
    QCOMPARE(played.memory.rank, 1);
    QCOMPARE(form.Timer2->interval(), 2000);
    QVERIFY(!form.Timer3->enabled());

    // Nothing the pupil does while the game waits for "Commencer" starts it early.
    form.BitBtn5->click();
    form.Timer2->tick();
    form.Timer3->tick();
    // Still the three boxes from before the change of pupil: the press on "Vérifier" just above
    // opened none.
    QCOMPARE(game->boxes().messages.size(), std::size_t(3));
    form.commence->click();
    QCOMPARE(played.score, 0);
    QCOMPARE(played.progression, 0);
    QCOMPARE(form.Timer2->interval(), 2000);
    QVERIFY(form.Timer2->enabled());
    QVERIFY(!form.Timer3->enabled());
    QVERIFY(!form.commence->visible());
    QVERIFY(form.BitBtn5->enabled());
    QVERIFY(form.BitBtn6->enabled());
    // The first exercise of the game is the only one in the ring.
    const int first = played.exercise.number;
    // Exercise numbers start at 1, which lets 0 stand for an empty slot in the ring.
    QVERIFY(first >= 1);
    // A reset puts the rank at 1, so the first draw fills slot 1 and moves the rank to 2. Anything
    // in another slot would be left from the old game or from a second draw.
    for (std::size_t slot = 0; slot < played.memory.recent.size(); ++slot)
        QCOMPARE(played.memory.recent[slot], slot == 1 ? first : 0);
    QCOMPARE(played.memory.rank, 2);
    QCOMPARE(form.Label1->caption(), played.exercise.instruction);
}

// At either end of the levels the entry does nothing at all: the screen stays, and a game under
// way goes on. Elsewhere a change of level leads to a new game that waits for "Commencer".
void LevelsWindowTest::levelMenus_data()
{
    QTest::addColumn<QString>("from"); // the screen the menu is used on, with the pupil's game
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("step"); // -1: "Niveau précédent", +1: "Niveau suivant"
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<QString>("after"); // the screen then
    QTest::newRow("end panel, down from 4") << "end" << 4 << -1 << 3 << "ready";
    QTest::newRow("game under way, up from 4") << "playing" << 4 << +1 << 5 << "ready";
    QTest::newRow("end panel, up from 9") << "end" << 9 << +1 << 10 << "ready";
    QTest::newRow("end panel, down at 1") << "end" << 1 << -1 << 1 << "end";
    QTest::newRow("end panel, up at 10") << "end" << 10 << +1 << 10 << "end";
    QTest::newRow("game under way, down at 1") << "playing" << 1 << -1 << 1 << "playing";
    // The menu has no effect on the welcome panel, even with a pupil chosen: level 4 stays 4.
    QTest::newRow("welcome panel") << "welcome" << 4 << +1 << 4 << "welcome";
    QTest::newRow("learning, pupil chosen") << "learning" << 4 << +1 << 5 << "ready";
    // "learning alone" opens the learning mode without choosing a pupil, so the game keeps its
    // first level, 1, and the menu cannot raise it.
    QTest::newRow("learning, no pupil chosen") << "learning alone" << 1 << +1 << 1 << "learning";
}

void LevelsWindowTest::levelMenus()
{
    QFETCH(QString, from);
    QFETCH(int, level);
    QFETCH(int, step);
    QFETCH(int, levelAfter);
    QFETCH(QString, after);

    TForm1 &form = game->form();
    if (from == "end" || from == "playing")
        support::startGame(form, level);
    // No point is scored before the clock runs out, so the end of the game leaves the level as the
    // row gives it.
    if (from == "end")
        support::runOutTheClock(form);
    // "learning alone" matches neither name here, so it skips the pupil, but its first word still
    // opens the learning mode below.
    if (from == "welcome" || from == "learning") {
        support::writePupil(form, "Léa", level);
        support::choose(form, "Léa");
    }
    if (from.startsWith("learning"))
        form.BitBtn12->click();

    toolkit::MenuItem *entry = step < 0 ? form.MenuItem5 : form.MenuItem7;
    QCOMPARE(entry->caption(), step < 0 ? "Niveau précédent" : "Niveau suivant");
    entry->click();
    QCOMPARE(form.game.current().level, levelAfter);
    // Each screen is told by one control, and the others must be hidden or off at the same time.
    // In the learning mode all of these are false.
    QCOMPARE(form.Entree->visible(), after == "welcome");
    QCOMPARE(form.Fini->visible(), after == "end");
    QCOMPARE(form.commence->visible(), after == "ready");
    QCOMPARE(form.Timer2->enabled(), after == "playing");
    QCOMPARE(form.BitBtn5->enabled(), after == "playing");
    // A new game can be answered, also one reached from the learning mode.
    QCOMPARE(form.BitBtn5->visible(), after != "learning");
}

// Runs with an application object, unlike levels_test.cpp, since these tests open the window.
QTEST_MAIN(LevelsWindowTest)
#include "levels_window_test.moc"
