// The command line of the real program: --help and --version answer on standard output with
// no display at all, naming every option; --dossier chooses the folder the window lists.

#include "version.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Starts the built program as a child process and judges it from outside, by exit status, exit
// code, output streams and the folders it leaves on disk. The test methods share no state: each
// sets up its own process, environment and arguments. Those that need an answer before a window
// run without a display, the others on Qt's offscreen platform. The data slots supply rows of
// arguments and expected text to the slots that fetch them by column name.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two names must change together.
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void unknownOptionIsRefused();
    void seedThatIsNoNumberIsRefused_data();
    void seedThatIsNoNumberIsRefused();
    void folderFromCommandLine();
};

namespace {

// No display of any kind: a program that opened a window would abort here.
QProcessEnvironment withoutDisplay()
{
    // QT_QPA_PLATFORM goes along with the display names: a value such as offscreen, inherited from
    // the test run, would let a window open unnoticed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

} // namespace

void CommandLineTest::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    // The version macro must be a string literal, since it is joined to its neighbours at compile
    // time. The newline in the expected text catches anything printed after the number on that
    // line.
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")}
                               << QStringLiteral("fractions " FRACTIONS_VERSION "\n");
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << QStringLiteral("fractions " FRACTIONS_VERSION "\n");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QStringLiteral("--dossier <chemin>");
    QTest::newRow("--help names the time")
        << QStringList{QStringLiteral("--help")} << QStringLiteral("--temps <temps>");
    QTest::newRow("--help names the voice")
        << QStringList{QStringLiteral("--help")} << QStringLiteral("--voix <oui|non>");
    QTest::newRow("--help names the seed") << QStringList{QStringLiteral("--help")} << QStringLiteral("--graine <N>");
    // Help must win over the folder given before it: the usage is printed and /nulle/part is not
    // made.
    QTest::newRow("--help with a folder")
        << QStringList{QStringLiteral("--dossier"), QStringLiteral("/nulle/part"), QStringLiteral("-h")}
        << QStringLiteral("Usage: fractions [options]");
}

void CommandLineTest::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);

    QProcess program;
    program.setProcessEnvironment(withoutDisplay());
    program.start(QStringLiteral(FRACTIONS_BINARY), arguments);
    // The limit is in milliseconds. A program that could not start fails here as well as one that
    // hangs.
    QVERIFY(program.waitForFinished(10000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    // A search, not an equality: the help rows give just an extract of the text.
    QVERIFY2(output.contains(expected), qPrintable(output));
    QVERIFY(!QDir(QStringLiteral("/nulle")).exists());
}

void CommandLineTest::unknownOptionIsRefused()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With a platform that needs no screen, a missing display cannot be mistaken for the refusal
    // of the option.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(FRACTIONS_BINARY), {QStringLiteral("--niveau=3")});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    QVERIFY(program.readAllStandardError().contains("niveau"));
}

void CommandLineTest::seedThatIsNoNumberIsRefused_data()
{
    QTest::addColumn<QString>("seed");
    QTest::newRow("letters") << "abc";
    QTest::newRow("negative") << "-3";
    // 2^32, one more than the largest seed, 4294967295, which folderFromCommandLine() gives as a
    // good one.
    QTest::newRow("beyond 32 bits") << "4294967296";
    QTest::newRow("a decimal") << "1.5";
    QTest::newRow("empty") << "";
}

// Refused before any window, naming the value: a teacher giving the class one series must
// not get another one silently.
void CommandLineTest::seedThatIsNoNumberIsRefused()
{
    QFETCH(QString, seed);
    QProcess program;
    program.setProcessEnvironment(withoutDisplay());
    // Joined by an equals sign, so that -3 stays the value of the option instead of reading as
    // another option, and the empty row still gives a value.
    program.start(QStringLiteral(FRACTIONS_BINARY), {QStringLiteral("--graine=") + seed});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    // The value comes back as typed: the row 1.5 expects "--graine vaut « 1.5 »".
    QVERIFY2(error.contains(QStringLiteral("--graine vaut « %1 »").arg(seed)), qPrintable(error));
}

void CommandLineTest::folderFromCommandLine()
{
    // Declared before the process, so destroyed after it: the folder outlives the program that
    // uses it.
    QTemporaryDir scratch;
    // Neither level exists yet, so the parent must be made too, and the accent must survive the
    // passage through the arguments.
    const QString folder = scratch.filePath(QStringLiteral("école/CM1"));
    QProcess game;
    // A default folder made relative to the working directory would appear here, where the check
    // for Eleves looks.
    game.setWorkingDirectory(scratch.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Nothing is written in either settings folder, so the settings of the machine cannot change
    // the outcome.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), scratch.filePath(QStringLiteral("etc-xdg")));
    game.setProcessEnvironment(environment);
    // A seed given: the game starts with it.
    game.start(QStringLiteral(FRACTIONS_BINARY),
               {QStringLiteral("--dossier"), folder, QStringLiteral("--graine"), QStringLiteral("4294967295")});
    QVERIFY(game.waitForStarted());

    // The folder is made and listed by the window; the default folder is left alone.
    QTRY_VERIFY_WITH_TIMEOUT(QDir(folder).exists(), 10000);
    QVERIFY(!QDir(scratch.filePath(QStringLiteral("Eleves"))).exists());

    // A request, not a kill: the program has to end by itself with code 0.
    game.terminate();
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitCode(), 0);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
