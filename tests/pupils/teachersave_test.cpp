// The teacher sets levels while a game on another computer saves the same pupil's games: both
// go through the pupil's lock and an atomic replace, so that no game and no level is lost.

#include "pupils/activitylevel.h"
#include "pupils/classactivities.h"
#include "pupils/pupilfile.h"
#include "pupils/pupilformat.h"
#include "pupils/teacherlevel.h"
#include "shell/folderlock.h"
#include "shell/savefilewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

class TeacherSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingLostWhileAnotherProgramSaves()
    {
        QTemporaryDir dir;
        const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/CM1/";
        QVERIFY(QDir().mkpath(QString::fromStdString(folder)));
        {
            QFile pupil(QString::fromStdString(folder + "Lina"));
            QVERIFY(pupil.open(QIODevice::WriteOnly));
            pupil.write("Ton niveau :\r\n5\r\nTes r\xc3\xa9sultats :\r\n");
        }
        constexpr int games = 150;
        constexpr int changes = 40;
        QProcess saver;
        saver.start(QCoreApplication::applicationDirPath() + QStringLiteral("/pupilsaver"),
                    {QString::fromStdString(folder), QStringLiteral("Lina"), QStringLiteral("1000"),
                     QString::number(games)});
        QVERIFY(saver.waitForStarted());
        SaveFileWriter writer;
        FolderLock lock;
        const std::size_t droite = *core::activityWithKey("droite");
        for (int i = 0; i < changes; ++i) {
            const pupils::TeacherLevel change{droite, 1 + i % 4, std::chrono::local_days(std::chrono::year(2026) / 12 / 15)
                                                                     + std::chrono::seconds(i),
                                              "mmartin"};
            pupils::setTeacherLevel(writer, lock, folder, "Lina", change);
            // The class's activities changed meanwhile too: a file of its own, whole at every read.
            pupils::ClassActivities activities;
            activities.open[droite] = i % 2 == 0;
            QCOMPARE(pupils::writeClassActivities(writer, folder, activities), std::nullopt);
            QCOMPARE(pupils::readClassActivities(folder), activities);
        }
        // The strips level set last, as the game reads it when the pupil is chosen.
        pupils::setTeacherLevel(writer, lock, folder, "Lina", {0, 2, {}, "mmartin"});
        QVERIFY(saver.waitForFinished(120'000));
        QCOMPARE(saver.exitCode(), 0);

        const pupils::PupilFile file = pupils::readPupilFile(folder + "Lina", "Lina");
        for (int i = 1000; i < 1000 + games; ++i) {
            const std::string line = std::to_string(i) + " -> Niveau 1 - Fractionner une unit\xc3\xa9 : 1 point(s).";
            QCOMPARE(std::count(file.lines.begin(), file.lines.end(), line), 1);
        }
        const auto teacherLines = std::count_if(file.lines.begin(), file.lines.end(), [](const std::string &line) {
            return pupils::parseTeacherLevelLine(line).has_value();
        });
        QCOMPARE(int(teacherLines), changes + 1);
        // The latest level set of each is the one the game plays: the number line's from its
        // latest line, the strips' on the level line (the saver's games of 1 point leave it).
        QCOMPARE(pupils::activityLevel(file.lines, 3, 4), 1 + (changes - 1) % 4);
        QCOMPARE(file.level, 2);
    }
};

QTEST_GUILESS_MAIN(TeacherSaveTest)
#include "teachersave_test.moc"
