#include "activitycontrols.h"

#include "core/activities.h"

#include <cstdlib>

ActivityControlNames activityControlNames(std::size_t row)
{
    const core::ActivityRow &activity = core::activities[row];
    std::string button = "Bit" + std::string(activity.key);
    button[3] = char(button[3] - 'a' + 'A'); // keys are lower-case ASCII
    return {button, "MenuItem" + std::to_string(10 + row), std::string(activity.title), buttonCaption(activity.title)};
}

// A title too long for one line of its button, broken at the space nearest its middle.
std::string buttonCaption(std::string_view title)
{
    constexpr std::size_t oneLine = 18; // characters of the button's font in its width
    if (title.size() <= oneLine)
        return std::string(title);
    std::size_t best = std::string_view::npos;
    for (std::size_t at = title.find(' '); at != std::string_view::npos; at = title.find(' ', at + 1))
        if (best == std::string_view::npos || std::abs(int(at) - int(title.size() / 2)) < std::abs(int(best) - int(title.size() / 2)))
            best = at;
    if (best == std::string_view::npos)
        return std::string(title);
    std::string caption(title);
    caption[best] = '\n';
    return caption;
}
