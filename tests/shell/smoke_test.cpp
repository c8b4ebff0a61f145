// The real program starts on the offscreen platform, shows its window and ends cleanly
// when asked to stop.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class SmokeTest : public QObject
{
    Q_OBJECT

private slots:
    void startsAndStops();
    void stopsWhileStarting_data();
    void stopsWhileStarting();
};

void SmokeTest::startsAndStops()
{
    QTemporaryDir directory;
    QProcess game;
    game.setWorkingDirectory(directory.path());
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(FRACTIONS_BINARY), {});
    QVERIFY(game.waitForStarted());

    // The pupils' directory appears once the main window has been created.
    QTRY_VERIFY_WITH_TIMEOUT(QDir(directory.filePath(QStringLiteral("Eleves/ORVEL"))).exists(), 10000);
    QCOMPARE(game.state(), QProcess::Running);

    game.terminate();
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

// Stopped at any moment of its start-up, while its voice is still being looked for in another
// thread, the program ends cleanly too.
void SmokeTest::stopsWhileStarting_data()
{
    QTest::addColumn<int>("after"); // ms from the start
    for (int after = 100; after <= 550; after += 150)
        QTest::addRow("after %d ms", after) << after;
}

void SmokeTest::stopsWhileStarting()
{
    QFETCH(int, after);
    QTemporaryDir directory;
    QProcess game;
    game.setWorkingDirectory(directory.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(FRACTIONS_BINARY), {});
    QVERIFY(game.waitForStarted());
    QTest::qSleep(after);
    game.terminate();
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

QTEST_GUILESS_MAIN(SmokeTest)
#include "smoke_test.moc"
