/*
 * Runs the activity where a pupil picks the sign between two fractions. setUp settles whether the
 * level shows strips, propose draws a pair and has replay lay it out, move records the sign in the
 * view, and refusal and judge read it back from there. The pair stays in comparison_ until the
 * next proposal, so replay, help and showAnswer all speak of the same exercise. setUp has to come
 * before propose, since replay relies on the choice it made.
 */
#include "comparisonbackend.h"

#include "boardmoves.h"

namespace engine {

namespace {

constexpr int stepMs = 4000; // per step of the game clock
// Up to here the ways are same denominator, same numerator and unit fractions; from level 4 the
// pair appears as numbers.
constexpr int lastLevelOnStrips = 3;

std::string said(const Fraction &fraction) { return std::to_string(fraction.numerator) + " sur " + std::to_string(fraction.denominator); }

// Strip n (from 1) of the board cut in fraction's denominator, keeping its numerator's pieces.
void showOnStrip(board::Board &board, int strip, const Fraction &fraction)
{
    board.selectNone();
    board.toggle(strip);
    // The pieces made by the cut are taken to be numbered from here, so the size must be read
    // before cutting. For 3/4 with a size of 2, first is 3, the pieces are 3 to 6, and only 6 is
    // selected and erased.
    const int first = board.size() + 1;
    board.cut(fraction.denominator);
    // Clears whatever the cut left selected, since the erasure below takes the whole selection.
    board.selectNone();
    for (int n = first + fraction.numerator; n < first + fraction.denominator; ++n)
        board.toggle(n);
    board.eraseSelection();
    board.selectNone();
}

} // namespace

int ComparisonBackend::stepInterval(int) const { return stepMs; }

void ComparisonBackend::setUp(int level, Stage &stage)
{
    asStrips_ = level <= lastLevelOnStrips;
    stage.view.look = Look::Comparison;
    stage.view.instruction = " " + heading() + " : appuie sur « Commencer ».";
}

void ComparisonBackend::propose(int level, int, Random &random, Stage &stage, Answer &answer)
{
    // Copied before the draw overwrites it, so that the same exercise does not come twice running;
    // after 100 redraws a repeat is accepted.
    const Comparison previous = comparison_;
    comparison_ = drawComparison(comparisonWay(level), random);
    for (int tries = 0; tries < 100 && comparison_ == previous; ++tries)
        comparison_ = drawComparison(comparisonWay(level), random);
    replay(stage, answer);
    answer.spoken.push_back(stage.view.instruction);
}

// The two fractions as given, no sign chosen; as strips, one above the other, at the first levels.
void ComparisonBackend::replay(Stage &stage, Answer &answer)
{
    GameView &view = stage.view;
    view.helpShown = true;
    view.stripsEnabled = false;
    view.cutsEnabled = false; // a sign is chosen, nothing is cut
    view.givenUnits = 1;
    view.comparison.shown = asStrips_ ? ComparisonView::Shown::Strips : ComparisonView::Shown::Numbers;
    view.comparison.left = comparison_.left;
    view.comparison.right = comparison_.right;
    // 0 stands for no sign chosen, which refusal tests for.
    view.comparison.sign = 0;
    view.instruction = " Compare " + comparison_.left.text() + " et " + comparison_.right.text()
        + " : choisis <, = ou >.";
    // Read before the board is rebuilt: the range to redraw must also cover old pieces that have
    // gone. With 15 pieces before and 9 after, it runs from 0 to 14.
    const int before = stage.board.size();
    if (asStrips_) {
        stage.board.reset(2, board::Board::surfaceWidth);
        showOnStrip(stage.board, 1, comparison_.left);
        showOnStrip(stage.board, 2, comparison_.right);
        answer.pieces.add(0, std::max(before, stage.board.size()) - 1);
    } else {
        clearBoard(stage, answer);
    }
}

void ComparisonBackend::move(const Move &move, bool answering, Stage &stage, Answer &answer)
{
    if (move.kind != Move::Kind::Compare || !answering)
        return;
    // The number carries the character code of the sign; other values leave the view as it was. A
    // later valid choice replaces the earlier one.
    if (move.number != '<' && move.number != '=' && move.number != '>')
        return;
    stage.view.comparison.sign = char(move.number);
    answer.spoken.push_back(comparison_.left.text() + " " + std::string(1, char(move.number)) + " "
                            + comparison_.right.text());
}

std::optional<std::string> ComparisonBackend::refusal(const Stage &stage) const
{
    if (stage.view.comparison.sign == 0)
        return "Choisis d'abord <, = ou >.";
    return std::nullopt;
}

Judgement ComparisonBackend::judge(Stage &stage)
{
    const Judgement judged = judgeComparison(comparison_, stage.view.comparison.sign);
    return judged.right ? judged : Judgement{false, "Non ! " + judged.text};
}

bool ComparisonBackend::help(int step, Stage &stage, Answer &answer)
{
    GameView &view = stage.view;
    if (step == 1) {
        view.helpText = "Quelle fraction est la plus grande ? " + said(comparison_.left) + ", ou "
            + said(comparison_.right) + " ?\r< veut dire « plus petit que », > « plus grand que ».";
        return true;
    }
    // Both on strips, whatever the level, so that their lengths can be compared.
    const int before = stage.board.size();
    // The board is rebuilt, but neither the pair nor the sign already chosen changes. asStrips_ is
    // untouched too, so a replay at the higher levels goes back to numbers.
    stage.board.reset(2, board::Board::surfaceWidth);
    showOnStrip(stage.board, 1, comparison_.left);
    showOnStrip(stage.board, 2, comparison_.right);
    answer.pieces.add(0, std::max(before, stage.board.size()) - 1);
    view.comparison.shown = ComparisonView::Shown::Strips;
    view.helpText = "Les deux fractions sont dessinées l'une sous l'autre :\rla plus longue est la plus grande.";
    return true;
}

std::string ComparisonBackend::showAnswer(Stage &stage, Answer &)
{
    // Worked out from the pair, replacing the sign the pupil had put in the view.
    const char sign = comparisonSign(comparison_.left, comparison_.right);
    stage.view.comparison.sign = sign;
    return comparisonReason(comparison_);
}

} // namespace engine
