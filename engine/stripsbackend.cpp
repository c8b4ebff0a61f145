/*
 * Plays the strips exercises on the stage it is lent. setUp fixes the activity that judge branches
 * on, and propose stores the exercise it checks against, so both come before judge. Moves go to
 * the board whether or not an answer is awaited.
 */
#include "stripsbackend.h"

#include "board/tally.h"
#include "boardmoves.h"
#include "draw.h"
#include "judging.h"

namespace engine {

// Activity 2 shows the selection tools from the start; activity 1 the piece counter at the
// levels that give it.
void StripsBackend::setUp(int level, Stage &stage)
{
    const Level &row = levelRow(level);
    activity_ = row.activity;
    stage.view.look = Look::Strips;
    stage.view.counterShown = row.counterShown;
    // Activity 2 turns the counter on whatever its level row says; for activity 1 reportShown is
    // left as it was.
    if (activity_ == 2) {
        stage.view.reportShown = true;
        stage.view.counterShown = true;
    }
}

void StripsBackend::restart(Stage &) { memory_.restart(); }

void StripsBackend::propose(int level, int ticks, Random &random, Stage &stage, Answer &answer)
{
    exercise_ = drawExercise(memory_, levelRow(level), ticks, random);
    stage.view.instruction = exercise_.instruction;
    answer.spoken.push_back(exercise_.instruction);
}

void StripsBackend::move(const Move &move, bool, Stage &stage, Answer &answer) { moveOnBoard(move, stage, answer); }

std::optional<std::string> StripsBackend::refusal(const Stage &stage) const
{
    if (stage.board.size() == 0)
        return "Tu n'as rien fait !";
    return std::nullopt;
}

Judgement StripsBackend::judge(Stage &stage)
{
    const GameView &view = stage.view;
    // Activity 1 counts the board's own pieces; otherwise the fraction held in the view is
    // compared, so the view must already match the board.
    const Verdict verdict = activity_ == 1
        ? judgeCutting(board::tally(stage.board), stage.board.unitStrips(), exercise_.pieces)
        : judgeFraction(view.shownNumerator, view.shownDenominator, exercise_.numerator, exercise_.denominator);
    if (verdict.right)
        return {true, "C'est bien !"};
    return {false, "Non !\r" + verdict.reason};
}

} // namespace engine
