/*
 * Carries out the pupil's moves on the board of strips. moveOnBoard() changes the stage's board
 * and notes in the answer which pieces to redraw, or a box when a move is refused. Cutting,
 * erasing and asking for a report also go through reportBoard(), which counts the board again and
 * fills the view; a new board or a changed selection leaves the earlier report standing.
 * clearBoard() and cutStripInto() work on a board without a move.
 */
#include "boardmoves.h"

#include "board/report.h"
#include "board/tally.h"
#include "board/unitcount.h"

#include <algorithm>

namespace engine {

namespace {

void tell(Answer &answer, std::string text) { answer.boxes.push_back({Box::Kind::Message, std::move(text)}); }

void newBoard(const std::string &unitCountText, Stage &stage, Answer &answer)
{
    // Pasting bypasses the key filter, and the filter lets a full stop through.
    const std::optional<int> n = board::unitCount(unitCountText.empty() ? "1" : unitCountText);
    if (!n) {
        tell(answer, "Le nombre de bandes doit être un nombre entier, de 0 à 999.");
        return;
    }
    const int before = stage.board.size();
    stage.board.reset(*n, board::Board::surfaceWidth);
    // The larger size, so that places the old board filled are redrawn too: from 8 pieces to 2,
    // indices 0 to 7. With none before or after, the range 0 to -1 is ignored by add().
    answer.pieces.add(0, std::max(before, stage.board.size()) - 1);
}

void cut(int parts, Stage &stage, Answer &answer)
{
    board::Board &board = stage.board;
    // Asked before anything changes, so a refused cut leaves board and report as they were.
    if (!board.canCut(parts)) {
        tell(answer, "Impossible de couper : les morceaux deviendraient trop petits pour être comptés.");
        return;
    }
    const int before = board.size();
    board.cut(parts);
    answer.pieces.add(0, board.size() - 1);
    // The same count as before means that no piece was cut, so none needs redrawing.
    if (before == board.size())
        answer.pieces = {};
    reportBoard(stage);
}

// The report, also said in short: the count of pieces ("6 morceaux"), whether they are
// identical, and the reduced fraction.
void sayReport(Stage &stage, Answer &answer)
{
    reportBoard(stage);
    const GameView &view = stage.view;
    const int shown = board::tally(stage.board).shown;
    std::string said = shown == 0 ? "Aucun morceau" : std::to_string(shown) + (shown > 1 ? " morceaux" : " morceau");
    // Needs reportBoard() to have run: it fills the lines read here and sets the numerator to 0
    // when no piece is shown.
    if (view.shownNumerator != 0) // some piece shown
        said += ". " + view.reportLines[2] + " " + view.reportLines[8] + ".";
    answer.spoken.push_back(said);
}

} // namespace

void moveOnBoard(const Move &move, Stage &stage, Answer &answer)
{
    board::Board &board = stage.board;
    switch (move.kind) {
    case Move::Kind::NewBoard:
        newBoard(move.text, stage, answer);
        return;
    case Move::Kind::UnitCountTyped: // the text before this key: the wording lags one key behind
        stage.view.singularStrips = board::singularUnitCount(move.text);
        return;
    case Move::Kind::Cut:
        cut(move.number, stage, answer);
        return;
    case Move::Kind::Toggle:
        // Moves number the pieces from 1 and the answer's range from 0: piece 3 is index 2. A
        // number out of range or an erased piece is ignored without a word.
        if (move.number < 1 || move.number > board.size() || !board.piece(move.number).shown)
            return;
        board.toggle(move.number);
        answer.pieces.add(move.number - 1, move.number - 1);
        return;
    case Move::Kind::SelectAll:
        board.selectAll();
        answer.pieces.add(0, board.size() - 1);
        return;
    case Move::Kind::SelectNone:
        board.selectNone();
        answer.pieces.add(0, board.size() - 1);
        return;
    case Move::Kind::Erase:
        board.eraseSelection();
        answer.pieces.add(0, board.size() - 1);
        reportBoard(stage);
        return;
    case Move::Kind::Report:
        sayReport(stage, answer);
        return;
    case Move::Kind::MoveMarker:
    case Move::Kind::PlaceMarker:
    case Move::Kind::Type:
    case Move::Kind::Compare:
        return;
    }
}

void reportBoard(Stage &stage)
{
    GameView &view = stage.view;
    const board::Report counted = board::report(stage.board);
    for (const board::ReportLine &line : board::reportLines(counted, stage.board.unitStrips(), stage.decimalSeparator)) {
        // Each line brings its own place, so the list grows as needed: index 8 in an empty list
        // makes it 9 long. A place not given this time keeps its earlier text.
        const auto at = std::size_t(line.index);
        if (view.reportLines.size() <= at)
            view.reportLines.resize(at + 1);
        view.reportLines[at] = line.text;
    }
    // Rises even when the texts come out the same, so a repeated report can be told from none.
    ++view.reportRevision;
    view.pieceCount = "Nombre de morceaux\r" + std::to_string(counted.tally.shown);
    if (counted.tally.shown == 0) {
        // The 0 alone marks an empty board; the denominator keeps its last value.
        view.shownNumerator = 0;
        return;
    }
    view.shownNumerator = counted.reducedNumerator();
    view.shownDenominator = counted.reducedDenominator();
}

void clearBoard(Stage &stage, Answer &answer)
{
    if (!stage.board.exists())
        return;
    // Noted before clear(), while the size is still that of the board going away.
    answer.pieces.add(0, stage.board.size() - 1);
    stage.board.clear();
}

// Cuts every piece by one size after another, so the counts multiply: 2, then 3, makes 6 a strip.
// pieces must be at least 1, as 0 stays divisible and the loop would not end.
void cutStripInto(board::Board &board, int pieces, int strips)
{
    board.reset(strips, board::Board::surfaceWidth);
    int rest = pieces;
    for (int k : board::Board::cutSizes) {
        for (; rest % k == 0; rest /= k) {
            board.selectAll();
            board.cut(k);
        }
    }
    board.selectNone();
}

} // namespace engine
