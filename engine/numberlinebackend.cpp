#include "numberlinebackend.h"

#include "boardmoves.h"

namespace engine {

namespace {

constexpr int stepMs = 4000; // per step of the game clock

// "1re", "2e": a graduation's rank in French.
std::string rank(int n) { return std::to_string(n) + (n == 1 ? "re" : "e"); }

// Where a graduation stands, counted from 0, and how each unit is cut, without naming the
// fraction it makes: the pupil reading the point is to find it.
std::string positionInWords(int graduation, int divisions)
{
    const std::string cut
        = divisions == 1 ? "les unités ne sont pas coupées" : "chaque unité est coupée en " + std::to_string(divisions);
    if (graduation == 0)
        return "sur 0 ; " + cut;
    return "sur la " + rank(graduation) + " graduation après 0 ; " + cut;
}

} // namespace

// Denominators 2 to 5 on 0-1; then up to 12; then a line from 0 to 2 (up to 6 a unit, so that
// the graduations stay wide enough to hit); then from 0 to 3, with fractions between two whole
// numbers (5/4, 7/3).
NumberLineBackend::Level NumberLineBackend::level(int level)
{
    switch (level) {
    case 1:
        return {1, 5, false};
    case 2:
        return {1, 12, false};
    case 3:
        return {2, 6, false};
    default:
        return {3, 5, true};
    }
}

ActivityExercise NumberLineBackend::drawOnce(int level, Random &random)
{
    const Level row = NumberLineBackend::level(level);
    ActivityExercise exercise;
    exercise.units = row.units;
    const int d = 2 + random.below(row.maxDenominator - 1);
    if (row.beyondOne) {
        // Past 1 and short of the line's end, never on a whole number.
        int n = d + 1 + random.below((row.units - 1) * d - 1);
        if (n % d == 0)
            ++n;
        exercise.target = {n, d};
    } else {
        exercise.target = {1 + random.below(row.units * d - 1), d};
    }
    const bool reading = random.below(2) == 1;
    exercise.task = reading ? ActivityExercise::Task::ReadPoint : ActivityExercise::Task::PlacePoint;
    exercise.pieces = d;
    exercise.instruction = reading ? " Quelle fraction montre le point rouge ? Écris-la."
                                   : " Place le repère sur " + exercise.target.text() + ".";
    return exercise;
}

int NumberLineBackend::stepInterval(int) const { return stepMs; }

void NumberLineBackend::setUp(int, Stage &stage)
{
    stage.view.look = Look::NumberLine;
    stage.view.instruction = " " + heading() + " : appuie sur « Commencer ».";
}

void NumberLineBackend::restart(Stage &) { recent_.clear(); }

void NumberLineBackend::propose(int level, int, Random &random, Stage &stage, Answer &answer)
{
    exercise_ = drawAvoidingRecent(recent_, [&] { return drawOnce(level, random); });
    answer.spoken.push_back(exercise_.instruction); // then where the marker stands, or the point
    replay(stage, answer);
}

// A fresh line: cut in the exercise's pieces when a point is read on it.
void NumberLineBackend::replay(Stage &stage, Answer &answer)
{
    GameView &view = stage.view;
    clearBoard(stage, answer);
    const bool reading = exercise_.task == ActivityExercise::Task::ReadPoint;
    view.helpShown = true;
    view.instruction = exercise_.instruction;
    view.stripsEnabled = false; // the line is given: a new board would lose it
    view.typedShown = reading;
    view.typed.clear();
    view.cutsEnabled = !reading;
    view.givenUnits = exercise_.units;
    view.line = NumberLine(exercise_.units, reading ? exercise_.pieces : 1);
    view.readMark = reading ? exercise_.target.numerator : -1;
    view.reportShown = !reading; // the marker's fraction, beside the line
    lineChanged(stage, answer);
    if (reading)
        answer.spoken.push_back(view.markerPosition);
}

// The line's marker and the fraction it stands on, shown beside the line.
void NumberLineBackend::lineChanged(Stage &stage, Answer &answer)
{
    GameView &view = stage.view;
    const bool placing = exercise_.task == ActivityExercise::Task::PlacePoint;
    // While a point is read, the screen reader tells the point as a sighted pupil counts it.
    view.markerPosition = placing ? markerPosition(view.line)
                                  : "Le point rouge est " + positionInWords(view.readMark, view.line.divisions()) + ".";
    view.shownNumerator = view.line.marker();
    view.shownDenominator = view.line.divisions();
    ++view.reportRevision;
    if (placing)
        answer.spoken.push_back(view.markerPosition);
}

void NumberLineBackend::move(const Move &move, bool answering, Stage &stage, Answer &answer)
{
    GameView &view = stage.view;
    if (move.kind == Move::Kind::Type) {
        view.typed = move.text;
        return;
    }
    // The line to read is cut already; a move waits for the game to be under way.
    if (!answering || exercise_.task != ActivityExercise::Task::PlacePoint)
        return;
    switch (move.kind) {
    case Move::Kind::Cut:
        if (!view.line.canCut(move.number)) {
            answer.boxes.push_back({Box::Kind::Message, "Impossible de couper : les graduations seraient trop serrées."});
            return;
        }
        view.line.cut(move.number);
        break;
    case Move::Kind::MoveMarker:
        view.line.moveMarker(move.number);
        break;
    case Move::Kind::PlaceMarker:
        view.line.placeMarker(move.number);
        break;
    default:
        return;
    }
    lineChanged(stage, answer);
}

Judgement NumberLineBackend::judge(Stage &stage)
{
    const Judgement judged = exercise_.task == ActivityExercise::Task::PlacePoint
        ? judgePlacedPoint(stage.view.line, exercise_.target)
        : judgeReadPoint(stage.view.typed, exercise_.target);
    return judged.right ? judged : Judgement{false, "Non ! " + judged.text};
}

bool NumberLineBackend::help(int step, Stage &stage, Answer &)
{
    GameView &view = stage.view;
    if (step == 1) {
        view.helpText = restatement(exercise_);
        return true;
    }
    view.cueDivisions = cueDivisions(exercise_);
    view.helpText = "Les traits bleus montrent les morceaux de chaque unité,\rnumérotés pour les compter.";
    return true;
}

// Drawn on the pupil's line, which stays as it is: the answer's graduations and its point.
std::string NumberLineBackend::showAnswer(Stage &stage, Answer &)
{
    const Fraction &target = exercise_.target;
    stage.view.lineAnswer = target;
    const std::string where
        = "la " + rank(target.numerator) + " graduation, l'unité coupée en " + std::to_string(target.denominator);
    if (exercise_.task == ActivityExercise::Task::ReadPoint)
        return "La réponse est " + target.text() + " : le point rouge est sur " + where + ".";
    return "Le repère va sur " + where + " : c'est " + target.text() + ".";
}

void NumberLineBackend::restored(Stage &stage, Answer &answer) { lineChanged(stage, answer); }

} // namespace engine
