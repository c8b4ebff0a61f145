#pragma once

// Helpers shared by the tests of the pupils: files as raw bytes, and the user's actions.

#include "support/gamefixture.h"
#include "support/window.h"

#include "toolkit/errors.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QTest>

#include <string>

using support::choose;
using support::endGame;
using support::scorePoints;

inline const QByteArray newPupilFile = "Ton niveau :\r\n1\r\nTes résultats :\r\n";

inline QByteArray bytes(const std::string &text) { return QByteArray::fromStdString(text); }

// The file's bytes, or a null array when it cannot be read.
inline QByteArray fileBytes(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const std::string &path, const QByteArray &contents)
{
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// Names in a directory, sorted, without "." and "..".
inline QStringList entries(const std::string &directory)
{
    return QDir(QString::fromStdString(directory))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
}

inline QByteArrayList items(const std::vector<std::string> &lines)
{
    QByteArrayList shown;
    for (const std::string &line : lines)
        shown.append(bytes(line));
    return shown;
}

inline QByteArrayList items(const toolkit::Strings &list) { return items(list.all()); }

// The pupil types a name and presses "Inscrire".
inline void registerPupil(TForm1 &form, const std::string &name)
{
    form.Edit2->setText(name);
    form.Button5->click();
}
