// What the window shows of an exercise: the instruction line, its colour, and the ticks of
// Timer1 as the offset of the draw.

#include "answer.h"
#include "support/gamefixture.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr toolkit::Colour paleYellow = 0xD9FFFF;
constexpr toolkit::Colour paleLavender = 0xFFDDFD;

// A window over a fresh pupils' folder whose draws start from a given seed. The counting clock
// is stopped: only the ticks the test gives count.
struct SeededWindow
{
    explicit SeededWindow(unsigned seed)
        : form(directory.filePath("Eleves/").toStdString(), seed)
    {
        form.Timer1->setEnabled(false);
    }

    QTemporaryDir directory;
    BoxRecorder boxes;
    TForm1 form;
};

} // namespace

class ExercisesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void instructionFollowsTheTicks_data();
    void instructionFollowsTheTicks();
    void proposingOpensTheNextAnswer();

private:
    std::unique_ptr<GameFixture> game;
};

// With one seed, the ticks alone change what is drawn: the row, and for thirds the numerator.
void ExercisesWindowTest::instructionFollowsTheTicks_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("level 1, no tick") << 0u << 1 << 0 << " Coupe une bande unité en 5 morceaux identiques.";
    QTest::newRow("level 1, 4 ticks") << 0u << 1 << 4 << " Coupe une bande unité en 2 morceaux identiques.";
    QTest::newRow("level 6, no tick") << 0u << 6 << 0 << " Représente 3 / 5 de la bande unité.";
    QTest::newRow("level 6, 5 ticks: two thirds") << 0u << 6 << 5 << " Représente 2 / 3 de la bande unité.";
    QTest::newRow("other seed, level 6, no tick") << 18u << 6 << 0 << " Représente 4 / 7 de la bande unité.";
    QTest::newRow("other seed, level 6, 4 ticks: one third") << 18u << 6 << 4 << " Représente 1 / 3 de la bande unité.";
}

void ExercisesWindowTest::instructionFollowsTheTicks()
{
    QFETCH(unsigned, seed);
    QFETCH(int, level);
    QFETCH(int, ticks);
    QFETCH(QString, instruction);
    SeededWindow window(seed);
    TForm1 &form = window.form;
    support::readyGame(form, level);
    for (int t = 0; t < ticks; ++t)
        form.Timer1->tick();
    form.commence->click();
    QCOMPARE(QString::fromStdString(form.Label1->caption()), instruction);
    QCOMPARE(form.Label1->colour(), std::optional<toolkit::Colour>(paleYellow));
}

// A right fraction turns the instruction line to "judged"; the end of the pause draws the
// next exercise and opens it to a new answer.
void ExercisesWindowTest::proposingOpensTheNextAnswer()
{
    TForm1 &form = game->form();
    support::startGame(form, 6);
    representTheAskedFraction(form);
    form.BitBtn5->click();
    QCOMPARE(game->boxes().messages, std::vector<std::string>{"C'est bien !"});
    QVERIFY(form.game.current().judging);
    QCOMPARE(form.Label1->colour(), std::optional<toolkit::Colour>(paleLavender));
    for (int tick = 0; tick < engine::Game::pauseTicks; ++tick)
        form.Timer3->tick();
    QVERIFY(!form.game.current().judging);
    QCOMPARE(form.Label1->colour(), std::optional<toolkit::Colour>(paleYellow));
    QCOMPARE(form.Label1->caption(), strips(form.game).exercise.instruction);
}

QTEST_MAIN(ExercisesWindowTest)
#include "exercises_window_test.moc"
