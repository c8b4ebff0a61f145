// Crash loops of saving, run by hand (not part of the test suite, they take minutes):
//   save_soak kill <folder> <kills> [ms]   a program saving games one after another, killed (-9)
//                                     at a random moment of its first ms milliseconds (200 by
//                                     default; more on slow mounts); after each kill this program
//                                     saves a game of the pupil at once (timed), the start-up
//                                     runs and the folder is checked
//   save_soak race <folder> <games>   two programs saving games of the same pupil at once
//   save_soak stall <folder> <seconds> a save stalled that long (as a share that stops
//                                     answering does), once before it writes its temporary copy,
//                                     once before its rename, while another program saves
//   save_soak table <folder> <kills> <games> <seconds>
//                                     all three, printed as one row of the figures' table
// The folder is emptied first and must be where the pupils' folder would be (a mount without
// O_TMPFILE, a network share: run it through mounted.sh for FUSE and SFTP). Every game is
// journalled first, then saved, as the game does. Prints what was lost or left; exits 1 when
// anything was.

#include "pupils/directory.h"
#include "pupils/interrupted.h"
#include "pupils/journal.h"
#include "pupils/pupilerror.h"
#include "pupils/pupilfile.h"
#include "pupils/pupilformat.h"
#include "pupils/regularfile.h"
#include "pupils/resultline.h"
#include "pupils/session.h"
#include "pupils/workfiles.h"
#include "shell/folderlock.h"
#include "shell/savefilewriter.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
const std::string pupil = "Alice";

// A game's date text names it: the program that played it and its number.
std::string gameName(int player, int game) { return "j" + std::to_string(player) + "-" + std::to_string(game); }

// The game's entry in the pupil's journal, written before its save as the game does.
void journal(const std::string &folder, pupils::FileWriter &writer, pupils::FileLock &lock, int level, int points)
{
    const pupils::JournalEntry entry{std::chrono::local_seconds{},     level, 1, points, std::chrono::seconds(1),
                                     pupils::JournalEntry::End::TimeUp};
    try {
        pupils::recordInJournal(writer, lock, folder, pupil, entry);
    } catch (const pupils::PupilError &error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

// Plays games for ever (or `games` of them), reporting each one recorded on `out`.
[[noreturn]] void play(const std::string &folder, int player, int firstGame, int games, int out, unsigned seed)
{
    std::mt19937 random(seed);
    SaveFileWriter writer;
    FolderLock lock;
    for (int game = firstGame; games == 0 || game < firstGame + games; ++game) {
        pupils::Session session;
        session.folder = folder;
        session.name = pupil;
        try {
            const pupils::PupilFile file = pupils::loadPupil(folder, pupil, lock);
            session.lines = file.lines;
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000)); // the game itself
            const int points = 1 + int(random() % 15); // a game of no point is journalled only
            journal(folder, writer, lock, file.level, points);
            pupils::keepForRecording(session, pupils::gameResult(file.level, 1, points, gameName(player, game)));
            while (!session.waiting.empty()) {
                try {
                    pupils::recordWaiting(session, writer, lock);
                } catch (const pupils::PupilError &error) {
                    std::fprintf(stderr, "%s\n", error.what());
                }
            }
            const std::string line = gameName(player, game) + " " + std::to_string(session.lines.size()) + "\n";
            if (write(out, line.data(), line.size()) < 0)
                _exit(2);
        } catch (const pupils::PupilError &error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(3);
        }
    }
    _exit(0);
}

// The games reported recorded by a child, from its pipe.
void collect(int in, std::set<std::string> &recorded)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(in, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        recorded.insert(text.substr(start, text.find(' ', start) - start));
}

struct Check
{
    int lost = 0; // reported recorded, not in the file
    int twice = 0; // in the file more than once
    int listedStrays = 0; // names listed other than the pupil
    int outside = 0; // entries beside the pupils' folder
    int unreadable = 0; // a pupil file that does not load
    int strays = 0; // work files left once the start-up ran: of a lock's making, a probe
    int journalApart = 0; // games of the programs in the journal and not in the file, or the reverse
};

// The games of the pupil's file and of the journal that are not in the other, as the level
// played and the points tell them apart.
int apart(const std::string &folder)
{
    std::map<std::pair<int, int>, int> count;
    const pupils::FileRead journal = pupils::readRegularFile(pupils::journalFolder(folder) + pupil);
    for (const pupils::JournalEntry &entry : pupils::readJournal(journal.bytes).entries)
        ++count[{entry.level, entry.points}];
    const pupils::FileRead file = pupils::readRegularFile(folder + pupil);
    for (const std::string &line : pupils::splitLines(file.bytes))
        if (const auto game = parseResultLine(line))
            --count[{game->level, game->points}];
    int found = 0;
    for (const auto &[game, difference] : count)
        found += std::abs(difference);
    return found;
}

// The start-up, then the file and the listing against the games reported recorded.
Check check(const std::string &folder, const std::set<std::string> &recorded, std::set<std::string> &inFile)
{
    Check found;
    FolderLock lock;
    pupils::resolveInterruptedSaves(folder, lock);
    const pupils::Listing listing = pupils::listDirectory(folder);
    for (const pupils::ListedPupil &listed : listing.pupils)
        found.listedStrays += listed.name != pupil;
    for (const auto &entry : fs::directory_iterator(fs::path(folder).parent_path().parent_path()))
        found.outside += entry.path().filename() != fs::path(folder).parent_path().filename();
    inFile.clear();
    try {
        const pupils::PupilFile file = pupils::readPupilFile(folder + pupil, pupil);
        std::map<std::string, int> seen;
        for (std::size_t i = 3; i < file.lines.size(); ++i)
            if (const auto line = parseResultLine(file.lines[i]))
                ++seen[line->dateText];
        for (const auto &[name, count] : seen) {
            found.twice += count > 1;
            inFile.insert(name);
        }
    } catch (const pupils::PupilError &) {
        ++found.unreadable;
    }
    for (const std::string &name : recorded)
        found.lost += !inFile.contains(name);
    std::error_code missing;
    for (const std::string &where : {folder, pupils::journalFolder(folder)})
        for (fs::directory_iterator entry(where, missing), end; !missing && entry != end; entry.increment(missing)) {
            const std::string name = entry->path().filename().string();
            found.strays += name.starts_with(".~verrou.") || name.starts_with(".~essai") || name.ends_with(".lock");
        }
    found.journalApart = apart(folder);
    return found;
}

std::string prepare(const std::string &root)
{
    fs::remove_all(root);
    const std::string folder = root + "/Eleves/";
    fs::create_directories(folder);
    SaveFileWriter writer;
    FolderLock lock;
    pupils::registerPupil(writer, lock, folder, pupil);
    return folder;
}

// Loads the pupil and records one game, as the next program would; returns the milliseconds
// it took, or -1 when it failed.
double timedSave(const std::string &folder, const std::string &game)
{
    const auto start = std::chrono::steady_clock::now();
    SaveFileWriter writer;
    FolderLock lock;
    pupils::Session session;
    session.folder = folder;
    session.name = pupil;
    try {
        const pupils::PupilFile file = pupils::loadPupil(folder, pupil, lock);
        session.lines = file.lines;
        journal(folder, writer, lock, file.level, 3);
        pupils::keepForRecording(session, pupils::gameResult(file.level, 1, 3, game));
        pupils::recordWaiting(session, writer, lock);
    } catch (const pupils::PupilError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return -1;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What a run found, for the table.
struct Figures
{
    int kills = 0, lost = 0, twice = 0, strays = 0, emptyLocks = 0, journalApart = 0;
    double slowestNext = 0;
    int raceGames = 0, raceLost = 0, raceTwice = 0;
    int stallLost = 0, stallTwice = 0;
};

int killLoop(const std::string &root, int kills, int window, Figures &figures)
{
    const std::string folder = prepare(root);
    std::mt19937 random(std::random_device{}());
    std::set<std::string> recorded, inFile;
    Check total;
    int unreported = 0, completed = 0, setAside = 0, game = 0, emptyLocks = 0, locksLeft = 0, slowSaves = 0,
        failedSaves = 0, stagingLeft = 0;
    double slowest = 0, totalTime = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int channel[2];
        if (pipe(channel) != 0)
            return 2;
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            play(folder, 1, game, 0, channel[1], unsigned(random()));
        }
        close(channel[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (unsigned(window) * 1000)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::set<std::string> reported;
        collect(channel[0], reported);
        close(channel[0]);
        game += 100000; // the next program's games have other names
        const bool leftCopy = fs::exists(fs::symlink_status(pupils::temporaryPath(folder, pupil)));
        const std::string lock = pupils::lockPath(folder, pupil);
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(lock, ignored))) {
            ++locksLeft;
            emptyLocks += fs::file_size(lock, ignored) == 0;
        }
        for (const auto &entry : fs::directory_iterator(folder))
            stagingLeft += entry.path().filename().string().starts_with(".~verrou.");
        recorded.insert(reported.begin(), reported.end());
        const std::string next = "parent-" + std::to_string(kill);
        const double took = timedSave(folder, next);
        if (took < 0) {
            ++failedSaves;
        } else {
            recorded.insert(next);
            slowest = std::max(slowest, took);
            totalTime += took;
            slowSaves += took > 1000;
        }
        const Check found = check(folder, recorded, inFile);
        // Games the kill cut off after their save (or whose copy the start-up completed) count
        // as recorded from now on.
        for (const std::string &name : inFile)
            unreported += !recorded.contains(name);
        recorded.insert(inFile.begin(), inFile.end());
        const bool asideNow = fs::exists(folder + ".~" + pupil + ".interrompu");
        setAside += asideNow;
        completed += leftCopy && !asideNow;
        fs::remove(folder + ".~" + pupil + ".interrompu");
        total.lost += found.lost;
        total.twice += found.twice;
        total.listedStrays += found.listedStrays;
        total.outside += found.outside;
        total.unreadable += found.unreadable;
        total.strays += found.strays;
        total.journalApart = found.journalApart;
    }
    figures.kills = kills;
    figures.lost = total.lost;
    figures.twice = total.twice;
    figures.strays = total.strays + total.listedStrays;
    figures.emptyLocks = emptyLocks;
    figures.journalApart = total.journalApart;
    figures.slowestNext = slowest;
    std::printf(
        "kills %d, games recorded %zu, games lost %d, games twice %d, strays listed %d, "
        "unreadable files %d, entries outside the folder %d, copies left by a kill %d (completed at "
        "start-up or removed as already saved %d, set aside %d), games saved but not reported before the kill %d\n"
        "locks left by a kill %d, of them empty %d, lock files half made %d; next save after a kill: failed %d, "
        "slowest %.1f ms, "
        "mean %.1f ms, over 1 s %d\n"
        "work files left after the start-up %d, games in the journal and the file apart %d\n",
        kills, recorded.size(), total.lost, total.twice, total.listedStrays, total.unreadable, total.outside,
        completed + setAside, completed, setAside, unreported, locksLeft, emptyLocks, stagingLeft, failedSaves, slowest,
        kills > failedSaves ? totalTime / (kills - failedSaves) : 0.0, slowSaves, total.strays, total.journalApart);
    return total.lost + total.twice + total.listedStrays + total.unreadable + total.outside + emptyLocks + failedSaves
            + slowSaves + total.strays + total.journalApart
        ? 1
        : 0;
}

int race(const std::string &root, int games, Figures &figures)
{
    const std::string folder = prepare(root);
    std::set<std::string> recorded;
    int channels[2][2];
    pid_t children[2];
    for (int player = 0; player < 2; ++player) {
        if (pipe(channels[player]) != 0)
            return 2;
        children[player] = fork();
        if (children[player] == 0) {
            close(channels[player][0]);
            play(folder, player + 1, 0, games, channels[player][1], unsigned(player + 1));
        }
        close(channels[player][1]);
    }
    for (int player = 0; player < 2; ++player)
        collect(channels[player][0], recorded);
    int failures = 0;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        failures += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    std::set<std::string> inFile;
    const Check found = check(folder, recorded, inFile);
    std::printf("programs 2, games played %d, games reported recorded %zu, games in the file %zu, games lost %d, "
                "games twice %d, strays listed %d, entries outside the folder %d, programs failed %d\n",
                2 * games, recorded.size(), inFile.size(), 2 * games - int(inFile.size()), found.twice,
                found.listedStrays, found.outside, failures);
    figures.raceGames = games;
    figures.raceLost = 2 * games - int(inFile.size());
    figures.raceTwice = found.twice;
    return 2 * games - int(inFile.size()) + found.twice + found.listedStrays + found.outside + failures ? 1 : 0;
}

// The real writer, stalled once for `seconds`: before it writes its temporary copy, or just
// before its lock is checked and the copy renamed.
class StalledWriter : public pupils::FileWriter
{
public:
    StalledWriter(bool beforeRename, int seconds)
        : beforeRename_(beforeRename)
        , seconds_(seconds)
    { }
    std::optional<std::string> replace(const std::string &path, std::string_view contents) override
    {
        return real_.replace(path, contents);
    }
    std::optional<std::string> replaceWhile(const std::string &path, std::string_view contents,
                                            const std::function<bool()> &stillOurs) override
    {
        if (!stalled_ && !beforeRename_)
            stall();
        return real_.replaceWhile(path, contents, [&] {
            if (!stalled_)
                stall();
            return stillOurs();
        });
    }

private:
    void stall()
    {
        stalled_ = true;
        std::this_thread::sleep_for(std::chrono::seconds(seconds_));
    }
    SaveFileWriter real_;
    bool beforeRename_;
    int seconds_;
    bool stalled_ = false;
};

// One program's save stalls while another, started a second later, saves a game of its own
// (taking the lock over once it is judged left): both games in the file, once each.
int stall(const std::string &root, int seconds, Figures &figures)
{
    int faults = 0;
    for (const bool beforeRename : {false, true}) {
        const std::string folder = prepare(root);
        const pid_t stalled = fork();
        if (stalled == 0) {
            StalledWriter writer(beforeRename, seconds);
            FolderLock lock;
            pupils::Session session;
            session.folder = folder;
            session.name = pupil;
            session.lines = pupils::loadPupil(folder, pupil, lock).lines;
            pupils::keepForRecording(session, pupils::gameResult(1, 1, 3, "bloque"));
            try {
                pupils::recordWaiting(session, writer, lock);
            } catch (const pupils::PupilError &error) {
                std::fprintf(stderr, "%s\n", error.what());
                _exit(1);
            }
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // Where the folder's record locks show the stalled program alive, its lock is not taken
        // over: the other save is refused as busy, its game waits and is saved at the next try.
        const auto start = std::chrono::steady_clock::now();
        int refused = 0;
        while (timedSave(folder, "autre") < 0 && refused < 5)
            ++refused;
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        int status = 0;
        waitpid(stalled, &status, 0);
        std::set<std::string> inFile;
        const Check found = check(folder, {"bloque", "autre"}, inFile);
        std::printf("stall of %d s %s: the other save took %.0f ms, refused as busy %d times first; stalled save %s; "
                    "games lost %d, twice %d\n",
                    seconds, beforeRename ? "before the rename" : "before the temporary copy", took, refused,
                    WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "done" : "failed", found.lost, found.twice);
        figures.stallLost += found.lost;
        figures.stallTwice += found.twice;
        faults += found.lost + found.twice;
    }
    return faults ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each line as it comes, also into a file
    Figures figures;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "table" && argc == 6) {
        const std::string root = fs::absolute(argv[5]).string() + "/soak";
        int faults = killLoop(root, std::stoi(argv[2]), 200, figures);
        faults += race(root, std::stoi(argv[3]), figures);
        faults += stall(root, std::stoi(argv[4]), figures);
        std::printf("| kills | lost | twice | strays | empty locks | journal apart | slowest next save | "
                    "race games | race lost | race twice | stall lost | stall twice |\n"
                    "| %d | %d | %d | %d | %d | %d | %.0f ms | 2 × %d | %d | %d | %d | %d |\n",
                    figures.kills, figures.lost, figures.twice, figures.strays, figures.emptyLocks,
                    figures.journalApart, figures.slowestNext, figures.raceGames, figures.raceLost, figures.raceTwice,
                    figures.stallLost, figures.stallTwice);
        return faults ? 1 : 0;
    }
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: %s kill|race|stall <folder> <count> [kill window in ms]\n"
                     "       %s table <kills> <games> <stall seconds> <folder>\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::string root = fs::absolute(argv[2]).string();
    const int count = std::stoi(argv[3]);
    const int window = argc == 5 ? std::stoi(argv[4]) : 200;
    return mode == "kill" ? killLoop(root, count, window, figures)
        : mode == "race"  ? race(root, count, figures)
        : mode == "stall" ? stall(root, count, figures)
                          : 2;
}
