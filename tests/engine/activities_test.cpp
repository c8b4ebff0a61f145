// The activities beside the strips game, played on the core alone: what each level draws, a
// game from the welcome panel to a level up, help step by step, the answer shown and replayed
// for no point, and the way back to the strips game.

#include "gameplaytest.h"
#include "pupils/resultline.h"

#include <QSet>

#include <memory>

using Activity = std::size_t;
using engine::Screen;
using Task = engine::ActivityExercise::Task;

Q_DECLARE_METATYPE(engine::TimeAllowance)

namespace {

constexpr int activityStep = 4000; // ms per step of the activities' clock

// Cuts into pieces with the cut buttons, each cut on every piece (equal fractions: selected
// first, as "Tout" does).
void cutInto(engine::GamePlay &play, int pieces, bool selectFirst)
{
    for (int k : board::Board::cutSizes) {
        for (; pieces % k == 0; pieces /= k) {
            if (selectFirst)
                play.selectAll();
            play.cut(k);
        }
    }
}

// Keeps the first `count` pieces shown and erases the others.
void keepFirst(engine::GamePlay &play, int count)
{
    play.selectNone();
    int kept = 0;
    for (int n = 1; n <= play.board().size(); ++n)
        if (play.board().piece(n).shown && ++kept > count)
            play.toggle(n);
    play.eraseSelection();
}

// Answers the exercise waiting as a pupil would, with the game's inputs.
void answer(engine::GamePlay &play)
{
    const engine::ActivityExercise &exercise = activityExercise(play);
    switch (exercise.task) {
    case Task::PlacePoint:
        cutInto(play, exercise.target.denominator, false);
        play.moveMarker(exercise.target.numerator);
        return;
    case Task::ReadPoint:
        play.typeFraction(exercise.target.text());
        return;
    case Task::ShowOnCutStrip:
        keepFirst(play, engine::piecesToKeep(exercise));
        return;
    case Task::CutToShow:
        cutInto(play, exercise.pieces / exercise.target.denominator, true);
        keepFirst(play, engine::piecesToKeep(exercise));
        return;
    }
}

// Whether the line or the board holds a right answer, judged as the game judges it.
bool answered(const engine::GamePlay &play)
{
    const engine::ActivityExercise &exercise = activityExercise(play);
    switch (exercise.task) {
    case Task::PlacePoint:
        return play.view().line.markerValue().equals(exercise.target);
    case Task::ReadPoint:
        return play.view().typed == exercise.target.text();
    case Task::ShowOnCutStrip:
    case Task::CutToShow:
        const board::Report shown = board::report(play.board());
        return engine::Fraction{shown.numerator, shown.commonDenominator}.equals(exercise.target);
    }
    return false;
}

// Whether the answer shows: drawn on the line beside the pupil's marker, or kept on the strip.
bool shownAnswer(const engine::GamePlay &play)
{
    if (activityExercise(play).task == Task::PlacePoint || activityExercise(play).task == Task::ReadPoint)
        return play.view().lineAnswer == activityExercise(play).target;
    return answered(play);
}

// The right answer judged: its box closed and the pause run out, the next exercise waiting.
QString scoreActivityPoint(engine::GamePlay &play)
{
    answer(play);
    const engine::Answer judged = play.verify();
    [&] { QCOMPARE(judged.boxes.size(), std::size_t(1)); }();
    reply(play, judged);
    for (int tick = 0; tick < engine::Game::pauseTicks; ++tick)
        play.pauseTick();
    return boxTexts(judged).value(0);
}

} // namespace

class ActivitiesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void draws_data();
    void draws();
    void roadOfAnActivity_data();
    void roadOfAnActivity();
    void levelUp_data();
    void levelUp();
    void helpStepByStep_data();
    void helpStepByStep();
    void wrongAnswerSaysWhatWasExpected();
    void undoAndStartAgain_data();
    void undoAndStartAgain();
    void cutWithNothingSelected();
    void helpSaysTheCuts_data();
    void helpSaysTheCuts();
    void leavingAnActivityIsSaid();
    void numberLineInputs();
    void gamesGoToTheJournal();
    void reachedOnlyWithAPupil();
    void backToTheStripsGame();
    void timeAllowance_data();
    void timeAllowance();

private:
    void chooseAlice();
    std::string pupilPath() const { return folder_ + "Alice"; }

    std::unique_ptr<QTemporaryDir> directory_;
    std::string folder_;
    PlainComputer computer_;
    std::unique_ptr<engine::GamePlay> play_;
};

void ActivitiesTest::init()
{
    directory_ = std::make_unique<QTemporaryDir>();
    folder_ = directory_->filePath("Eleves/").toStdString();
    play_ = std::make_unique<engine::GamePlay>(folder_, computer_, 11);
}

void ActivitiesTest::cleanup()
{
    play_.reset();
    directory_.reset();
}

void ActivitiesTest::chooseAlice()
{
    QVERIFY(play_->registerPupil("Alice").boxes.empty());
    QVERIFY(play_->choosePupil("Alice").boxes.empty());
}

// Every exercise a level draws stays within its denominators, its line and its tasks, and
// never repeats any of the three before.
void ActivitiesTest::draws_data()
{
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("maxDenominator");
    QTest::addColumn<QList<int>>("tasks");
    QTest::addColumn<bool>("beyondOne"); // between two whole numbers, past 1

    const auto tasks = [](std::initializer_list<Task> list) {
        QList<int> numbers;
        for (Task task : list)
            numbers << int(task);
        return numbers;
    };
    const QList<int> line = tasks({Task::PlacePoint, Task::ReadPoint});
    QTest::newRow("line 1") << row::numberLine << 1 << 1 << 5 << line << false;
    QTest::newRow("line 2") << row::numberLine << 2 << 1 << 12 << line << false;
    QTest::newRow("line 3") << row::numberLine << 3 << 2 << 6 << line << false;
    QTest::newRow("line 4, beyond 1") << row::numberLine << 4 << 3 << 5 << line << true;
    QTest::newRow("equal 1") << row::equalFractions << 1 << 1 << 5 << tasks({Task::ShowOnCutStrip}) << false;
    QTest::newRow("equal 2") << row::equalFractions << 2 << 1 << 6 << tasks({Task::CutToShow}) << false;
    QTest::newRow("equal 3") << row::equalFractions << 3 << 1 << 6 << tasks({Task::ShowOnCutStrip, Task::CutToShow})
                             << false;
    QTest::newRow("equal 4, beyond 1") << row::equalFractions << 4 << 2 << 4 << tasks({Task::ShowOnCutStrip}) << true;
}

void ActivitiesTest::draws()
{
    QFETCH(Activity, activity);
    QFETCH(int, level);
    QFETCH(int, units);
    QFETCH(int, maxDenominator);
    QFETCH(QList<int>, tasks);
    QFETCH(bool, beyondOne);
    engine::Random random(3);
    engine::RecentExercises recent;
    QSet<int> tasksDrawn;
    QSet<int> denominatorsDrawn;
    for (int draw = 0; draw < 400; ++draw) {
        const engine::RecentExercises before = recent;
        const engine::ActivityExercise exercise = engine::drawAvoidingRecent(recent, [&] {
            return activity == row::numberLine ? engine::NumberLineBackend::drawOnce(level, random)
                                               : engine::EqualFractionsBackend::drawOnce(level, random);
        });
        QVERIFY(std::find(before.begin(), before.end(), exercise) == before.end());
        QCOMPARE(recent.back(), exercise);
        QVERIFY(recent.size() <= engine::recentExercisesKept);
        const engine::Fraction &target = exercise.target;
        QVERIFY(target.denominator >= 2 && target.denominator <= maxDenominator);
        QCOMPARE(exercise.units, units);
        tasksDrawn << int(exercise.task);
        denominatorsDrawn << target.denominator;
        const int lowest = beyondOne ? target.denominator + 1 : 1;
        if (beyondOne)
            QVERIFY(target.numerator % target.denominator != 0);
        if (activity == row::numberLine) {
            QVERIFY(target.numerator >= lowest && target.numerator < units * target.denominator);
            QCOMPARE(exercise.pieces, target.denominator);
        } else {
            QVERIFY(target.numerator >= lowest && target.numerator < units * target.denominator);
            QCOMPARE(target.reduced(), target);
            QCOMPARE(exercise.pieces % target.denominator, 0);
            QVERIFY(exercise.pieces >= 2 * target.denominator && exercise.pieces <= engine::EqualFractionsBackend::maxPieces);
        }
        QVERIFY(!exercise.instruction.empty());
    }
    QCOMPARE(QSet<int>(tasks.begin(), tasks.end()), tasksDrawn);
    QCOMPARE(denominatorsDrawn.size(), maxDenominator - 1);
}

void ActivitiesTest::roadOfAnActivity_data()
{
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<QString>("caption");
    QTest::newRow("number line") << row::numberLine << " La droite graduée. Tu es Alice et tu joues au niveau 1.";
    QTest::newRow("equal fractions") << row::equalFractions
                                     << " Fractions égales. Tu es Alice et tu joues au niveau 1.";
}

void ActivitiesTest::roadOfAnActivity()
{
    QFETCH(Activity, activity);
    QFETCH(QString, caption);
    engine::GamePlay &play = *play_;
    chooseAlice();
    play.chooseActivity(activity);
    QCOMPARE(play.view().screen, Screen::Ready);
    QCOMPARE(play.activity(), activity);
    QCOMPARE(QString::fromStdString(play.view().caption), caption);
    QCOMPARE(play.view().gameClock, (engine::ClockState{false, activityStep}));

    const engine::Answer started = play.start();
    QCOMPARE(play.view().screen, Screen::Playing);
    QVERIFY(play.view().helpShown && !play.view().showMeEnabled && !play.view().stripsEnabled);
    QCOMPARE(started.spoken.front(), play.view().instruction);
    if (activityExercise(play).task == Task::PlacePoint)
        QCOMPARE(started.spoken, (std::vector<std::string>{play.view().instruction, "0 sur 1, sur le 0"}));
    QCOMPARE(play.view().instruction, activityExercise(play).instruction);
    QCOMPARE((play.view().look == engine::Look::NumberLine), activity == row::numberLine);
    QCOMPARE(play.board().exists(), activity == row::equalFractions);

    // A few exercises, whatever their tasks: each right answer scores and is said.
    for (int point = 1; point <= 6; ++point) {
        const QString said = scoreActivityPoint(play);
        QVERIFY2(said.startsWith("C'est bien ! "), qPrintable(said));
        QCOMPARE(play.view().score, point);
    }
    QVERIFY(!play.view().answerJudged);
}

// Ten points move the activity's level up, never the strips game's; at its last level a game
// of ten points says so and stays there. The game is recorded as a result line of the
// activity, the level line untouched, and the level is read back from it on the next start.
void ActivitiesTest::levelUp_data()
{
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("levelAfter");

    QTest::newRow("line, 10 points") << row::numberLine << 1 << 10 << "Bravo !\rTu passes au niveau 2." << 2;
    QTest::newRow("line, 9 points") << row::numberLine << 1 << 9 << "Pas assez de points.\rTu restes au niveau 1."
                                    << 1;
    QTest::newRow("equal, 10 points at 2")
        << row::equalFractions << 2 << 10 << "Bravo !\rTu passes au niveau 3." << 3;
    QTest::newRow("equal, 10 points at the last")
        << row::equalFractions << 4 << 10 << "Bravo !\rTu as réussi le dernier niveau." << 4;
}

void ActivitiesTest::levelUp()
{
    QFETCH(Activity, activity);
    QFETCH(int, from);
    QFETCH(int, points);
    QFETCH(QString, message);
    QFETCH(int, levelAfter);
    engine::GamePlay &play = *play_;
    chooseAlice();
    play.chooseActivity(activity);
    play.changeLevel(from - 1);
    QCOMPARE(play.activityLevel(activity), from);
    play.start();
    for (int point = 0; point < points; ++point)
        scoreActivityPoint(play);
    QVERIFY(endGame(play).boxes.empty());
    QCOMPARE(play.view().screen, Screen::GameOver);
    QCOMPARE(QString::fromStdString(play.view().endMessage), message);
    QCOMPARE(play.activityLevel(activity), levelAfter);
    QCOMPARE(play.activityLevel(row::strips), 1);
    const std::vector<std::string> lines = fileLines(pupilPath());
    QCOMPARE(lines[1], std::string("1"));
    QCOMPARE(lines.back(), ::resultLine("15/12/2026", from, core::activities[activity].firstNumber, points));
    QCOMPARE(play.view().pupilLines, lines);

    engine::GamePlay restarted(folder_, computer_, 5);
    QVERIFY(restarted.choosePupil("Alice").boxes.empty());
    QCOMPARE(restarted.activityLevel(activity), levelAfter);
    const Activity other = activity == row::numberLine ? row::equalFractions : row::numberLine;
    QCOMPARE(restarted.activityLevel(other), 1);
    QCOMPARE(restarted.activityLevel(row::strips), 1);

    play.playAgain();
    QCOMPARE(play.activity(), activity);
    QVERIFY(play.view().caption.ends_with("niveau " + std::to_string(levelAfter) + "."));
}

// "Aide" three times: the task said again, then the marks where to cut (and the pieces of
// another size outlined), then the answer shown and said; once the pupil presses "À toi" the
// exercise starts again, and its right answer scores nothing.
void ActivitiesTest::helpStepByStep_data()
{
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<int>("level");
    QTest::newRow("number line") << row::numberLine << 1;
    QTest::newRow("line to 2") << row::numberLine << 3;
    QTest::newRow("equal fractions") << row::equalFractions << 3;
}

void ActivitiesTest::helpStepByStep()
{
    QFETCH(Activity, activity);
    QFETCH(int, level);
    engine::GamePlay &play = *play_;
    chooseAlice();
    play.chooseActivity(activity);
    play.changeLevel(level - 1);
    play.start();
    QSet<int> tasksHelped;
    for (int exercise = 0; exercise < 8; ++exercise) {
        const engine::ActivityExercise asked = activityExercise(play);
        tasksHelped << int(asked.task);

        const engine::Answer restated = play.help();
        QCOMPARE(play.view().helpText, engine::restatement(asked));
        QCOMPARE(restated.spoken, std::vector<std::string>{play.view().helpText});
        QCOMPARE(play.view().cueDivisions, 0);
        QVERIFY(!play.view().showMeEnabled);

        const engine::Answer cued = play.help();
        QCOMPARE(play.view().cueDivisions, engine::cueDivisions(asked));
        QCOMPARE(play.view().alikePieces, activity == row::equalFractions ? asked.pieces : 0);
        QCOMPARE(cued.spoken, std::vector<std::string>{play.view().helpText});
        QVERIFY(play.view().showMeEnabled);

        // The answer shown on the stage and said, no box over it; it stays while the pupil looks,
        // nothing is judged, and "À toi" gives the same exercise back.
        const int score = play.view().score;
        const engine::Answer shown = play.help();
        QVERIFY(shown.boxes.empty());
        QCOMPARE(shown.spoken, std::vector<std::string>{play.view().helpText});
        QVERIFY2(play.view().helpText.find("« À toi »") != std::string::npos, play.view().helpText.c_str());
        QVERIFY(play.view().answerShown);
        QVERIFY(shownAnswer(play));
        QVERIFY(play.verify().boxes.empty());
        QVERIFY(play.undo().spoken.empty());
        QCOMPARE(play.showMe().spoken.front(), std::string("À toi !"));
        QVERIFY(!play.view().answerShown);
        QVERIFY(!shownAnswer(play));
        QCOMPARE(play.view().cueDivisions, 0);
        QCOMPARE(activityExercise(play), asked);

        const QString said = scoreActivityPoint(play);
        QVERIFY2(said.endsWith("\rPas de point cette fois : tu avais vu la réponse."), qPrintable(said));
        QCOMPARE(play.view().score, score);
    }
    QCOMPARE(tasksHelped.size(), 2);
}

void ActivitiesTest::wrongAnswerSaysWhatWasExpected()
{
    engine::GamePlay &play = *play_;
    chooseAlice();
    play.chooseActivity(row::equalFractions);
    play.start();
    const engine::ActivityExercise &asked = activityExercise(play);
    QCOMPARE(asked.task, Task::ShowOnCutStrip);
    keepFirst(play, engine::piecesToKeep(asked) + 1);
    const engine::Answer judged = play.verify();
    const std::string expected = "Non ! Il fallait " + std::to_string(engine::piecesToKeep(asked))
        + " morceaux, tu en as " + std::to_string(engine::piecesToKeep(asked) + 1) + ".";
    QCOMPARE(boxTexts(judged), QStringList{QString::fromStdString(expected)});
    QCOMPARE(judged.spoken, std::vector<std::string>{expected});
    QCOMPARE(play.view().score, 0);
    reply(play, judged);
    QVERIFY(!play.view().pauseClock.running);
    // The pupil tries again on the same exercise.
    keepFirst(play, engine::piecesToKeep(asked));
    QVERIFY(boxTexts(play.verify()).value(0).startsWith("C'est bien ! "));
    QCOMPARE(play.view().score, 1);
}

// What "Annuler" and "Recommencer" put back: the pieces by size and whether they show (not
// their selection), the line and the sign compared.
struct StageShown
{
    std::vector<std::pair<int, bool>> pieces;
    engine::NumberLine line;
    char sign;
    bool operator==(const StageShown &) const = default;
};

StageShown stageShown(const engine::GamePlay &play)
{
    StageShown shown{{}, play.view().line, play.view().comparison.sign};
    for (const board::Piece &piece : play.board().pieces())
        shown.pieces.emplace_back(piece.denominator, piece.shown);
    return shown;
}

// Two moves of each activity that change its stage: "Annuler" takes back the last, then the
// first (a selection alone is no move to take back); "Recommencer" after both gives the
// exercise as proposed. Neither changes the score or the clock.
void ActivitiesTest::undoAndStartAgain_data()
{
    QTest::addColumn<Activity>("activity");
    QTest::newRow("number line") << row::numberLine;
    QTest::newRow("equal fractions") << row::equalFractions;
    QTest::newRow("comparison") << row::comparison;
}

void ActivitiesTest::undoAndStartAgain()
{
    QFETCH(Activity, activity);
    engine::GamePlay &play = *play_;
    chooseAlice();
    play.chooseActivity(activity);
    play.start();
    if (activity == row::numberLine)
        while (activityExercise(play).task != Task::PlacePoint)
            scoreActivityPoint(play);
    const int score = play.view().score;
    const StageShown proposed = stageShown(play);
    QVERIFY(!play.view().undoEnabled);
    QVERIFY(play.undo().pieces.empty());

    const auto firstMove = [&] {
        if (activity == row::numberLine)
            play.cut(2);
        else if (activity == row::equalFractions) {
            play.selectAll();
            play.cut(2);
        } else
            play.compare('<');
    };
    const auto secondMove = [&] {
        if (activity == row::numberLine)
            play.moveMarker(1);
        else if (activity == row::equalFractions) {
            play.selectNone();
            play.toggle(play.board().size());
            play.eraseSelection();
        } else
            play.compare('>');
    };
    firstMove();
    const StageShown afterFirst = stageShown(play);
    QVERIFY(afterFirst != proposed);
    QVERIFY(play.view().undoEnabled);
    secondMove();
    QVERIFY(stageShown(play) != afterFirst);

    QCOMPARE(play.undo().spoken.front(), std::string("Annulé."));
    QVERIFY(stageShown(play) == afterFirst);
    play.undo();
    QVERIFY(stageShown(play) == proposed);
    QVERIFY(!play.view().undoEnabled);
    if (activity != row::comparison) // the report beside the board or the line follows
        QCOMPARE(play.view().shownNumerator, activity == row::numberLine ? 0 : proposed.pieces.empty() ? 0 : 1);

    firstMove();
    secondMove();
    QCOMPARE(play.startAgain().spoken.front(), std::string("L'exercice recommence."));
    QVERIFY(stageShown(play) == proposed);
    QVERIFY(!play.view().undoEnabled);
    QCOMPARE(play.view().score, score);
    QVERIFY(!play.current().judging);
}

// On the strip, a cut with nothing selected says what to do first; "Annuler" has nothing to take back.
void ActivitiesTest::cutWithNothingSelected()
{
    engine::GamePlay &play = *play_;
    chooseAlice();
    play.chooseActivity(row::equalFractions);
    play.start();
    const std::vector<board::Piece> before = play.board().pieces();
    play.selectNone();
    const engine::Answer refused = play.cut(2);
    QCOMPARE(boxTexts(refused), QStringList{"Choisis d'abord les morceaux à couper (ou « Tout »)."});
    QVERIFY(play.board().pieces() == before);
    QVERIFY(!play.view().undoEnabled);
}

// Help says a count the cut buttons lack as the cuts that make it.
void ActivitiesTest::helpSaysTheCuts_data()
{
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("cuts");
    QTest::newRow("a button's count") << 5 << "Coupe la droite en 5 : ";
    QTest::newRow("4") << 4 << "Coupe la droite en 2, puis encore en 2 : ";
    QTest::newRow("6") << 6 << "Coupe la droite en 2, puis en 3 : ";
    QTest::newRow("12") << 12 << "Coupe la droite en 2, puis encore en 2, puis en 3 : ";
}

void ActivitiesTest::helpSaysTheCuts()
{
    QFETCH(int, denominator);
    QFETCH(QString, cuts);
    engine::ActivityExercise exercise;
    exercise.task = Task::PlacePoint;
    exercise.target = {1, denominator};
    const QString said = QString::fromStdString(engine::restatement(exercise));
    QVERIFY2(said.startsWith(cuts), qPrintable(said));

    exercise.task = Task::CutToShow;
    exercise.target = {1, 2};
    exercise.pieces = 2 * denominator;
    const QString cutting = QString::fromStdString(engine::restatement(exercise));
    QVERIFY2(cutting.contains("coupe chaque morceau de 1/2 " + cuts.mid(QString("Coupe la droite ").size()).chopped(3)
                              + " (« Tout » avant chaque coupe)"),
             qPrintable(cutting));
}

// Another activity chosen during a game: the game left and the activity taken are said; the
// caption after a game names the activity played, at the level reached.
void ActivitiesTest::leavingAnActivityIsSaid()
{
    engine::GamePlay &play = *play_;
    chooseAlice();
    play.chooseActivity(row::numberLine);
    play.start();
    const engine::Answer left = play.chooseActivity(row::equalFractions);
    const std::string said = "La partie de « " + std::string(core::activities[row::numberLine].title)
        + " » s'arrête. Nouvelle activité : « " + std::string(core::activities[row::equalFractions].title) + " ».";
    QCOMPARE(left.spoken, std::vector<std::string>{said});

    play.start();
    scoreActivityPoint(play);
    endGame(play);
    QCOMPARE(play.view().screen, Screen::GameOver);
    QCOMPARE(play.view().caption,
             " " + play.backend().heading() + ". Tu es Alice et tu joues au niveau "
                 + std::to_string(play.current().level) + ".");
}

// The marker moves by graduations and is said at each move; the cut buttons cut the line; a
// line to read takes neither.
void ActivitiesTest::numberLineInputs()
{
    engine::GamePlay &play = *play_;
    chooseAlice();
    play.chooseActivity(row::numberLine);
    play.start();
    while (activityExercise(play).task != Task::PlacePoint)
        scoreActivityPoint(play);
    QCOMPARE(play.view().line.divisions(), 1);
    QCOMPARE(play.cut(2).spoken, std::vector<std::string>{"0 sur 2, sur le 0"});
    QCOMPARE(play.moveMarker(1).spoken, std::vector<std::string>{"1 sur 2, entre 0 et 1"});
    QCOMPARE(play.cut(2).spoken, std::vector<std::string>{"2 sur 4, entre 0 et 1"});
    QCOMPARE(play.placeMarker(9).spoken, std::vector<std::string>{"4 sur 4, sur le 1"});
    QCOMPARE(play.view().markerPosition, std::string("4 sur 4, sur le 1"));
    QCOMPARE(play.view().shownNumerator, 4);
    QCOMPARE(play.view().shownDenominator, 4);
    play.cut(5);
    QCOMPARE(boxTexts(play.cut(2)), QStringList{});
    QCOMPARE(boxTexts(play.cut(2)), QStringList{"Impossible de couper : les graduations seraient trop serrées."});
    QCOMPARE(play.view().line.divisions(), 40);
    play.showMe();
    play.showMe(); // "À toi": a fresh line, the cuts above being no answer

    while (activityExercise(play).task != Task::ReadPoint)
        scoreActivityPoint(play);
    const engine::NumberLine toRead = play.view().line;
    QCOMPARE(play.view().readMark, activityExercise(play).target.numerator);
    // Told to a screen reader by its place, as a sighted pupil sees it, never as the fraction.
    const int mark = play.view().readMark;
    const std::string place = "Le point rouge est sur la " + std::to_string(mark) + (mark == 1 ? "re" : "e")
        + " graduation après 0 ; chaque unité est coupée en " + std::to_string(toRead.divisions()) + ".";
    QCOMPARE(play.view().markerPosition, place);
    QVERIFY(play.view().markerPosition.find(activityExercise(play).target.text()) == std::string::npos);
    QVERIFY(!play.view().cutsEnabled);
    QCOMPARE(play.view().givenUnits, toRead.units());
    play.cut(2);
    play.moveMarker(1);
    QCOMPARE(play.view().line, toRead);
}

// Each activity's games go to the journal with their own activity and level; a game of the
// strips left for an activity, as left early.
void ActivitiesTest::gamesGoToTheJournal()
{
    engine::GamePlay &play = *play_;
    chooseAlice();
    play.play();
    play.start();
    play.chooseActivity(row::numberLine);
    play.changeLevel(+1);
    play.start();
    scoreActivityPoint(play);
    endGame(play);
    play.chooseActivity(row::equalFractions);
    play.start();
    play.changePupil();

    std::ifstream file(pupils::journalFolder(folder_) + "Alice", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const pupils::Journal journal = pupils::readJournal(bytes);
    using End = pupils::JournalEntry::End;
    QCOMPARE(journal.entries.size(), std::size_t(3));
    QCOMPARE(journal.entries[0].activity, 1);
    QVERIFY(journal.entries[0].end == End::LeftEarly);
    QCOMPARE(journal.entries[1].activity, 3);
    QCOMPARE(journal.entries[1].level, 2);
    QCOMPARE(journal.entries[1].points, 1);
    QVERIFY(journal.entries[1].end == End::TimeUp);
    QCOMPARE(journal.entries[2].activity, 4);
    QCOMPARE(journal.entries[2].level, 1);
    QVERIFY(journal.entries[2].end == End::LeftEarly);
}

void ActivitiesTest::reachedOnlyWithAPupil()
{
    engine::GamePlay &play = *play_;
    play.chooseActivity(row::numberLine);
    QCOMPARE(play.view().screen, Screen::Welcome);
    QCOMPARE(play.activity(), row::strips);
    QVERIFY(play.help().spoken.empty());
}

// A game of the strips under way is left for an activity as "Changer de joueur" leaves it, and
// "Jouer" brings the strips game back as it was.
void ActivitiesTest::backToTheStripsGame()
{
    engine::GamePlay &play = *play_;
    chooseAlice();
    play.play();
    play.start();
    scorePoint(play);
    play.chooseActivity(row::equalFractions);
    QCOMPARE(play.activity(), row::equalFractions);
    const std::vector<std::string> lines = fileLines(pupilPath());
    QCOMPARE(lines.back(), pupils::gameResult(1, 1, 1, "15/12/2026").line);
    play.changePupil();
    play.play();
    QCOMPARE(play.activity(), row::strips);
    QVERIFY(!(play.view().look == engine::Look::NumberLine) && !play.view().helpShown);
    play.start();
    QVERIFY(play.view().instruction.starts_with(" Coupe une bande unité en "));
    QCOMPARE(play.view().gameClock.interval, 2000);
}

// The class's time allowance slows an activity's clock as it slows the strips game's; without
// a limit the clock never runs and the pupil ends the game.
void ActivitiesTest::timeAllowance_data()
{
    QTest::addColumn<engine::TimeAllowance>("allowance");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("interval");
    QTest::newRow("normal") << engine::TimeAllowance::Normal << true << activityStep;
    QTest::newRow("x2") << engine::TimeAllowance::Double << true << 2 * activityStep;
    QTest::newRow("x3") << engine::TimeAllowance::Triple << true << 3 * activityStep;
    QTest::newRow("unlimited") << engine::TimeAllowance::Unlimited << false << activityStep;
}

void ActivitiesTest::timeAllowance()
{
    QFETCH(engine::TimeAllowance, allowance);
    QFETCH(bool, running);
    QFETCH(int, interval);
    engine::GamePlay &play = *play_;
    play.setTimeAllowance(allowance);
    chooseAlice();
    play.chooseActivity(row::numberLine);
    play.start();
    QCOMPARE(play.view().gameClock, (engine::ClockState{running, interval}));
    QCOMPARE(play.view().finishShown, !running);
}

QTEST_APPLESS_MAIN(ActivitiesTest)
#include "activities_test.moc"
