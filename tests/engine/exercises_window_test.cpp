// What the window shows of an exercise: the instruction line, its colour, and the ticks of
// Timer1 as the offset of the draw.

#include "support/gamefixture.h"

#include <QTest>

namespace {

constexpr toolkit::Colour paleYellow = 0xD9FFFF;
constexpr toolkit::Colour paleLavender = 0xFFDDFD;

} // namespace

class ExercisesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        game = std::make_unique<GameFixture>();
        game->form().pupil.name = "Léa";
    }
    void cleanup() { game.reset(); }

    void instructionFollowsTheTicks_data();
    void instructionFollowsTheTicks();
    void proposingOpensTheNextAnswer();

private:
    std::unique_ptr<GameFixture> game;
};

void ExercisesWindowTest::instructionFollowsTheTicks_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("row"); // the only row of the level's range left to draw
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("level 1, row 3: cut in 5") << 1 << 3 << 0 << " Coupe une bande unité en 5 morceaux identiques.";
    QTest::newRow("level 6, row 2, ticks 4: one third") << 6 << 2 << 4 << " Représente 1 / 3 de la bande unité.";
    QTest::newRow("level 6, row 2, ticks 5: two thirds") << 6 << 2 << 5 << " Représente 2 / 3 de la bande unité.";
}

void ExercisesWindowTest::instructionFollowsTheTicks()
{
    QFETCH(int, level);
    QFETCH(int, row);
    QFETCH(int, ticks);
    QFETCH(QString, instruction);
    TForm1 &form = game->form();
    form.game.level = level;
    form.jouer();
    for (int t = 0; t < ticks; ++t)
        form.Timer1->tick();
    QCOMPARE(form.compteurTops, ticks);
    // Rows 1 to 5 but `row` were drawn lately.
    std::size_t slot = 2;
    for (int other = 1; other <= 5; ++other)
        if (other != row)
            form.game.memory.recent[slot++] = other;
    form.proposer();
    QCOMPARE(form.game.exercise.number, row);
    QCOMPARE(QString::fromStdString(form.Label1->caption()), instruction);
    QCOMPARE(form.Label1->colour(), std::optional<toolkit::Colour>(paleYellow));
}

void ExercisesWindowTest::proposingOpensTheNextAnswer()
{
    TForm1 &form = game->form();
    form.game.level = 6;
    form.jouer();
    form.commence->click();
    form.game.judging = true;
    form.Label1->setColour(paleLavender);
    form.proposer();
    QVERIFY(!form.game.judging);
    QCOMPARE(form.Label1->colour(), std::optional<toolkit::Colour>(paleYellow));
    QCOMPARE(form.Label1->caption(), form.game.exercise.instruction);
}

QTEST_MAIN(ExercisesWindowTest)
#include "exercises_window_test.moc"
