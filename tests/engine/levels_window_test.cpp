// What the window shows of a level: the controls of its set-up, the reset at "Jouer" and at
// "Commencer", and the menu entries "Niveau précédent" and "Niveau suivant".

#include "support/gamefixture.h"

#include <QTest>

class LevelsWindowTest : public QObject
{
    Q_OBJECT

private slots:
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

void LevelsWindowTest::levelSetUpShown()
{
    QFETCH(int, stored);
    QFETCH(int, played);
    QFETCH(int, interval);
    QFETCH(bool, counterShown);
    QFETCH(bool, fractionShown);

    TForm1 &form = game->form();
    form.pupil.name = "Léa";
    form.game.level = stored;
    form.jouer();
    QCOMPARE(form.game.level, played);
    QCOMPARE(form.Timer2->interval(), interval);
    QCOMPARE(form.LBouts->visible(), counterShown);
    QCOMPARE(form.Ldivid->visible(), fractionShown);
    QCOMPARE(form.Ldiviz->visible(), fractionShown);
    QCOMPARE(form.BitEffacer->visible(), fractionShown);
    QCOMPARE(form.caption(),
             " Activités sur les fractions. Tu es Léa et tu joues au niveau " + std::to_string(played) + ".");
    QVERIFY(form.commence->visible());
    QVERIFY(!form.Entree->visible());
    QVERIFY(!form.BitBtn1->enabled());
    QVERIFY(!form.Timer2->enabled());
}

void LevelsWindowTest::jouerThenCommencerResetsTwice()
{
    TForm1 &form = game->form();
    form.pupil.name = "Léa";
    auto dirty = [&form] {
        form.game.score = 7;
        form.game.progression = 42;
        form.game.memory.recent.fill(3);
        form.game.memory.rank = 6;
        form.Timer2->setInterval(2750); // slowed down by wrong answers
    };
    dirty();
    form.jouer();
    QCOMPARE(form.game.score, 0);
    QCOMPARE(form.game.progression, 0);
    QCOMPARE(form.game.memory.recent, (std::array<int, 11>{}));
    QCOMPARE(form.game.memory.rank, 1);
    QCOMPARE(form.Timer2->interval(), 2000);

    dirty();
    form.Timer3->setEnabled(true); // a pause left over from the previous game
    form.commence->click();
    QCOMPARE(form.game.score, 0);
    QCOMPARE(form.game.progression, 0);
    QCOMPARE(form.Timer2->interval(), 2000);
    QVERIFY(form.Timer2->enabled());
    QVERIFY(!form.Timer3->enabled());
    QVERIFY(!form.commence->visible());
    QVERIFY(form.BitBtn5->enabled());
    QVERIFY(form.BitBtn6->enabled());
    // The first exercise of the game is the only one in the ring.
    const int first = form.game.exercise.number;
    QVERIFY(first >= 1);
    for (std::size_t slot = 0; slot < form.game.memory.recent.size(); ++slot)
        QCOMPARE(form.game.memory.recent[slot], slot == 1 ? first : 0);
    QCOMPARE(form.game.memory.rank, 2);
    QCOMPARE(form.Label1->caption(), form.game.exercise.instruction);
}

void LevelsWindowTest::levelMenus_data()
{
    QTest::addColumn<bool>("welcome");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("step"); // -1: "Niveau précédent", +1: "Niveau suivant"
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<bool>("readyAfter");
    QTest::newRow("down from 4") << false << "Léa" << 4 << -1 << 3 << true;
    QTest::newRow("up from 4") << false << "Léa" << 4 << +1 << 5 << true;
    QTest::newRow("down at 1") << false << "Léa" << 1 << -1 << 1 << false;
    QTest::newRow("up at 10") << false << "Léa" << 10 << +1 << 10 << false;
    QTest::newRow("up from 9") << false << "Léa" << 9 << +1 << 10 << true;
    QTest::newRow("on the welcome screen") << true << "Léa" << 4 << +1 << 4 << false;
    QTest::newRow("no pupil chosen") << false << "null" << 4 << -1 << 4 << false;
}

void LevelsWindowTest::levelMenus()
{
    QFETCH(bool, welcome);
    QFETCH(QString, pupil);
    QFETCH(int, level);
    QFETCH(int, step);
    QFETCH(int, levelAfter);
    QFETCH(bool, readyAfter);

    TForm1 &form = game->form();
    form.pupil.name = pupil.toStdString();
    form.game.level = level;
    form.Entree->setVisible(welcome);
    form.Fini->setVisible(true);
    form.commence->setVisible(false);
    form.BitBtn5->setEnabled(true);

    toolkit::MenuItem *entry = step < 0 ? form.MenuItem5 : form.MenuItem7;
    QCOMPARE(entry->caption(), step < 0 ? "Niveau précédent" : "Niveau suivant");
    entry->click();
    QCOMPARE(form.game.level, levelAfter);
    QCOMPARE(form.commence->visible(), readyAfter);
    QCOMPARE(form.BitBtn5->enabled(), !readyAfter);
    QCOMPARE(form.Fini->visible(), welcome || pupil == "null");
    QCOMPARE(form.Entree->visible(), welcome);
}

QTEST_MAIN(LevelsWindowTest)
#include "levels_window_test.moc"
