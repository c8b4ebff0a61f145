#pragma once

// A class folder read into memory: one entry per entry of the folder, pupil file or not.
// Reading touches no widget and runs on any thread.

#include "pupils/journal.h"
#include "pupils/pupilhistory.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

struct PupilEntry
{
    QString name; // the file's name, which is the pupil's name
    QString path;
    QDateTime modified;
    qint64 size = -1;
    // Shared between readings: an unchanged file is not read nor copied again. Never null.
    std::shared_ptr<const PupilHistory> history = std::make_shared<const PupilHistory>();
    QString problem; // why the entry is no pupil file; empty for a pupil file
    // The pupil's journal of games, null when there is none; its file's time and size.
    std::shared_ptr<const pupils::Journal> journal;
    QDateTime journalModified;
    qint64 journalSize = -1;

    bool isPupil() const { return history->recognised; }
};

struct ClassReading
{
    QString folder;
    bool folderFound = false;
    QList<PupilEntry> entries; // in the folder's order of names
};

// The largest file read as a pupil file: a pupil's file of a thousand games is under 100 KB.
constexpr qint64 largestPupilFile = 16 * 1024 * 1024;

// The entry of one file of the folder.
PupilEntry readPupilEntry(const QString &path);

// Reads every entry of the folder but the game's own work files (names starting with ".~"), on
// several threads, with each pupil's journal. Entries of `previous` whose file and journal
// have kept their size and time are taken over without reading them again. `progress(done, total)`
// follows the reading; it is called from the reading threads.
ClassReading readClassFolder(const QString &folder, const ClassReading &previous = {},
                             const std::function<void(int, int)> &progress = {});
