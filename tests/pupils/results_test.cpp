// Recording a game: the result line, level progression, the message of the end-of-game panel,
// and a pupil file that is never shortened, garbled or recorded twice.

#include "pupiltest.h"

#include "pupils/workfiles.h"

#include <QDate>
#include <QLocale>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

enum class Blocking { DiskFull, NoFileCanBeCreated, ReadOnlyDirectory };

// Makes writing in a directory fail while it lives. The first two ways hold for root too,
// whom permission bits do not stop: a file size limit makes the write fail part-way, as a full
// disk does; a limit on open files keeps the temporary file from being created.
class WritingBlocked
{
public:
    WritingBlocked(Blocking how, const std::string &directory)
        : how_(how)
        , directory_(QString::fromStdString(directory))
    {
        switch (how_) {
        case Blocking::DiskFull: {
            previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &previous_);
            rlimit tiny = previous_;
            tiny.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &tiny);
            break;
        }
        case Blocking::NoFileCanBeCreated: {
            getrlimit(RLIMIT_NOFILE, &previous_);
            const int lowestFree = open("/dev/null", O_RDONLY);
            close(lowestFree);
            rlimit none = previous_;
            none.rlim_cur = rlim_t(lowestFree);
            setrlimit(RLIMIT_NOFILE, &none);
            break;
        }
        case Blocking::ReadOnlyDirectory:
            QFile::setPermissions(directory_, QFile::ReadOwner | QFile::ExeOwner);
            break;
        }
    }

    ~WritingBlocked()
    {
        switch (how_) {
        case Blocking::DiskFull:
            setrlimit(RLIMIT_FSIZE, &previous_);
            std::signal(SIGXFSZ, previousHandler_);
            break;
        case Blocking::NoFileCanBeCreated:
            setrlimit(RLIMIT_NOFILE, &previous_);
            break;
        case Blocking::ReadOnlyDirectory:
            QFile::setPermissions(directory_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            break;
        }
    }

private:
    Blocking how_;
    QString directory_;
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

QByteArray today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toUtf8(); }

QByteArray pupilFile(int level, const QByteArrayList &games)
{
    QByteArray file = "Ton niveau :\r\n" + QByteArray::number(level) + "\r\nTes résultats :\r\n";
    for (const QByteArray &game : games)
        file += game + "\r\n";
    return file;
}

} // namespace

Q_DECLARE_METATYPE(Blocking)

class ResultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void init() { fixture = std::make_unique<GameFixture>(); }
    void cleanup() { fixture.reset(); }

    void recording_data();
    void recording();
    void noPointsRecordNothing();
    void copiedLinesStayByteForByte();
    void pupilNamedNullIsNeverRewritten();
    void secondRecordingOfAGameWritesNothing();
    void namesOutOfTheDirectoryAreNeverWritten_data();
    void namesOutOfTheDirectoryAreNeverWritten();
    void listingAfterRegistrationStaysOutOfTheFile();
    void rewriteNeverWritesIntoTheOldFile();
    void failedRecording_data();
    void failedRecording();
    void failedReloadStillCountsTheGameOnce();
    void aDamagedFileIsNeverShortened();
    void pointsOfAFailedRecordingStayWithTheirPupil();

private:
    TForm1 &form() { return fixture->form(); }
    std::string pupils() const { return fixture->pupilsDirectory(); }
    // The pupil chooses a name, presses "Jouer", then "Commencer", and wins points.
    void play(const std::string &name, int points)
    {
        choose(form(), name);
        form().BitBtn1->click();
        QVERIFY(!form().Entree->visible());
        startAndScore(points);
    }
    void startAndScore(int points)
    {
        form().commence->click();
        scorePoints(form(), points);
        QCOMPARE(game().score, points);
    }
    // The clock runs to its last step with writing blocked: the end of the game records then.
    void endGameBlocked(Blocking how)
    {
        while (game().progression < engine::Game::stepsPerGame - 1)
            form().Timer2->tick();
        fixture->boxes().messages.clear();
        const WritingBlocked blocked(how, pupils());
        form().Timer2->tick();
    }
    const engine::Game &game() const { return fixture->form().game.current(); }
    const pupils::Session &pupil() const { return fixture->form().game.pupil(); }
    // The window's closing, as the window manager asks it.
    void closeWindow()
    {
        bool canClose = true;
        toolkit::runHandler([&] { form().FormClose(nullptr, canClose); });
    }
    std::unique_ptr<GameFixture> fixture;
};

// The result line and the level after a game are the progression's own test; here they reach
// the file, the welcome panel, the end-of-game panel and the caption.
void ResultsTest::recording_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<QByteArray>("result"); // after the date
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("10 points at level 1")
        << 1 << 10 << 2 << QByteArray(" -> Niveau 1 - Fractionner une unité : 10 point(s).")
        << QByteArray("Bravo !\rTu passes au niveau 2.");
    QTest::newRow("9 points at level 1") << 1 << 9 << 1
                                         << QByteArray(" -> Niveau 1 - Fractionner une unité : 9 point(s).")
                                         << QByteArray("Pas assez de points.\rTu restes au niveau 1.");
}

// The first game of a new pupil: the file gets its fourth line.
void ResultsTest::recording()
{
    QFETCH(int, level);
    QFETCH(int, points);
    QFETCH(int, levelAfter);
    QFETCH(QByteArray, result);
    QFETCH(QByteArray, message);
    writeBytes(pupils() + "Léa", pupilFile(level, {}));
    play("Léa", points);

    const QByteArray dayBefore = today();
    endGame(form());
    const QByteArray dayAfter = today();

    QVERIFY(fixture->boxes().errors.empty());
    const QByteArray file = fileBytes(pupils() + "Léa");
    QVERIFY2(file == pupilFile(levelAfter, {dayBefore + result}) || file == pupilFile(levelAfter, {dayAfter + result}),
             file);
    QCOMPARE(items(*form().ListBox1), QByteArray(file).replace("\r\n", "\n").chopped(1).split('\n'));
    QCOMPARE(game().level, levelAfter);
    QCOMPARE(game().score, 0);
    QVERIFY(pupil().waiting.empty());
    QCOMPARE(bytes(form().Label4->caption()), message);
    QCOMPARE(form().Label4->left(), (form().Fini->width() - form().Label4->width()) / 2);
    const QByteArray caption = "Tu es Léa et tu joues au niveau " + QByteArray::number(levelAfter) + ".";
    QVERIFY(bytes(form().caption()).endsWith(caption));
}

void ResultsTest::noPointsRecordNothing()
{
    writeBytes(pupils() + "Léa", newPupilFile);
    play("Léa", 0);

    endGame(form());

    QCOMPARE(fileBytes(pupils() + "Léa"), newPupilFile);
    QCOMPARE(bytes(form().Label4->caption()), "Pas de point cette fois.\rTu restes au niveau 1.");
    QVERIFY(pupil().waiting.empty());
}

// A file once saved by another editor: line ends of all kinds, Windows-1252 text, no final end.
void ResultsTest::copiedLinesStayByteForByte()
{
    const QByteArray header = "Tes r\xe9sultats :";
    const QByteArray windows1252 = "12/03/2024 -> Niveau 2 - Fractionner une unit\xe9 : 4 point(s).";
    const QByteArray last = "13/03/2024 -> Niveau 2 - Fractionner une unité : 5 point(s).";
    writeBytes(pupils() + "Léa", "Ton niveau :\r2\n" + header + "\r" + windows1252 + "\r\r\n" + last);
    play("Léa", 3);

    endGame(form());

    const QByteArray file = fileBytes(pupils() + "Léa");
    const QByteArray copied = "Ton niveau :\r\n2\r\n" + header + "\r\n" + windows1252 + "\r\n\r\n" + last + "\r\n";
    QVERIFY2(file.startsWith(copied), file);
    QVERIFY2(file.endsWith(" -> Niveau 2 - Fractionner une unité : 3 point(s).\r\n"), file);
    QCOMPARE(file.count("\r\n"), 7);
}

// A pupil registered as "null" goes up in memory, but the file is never rewritten.
void ResultsTest::pupilNamedNullIsNeverRewritten()
{
    registerPupil(form(), "null");
    play("null", 12);

    endGame(form());

    QVERIFY(fixture->boxes().errors.empty());
    QCOMPARE(fileBytes(pupils() + "null"), newPupilFile);
    QCOMPARE(game().level, 2);
    QCOMPARE(bytes(form().Label4->caption()), "Bravo !\rTu passes au niveau 2.");
    QVERIFY(pupil().waiting.empty());
    QCOMPARE(game().score, 0);
}

void ResultsTest::secondRecordingOfAGameWritesNothing()
{
    writeBytes(pupils() + "Léa", newPupilFile);
    play("Léa", 4);
    endGame(form());
    const QByteArray once = fileBytes(pupils() + "Léa");

    form().MenuItem6->click(); // "Changer de joueur" on the end panel records what waits

    QCOMPARE(fileBytes(pupils() + "Léa"), once);
    QCOMPARE(bytes(form().Label4->caption()), "Pas assez de points.\rTu restes au niveau 1.");
}

void ResultsTest::namesOutOfTheDirectoryAreNeverWritten_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("slash") << QByteArray("../secret");
    QTest::newRow("two dots") << QByteArray("..");
    QTest::newRow("backslash") << QByteArray("a\\b");
    QTest::newRow("path of 256 bytes") << QByteArray(243, 'x');
}

// A name typed in the list loads nothing, but the level menu still starts a game from learning
// mode: its points are never written outside the pupils' files.
void ResultsTest::namesOutOfTheDirectoryAreNeverWritten()
{
    QFETCH(QByteArray, name);
    writeBytes(pupils() + "Léa", newPupilFile);
    choose(form(), "Léa");
    choose(form(), name.toStdString());
    form().BitBtn12->click(); // "Mode apprentissage"
    toolkit::runHandler([&] { form().MenuItem7Click(nullptr); }); // "Niveau suivant"
    startAndScore(5);

    endGame(form());

    QVERIFY(fixture->boxes().errors.empty());
    QCOMPARE(entries("Eleves"), QStringList({"ORVEL"}));
    QCOMPARE(entries(pupils()), QStringList({"Léa"}));
    QCOMPARE(fileBytes(pupils() + "Léa"), newPupilFile);
    QVERIFY(pupil().waiting.empty());
    QCOMPARE(game().score, 0);
}

// Registering a pupil lists the directory again, appending its folders to ListBox1 after the
// lines of the pupil shown; the next rewrite copies the pupil's lines only.
void ResultsTest::listingAfterRegistrationStaysOutOfTheFile()
{
    const QByteArray game = "12/03/2024 -> Niveau 2 - Fractionner une unité : 4 point(s).";
    writeBytes(pupils() + "Léa", pupilFile(2, {game}));
    QVERIFY(QDir().mkpath("Eleves/ORVEL/Classe"));
    choose(form(), "Léa");
    registerPupil(form(), "Tom");
    QVERIFY(items(*form().ListBox1).contains("Classe"));
    form().BitBtn1->click();
    startAndScore(3);

    endGame(form());

    const QByteArray file = fileBytes(pupils() + "Léa");
    QVERIFY2(file.startsWith(pupilFile(2, {game})), file);
    QCOMPARE(file.count("\r\n"), 5);
    QVERIFY2(file.endsWith(" -> Niveau 2 - Fractionner une unité : 3 point(s).\r\n"), file);
}

// The rewrite puts a new file in place: a second name of the old file keeps the old contents,
// which shows that the old file is never opened for writing, so a killed process cannot leave
// it shortened.
void ResultsTest::rewriteNeverWritesIntoTheOldFile()
{
    writeBytes(pupils() + "Léa", newPupilFile);
    QVERIFY(link((pupils() + "Léa").c_str(), "ancien") == 0);
    play("Léa", 7);

    endGame(form());

    QCOMPARE(fileBytes("ancien"), newPupilFile);
    QVERIFY(fileBytes(pupils() + "Léa").startsWith(pupilFile(1, {})));
    QCOMPARE(fileBytes(pupils() + "Léa").count("\r\n"), 4);
}

void ResultsTest::failedRecording_data()
{
    QTest::addColumn<Blocking>("how");
    QTest::newRow("disk full") << Blocking::DiskFull;
    QTest::newRow("no file can be created") << Blocking::NoFileCanBeCreated;
    QTest::newRow("read-only directory") << Blocking::ReadOnlyDirectory;
}

// A game of 12 points at level 3 cannot be written: the old file stays whole, the game waits,
// and once writing is possible again the next caller records it, once.
void ResultsTest::failedRecording()
{
    QFETCH(Blocking, how);
    if (how == Blocking::ReadOnlyDirectory && geteuid() == 0)
        QSKIP("Permission bits do not stop root; the other rows block writing for root too.");
    QByteArrayList games;
    for (int i = 0; i < 30; ++i)
        games.append("12/03/2024 -> Niveau 3 - Fractionner une unité : " + QByteArray::number(i) + " point(s).");
    const QByteArray before = pupilFile(3, games);
    writeBytes(pupils() + "Léa", before);
    play("Léa", 12);

    endGameBlocked(how);

    // The cause is told in a plain box and the game waits, its promotion made once.
    QVERIFY(fixture->boxes().errors.empty());
    QCOMPARE(fixture->boxes().messages.size(), std::size_t(2));
    QCOMPARE(fixture->boxes().messages.front(), std::string("C'est fini pour cette fois."));
    const QByteArray error = bytes(fixture->boxes().messages.back());
    // Whatever blocks it (here the lock beside the file cannot be made either), the pupil is named.
    QVERIFY2(error.contains("« Léa »") && error.contains("n'a pas pu être enregistrée"), error);
    QCOMPARE(fileBytes(pupils() + "Léa"), before);
    QStringList left = entries(pupils());
    left.removeAll(QStringLiteral(".~journal")); // the game's own folder of journals
    QCOMPARE(left, QStringList({"Léa"}));
    QCOMPARE(game().level, 4);
    QCOMPARE(game().score, 0);
    QCOMPARE(pupil().waiting.size(), std::size_t(1));
    QCOMPARE(bytes(form().Label4->caption()), "Bravo !\rTu passes au niveau 4.");

    closeWindow();

    QVERIFY(fixture->boxes().errors.empty());
    QVERIFY(pupil().waiting.empty());
    const QByteArray recorded = fileBytes(pupils() + "Léa");
    QVERIFY2(recorded.startsWith(pupilFile(4, games)), recorded);
    QVERIFY2(recorded.endsWith(" -> Niveau 3 - Fractionner une unité : 12 point(s).\r\n"), recorded);
    QCOMPARE(recorded.count("\r\n"), 34);
    QCOMPARE(game().level, 4);
    QCOMPARE(bytes(form().Label4->caption()), "Bravo !\rTu passes au niveau 4.");

    closeWindow();

    QCOMPARE(fileBytes(pupils() + "Léa"), recorded);
    QCOMPARE(game().level, 4);
}

// The file is written while the combo box names a damaged file: the game is in the file, so it
// is spent and the level stays as stored.
void ResultsTest::failedReloadStillCountsTheGameOnce()
{
    writeBytes(pupils() + "Léa", newPupilFile);
    writeBytes(pupils() + "Zoé", "Ton niveau :\r\ndeux\r\n");
    play("Léa", 11);
    form().ComboBox1->setText("Zoé");

    endGame(form());

    // The welcome panel shows the file just written, whatever the combo box holds.
    QVERIFY(fixture->boxes().errors.empty());
    const QByteArray recorded = fileBytes(pupils() + "Léa");
    QVERIFY2(recorded.startsWith(pupilFile(2, {})) && recorded.count("\r\n") == 4, recorded);
    QCOMPARE(game().level, 2);
    QCOMPARE(game().score, 0);
    QVERIFY(pupil().waiting.empty());

    closeWindow();

    QCOMPARE(fileBytes(pupils() + "Léa"), recorded);
    QCOMPARE(game().level, 2);
}

// A file whose level line was spoilt by hand cannot be loaded; "Jouer", left enabled by the
// pupil loaded before, still starts a game under its name. Recording it must not replace the
// results the file holds with the header and one line.
void ResultsTest::aDamagedFileIsNeverShortened()
{
    const QByteArray damaged = "Ton niveau :\r\ndeux\r\nTes résultats :\r\n"
                               "12/03/2024 -> Niveau 2 - Fractionner une unité : 4 point(s).\r\n";
    writeBytes(pupils() + "Léa", newPupilFile);
    writeBytes(pupils() + "Zoé", damaged);
    choose(form(), "Léa");
    choose(form(), "Zoé");
    QCOMPARE(fixture->boxes().errors.size(), std::size_t(1));
    QVERIFY(form().BitBtn1->enabled());
    form().BitBtn1->click();
    QVERIFY(!form().Entree->visible());
    startAndScore(6);
    fixture->boxes().messages.clear();

    endGame(form());

    QCOMPARE(fileBytes(pupils() + "Zoé"), damaged);
    QCOMPARE(fixture->boxes().messages.size(), std::size_t(2)); // the end, then why nothing was saved
    QVERIFY2(fixture->boxes().messages.back().find("« Zoé »") != std::string::npos,
             fixture->boxes().messages.back().c_str());
    QCOMPARE(pupil().waiting.size(), std::size_t(1)); // the points wait
}

// After a failed recording the pupil goes back to the welcome screen and another one is
// chosen: the waiting points go to the pupil who won them, not to the one chosen next.
void ResultsTest::pointsOfAFailedRecordingStayWithTheirPupil()
{
    writeBytes(pupils() + "Léa", newPupilFile);
    writeBytes(pupils() + "Zoé", newPupilFile);
    play("Léa", 7);
    // A folder in the way of Léa's temporary file: her saves fail until it goes.
    const QString inTheWay = QString::fromStdString(pupils::temporaryPath(pupils(), "Léa"));
    QVERIFY(QDir().mkpath(inTheWay));
    fixture->boxes().messages.clear();
    endGame(form());
    QCOMPARE(fixture->boxes().messages.size(), std::size_t(2));
    form().BitBtn3->click(); // "Autre joueur"
    choose(form(), "Zoé");
    QCOMPARE(fixture->boxes().messages.size(), std::size_t(4)); // each try said why it failed
    QCOMPARE(fileBytes(pupils() + "Léa"), newPupilFile);
    QVERIFY(QDir().rmdir(inTheWay));

    toolkit::runHandler([&] { form().MenuItem6Click(nullptr); }); // "Changer de joueur"

    QCOMPARE(fileBytes(pupils() + "Zoé"), newPupilFile);
    const QByteArray recorded = fileBytes(pupils() + "Léa");
    QVERIFY2(recorded.endsWith(" -> Niveau 1 - Fractionner une unité : 7 point(s).\r\n"), recorded);
    QCOMPARE(recorded.count("\r\n"), 4);
    QCOMPARE(pupil().name, std::string("Zoé"));
    QCOMPARE(game().score, 0);
}

QTEST_MAIN(ResultsTest)
#include "results_test.moc"
