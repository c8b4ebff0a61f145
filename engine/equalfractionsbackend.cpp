/*
 * Runs the activity where a fraction is shown with pieces smaller than its denominator gives.
 * propose draws an exercise unlike the recent ones and replay cuts the strips for it; the pupil's
 * moves then go to the shared board code, and judge reads the result from the board's report.
 * exercise_ holds the current task for replay, help, judge and showAnswer, while recent_ lasts
 * until restart. Code that changes the board must also widen the range to redraw and refresh the
 * report.
 */
#include "equalfractionsbackend.h"

#include "board/report.h"
#include "boardmoves.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

constexpr int stepMs = 4000; // per step of the game clock

void keepFirstPieces(board::Board &board, int count)
{
    // A selection left by the pupil would otherwise be erased too, or be undone by the toggles
    // below.
    board.selectNone();
    int kept = 0;
    for (int n = 1; n <= board.size(); ++n) {
        // Hidden pieces keep a number but are not counted, as kept grows only when the piece is
        // shown. With 8 shown and a count of 6, the seventh and eighth are selected for erasure.
        if (board.piece(n).shown && ++kept > count)
            board.toggle(n);
    }
    board.eraseSelection();
}

} // namespace

// Denominators 2 to 5 shown on a strip cut otherwise; then up to 6 with the cutting task alone;
// then both mixed; then fractions between 1 and 2 (halves to quarters) on two strips.
EqualFractionsBackend::Level EqualFractionsBackend::level(int level)
{
    switch (level) {
    case 1:
        return {5, false, true, false};
    case 2:
        return {6, true, false, false};
    case 3:
        return {6, true, true, false};
    default:
        return {4, false, true, true};
    }
}

ActivityExercise EqualFractionsBackend::drawOnce(int level, Random &random)
{
    const Level row = EqualFractionsBackend::level(level);
    ActivityExercise exercise;
    // Gives 2 to maxDenominator: for 5, below(4) yields 0 to 3, hence 2 to 5.
    const int d = 2 + random.below(row.maxDenominator - 1);
    // The fraction to show is in lowest terms: the strip shows it in other pieces.
    if (row.beyondOne) {
        // Numerators run from d + 1 to 2d - 1, strictly between 1 and 2: for d = 4 they are 5, 6
        // and 7, and 6 is redrawn. The loop can end because d + 1 never shares a factor with d.
        exercise.units = 2;
        do
            exercise.target = {d + 1 + random.below(d - 1), d};
        while (std::gcd(exercise.target.numerator, d) != 1);
    } else {
        // A numerator of 1 is always in lowest terms, so this loop can end as well.
        do
            exercise.target = {1 + random.below(d - 1), d};
        while (std::gcd(exercise.target.numerator, d) != 1);
    }
    // A multiple of d, at least double and at most maxPieces, so that the fraction falls on whole
    // pieces. For d = 4 the factor is 2 or 3, giving 8 or 12; for d = 5 only 10 is possible.
    exercise.pieces = d * (2 + random.below(maxPieces / d - 1));
    // The coin is tossed only when the level has both tasks; otherwise the single task allowed is
    // taken.
    const bool cutting = row.cutToShow && (!row.showOnCut || random.below(2) == 1);
    exercise.task = cutting ? ActivityExercise::Task::CutToShow : ActivityExercise::Task::ShowOnCutStrip;
    const std::string pieces = std::to_string(exercise.pieces);
    if (cutting)
        exercise.instruction = " Montre " + exercise.target.text() + " de la bande avec des morceaux de 1/" + pieces + ".";
    else if (exercise.units > 1)
        exercise.instruction
            = " Montre " + exercise.target.text() + " avec les deux bandes coupées chacune en " + pieces + " morceaux.";
    else
        exercise.instruction = " Montre " + exercise.target.text() + " de la bande coupée en " + pieces + " morceaux.";
    return exercise;
}

int EqualFractionsBackend::stepInterval(int) const { return stepMs; }

void EqualFractionsBackend::setUp(int, Stage &stage)
{
    stage.view.look = Look::Strips;
    stage.view.instruction = " " + heading() + " : appuie sur « Commencer ».";
}

// A new game may ask again for exercises of the game before.
void EqualFractionsBackend::restart(Stage &) { recent_.clear(); }

void EqualFractionsBackend::propose(int level, int, Random &random, Stage &stage, Answer &answer)
{
    exercise_ = drawAvoidingRecent(recent_, [&] { return drawOnce(level, random); });
    answer.spoken.push_back(exercise_.instruction);
    replay(stage, answer);
}

// The strips as given: cut in the pieces to show the fraction with, or in its denominator.
void EqualFractionsBackend::replay(Stage &stage, Answer &answer)
{
    GameView &view = stage.view;
    view.helpShown = true;
    view.instruction = exercise_.instruction;
    view.stripsEnabled = false; // the strip is given: a new board would lose it
    view.givenUnits = exercise_.units;
    const int before = stage.board.size();
    // To show 3/4 in eighths, the strip comes already in 8 pieces for the showing task, but in 4
    // for the cutting task, leaving the pupil to halve them.
    cutStripInto(stage.board,
                 exercise_.task == ActivityExercise::Task::ShowOnCutStrip ? exercise_.pieces
                                                                          : exercise_.target.denominator,
                 exercise_.units);
    answer.pieces.add(0, std::max(before, stage.board.size()) - 1);
    view.reportShown = true;
    view.counterShown = true;
    // Comes after the cut, because the report describes the pieces then on the board.
    reportBoard(stage);
}

void EqualFractionsBackend::move(const Move &move, bool, Stage &stage, Answer &answer)
{
    if (move.kind == Move::Kind::NewBoard)
        return;
    // A cut with nothing selected is answered by a message, both in a box and spoken, and never
    // reaches the board.
    const std::vector<board::Piece> &pieces = stage.board.pieces();
    if (move.kind == Move::Kind::Cut
        && std::none_of(pieces.begin(), pieces.end(), [](const board::Piece &p) { return p.selected; })) {
        const std::string told = "Choisis d'abord les morceaux à couper (ou « Tout »).";
        answer.boxes.push_back({Box::Kind::Message, told});
        answer.spoken.push_back(told);
        return;
    }
    moveOnBoard(move, stage, answer);
}

// The report is made again from the restored board.
void EqualFractionsBackend::restored(Stage &stage, Answer &) { reportBoard(stage); }

Judgement EqualFractionsBackend::judge(Stage &stage)
{
    // Pieces of several sizes make the fraction as well, unless the instruction asks for identical ones.
    const bool alike = exercise_.instruction.find("morceaux identiques") != std::string::npos;
    // The size of piece is passed only for the cutting task, where the pupil has to produce it;
    // the other task passes 0, its strip being already cut.
    const Judgement judged
        = judgeEqualFraction(board::report(stage.board), stage.board.unitStrips(), exercise_.target,
                             exercise_.task == ActivityExercise::Task::CutToShow ? exercise_.pieces : 0, alike);
    return judged.right ? judged : Judgement{false, "Non ! " + judged.text};
}

bool EqualFractionsBackend::help(int step, Stage &stage, Answer &answer)
{
    GameView &view = stage.view;
    if (step == 1) {
        view.helpText = restatement(exercise_);
        return true;
    }
    // Any step after the first puts the cues in the view. The pieces themselves do not change, yet
    // all are redrawn so that the cues appear on them.
    view.cueDivisions = cueDivisions(exercise_);
    view.alikePieces = exercise_.pieces;
    answer.pieces.add(0, stage.board.size() - 1);
    view.helpText = "Les traits bleus montrent où couper.\rLes morceaux au bord épais ne sont pas de la bonne taille.";
    return true;
}

std::string EqualFractionsBackend::showAnswer(Stage &stage, Answer &answer)
{
    // Taken before the strips are cut afresh, so that pieces the pupil had made beyond the new
    // count are redrawn as well.
    const int before = stage.board.size();
    cutStripInto(stage.board, exercise_.pieces, exercise_.units);
    // The answer starts from whole strips, whatever the pupil had done, and erases the surplus:
    // 3/4 in eighths leaves 6 of the 8 pieces.
    keepFirstPieces(stage.board, piecesToKeep(exercise_));
    answer.pieces.add(0, std::max(before, stage.board.size()) - 1);
    reportBoard(stage);
    return "On garde " + std::to_string(piecesToKeep(exercise_)) + " morceaux de 1/" + std::to_string(exercise_.pieces)
        + ".";
}

} // namespace engine
