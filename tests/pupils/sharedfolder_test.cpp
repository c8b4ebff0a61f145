// Saving in a class folder mounted as a school's share (mounted.sh mounts it and gives it as
// the last argument): a save leaves no lock nor any file of the lock's making, so that the
// next one never waits; two programs saving the same pupil lose and double nothing; a named
// pipe at a journal's name stops neither the program nor the game. Prints what the folder gave
// (record locks, time of each save); exits 1 on a fault.

#include "pupils/directory.h"
#include "pupils/journal.h"
#include "pupils/pupilerror.h"
#include "pupils/pupilfile.h"
#include "pupils/resultline.h"
#include "pupils/session.h"
#include "shell/folderlock.h"
#include "shell/savefilewriter.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

int faults = 0;

void expect(bool holds, const std::string &what)
{
    if (!holds) {
        std::printf("FAULT: %s\n", what.c_str());
        ++faults;
    }
}

// Loads the pupil and records one game named `game`, as the window does; milliseconds taken.
double save(const std::string &folder, const std::string &game)
{
    const auto start = std::chrono::steady_clock::now();
    SaveFileWriter writer;
    FolderLock lock;
    pupils::Session session;
    session.folder = folder;
    session.name = "Alice";
    try {
        const pupils::PupilFile file = pupils::loadPupil(folder, "Alice", lock);
        session.lines = file.lines;
        pupils::keepForRecording(session, pupils::gameResult(file.level, 1, 3, game));
        pupils::recordWaiting(session, writer, lock);
    } catch (const pupils::PupilError &error) {
        expect(false, std::string("a save failed: ") + error.what());
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The game's work files left in the folder, but the journals' folder.
std::string leftovers(const std::string &folder)
{
    std::string found;
    for (const auto &entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".~") && name != ".~journal")
            found += " " + name;
    }
    return found;
}

// How many times each game is in the pupil's file.
std::map<std::string, int> gamesInFile(const std::string &folder)
{
    std::map<std::string, int> games;
    const pupils::PupilFile file = pupils::readPupilFile(folder + "Alice", "Alice");
    for (std::size_t i = 3; i < file.lines.size(); ++i)
        if (const auto line = parseResultLine(file.lines[i]))
            ++games[line->dateText];
    return games;
}

void savesOneAfterAnother(const std::string &folder)
{
    for (const char *game : {"s1", "s2"}) {
        const double took = save(folder, game);
        std::printf("save %s: %.0f ms\n", game, took);
        const std::string left = leftovers(folder);
        expect(left.empty(), "left after a save:" + left);
    }
}

void twoProgramsAtOnce(const std::string &folder, int games)
{
    pid_t programs[2];
    for (int program = 0; program < 2; ++program) {
        programs[program] = ::fork();
        if (programs[program] == 0) {
            for (int game = 0; game < games; ++game)
                save(folder, "p" + std::to_string(program) + "-" + std::to_string(game));
            ::_exit(faults ? 1 : 0);
        }
    }
    for (const pid_t program : programs) {
        int status = 0;
        ::waitpid(program, &status, 0);
        expect(WIFEXITED(status) && WEXITSTATUS(status) == 0, "a program saving at the same time failed");
    }
    const std::map<std::string, int> found = gamesInFile(folder);
    for (int program = 0; program < 2; ++program)
        for (int game = 0; game < games; ++game) {
            const auto it = found.find("p" + std::to_string(program) + "-" + std::to_string(game));
            expect(it != found.end(), "a game lost in the race");
            expect(it == found.end() || it->second == 1, "a game saved twice in the race");
        }
    const std::string left = leftovers(folder);
    expect(left.empty(), "left after the race:" + left);
}

void aPipeAtTheJournal(const std::string &folder)
{
    const std::string journal = pupils::journalFolder(folder);
    fs::create_directories(journal);
    if (::mkfifo((journal + "Alice").c_str(), 0600) != 0) {
        std::printf("named pipe: the folder makes none\n");
        return;
    }
    ::alarm(10); // a read that blocks ends the program here rather than never
    SaveFileWriter writer;
    FolderLock lock;
    const pupils::JournalEntry entry{std::chrono::local_seconds{},     1, 1, 3, std::chrono::seconds(1),
                                     pupils::JournalEntry::End::TimeUp};
    bool refused = false;
    try {
        pupils::recordInJournal(writer, lock, folder, "Alice", entry);
    } catch (const pupils::PupilError &) {
        refused = true;
    }
    expect(refused, "an entry was written at a named pipe");
    save(folder, "after-the-pipe");
    ::alarm(0);
    expect(gamesInFile(folder).contains("after-the-pipe"), "the game after a pipe at the journal is lost");
    struct stat status = {};
    expect(::lstat((journal + "Alice").c_str(), &status) == 0 && S_ISFIFO(status.st_mode),
           "the named pipe was replaced");
    std::printf("named pipe at the journal: refused at once, the game saved\n");
}

// Whether a record lock one program holds on a file of the folder is seen by another.
void recordLocks(const std::string &folder)
{
    const std::string path = folder + ".~essai-verrou";
    int ready[2];
    if (::pipe(ready) != 0)
        return;
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int fd = ::open(path.c_str(), O_CREAT | O_RDWR, 0644);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        const bool taken = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
        [[maybe_unused]] const ssize_t told = ::write(ready[1], taken ? "y" : "n", 1);
        ::pause();
        ::_exit(0);
    }
    char taken = 'n';
    [[maybe_unused]] const ssize_t heard = ::read(ready[0], &taken, 1);
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct flock probe = {};
    probe.l_type = F_RDLCK;
    const bool seen = fd >= 0 && ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    std::printf("record locks (fcntl): %s, %s by another program of this computer\n",
                taken == 'y' ? "taken" : "refused", seen ? "seen" : "not seen");
    ::close(fd);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ::unlink(path.c_str());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <mounted class folder>/\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[argc - 1]) + "Eleves/";
    fs::create_directories(folder);
    SaveFileWriter writer;
    FolderLock lock;
    pupils::registerPupil(writer, lock, folder, "Alice");
    savesOneAfterAnother(folder);
    twoProgramsAtOnce(folder, 10);
    aPipeAtTheJournal(folder);
    recordLocks(folder);
    std::printf("%d fault(s)\n", faults);
    return faults ? 1 : 0;
}
