#pragma once

#include <stdexcept>

namespace pupils {

// A pupil file that cannot be read, written or understood. Its text is French and is shown to
// the pupil or the teacher as it is.
class PupilError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace pupils
