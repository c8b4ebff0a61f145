#include "session.h"

#include "interrupted.h"
#include "pupilerror.h"
#include "pupilformat.h"
#include "pupilpath.h"
#include "regularfile.h"
#include "shownname.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace pupils {
namespace {

namespace fs = std::filesystem;

// A cause given as the end of a sentence: with one full stop, whether it had its own or not.
std::string endOfSentence(std::string cause)
{
    if (!cause.ends_with('.'))
        cause += '.';
    return cause;
}

// The pupil's file as it is on disk now; a missing file (its folder removed while the game
// ran) gives the lines read before, so that the game is not lost with the folder.
PupilFile currentFile(const Session &session, const std::string &name)
{
    const std::string path = session.folder + name;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw PupilError("« " + shownName(name) + " » n'est plus un fichier d'élève");
    if (fs::exists(status))
        return readPupilFile(path, name);
    PupilFile before;
    if (name != session.name || !parsePupilFile(fileText(session.lines), before))
        parsePupilFile(fileText(newPupilLines()), before);
    return before;
}

// Whether the file holds the lines written before, at their places, and maybe more after them:
// a save whose lock was taken over got in all the same.
bool extends(const std::vector<std::string> &file, const std::vector<std::string> &written)
{
    return file.size() >= written.size() && std::equal(written.begin() + 2, written.end(), file.begin() + 2);
}

// Writes the pupil's file once under its lock. A save whose lock another program took over
// (this one having stalled on a slow share) is not renamed over that program's; it is tried
// again from the file as it is then. `tried` holds the lines of such an attempt, which another
// program may have put in place since (resolving the copy it left): then nothing is written
// again. True when the file is written.
bool recordOnce(Session &session, FileWriter &writer, FileLock &lock, const std::string &name,
                const std::vector<std::string> &results, int levelReached, std::vector<std::string> &tried)
{
    bool overtaken = false;
    const std::optional<std::string> lockFailure = lock.whileLocked(session.folder, name, false, [&] {
        resolveInterruptedSave(session.folder, name);
        const PupilFile current = currentFile(session, name);
        if (!tried.empty() && extends(current.lines, tried)) {
            tried = current.lines;
            return;
        }
        std::vector<std::string> written = recordedLines(current, results, levelReached);
        const std::string text = fileText(written);
        if (std::int64_t(text.size()) > largestPupilFile)
            throw PupilError("son fichier deviendrait trop gros pour un fichier d'élève ("
                             + sizeOverLimit(std::int64_t(text.size()))
                             + ") ; il faut en garder une copie ailleurs et le raccourcir");
        const auto cause = writer.replaceWhile(session.folder + name, text, [&] { return lock.stillHeld(); });
        overtaken = !lock.stillHeld();
        if (cause && !overtaken)
            throw PupilError(*cause);
        tried = std::move(written);
    });
    if (lockFailure)
        throw PupilError(*lockFailure);
    return !overtaken;
}

void record(Session &session, FileWriter &writer, FileLock &lock, const std::string &name)
{
    std::vector<std::string> results;
    int levelReached = 0;
    for (const WaitingGame &game : session.waiting) {
        if (game.name == name) {
            results.push_back(game.result.line);
            levelReached = std::max(levelReached, game.result.levelAfter);
        }
    }
    std::vector<std::string> written;
    constexpr int attempts = 5;
    for (int attempt = 1; !recordOnce(session, writer, lock, name, results, levelReached, written); ++attempt)
        if (attempt == attempts)
            throw PupilError("son verrou a été repris par un autre programme à chaque essai");
    std::erase_if(session.waiting, [&](const WaitingGame &game) { return game.name == name; });
    if (name == session.name)
        session.lines = std::move(written);
}

} // namespace

void keepForRecording(Session &session, const GameResult &result)
{
    if (session.name != "null" && canNameFile(session.folder, session.name))
        session.waiting.push_back({session.name, result});
}

bool recordWaiting(Session &session, FileWriter &writer, FileLock &lock)
{
    std::vector<std::string> names;
    for (const WaitingGame &game : session.waiting)
        if (std::find(names.begin(), names.end(), game.name) == names.end())
            names.push_back(game.name);
    bool ownWritten = false;
    std::optional<std::string> failure;
    for (const std::string &name : names) {
        try {
            record(session, writer, lock, name);
            ownWritten = ownWritten || name == session.name;
        } catch (const PupilError &error) {
            if (!failure)
                failure = "La partie de « " + shownName(name) + " » n'a pas pu être enregistrée : "
                    + endOfSentence(error.what()) + " Ses points attendent le prochain enregistrement.";
        }
    }
    if (failure)
        throw PupilError(*failure);
    return ownWritten;
}

std::string waitingGames(const Session &session)
{
    std::vector<std::pair<std::string, int>> points;
    for (const WaitingGame &game : session.waiting) {
        auto it
            = std::find_if(points.begin(), points.end(), [&](const auto &pupil) { return pupil.first == game.name; });
        if (it == points.end())
            points.emplace_back(game.name, game.result.points);
        else
            it->second += game.result.points;
    }
    std::string text;
    for (const auto &[name, count] : points) {
        text += text.empty() ? "" : ", ";
        text += std::to_string(count) + (count == 1 ? " point" : " points") + " de « " + shownName(name) + " »";
    }
    return text;
}

PupilFile loadPupil(const std::string &folder, const std::string &name, FileLock &lock)
{
    PupilFile file;
    const std::optional<std::string> lockFailure = lock.whileLocked(folder, name, true, [&] {
        resolveInterruptedSave(folder, name);
        file = readPupilFile(folder + name, name);
    });
    if (lockFailure)
        throw PupilError("Le fichier de l'élève « " + shownName(name)
                         + " » ne peut pas être lu : " + endOfSentence(*lockFailure));
    return file;
}

} // namespace pupils
