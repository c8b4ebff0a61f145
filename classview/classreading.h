#pragma once

// A class folder read into memory, listed as the game lists it: one entry per pupil of the
// game's listing (which may turn out to be no pupil file) and per folder. Links, named pipes and
// the game's own work files are no entries. Reading touches no widget and runs on any thread.

#include "pupils/journal.h"
#include "pupils/pupilhistory.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct PupilEntry
{
    QString name; // the pupil's name as the game shows it (a name that is not UTF-8 read as Windows-1252)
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
    QList<PupilEntry> entries; // in the order of names, case aside
    // Copies of pupil files set aside after an interrupted save, holding games that are not in
    // the pupil's file: files for the teacher to look at, never pupils.
    QStringList setAside;
};

// Reads every pupil of the folder's listing, on several threads, with each pupil's journal.
// Entries of `previous` whose file and journal have kept their size and time are taken over
// without reading them again. `progress(done, total)`
// follows the reading; it is called from the reading threads.
ClassReading readClassFolder(const QString &folder, const ClassReading &previous = {},
                             const std::function<void(int, int)> &progress = {});
