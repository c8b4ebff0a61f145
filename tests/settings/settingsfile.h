#pragma once

#include <QDir>
#include <QFile>
#include <QTest>

// A settings file of one scope in a folder of its own, as /etc/xdg and ~/.config hold it, with
// these lines under [General].
inline void writeSettingsFile(const QString &scopeFolder, const QByteArray &lines)
{
    QVERIFY(QDir().mkpath(scopeFolder + QStringLiteral("/fractions")));
    QFile file(scopeFolder + QStringLiteral("/fractions/fractions.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\n" + lines);
}
