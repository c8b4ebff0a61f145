// The activities beside the strips game: the number line and equal fractions, their exercises,
// judging, help and levels, on the same screens, clocks and boxes as the strips game.

#include "activityjudging.h"
#include "activitylevels.h"
#include "gameplay.h"
#include "pupils/activitylevel.h"
#include "pupils/shownname.h"

#include <algorithm>

namespace engine {

namespace {

std::string activityName(Activity activity)
{
    return activity == Activity::NumberLine ? "La droite graduée" : "Fractions égales";
}

} // namespace

int &GamePlay::levelOf(Activity activity)
{
    return activity == Activity::NumberLine ? numberLineLevel_ : equalFractionsLevel_;
}

int GamePlay::activityLevel(Activity activity) const
{
    return activity == Activity::NumberLine ? numberLineLevel_ : equalFractionsLevel_;
}

Answer GamePlay::chooseActivity(Activity activity)
{
    Answer answer;
    if (activity == Activity::Strips || !hasFile(pupil_.name))
        return answer;
    if (view_.screen == Screen::Playing)
        journalGame(pupils::JournalEntry::End::LeftEarly);
    clearBoard(answer);
    view_.pauseClock.running = false;
    view_.verifyEnabled = false;
    keepGamePlayed();
    record(answer, false);
    view_.activity = activity;
    recentExercises_.clear();
    newGame();
    return answer;
}

// Back to the strips game: nothing of the activities shows.
void GamePlay::leaveActivity()
{
    view_.activity = Activity::Strips;
    view_.lineShown = false;
    view_.typedShown = false;
    view_.helpShown = false;
    view_.cueDivisions = 0;
    view_.alikePieces = 0;
}

void GamePlay::setUpActivity()
{
    hideSelectionTools();
    view_.counterShown = false;
    view_.lineShown = false;
    view_.typedShown = false;
    view_.helpShown = false;
    view_.gameClock.interval = activityStepInterval * slowness(game_.allowance);
    game_.restart();
    view_.caption = " " + activityName(view_.activity) + ". Tu es " + pupils::shownName(pupil_.name)
        + " et tu joues au niveau " + std::to_string(levelOf(view_.activity)) + ".";
    view_.instruction = " " + activityName(view_.activity) + " : appuie sur « Commencer ».";
    gaugeChanged();
}

void GamePlay::proposeActivity(Answer &answer)
{
    exercise_ = drawActivityExercise(view_.activity, levelOf(view_.activity), recentExercises_, random_);
    demonstrated_ = false;
    game_.judging = false;
    answer.spoken.push_back(exercise_.instruction); // then where the marker stands, if any
    setUpExercise(answer);
}

// The exercise as it starts: a fresh line or strip, no help given yet.
void GamePlay::setUpExercise(Answer &answer)
{
    helpStep_ = HelpStep::None;
    view_.helpShown = true;
    view_.showMeEnabled = false;
    view_.helpText.clear();
    view_.cueDivisions = 0;
    view_.alikePieces = 0;
    view_.instruction = exercise_.instruction;
    view_.answerJudged = false;
    view_.typed.clear();
    view_.stripsEnabled = false; // the strip or line is given: a new board would lose it
    view_.typedShown = exercise_.task == ActivityExercise::Task::ReadPoint;
    if (view_.activity == Activity::NumberLine) {
        clearBoard(answer);
        const bool reading = exercise_.task == ActivityExercise::Task::ReadPoint;
        view_.line = NumberLine(exercise_.units, reading ? exercise_.pieces : 1);
        view_.readMark = reading ? exercise_.target.numerator : -1;
        view_.lineShown = true;
        view_.reportShown = !reading; // the marker's fraction, beside the line
        lineChanged(answer);
        if (reading)
            answer.spoken.push_back(view_.markerPosition);
        return;
    }
    const int before = board_.size();
    cutStripInto(exercise_.task == ActivityExercise::Task::ShowOnCutStrip ? exercise_.pieces
                                                                          : exercise_.target.denominator);
    answer.pieces.add(0, std::max(before, board_.size()) - 1);
    showSelectionTools();
    report();
}

// The line's marker and the fraction it stands on, shown beside the strip's pieces up to it.
void GamePlay::lineChanged(Answer &answer)
{
    // While a point is read, the screen reader tells the point as a sighted pupil counts it.
    view_.markerPosition = exercise_.task == ActivityExercise::Task::ReadPoint
        ? "Le point rouge : " + placeInWords(view_.readMark, view_.line.divisions())
        : markerPosition(view_.line);
    view_.shownNumerator = view_.line.marker();
    view_.shownDenominator = view_.line.divisions();
    ++view_.reportRevision;
    if (exercise_.task == ActivityExercise::Task::PlacePoint)
        answer.spoken.push_back(view_.markerPosition);
}

// One unit strip cut into pieces, each cut made on every piece at once.
void GamePlay::cutStripInto(int pieces)
{
    board_.reset(1, board::Board::surfaceWidth);
    int rest = pieces;
    for (int k : board::Board::cutSizes) {
        for (; rest % k == 0; rest /= k) {
            board_.selectAll();
            board_.cut(k);
        }
    }
    board_.selectNone();
}

void GamePlay::keepFirstPieces(int count)
{
    board_.selectNone();
    int kept = 0;
    for (int n = 1; n <= board_.size(); ++n) {
        if (board_.piece(n).shown && ++kept > count)
            board_.toggle(n);
    }
    board_.eraseSelection();
}

Answer GamePlay::moveMarker(int by)
{
    Answer answer;
    if (view_.screen == Screen::Playing && exercise_.task == ActivityExercise::Task::PlacePoint && view_.lineShown
        && !game_.judging) {
        view_.line.moveMarker(by);
        lineChanged(answer);
    }
    return answer;
}

Answer GamePlay::placeMarker(int graduation)
{
    Answer answer;
    if (view_.screen == Screen::Playing && exercise_.task == ActivityExercise::Task::PlacePoint && view_.lineShown
        && !game_.judging) {
        view_.line.placeMarker(graduation);
        lineChanged(answer);
    }
    return answer;
}

void GamePlay::typeFraction(const std::string &text) { view_.typed = text; }

Answer GamePlay::verifyActivity()
{
    Answer answer;
    if (game_.judging)
        return answer;
    Judgement judgement;
    switch (exercise_.task) {
    case ActivityExercise::Task::PlacePoint:
        judgement = judgePlacedPoint(view_.line, exercise_.target);
        break;
    case ActivityExercise::Task::ReadPoint:
        judgement = judgeReadPoint(view_.typed, exercise_.target);
        break;
    case ActivityExercise::Task::ShowOnCutStrip:
        judgement = judgeEqualFraction(board::report(board_), board_.unitStrips(), exercise_.target, 0);
        break;
    case ActivityExercise::Task::CutToShow:
        judgement = judgeEqualFraction(board::report(board_), board_.unitStrips(), exercise_.target, exercise_.pieces);
        break;
    }
    judged(answer, judgement.right, judgement.text);
    return answer;
}

// As in the strips game: a right answer scores, unless the answer was shown, and the next
// exercise follows a short pause; after a wrong one the pupil tries again. The clock ticks on
// under the box: when the game ends there, nothing follows.
void GamePlay::judged(Answer &answer, bool right, const std::string &text)
{
    view_.answerJudged = true;
    game_.judging = true;
    const int gameJudged = game_.gamesEnded;
    if (!right) {
        const std::string said = "Non ! " + text;
        answer.spoken.push_back(said);
        ask(answer, Box::Kind::Message, said, [this, gameJudged](Answer &, bool) {
            if (game_.gamesEnded == gameJudged)
                game_.judging = false;
        });
        return;
    }
    std::string said = text;
    if (demonstrated_) {
        said += "\rPas de point cette fois : tu avais vu la réponse.";
    } else {
        ++game_.score;
        gaugeChanged();
    }
    game_.pauseElapsed = 0;
    answer.spoken.push_back(said);
    ask(answer, Box::Kind::Message, said, [this, gameJudged](Answer &, bool) {
        if (game_.gamesEnded == gameJudged)
            view_.pauseClock = {true, Game::pauseTickInterval};
    });
}

Answer GamePlay::help()
{
    Answer answer;
    if (view_.screen != Screen::Playing || !inActivity() || game_.judging)
        return answer;
    switch (helpStep_) {
    case HelpStep::None:
        helpStep_ = HelpStep::Restated;
        view_.helpText = restatement(exercise_);
        break;
    case HelpStep::Restated:
        helpStep_ = HelpStep::Cued;
        view_.cueDivisions = cueDivisions(exercise_);
        view_.showMeEnabled = true;
        if (view_.activity == Activity::NumberLine) {
            view_.helpText = "Les traits bleus montrent les morceaux de chaque unité,\rnumérotés pour les compter.";
        } else {
            view_.alikePieces = exercise_.pieces;
            answer.pieces.add(0, board_.size() - 1);
            view_.helpText = "Les traits bleus montrent où couper.\rLes morceaux entourés de rouge ne sont pas de "
                             "la bonne taille.";
        }
        break;
    case HelpStep::Cued:
        return showMe();
    }
    answer.spoken.push_back(view_.helpText);
    return answer;
}

// The answer shown under a box; once it is closed the exercise starts again, for no point.
Answer GamePlay::showMe()
{
    Answer answer;
    if (view_.screen != Screen::Playing || !inActivity() || game_.judging)
        return answer;
    demonstrated_ = true;
    showAnswer(answer);
    view_.helpText = "Voici la réponse.";
    const int gameShown = game_.gamesEnded;
    game_.judging = true;
    const std::string said = "Regarde bien la réponse, puis refais-le toi-même : cette fois, sans point.";
    answer.spoken.push_back(said);
    ask(answer, Box::Kind::Message, said, [this, gameShown](Answer &after, bool) {
        if (game_.gamesEnded != gameShown)
            return;
        game_.judging = false;
        setUpExercise(after);
        view_.helpText = "À toi !";
    });
    return answer;
}

void GamePlay::showAnswer(Answer &answer)
{
    switch (exercise_.task) {
    case ActivityExercise::Task::PlacePoint:
        view_.line = NumberLine(exercise_.units, exercise_.target.denominator);
        view_.line.placeMarker(exercise_.target.numerator);
        lineChanged(answer);
        return;
    case ActivityExercise::Task::ReadPoint:
        view_.typed = exercise_.target.text();
        return;
    case ActivityExercise::Task::ShowOnCutStrip:
    case ActivityExercise::Task::CutToShow: {
        const int before = board_.size();
        cutStripInto(exercise_.pieces);
        keepFirstPieces(piecesToKeep(exercise_));
        answer.pieces.add(0, std::max(before, board_.size()) - 1);
        report();
        return;
    }
    }
}

// The activities' levels as the pupil's result lines tell them.
void GamePlay::readActivityLevels()
{
    numberLineLevel_ = pupils::activityLevel(pupil_.lines, pupils::numberLineActivity, activityLevels);
    equalFractionsLevel_ = pupils::activityLevel(pupil_.lines, pupils::equalFractionsActivity, activityLevels);
}

// The points of an activity's game raise its own level, within its three, read back from its
// result line; the level line of the file is the strips game's, which the game waits to raise
// to no level at all.
void GamePlay::keepActivityPlayed()
{
    int &level = levelOf(view_.activity);
    const pupils::GameResult result
        = pupils::gameResult(level, int(view_.activity), game_.score, surroundings_.today());
    pupils::GameResult waiting = result;
    waiting.levelAfter = 0;
    pupils::keepForRecording(pupil_, waiting);
    game_.score = 0;
    if (result.promoted() && level == activityLevels) {
        view_.endMessage = "Bravo !\rTu as réussi le dernier niveau.";
        return;
    }
    level = result.levelAfter;
    view_.endMessage = pupils::endOfGameMessage(result);
}

} // namespace engine
