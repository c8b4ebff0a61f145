// The teacher's view lists the class as the game does: the same pupils under the same names,
// whatever the folder also holds (the game's work files, names that are not UTF-8, links,
// named pipes), and the copies set aside by an interrupted save as files apart.

#include "classview/classreading.h"
#include "pupils/directory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void put(const std::string &path, const std::string &contents) { std::ofstream(path, std::ios::binary) << contents; }

} // namespace

class ClassListingTest : public QObject
{
    Q_OBJECT

private slots:
    void sameClassAsTheGame()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const std::string outside = root.path().toStdString() + "/";
        const std::string folder = outside + "ORVEL/";
        QVERIFY(QDir().mkpath(QString::fromStdString(folder + ".~journal")));
        QVERIFY(QDir().mkpath(QString::fromStdString(folder + "archives")));
        const std::string pupil = "Ton niveau :\r\n2\r\nTes résultats :\r\n";
        // Eight pupils, five of them named in Windows-1252 by an older computer.
        for (const std::string name : {"Alice", "Zoé", "Bruno", "Zo\xE9", "Zo\xE8",
                                       "L\x92"
                                       "ami",
                                       "\xC9lise", "A\x81"})
            put(folder + name, pupil);
        put(folder + ".~Alice.tmp", pupil);
        put(folder + ".~Alice.lock", "4242\nfractions\nposte-3\n");
        put(folder + ".~Bruno.interrompu", pupil + "15/12/2026 -> Niveau 2 - Fractionner une un");
        put(folder + ".~journal/Alice", "journal");
        put(outside + "dehors", pupil);
        QCOMPARE(::symlink("../dehors", (folder + "Lien").c_str()), 0);
        QCOMPARE(::symlink("Alice", (folder + "Alias").c_str()), 0);
        QCOMPARE(::mkfifo((folder + "Tube").c_str(), 0600), 0);

        const pupils::Listing game = pupils::listClass(folder);
        const ClassReading reading = readClassFolder(root.path() + QStringLiteral("/ORVEL"));

        QStringList gamePupils;
        for (const pupils::ListedPupil &listed : game.pupils)
            gamePupils << QString::fromStdString(listed.shown);
        QStringList viewPupils;
        QStringList others;
        for (const PupilEntry &entry : reading.entries)
            (entry.isPupil() ? viewPupils : others) << entry.name;
        gamePupils.sort(Qt::CaseInsensitive);
        viewPupils.sort(Qt::CaseInsensitive);
        QCOMPARE(gamePupils.size(), 8);
        QCOMPARE(viewPupils, gamePupils);
        QVERIFY(gamePupils.contains(QStringLiteral("Zoé (2)")));
        QVERIFY(gamePupils.contains(QStringLiteral("L’ami")));
        QCOMPARE(others, QStringList{QStringLiteral("archives")});
        QCOMPARE(reading.setAside, QStringList{root.path() + QStringLiteral("/ORVEL/.~Bruno.interrompu")});
    }
};

QTEST_MAIN(ClassListingTest)
#include "classlisting_test.moc"
