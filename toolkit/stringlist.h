#pragma once

#include "boundary.h"

#include <string>
#include <vector>

namespace toolkit {

// Lines or items, indexed from 0. Texts are kept byte for byte as given (even when they are
// not valid UTF-8); only what is shown on screen is decoded.
class Strings
{
public:
    int count() const { return static_cast<int>(lines_.size()); }
    const std::string &get(int index) const { return lines_.at(static_cast<std::size_t>(index)); }
    void add(std::string line);
    // Replaces the text at index; a list too short first gets empty lines at its end.
    void put(int index, std::string line);
    void clear();
    const std::vector<std::string> &all() const { return lines_; }

protected:
    virtual void shown() = 0; // the on-screen copy must be brought up to date

private:
    std::vector<std::string> lines_;
};

} // namespace toolkit
