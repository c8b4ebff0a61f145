/*
 * Moves a keyboard cursor over the shown pieces of a source, in reading order or from row to row.
 * The cursor is a piece index together with the last known top and left of that piece. When its
 * piece goes, the index is dropped but the place is kept, and the next call of current settles on
 * a neighbour. The source is passed in on each call and not kept.
 */
#include "boardcursor.h"

#include "piecesource.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace toolkit {
namespace {

bool shown(const PieceSource *source, int index)
{
    return source && index >= 0 && index < source->count() && source->look(index).shown;
}

// Pairs compare by top first, then left: top 10, left 90 reads before top 20, left 0.
std::pair<int, int> readingKey(const PieceLook &look) { return {look.top, look.left}; }

// The shown piece at this place, the latest drawn first; else the next one in reading order;
// else the last one before it.
int nearest(const PieceSource &source, std::pair<int, int> at)
{
    // With pieces at (0, 0), (10, 0) and (10, 50), the place (10, 20) gives the third as the next
    // one, and (20, 0) gives the third as the last before it. The result is -1 when no piece is
    // shown.
    int same = -1, next = -1, before = -1;
    std::pair<int, int> nextKey, beforeKey;
    for (int i = 0, count = source.count(); i < count; ++i) {
        const PieceLook look = source.look(i);
        if (!look.shown)
            continue;
        const auto key = readingKey(look);
        if (key == at) {
            same = i;
        } else if (key > at && (next < 0 || key < nextKey)) {
            next = i;
            nextKey = key;
        } else if (key < at && (before < 0 || key >= beforeKey)) {
            // The >= takes the latest drawn among pieces at one place, while the strict test for
            // the next one keeps the earliest.
            before = i;
            beforeKey = key;
        }
    }
    return same >= 0 ? same : next >= 0 ? next : before;
}

} // namespace

void BoardCursor::reset()
{
    index_ = -1;
    lost_ = false;
}

// Unlike reset, leaves top_ and left_ alone: current searches from them.
void BoardCursor::lose()
{
    index_ = -1;
    lost_ = true;
}

int BoardCursor::current(const PieceSource *source)
{
    if (!source)
        return -1;
    if (lost_) {
        lost_ = false;
        index_ = nearest(*source, {top_, left_});
    }
    if (!shown(source, index_)) {
        // No key is smaller than this one, so the search ends at the first piece in reading order.
        constexpr int least = std::numeric_limits<int>::min();
        index_ = nearest(*source, {least, least});
    }
    if (index_ >= 0) {
        const PieceLook look = source->look(index_);
        // Refreshed on each call, so that a later loss starts from where the piece was last seen.
        top_ = look.top;
        left_ = look.left;
    }
    return index_;
}

bool BoardCursor::set(const PieceSource *source, int index)
{
    // The piece already under the cursor counts as no move, unless the cursor was lost.
    if (!shown(source, index) || (index == index_ && !lost_))
        return false;
    lost_ = false;
    index_ = index;
    const PieceLook look = source->look(index);
    top_ = look.top;
    left_ = look.left;
    return true;
}

bool BoardCursor::changed(const PieceSource *source, int first, int last)
{
    // Both ends are inclusive. Without a cursor, index_ is -1 and lies below a first of 0 or more.
    if (lost_ || index_ < first || index_ > last)
        return false;
    if (!shown(source, index_)) {
        lose();
        return true;
    }
    const PieceLook look = source->look(index_);
    top_ = look.top;
    left_ = look.left;
    return false;
}

bool BoardCursor::move(const PieceSource *source, CursorMove move)
{
    const int from = current(source);
    if (from < 0)
        return false;
    const PieceLook at = source->look(from);
    const int count = source->count();
    // Rows are matched by centres: a piece at left 100 and 40 wide has its middle at 120.
    const int middle = at.left + at.width / 2;
    auto distance = [middle](const PieceLook &look) { return std::abs(look.left + look.width / 2 - middle); };
    int row = 0;
    bool rowFound = false;
    if (move == CursorMove::Up || move == CursorMove::Down) {
        // The nearest row above or below: the nearest top among the pieces there.
        for (int i = 0; i < count; ++i) {
            const PieceLook look = source->look(i);
            if (!look.shown)
                continue;
            const bool beyond = move == CursorMove::Down ? look.top > at.top : look.top < at.top;
            // Going down, the smallest top below the current one wins; going up, the largest above
            // it.
            if (beyond && (!rowFound || (move == CursorMove::Down ? look.top < row : look.top > row))) {
                row = look.top;
                rowFound = true;
            }
        }
        if (!rowFound)
            return false;
    }
    int to = -1;
    PieceLook best;
    for (int i = 0; i < count; ++i) {
        const PieceLook look = source->look(i);
        if (!look.shown || i == from)
            continue;
        bool better = false;
        switch (move) {
        case CursorMove::Left:
            better = look.top == at.top && look.left < at.left && (to < 0 || look.left > best.left);
            break;
        case CursorMove::Right:
            better = look.top == at.top && look.left > at.left && (to < 0 || look.left < best.left);
            break;
        case CursorMove::Up:
        case CursorMove::Down:
            // The strict comparison leaves a tie with the piece of lower index.
            better = look.top == row && (to < 0 || distance(look) < distance(best));
            break;
        case CursorMove::First:
            better = readingKey(look) < readingKey(at) && (to < 0 || readingKey(look) < readingKey(best));
            break;
        case CursorMove::Last:
            better = readingKey(look) > readingKey(at) && (to < 0 || readingKey(look) >= readingKey(best));
            break;
        }
        if (better) {
            to = i;
            best = look;
        }
    }
    // With nothing further that way, to is still -1 and the cursor stays put.
    return to >= 0 && set(source, to);
}

} // namespace toolkit
