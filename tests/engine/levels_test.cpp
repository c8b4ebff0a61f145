// The level table, the reset at each game start, and the level menu entries.

#include "support/gamefixture.h"

#include <QTest>

class LevelsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void levelTable_data();
    void levelTable();
    void jouerThenCommencerResetsTwice();
    void levelMenus_data();
    void levelMenus();

private:
    std::unique_ptr<GameFixture> game;
};

void LevelsTest::levelTable_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("activity");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("counterShown");
    QTest::addColumn<bool>("fractionShown");
    QTest::newRow("level 1") << 1 << 1 << 1 << 2000 << 1 << 5 << false << false;
    QTest::newRow("level 3") << 3 << 3 << 1 << 3000 << 1 << 37 << true << false;
    QTest::newRow("level 5") << 5 << 5 << 1 << 3500 << 21 << 57 << true << false;
    QTest::newRow("level 6") << 6 << 6 << 2 << 3000 << 1 << 5 << true << true;
    QTest::newRow("level 10") << 10 << 10 << 2 << 5000 << 21 << 57 << true << true;
    QTest::newRow("level 11 is played as 10") << 11 << 10 << 2 << 5000 << 21 << 57 << true << true;
    QTest::newRow("level 0 is played as 1") << 0 << 1 << 1 << 2000 << 1 << 5 << false << false;
}

void LevelsTest::levelTable()
{
    QFETCH(int, stored);
    QFETCH(int, played);
    QFETCH(int, activity);
    QFETCH(int, interval);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, counterShown);
    QFETCH(bool, fractionShown);

    TForm1 &form = game->form();
    form.joueur = "Léa";
    form.niveau = stored;
    form.jouer();
    QCOMPARE(form.niveau, played);
    QCOMPARE(form.activite, activity);
    QCOMPARE(form.Timer2->interval(), interval);
    QCOMPARE(form.exerciceMin, first);
    QCOMPARE(form.exerciceMax, last);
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

void LevelsTest::jouerThenCommencerResetsTwice()
{
    TForm1 &form = game->form();
    form.joueur = "Léa";
    auto dirty = [&form] {
        form.score = 7;
        form.progression = 42;
        form.dejaFaits.fill(3);
        form.rangFaits = 6;
        form.dejaSauve = 1;
        form.Timer2->setInterval(2750); // slowed down by wrong answers
    };
    dirty();
    form.jouer();
    QCOMPARE(form.score, 0);
    QCOMPARE(form.progression, 0);
    QCOMPARE(form.dejaFaits, (std::array<int, 11>{}));
    QCOMPARE(form.rangFaits, 1);
    QCOMPARE(form.dejaSauve, 0);
    QCOMPARE(form.Timer2->interval(), 2000);

    dirty();
    form.Timer3->setEnabled(true); // a pause left over from the previous game
    form.commenceClick(nullptr);
    QCOMPARE(form.score, 0);
    QCOMPARE(form.progression, 0);
    QCOMPARE(form.dejaSauve, 0);
    QCOMPARE(form.Timer2->interval(), 2000);
    QVERIFY(form.Timer2->enabled());
    QVERIFY(!form.Timer3->enabled());
    QVERIFY(!form.commence->visible());
    QVERIFY(form.BitBtn5->enabled());
    QVERIFY(form.BitBtn6->enabled());
    // The first exercise of the game is the only one in the ring.
    for (std::size_t slot = 0; slot < form.dejaFaits.size(); ++slot)
        QCOMPARE(form.dejaFaits[slot], slot == 1 ? form.numExercice : 0);
    QCOMPARE(form.rangFaits, form.numExercice ? 2 : 1);
}

void LevelsTest::levelMenus_data()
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

void LevelsTest::levelMenus()
{
    QFETCH(bool, welcome);
    QFETCH(QString, pupil);
    QFETCH(int, level);
    QFETCH(int, step);
    QFETCH(int, levelAfter);
    QFETCH(bool, readyAfter);

    TForm1 &form = game->form();
    form.joueur = pupil.toStdString();
    form.niveau = level;
    form.Entree->setVisible(welcome);
    form.Fini->setVisible(true);
    form.commence->setVisible(false);
    form.BitBtn5->setEnabled(true);

    (step < 0 ? form.MenuItem5 : form.MenuItem7)->click();
    QCOMPARE(form.niveau, levelAfter);
    QCOMPARE(form.commence->visible(), readyAfter);
    QCOMPARE(form.BitBtn5->enabled(), !readyAfter);
    QCOMPARE(form.Fini->visible(), welcome || pupil == "null");
    QCOMPARE(form.Entree->visible(), welcome);
}

QTEST_MAIN(LevelsTest)
#include "levels_test.moc"
