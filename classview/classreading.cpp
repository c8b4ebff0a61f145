#include "classreading.h"

#include "pupils/workfiles.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <numeric>

namespace {

QFileInfo journalInfo(const QFileInfo &pupil)
{
    return QFileInfo(QString::fromStdString(pupils::journalFolder(pupil.dir().path().toStdString() + '/'))
                     + pupil.fileName());
}

void readJournal(PupilEntry &entry, const QFileInfo &info)
{
    entry.journalModified = info.lastModified();
    entry.journalSize = info.exists() ? info.size() : -1;
    QFile file(info.filePath());
    if (!info.isFile() || entry.journalSize > largestPupilFile || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    entry.journal = std::make_shared<const pupils::Journal>(
        pupils::readJournal(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

PupilEntry entryOf(const QFileInfo &info)
{
    PupilEntry entry;
    entry.name = info.fileName();
    entry.path = info.filePath();
    entry.modified = info.lastModified();
    entry.size = info.size();
    if (info.isDir()) {
        entry.problem = QStringLiteral("dossier");
        return entry;
    }
    if (!info.isFile()) {
        entry.problem = QStringLiteral("pas un fichier ordinaire");
        return entry;
    }
    if (entry.size > largestPupilFile) {
        entry.problem = QStringLiteral("trop gros pour un fichier d'élève");
        return entry;
    }
    QFile file(entry.path);
    if (!file.open(QIODevice::ReadOnly)) {
        entry.problem = QStringLiteral("ne peut pas être lu (%1)").arg(file.errorString());
        return entry;
    }
    const QByteArray bytes = file.readAll();
    entry.history = std::make_shared<const PupilHistory>(
        readPupilHistory(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
    if (!entry.isPupil())
        entry.problem = QStringLiteral("pas un fichier d'élève");
    else
        readJournal(entry, journalInfo(info));
    return entry;
}

// A file that saving left behind when it was stopped: the pupil's name followed by a dot and
// six random letters or digits, beside the pupil's file. At least one digit is asked for, so
// that "Jean.Dupont" beside "Jean" stays a pupil.
bool isLeftOverTemporary(const QString &name, const QSet<QString> &names)
{
    static const QRegularExpression temporary(QStringLiteral("^(.+)\\.(?=[A-Za-z]*[0-9])[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = temporary.match(name);
    return match.hasMatch() && names.contains(match.captured(1));
}

} // namespace

PupilEntry readPupilEntry(const QString &path) { return entryOf(QFileInfo(path)); }

ClassReading readClassFolder(const QString &folder, const ClassReading &previous,
                             const std::function<void(int, int)> &progress)
{
    ClassReading reading;
    reading.folder = folder;
    const QDir dir(folder);
    reading.folderFound = dir.exists();
    if (!reading.folderFound)
        return reading;
    QFileInfoList infos = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                            QDir::Name | QDir::IgnoreCase);
    infos.removeIf([](const QFileInfo &info) { return pupils::isWorkFile(info.fileName().toStdString()); });
    QHash<QString, const PupilEntry *> known;
    if (previous.folder == folder) {
        for (const PupilEntry &entry : previous.entries)
            known.insert(entry.name, &entry);
    }
    QSet<QString> names;
    for (const QFileInfo &info : infos)
        names.insert(info.fileName());
    const int total = int(infos.size());
    reading.entries.resize(total);
    std::atomic<int> done = 0;
    // Files are read on every core: the reading of a school's folder is bound by parsing. Not
    // on Qt's global pool, which the GUI thread's painting waits on.
    static QThreadPool readers;
    QList<int> indexes(total);
    std::iota(indexes.begin(), indexes.end(), 0);
    QtConcurrent::blockingMap(&readers, indexes, [&](int i) {
        const QFileInfo &info = infos[i];
        const PupilEntry *before = known.value(info.fileName());
        PupilEntry &entry = reading.entries[i];
        const auto unchanged = [&] {
            if (before->size != info.size() || before->modified != info.lastModified() || info.isDir())
                return false;
            const QFileInfo journal = journalInfo(info);
            return before->journalSize == (journal.exists() ? journal.size() : -1)
                && before->journalModified == journal.lastModified();
        };
        if (before && unchanged())
            entry = *before;
        else
            entry = entryOf(info);
        if (!info.isDir() && isLeftOverTemporary(entry.name, names)) {
            entry.history = std::make_shared<const PupilHistory>();
            entry.problem = QStringLiteral("fichier temporaire laissé par un enregistrement interrompu");
        }
        if (progress)
            progress(++done, total);
    });
    return reading;
}
