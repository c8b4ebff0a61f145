/*
 * Edits a list of lines and calls shown() after each change.
 */
#include "stringlist.h"

namespace toolkit {

void Strings::add(std::string line)
{
    lines_.push_back(std::move(line));
    shown();
}

void Strings::put(int index, std::string line)
{
    if (index < 0)
        return;
    const auto at = std::size_t(index);
    // Putting at index 3 in a list of one line makes four lines, the two between empty.
    if (lines_.size() <= at)
        lines_.resize(at + 1);
    lines_[at] = std::move(line);
    shown();
}

void Strings::clear()
{
    lines_.clear();
    shown();
}

} // namespace toolkit
