#pragma once

// Helpers of the pupils' core tests: lines as byte arrays for QCOMPARE, and files put on disk.

#include "pupils/pupilerror.h"

#include <QByteArrayList>
#include <QFile>
#include <QTest>

#include <string>
#include <vector>

inline QByteArrayList byteLines(const std::vector<std::string> &lines)
{
    QByteArrayList list;
    for (const std::string &line : lines)
        list.append(QByteArray::fromStdString(line));
    return list;
}

inline std::vector<std::string> stdLines(const QByteArrayList &lines)
{
    std::vector<std::string> list;
    for (const QByteArray &line : lines)
        list.push_back(line.toStdString());
    return list;
}

inline void putFile(const std::string &path, const QByteArray &contents)
{
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// The text of the PupilError that call throws, or a null array when it throws none.
template<typename Call>
QByteArray pupilErrorOf(Call &&call)
{
    try {
        call();
    } catch (const pupils::PupilError &error) {
        return error.what();
    }
    return {};
}
