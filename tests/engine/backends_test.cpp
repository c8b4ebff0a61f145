// Every activity of the table played on the same road by the core alone: a game set up and
// started, a wrong answer told with what was expected, a right one scored, help up to the answer
// shown and replayed for no point, the end of the game, its result line and its journal entry.

#include "engine/comparisonbackend.h"
#include "gameplaytest.h"
#include "pupils/classactivities.h"
#include "pupils/journal.h"
#include "pupils/teacherlevel.h"
#include "pupils/resultline.h"

#include <fstream>
#include <functional>
#include <memory>

using Task = engine::ActivityExercise::Task;
using Answering = std::function<void(engine::GamePlay &)>;

Q_DECLARE_METATYPE(Answering)

namespace {

const engine::Comparison &comparison(const engine::GamePlay &play)
{
    return dynamic_cast<const engine::ComparisonBackend &>(play.backend()).comparison();
}

// The strips of an exercise of the number line or of equal fractions, answered right.
void answerOnTheLineOrStrip(engine::GamePlay &play)
{
    const engine::ActivityExercise &asked = activityExercise(play);
    switch (asked.task) {
    case Task::PlacePoint:
        play.cut(asked.target.denominator); // the line takes any count of parts
        play.moveMarker(asked.target.numerator);
        return;
    case Task::ReadPoint:
        play.typeFraction(asked.target.text());
        return;
    case Task::CutToShow:
        play.selectAll();
        play.cut(asked.pieces / asked.target.denominator);
        [[fallthrough]];
    case Task::ShowOnCutStrip: {
        play.selectNone();
        int kept = 0;
        for (int n = 1; n <= play.board().size(); ++n)
            if (play.board().piece(n).shown && ++kept > engine::piecesToKeep(asked))
                play.toggle(n);
        play.eraseSelection();
        return;
    }
    }
}

void wrongOnTheLineOrStrip(engine::GamePlay &play)
{
    const engine::ActivityExercise &asked = activityExercise(play);
    if (asked.task == Task::ReadPoint) {
        play.typeFraction(std::to_string(asked.target.numerator + 1) + "/" + std::to_string(asked.target.denominator));
        return;
    }
    // Otherwise left as given: the marker on 0, or the whole strip kept.
}

void compareRight(engine::GamePlay &play)
{
    play.compare(engine::comparisonSign(comparison(play).left, comparison(play).right));
}

void compareWrong(engine::GamePlay &play)
{
    play.compare(engine::comparisonSign(comparison(play).left, comparison(play).right) == '<' ? '>' : '<');
}

} // namespace

class BackendsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyActivityOnOneRoad_data();
    void everyActivityOnOneRoad();
    void oneBackendPerRow();
    void closedByTheTeacher();
    void levelSetByTheTeacher_data();
    void levelSetByTheTeacher();

private:
    std::unique_ptr<QTemporaryDir> directory_;
    std::string folder_;
    PlainComputer computer_;
    std::unique_ptr<engine::GamePlay> play_;
};

void BackendsTest::init()
{
    directory_ = std::make_unique<QTemporaryDir>();
    folder_ = directory_->filePath("Eleves/").toStdString();
    play_ = std::make_unique<engine::GamePlay>(folder_, computer_, 17);
    QVERIFY(play_->registerPupil("Alice").boxes.empty());
    QVERIFY(play_->choosePupil("Alice").boxes.empty());
}

void BackendsTest::cleanup()
{
    play_.reset();
    directory_.reset();
}

void BackendsTest::everyActivityOnOneRoad_data()
{
    QTest::addColumn<std::size_t>("activity");
    QTest::addColumn<Answering>("right");
    QTest::addColumn<Answering>("wrong");
    QTest::addColumn<QString>("wrongStarts");
    QTest::addColumn<QString>("rightStarts");

    QTest::newRow("strips") << row::strips << Answering(makeTheAnswer)
                            << Answering([](engine::GamePlay &play) { play.newBoard("2"); }) << "Non !\r"
                            << "C'est bien !";
    QTest::newRow("number line") << row::numberLine << Answering(answerOnTheLineOrStrip)
                                 << Answering(wrongOnTheLineOrStrip) << "Non ! Il fallait " << "C'est bien ! ";
    QTest::newRow("equal fractions") << row::equalFractions << Answering(answerOnTheLineOrStrip)
                                     << Answering(wrongOnTheLineOrStrip) << "Non ! " << "C'est bien ! ";
    QTest::newRow("comparing") << row::comparison << Answering(compareRight) << Answering(compareWrong) << "Non ! "
                               << "C'est bien ! ";
}

void BackendsTest::everyActivityOnOneRoad()
{
    QFETCH(std::size_t, activity);
    QFETCH(Answering, right);
    QFETCH(Answering, wrong);
    QFETCH(QString, wrongStarts);
    QFETCH(QString, rightStarts);
    engine::GamePlay &play = *play_;
    const core::ActivityRow &row = core::activities[activity];
    if (row.onLevelLine)
        play.play();
    else
        play.chooseActivity(activity);
    QCOMPARE(play.activity(), activity);
    QCOMPARE(play.view().screen, engine::Screen::Ready);
    QVERIFY(play.view().caption.ends_with(". Tu es Alice et tu joues au niveau 1."));

    const engine::Answer started = play.start();
    QCOMPARE(started.spoken.front(), play.view().instruction);

    wrong(play);
    const engine::Answer judged = play.verify();
    QCOMPARE(judged.spoken.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(judged.spoken[0]).startsWith(wrongStarts), judged.spoken[0].c_str());
    QVERIFY(QString::fromStdString(judged.spoken[0]).size() > wrongStarts.size() + 10); // says why
    reply(play, judged);
    QCOMPARE(play.view().score, 0);

    right(play);
    const engine::Answer scored = play.verify();
    QVERIFY2(boxTexts(scored).value(0).startsWith(rightStarts), qPrintable(boxTexts(scored).value(0)));
    QCOMPARE(play.view().score, 1);
    reply(play, scored);
    for (int tick = 0; tick < engine::Game::pauseTicks; ++tick)
        play.pauseTick();

    if (play.view().helpShown) {
        for (int step = 1; step <= 2; ++step) {
            const engine::Answer helped = play.help();
            QVERIFY(!play.view().helpText.empty());
            QCOMPARE(helped.spoken, std::vector<std::string>{play.view().helpText});
        }
        QVERIFY(play.view().showMeEnabled);
        // The answer shown where it is and said, no box over it; "À toi" replays the exercise.
        const engine::Answer shown = play.help();
        QVERIFY(shown.boxes.empty());
        QCOMPARE(shown.spoken, std::vector<std::string>{play.view().helpText});
        QVERIFY(play.view().answerShown);
        QCOMPARE(play.showMe().spoken.front(), std::string("À toi !"));
        QVERIFY(!play.view().answerShown);
        right(play);
        const engine::Answer unscored = play.verify();
        QVERIFY(boxTexts(unscored).value(0).endsWith("\rPas de point cette fois : tu avais vu la réponse."));
        QCOMPARE(play.view().score, 1);
        reply(play, unscored);
    }

    endGame(play);
    QCOMPARE(play.view().screen, engine::Screen::GameOver);
    const int recorded = play.current().activity;
    QVERIFY(row.records(recorded));
    QCOMPARE(fileLines(folder_ + "Alice").back(), ::resultLine("15/12/2026", 1, recorded, 1));
    std::ifstream file(pupils::journalFolder(folder_) + "Alice", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const pupils::Journal journal = pupils::readJournal(bytes);
    QCOMPARE(journal.entries.size(), std::size_t(1));
    QCOMPARE(journal.entries[0].activity, recorded);
    QCOMPARE(journal.entries[0].points, 1);
}

// The game makes one backend for each row of the table, each knowing its own row.
void BackendsTest::oneBackendPerRow()
{
    for (std::size_t activity = 0; activity < core::activities.size(); ++activity)
        QCOMPARE(&play_->backend(activity).row(), &core::activities[activity]);
}

// An activity the teacher closed for the class is refused with the reason, read again on each
// pupil's choice, so that opening it again needs no restart.
void BackendsTest::closedByTheTeacher()
{
    engine::GamePlay &play = *play_;
    const auto setTo = [this](const char *text) {
        std::ofstream(pupils::classActivitiesPath(folder_), std::ios::binary | std::ios::trunc) << text;
    };
    setTo("comparer=fermee\n");
    QVERIFY(play.choosePupil("Alice").boxes.empty());
    QVERIFY(!play.view().activitiesOpen[row::comparison]);
    QVERIFY(play.view().activitiesOpen[row::numberLine]);
    QCOMPARE(boxTexts(play.chooseActivity(row::comparison)),
             QStringList{"L'activité « Comparer des fractions » est fermée par l'enseignant."});
    QCOMPARE(play.activity(), row::strips);
    QCOMPARE(play.view().screen, engine::Screen::Welcome);

    setTo("comparer=ouverte\n");
    play.choosePupil("Alice");
    QVERIFY(play.chooseActivity(row::comparison).boxes.empty());
    QCOMPARE(play.activity(), row::comparison);
}

// A level the teacher sets in the pupil's file is the level the game plays once the pupil is
// chosen again: the strips game's by its level line, another activity's by the teacher's line.
void BackendsTest::levelSetByTheTeacher_data()
{
    QTest::addColumn<std::size_t>("activity");
    QTest::addColumn<int>("level");
    QTest::newRow("strips") << row::strips << 6;
    QTest::newRow("number line") << row::numberLine << 3;
    QTest::newRow("comparing") << row::comparison << 5;
}

void BackendsTest::levelSetByTheTeacher()
{
    QFETCH(std::size_t, activity);
    QFETCH(int, level);
    engine::GamePlay &play = *play_;
    pupils::setTeacherLevel(computer_.writer(), computer_.lock(), folder_, "Alice",
                            {activity, level, computer_.clock, "mmartin"});
    QVERIFY(play.choosePupil("Alice").boxes.empty());
    QCOMPARE(play.activityLevel(activity), level);
    if (core::activities[activity].onLevelLine)
        play.play();
    else
        play.chooseActivity(activity);
    QCOMPARE(play.current().level, level);
    QVERIFY(play.view().caption.ends_with("tu joues au niveau " + std::to_string(level) + "."));
}

QTEST_APPLESS_MAIN(BackendsTest)
#include "backends_test.moc"
