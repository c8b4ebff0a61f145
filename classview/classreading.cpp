/*
 * Turns a class folder into one sorted list of entries, one per subfolder and one per listed
 * pupil. Folder entries are made first; pupil entries are then filled in parallel, each worker
 * writing to a slot reserved for it. A worker copies the matching entry of the previous reading
 * when the sizes and times agree, otherwise it reads the pupil file and, once that is recognised,
 * its journal. A pupil file that can't be used keeps its entry, with the reason in French. The
 * lookup and the slots must be ready before the workers start, and sorting must wait until they
 * have finished.
 */
#include "classreading.h"

#include "pupils/directory.h"
#include "pupils/fileerror.h"
#include "pupils/regularfile.h"
#include "pupils/shownname.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <atomic>
#include <numeric>

namespace {

// An empty result stands for a successful read, and pupilEntry relies on that to decide whether
// the bytes can be parsed.
QString problemOf(const pupils::FileRead &read)
{
    switch (read.outcome) {
    case pupils::FileRead::Read:
        break;
    case pupils::FileRead::NotRegular:
        return QStringLiteral("pas un fichier ordinaire");
    case pupils::FileRead::TooBig:
        return QStringLiteral("trop gros pour un fichier d'élève");
    case pupils::FileRead::Failed:
        return QStringLiteral("ne peut pas être lu (%1)")
            .arg(QString::fromStdString(pupils::fileErrorText(read.systemError)));
    }
    return {};
}

QString pathOf(const std::string &path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// A pupil's journal of games, beside the class's files.
QFileInfo journalInfo(const std::string &folder, const std::string &name)
{
    return QFileInfo(pathOf(pupils::journalFolder(folder) + name));
}

void readJournal(PupilEntry &entry, const QFileInfo &info)
{
    // Time and size are noted even when there is no journal (size -1), so that the next reading
    // can tell that one has appeared since. They are taken before the bytes are read.
    entry.journalModified = info.lastModified();
    entry.journalSize = info.exists() ? info.size() : -1;
    if (!info.isFile())
        return;
    const pupils::FileRead read = pupils::readRegularFile(QFile::encodeName(info.filePath()).toStdString());
    if (read.outcome == pupils::FileRead::Read)
        entry.journal = std::make_shared<const pupils::Journal>(pupils::readJournal(read.bytes));
}

// The entry of a pupil of the listing: its file read by its bytes, whatever they decode to.
PupilEntry pupilEntry(const std::string &folder, const pupils::ListedPupil &listed)
{
    PupilEntry entry;
    entry.name = QString::fromStdString(listed.shown);
    entry.path = pathOf(folder + listed.name);
    entry.modified = QDateTime::fromMSecsSinceEpoch(listed.modified, Qt::UTC);
    entry.size = listed.size;
    const pupils::FileRead read = pupils::readRegularFile(folder + listed.name);
    entry.problem = problemOf(read);
    // Returning here leaves the default empty history, never a null one, so isPupil() can still be
    // called and gives the default's answer.
    if (!entry.problem.isEmpty())
        return entry;
    entry.history = std::make_shared<const PupilHistory>(readPupilHistory(read.bytes));
    if (!entry.isPupil())
        entry.problem = QStringLiteral("pas un fichier d'élève");
    else
        readJournal(entry, journalInfo(folder, listed.name));
    return entry;
}

} // namespace

ClassReading readClassFolder(const QString &folder, const ClassReading &previous,
                             const std::function<void(int, int)> &progress)
{
    ClassReading reading;
    reading.folder = folder;
    const std::string bytes = QFile::encodeName(folder).toStdString() + "/";
    const pupils::Listing listing = pupils::listClass(bytes);
    reading.folderFound = listing.readable;
    if (!reading.folderFound)
        return reading;
    for (const std::string &copy : listing.setAside)
        reading.setAside.append(pathOf(bytes + copy));
    for (const std::string &name : listing.folders) {
        PupilEntry entry;
        entry.name = QString::fromStdString(pupils::shownName(name));
        entry.path = pathOf(bytes + name);
        entry.problem = QStringLiteral("dossier");
        reading.entries.append(entry);
    }
    QHash<QString, const PupilEntry *> known;
    if (previous.folder == folder) {
        for (const PupilEntry &entry : previous.entries)
            known.insert(entry.name, &entry);
    }
    const qsizetype folders = reading.entries.size();
    const int total = int(listing.pupils.size());
    // The list reaches its full size before the workers start: growing it later would move the
    // entries they are writing to.
    reading.entries.resize(folders + total);
    std::atomic<int> done = 0;
    // Files are read on every core: the reading of a school's folder is bound by parsing. Not
    // on Qt's global pool, which the GUI thread's painting waits on.
    static QThreadPool readers;
    QList<int> indexes(total);
    std::iota(indexes.begin(), indexes.end(), 0);
    QtConcurrent::blockingMap(&readers, indexes, [&](int i) {
        const pupils::ListedPupil &listed = listing.pupils[std::size_t(i)];
        const PupilEntry *before = known.value(QString::fromStdString(listed.shown));
        PupilEntry &entry = reading.entries[folders + i];
        const auto unchanged = [&] {
            // A folder can show the same name as a pupil, so its entry must not be taken over as
            // one. The word compared here has to stay the one set for folders above.
            if (before->problem == QStringLiteral("dossier") || before->size != listed.size
                || before->modified.toMSecsSinceEpoch() != listed.modified)
                return false;
            const QFileInfo journal = journalInfo(bytes, listed.name);
            return before->journalSize == (journal.exists() ? journal.size() : -1)
                && before->journalModified == journal.lastModified();
        };
        if (before && unchanged())
            entry = *before;
        else
            entry = pupilEntry(bytes, listed);
        // Each call gets its own count from 1 to total, but calls from different threads can
        // arrive out of order, such as 8 before 7.
        if (progress)
            progress(++done, total);
    });
    // Names equal but for case keep their order: a folder "Ana" stays before a pupil "ana", since
    // folders were placed first.
    std::stable_sort(reading.entries.begin(), reading.entries.end(), [](const PupilEntry &a, const PupilEntry &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return reading;
}
