/*
 * Widens a range to cover another, taking in any gap: 0-1 and 5-6 give 0-6.
 */
#include "answer.h"

#include <algorithm>

namespace engine {

void PieceRange::add(int from, int to)
{
    if (to < from)
        return;
    if (empty()) {
        first = from;
        last = to;
        return;
    }
    first = std::min(first, from);
    last = std::max(last, to);
}

} // namespace engine
