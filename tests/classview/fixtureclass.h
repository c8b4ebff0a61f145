#pragma once

// A small class folder as pupils' machines leave it: dates of several locales, a hand-edited
// line, a line in Windows-1252, a new pupil, and files that are no pupil file.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>

// The day the fixture's figures are counted from.
inline const QDate fixtureToday(2026, 12, 15);

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray fractionner(const QByteArray &date, int level, int points)
{
    return date + " -> Niveau " + QByteArray::number(level)
        + " - Fractionner une unit\xc3\xa9 : " + QByteArray::number(points) + " point(s).\r\n";
}

inline QByteArray isoler(const QByteArray &date, int level, int points)
{
    return date + " -> Niveau " + QByteArray::number(level)
        + " - Isoler une fraction inf\xc3\xa9rieure \xc3\xa0 l'unit\xc3\xa9 : " + QByteArray::number(points)
        + " point(s).\r\n";
}

inline QByteArray droite(const QByteArray &date, int level, int points)
{
    return date + " -> Niveau " + QByteArray::number(level)
        + " - La droite gradu\xc3\xa9\x65 : " + QByteArray::number(points) + " point(s).\r\n";
}

inline QByteArray egales(const QByteArray &date, int level, int points)
{
    return date + " -> Niveau " + QByteArray::number(level)
        + " - Fractions \xc3\xa9gales : " + QByteArray::number(points) + " point(s).\r\n";
}

inline QByteArray pupilFile(int level, const QByteArray &games)
{
    return "Ton niveau :\r\n" + QByteArray::number(level) + "\r\nTes r\xc3\xa9sultats :\r\n" + games;
}

// Writes the class into `folder`, which is created.
inline void writeFixtureClass(const QString &folder)
{
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/archives")));
    writeBytes(folder + QStringLiteral("/Alice"),
               pupilFile(3,
                         fractionner("01/12/2026", 1, 12) + fractionner("03/12/2026", 2, 10)
                             + fractionner("08/12/2026", 3, 4) + fractionner("10/12/2026", 3, 6)));
    writeBytes(folder + QStringLiteral("/Bruno"),
               pupilFile(1,
                         fractionner("2026-11-20", 1, 2) + fractionner("2026-11-23", 1, 4) + "bien jou\xe9 !\r\n"
                             + fractionner("2026-11-27", 1, 6) + fractionner("2026-12-01", 1, 8)
                             + "2026-12-02 -> Niveau 1 - Fraction\r\n" + fractionner("2026-12-04", 1, 5)));
    writeBytes(folder + QStringLiteral("/Chlo\u00e9"),
               pupilFile(11, isoler("12/13/26", 10, 9) + isoler("12/14/26", 10, 100)));
    writeBytes(folder + QStringLiteral("/Dylan"), pupilFile(1, {}));
    writeBytes(folder + QStringLiteral("/=Zo\u00e9"), pupilFile(2, fractionner("mardi", 1, 11)));
    writeBytes(folder + QStringLiteral("/notes.txt"), "Penser aux \xc3\xa9valuations\r\n");
    // The game's own work files: never entries of the class.
    writeBytes(folder + QStringLiteral("/.~Alice.tmp"), "Ton niveau :\r\n3\r\n");
    writeBytes(folder + QStringLiteral("/.~Alice.lock"), "4242\nfractions\nposte-3\n");
    writeBytes(folder + QStringLiteral("/photo.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
}

// A line of a pupil's journal of games, played on the day at 10:00, for five minutes.
inline QByteArray journalLine(const QByteArray &isoDay, int level, int points, int activity = 1)
{
    return isoDay + "T10:00:00;" + QByteArray::number(level) + ';' + QByteArray::number(activity) + ';'
        + QByteArray::number(points) + ";300;terminee\n";
}

// Pupils who also play "La droite graduée" and "Fractions égales", whose games sit among the
// strips' ones in their files: none of them may pass for a strips game.
inline void writeActivitiesClass(const QString &folder)
{
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/.~journal")));
    // Two number line levels passed, one equal fractions game, between the strips' games.
    writeBytes(folder + QStringLiteral("/In\u00e8s"),
               pupilFile(3,
                         fractionner("01/12/2026", 2, 12) + droite("02/12/2026", 1, 12) + egales("03/12/2026", 1, 4)
                             + fractionner("08/12/2026", 3, 6) + droite("14/12/2026", 2, 15)));
    // Number line games at level 2 only, the last one hand-edited in Windows-1252: no strips
    // game, still at the strips' level 1.
    const QByteArray edited = "  14/12/2026->Niveau 2 -La droite gradu\xe9\x65:8 point(s).\r\n";
    writeBytes(folder + QStringLiteral("/Jules"),
               pupilFile(1, droite("10/12/2026", 2, 4) + droite("14/12/2026", 2, 7) + edited));
    // Low strips points, high number line points; the journal, begun on the 15th, knows an equal
    // fractions game of no points.
    writeBytes(folder + QStringLiteral("/Kenza"),
               pupilFile(2,
                         fractionner("2026-11-20", 2, 2) + fractionner("2026-11-22", 2, 1) + droite("2026-11-23", 3, 10)
                             + fractionner("2026-11-24", 2, 3)));
    writeBytes(folder + QStringLiteral("/.~journal/Kenza"), journalLine("2026-12-15", 1, 0, 4));
}

// Pupils whose names French sorts apart from a byte order (accents, a decomposed "é" that
// looks like another name), one with a journal that knows her games of 0 points.
inline void writeFrenchClass(const QString &folder)
{
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/.~journal")));
    for (const QString &name : {QStringLiteral("Zo\u00e9"), QStringLiteral("Lucas"), QStringLiteral("L\u00e9o"),
                                QStringLiteral("Math\u00e9o"), QStringLiteral("Ma\u00eblle")})
        writeBytes(folder + QLatin1Char('/') + name, pupilFile(4, fractionner("14/12/2026", 4, 8)));
    writeBytes(folder + QStringLiteral("/L\u00e9a"), pupilFile(4, fractionner("14/12/2026", 4, 8)));
    writeBytes(folder + QStringLiteral("/Le\u0301a"), pupilFile(1, {}));
    // Éloïse's file knows one game; her journal knows four, three of them of 0 points.
    writeBytes(folder + QStringLiteral("/\u00c9lo\u00efse"), pupilFile(2, fractionner("07/12/2026", 2, 4)));
    writeBytes(folder + QStringLiteral("/.~journal/\u00c9lo\u00efse"),
               journalLine("2026-12-07", 2, 4) + journalLine("2026-12-08", 2, 0) + journalLine("2026-12-14", 2, 0)
                   + journalLine("2026-12-15", 2, 0));
}
