/*
 * Turns a class's open and closed activities into lines of text and back. Reading starts from
 * every row open and changes only the rows a valid line names, so a failed read closes nothing.
 * Writing builds the whole text before handing it to the writer.
 */
#include "classactivities.h"

#include "pupilformat.h"
#include "regularfile.h"

namespace pupils {
namespace {

constexpr std::string_view fileName = ".~activites";
constexpr std::string_view opened = "ouverte";
constexpr std::string_view closed = "fermee";

} // namespace

std::string classActivitiesPath(const std::string &folder) { return folder + std::string(fileName); }

ClassActivities parseClassActivities(std::string_view bytes)
{
    ClassActivities activities;
    for (const std::string &line : splitLines(bytes)) {
        // The first '=' splits the line; a second one would belong to the value, which then
        // matches neither word.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string_view value = std::string_view(line).substr(equals + 1);
        const std::optional<std::size_t> row = core::activityWithKey(std::string_view(line).substr(0, equals));
        // The match is exact, so a different case or a trailing space leaves the row as it was.
        // When a key is repeated, the last valid line wins.
        if (row && (value == opened || value == closed))
            activities.open[*row] = value == opened;
    }
    return activities;
}

std::string classActivitiesText(const ClassActivities &activities)
{
    std::vector<std::string> lines;
    // Open rows are written too, and lines with unknown keys in the former file are not carried
    // over.
    for (std::size_t row = 0; row < core::activities.size(); ++row)
        lines.push_back(std::string(core::activities[row].key) + '='
                        + std::string(activities.isOpen(row) ? opened : closed));
    return fileText(lines);
}

ClassActivities readClassActivities(const std::string &folder)
{
    const FileRead read = readRegularFile(classActivitiesPath(folder));
    return read.outcome == FileRead::Read ? parseClassActivities(read.bytes) : ClassActivities();
}

std::optional<std::string> writeClassActivities(FileWriter &writer, const std::string &folder,
                                                const ClassActivities &activities)
{
    return writer.replace(classActivitiesPath(folder), classActivitiesText(activities));
}

} // namespace pupils
