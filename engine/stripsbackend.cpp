#include "stripsbackend.h"

#include "boardmoves.h"

namespace engine {

// Activity 2 shows the selection tools from the start; activity 1 the piece counter at the
// levels that give it.
void StripsBackend::setUp(int level, Stage &stage)
{
    rules_.level = level;
    const Level &row = rules_.setUp();
    stage.view.look = Look::Strips;
    stage.view.counterShown = row.counterShown;
    if (row.activity == 2) {
        stage.view.reportShown = true;
        stage.view.counterShown = true;
    }
}

void StripsBackend::restart(Stage &) { rules_.restart(); }

void StripsBackend::propose(int level, int ticks, Random &random, Stage &stage, Answer &answer)
{
    rules_.level = level;
    rules_.propose(ticks, random);
    stage.view.instruction = rules_.exercise.instruction;
    answer.spoken.push_back(rules_.exercise.instruction);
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
    const Verdict verdict = rules_.judge(board::tally(stage.board), stage.board.unitStrips(), stage.view.shownNumerator,
                                         stage.view.shownDenominator);
    if (verdict.right)
        return {true, "C'est bien !"};
    return {false, "Non !\r" + verdict.reason};
}

} // namespace engine
