// Recording games on the real window: a game whose save failed waits for its own pupil and is
// recorded once by whatever comes next; quitting with a game that cannot be saved asks first;
// saves interrupted, locks left by a program gone, links and file names from older computers.

#include "support/gamefixture.h"
#include "support/window.h"

#include "pupils/workfiles.h"
#include "toolkit/dialogs.h"
#include "toolkit/errors.h"

#include <QDir>
#include <QLockFile>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string newFile = "Ton niveau :\r\n1\r\nTes résultats :\r\n";
const std::string bobFile = "Ton niveau :\r\n4\r\nTes résultats :\r\n";

std::string readAll(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void put(const std::string &path, const std::string &contents) { std::ofstream(path, std::ios::binary) << contents; }

// The result lines of a pupil file (its lines after the third).
QStringList results(const std::string &contents)
{
    QStringList lines = QString::fromStdString(contents).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return lines.mid(3);
}

QString levelOf(const std::string &contents)
{
    return QString::fromStdString(contents).split(QStringLiteral("\r\n")).value(1);
}

// The names the combo box lists, in alphabetical order (the folder's own order varies).
std::vector<std::string> listed(const TForm1 &form)
{
    std::vector<std::string> names = form.ComboBox1->all();
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class RecordingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> fixture_;
    std::unique_ptr<TForm1> window_;
    std::vector<std::string> questions_;
    std::function<bool()> answer_; // the answer to "Réessayer ?"

    TForm1 &form() { return *window_; }
    std::string folder() const { return fixture_->pupilsDirectory(); }

    // A window opened on the folder as it now is, as the program's start opens it.
    void open()
    {
        window_.reset();
        window_ = std::make_unique<TForm1>(folder(), 7);
        window_->Timer1->setEnabled(false);
        window_->widget()->show();
    }

    // The window's closing, as the window manager asks it.
    void closeWindow()
    {
        bool canClose = true;
        toolkit::runHandler([&] { form().FormClose(nullptr, canClose); });
    }

    // A folder in the way of the temporary file: every save of the pupil fails until it goes.
    void blockSaves(const std::string &name)
    {
        QVERIFY(QDir().mkpath(QString::fromStdString(pupils::temporaryPath(folder(), name))));
    }
    void allowSaves(const std::string &name)
    {
        QVERIFY(QDir().rmdir(QString::fromStdString(pupils::temporaryPath(folder(), name))));
    }

    void choose(const std::string &shown)
    {
        form().ComboBox1->setText(shown);
        toolkit::runHandler([&] { form().ComboBox1Change(form().ComboBox1); });
    }

    // "Jouer", "Commencer", then points won and the clock run to its last step.
    void playToTheEnd(int points)
    {
        if (form().BitBtn1->enabled())
            form().BitBtn1->click();
        form().commence->click();
        support::scorePoints(form(), points);
        support::endGame(form());
        QVERIFY(form().Fini->visible());
    }

private slots:
    void init()
    {
        fixture_ = std::make_unique<GameFixture>();
        toolkit::DialogHooks hooks = toolkit::setDialogHooks({});
        hooks.retry = [this](const std::string &text) {
            questions_.push_back(text);
            return answer_();
        };
        toolkit::setDialogHooks(hooks);
        questions_.clear();
        answer_ = [] { return false; };
        put(folder() + "Alice", newFile);
        put(folder() + "Bob", bobFile);
        open();
        choose("Alice");
    }
    void cleanup()
    {
        window_.reset();
        fixture_.reset();
    }

    // After a failed save at the end of the game, each way on records the game once, in
    // Alice's file, raising her level once; a second way on records nothing more.
    void eachExitRecordsAFailedSaveOnce_data()
    {
        QTest::addColumn<QString>("exit");
        QTest::newRow("Continuer") << "Continuer";
        QTest::newRow("Autre joueur") << "Autre joueur";
        QTest::newRow("Changer de joueur") << "Changer de joueur";
        QTest::newRow("Quitter du panneau") << "Quitter du panneau";
        QTest::newRow("menu Quitter") << "menu Quitter";
        QTest::newRow("fermeture") << "fermeture";
        QTest::newRow("autre élève choisi") << "autre élève";
        QTest::newRow("Jouer") << "Jouer";
        QTest::newRow("Niveau suivant") << "Niveau suivant";
        QTest::newRow("Niveau précédent") << "Niveau précédent";
    }
    void eachExitRecordsAFailedSaveOnce()
    {
        QFETCH(QString, exit);
        blockSaves("Alice");
        playToTheEnd(12);
        // "C'est fini…", then why the save failed.
        const std::vector<std::string> &messages = fixture_->boxes().messages;
        QVERIFY(messages.size() >= 2);
        QCOMPARE(messages[messages.size() - 2], std::string("C'est fini pour cette fois."));
        QVERIFY(QString::fromStdString(messages.back()).contains("« Alice »"));
        QCOMPARE(readAll(folder() + "Alice"), newFile);

        // Some ways on are taken while the save still fails: the game keeps waiting.
        if (exit == "autre élève" || exit == "Jouer") {
            form().BitBtn3->click(); // "Autre joueur"
            QCOMPARE(readAll(folder() + "Alice"), newFile);
        } else if (exit.startsWith("Niveau")) {
            form().BitBtn2->click(); // "Continuer", at level 2
            QCOMPARE(readAll(folder() + "Alice"), newFile);
            form().commence->click();
        }
        allowSaves("Alice");
        if (exit == "Continuer")
            form().BitBtn2->click();
        else if (exit == "Autre joueur")
            form().BitBtn3->click();
        else if (exit == "Changer de joueur")
            form().MenuItem6->click();
        else if (exit == "Quitter du panneau")
            form().BitBtn4->click();
        else if (exit == "menu Quitter")
            form().MenuItem4->click();
        else if (exit == "fermeture")
            QVERIFY(form().close());
        else if (exit == "autre élève")
            choose("Bob");
        else if (exit == "Jouer")
            form().BitBtn1->click();
        else if (exit == "Niveau suivant")
            form().MenuItem7->click();
        else if (exit == "Niveau précédent")
            form().MenuItem5->click();

        const std::string alice = readAll(folder() + "Alice");
        QCOMPARE(levelOf(alice), QStringLiteral("2"));
        QCOMPARE(results(alice).size(), 1);
        QVERIFY(results(alice).front().endsWith(" -> Niveau 1 - Fractionner une unité : 12 point(s)."));
        QCOMPARE(readAll(folder() + "Bob"), bobFile);
        QVERIFY(questions_.empty());

        closeWindow();
        QCOMPARE(readAll(folder() + "Alice"), alice);
    }

    // Closing the window or "Quitter" while the game cannot be saved asks what to do.
    void quittingWithAGameThatCannotBeSaved_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("saved");
        for (const bool byMenu : {false, true}) {
            const char *how = byMenu ? "Quitter, " : "fermeture, ";
            QTest::newRow(QByteArray(how).append("sans enregistrer")) << byMenu << "quit" << true << false;
            QTest::newRow(QByteArray(how).append("réessayer en vain")) << byMenu << "retry" << false << false;
            QTest::newRow(QByteArray(how).append("réessayer, réparé")) << byMenu << "repair" << true << true;
        }
    }
    void quittingWithAGameThatCannotBeSaved()
    {
        QFETCH(bool, byMenu);
        QFETCH(QString, answer);
        QFETCH(bool, ends);
        QFETCH(bool, saved);
        form().BitBtn1->click();
        form().commence->click();
        support::scorePoints(form(), 7);
        blockSaves("Alice");
        answer_ = [&] {
            if (answer == "repair")
                allowSaves("Alice");
            return answer != "quit";
        };
        bool closed = false;
        if (byMenu)
            form().MenuItem4->click();
        else
            closed = form().close();
        QCOMPARE(questions_.size(), std::size_t(1));
        QVERIFY2(QString::fromStdString(questions_[0]).contains("7 points de « Alice »"), questions_[0].c_str());
        QCOMPARE(byMenu ? fixture_->boxes().endRequests == 1 : closed, ends);
        QCOMPARE(form().visible(), byMenu || !ends);
        QCOMPARE(results(readAll(folder() + "Alice")).size(), saved ? 1 : 0);
        if (ends)
            return;
        // Kept running: the game still waits, and the next way out records it.
        QCOMPARE(fixture_->boxes().errors.size(), std::size_t(1));
        allowSaves("Alice");
        QVERIFY(form().close());
        QCOMPARE(results(readAll(folder() + "Alice")).size(), 1);
    }

    // A save killed half-way left its temporary copy: at start-up it completes the save when it
    // holds the whole file and more, it goes when the file holds all it has, else it is set
    // aside; it is never a pupil of the list.
    void temporaryCopiesAtStartUp_data()
    {
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("setAside");
        const QByteArray whole = "Ton niveau :\r\n2\r\nTes résultats :\r\n15/12/2026 -> Niveau 1 - Fractionner une "
                                 "unité : 12 point(s).\r\n";
        QTest::newRow("whole") << whole << true << false;
        QTest::newRow("partial") << whole.left(whole.size() - 5) << false << true;
        QTest::newRow("empty") << QByteArray() << false << false;
        QTest::newRow("unrelated") << QByteArray("Ton niveau :\r\n5\r\nTes résultats :\r\nautre chose\r\n") << false
                                   << true;
    }
    void temporaryCopiesAtStartUp()
    {
        QFETCH(QByteArray, copy);
        QFETCH(bool, completed);
        QFETCH(bool, setAside);
        put(folder() + "Alice", newFile);
        put(pupils::temporaryPath(folder(), "Alice"), copy.toStdString());
        open();
        QCOMPARE(listed(form()), (std::vector<std::string>{"Alice", "Bob"}));
        QCOMPARE(readAll(folder() + "Alice"), completed ? copy.toStdString() : newFile);
        QVERIFY(!QFile::exists(QString::fromStdString(pupils::temporaryPath(folder(), "Alice"))));
        QCOMPARE(QFile::exists(QString::fromStdString(folder() + ".~Alice.interrompu")), setAside);
    }

    // A rewrite keeps the file's permissions, a read-only one included when root may write it.
    void rewriteKeepsPermissions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0600") << 0600;
        QTest::newRow("0640") << 0640;
        QTest::newRow("0664") << 0664;
        QTest::newRow("0444") << 0444;
    }
    void rewriteKeepsPermissions()
    {
        QFETCH(int, mode);
        if (!(mode & 0200) && geteuid() != 0)
            QSKIP("only root may rewrite a read-only file");
        const auto permissions = std::filesystem::perms(mode);
        std::filesystem::permissions(folder() + "Alice", permissions);
        playToTheEnd(3);
        QCOMPARE(results(readAll(folder() + "Alice")).size(), 1);
        QCOMPARE(std::filesystem::status(folder() + "Alice").permissions(), permissions);
    }

    // The pupils' folder removed while a game runs: the save makes it again, with the pupil's
    // history as loaded and the game.
    void folderRemovedWhileAGameRuns()
    {
        put(folder() + "Alice", "Ton niveau :\r\n2\r\nTes résultats :\r\nune partie\r\n");
        choose("Bob");
        choose("Alice");
        form().BitBtn1->click();
        form().commence->click();
        std::filesystem::remove_all(folder());
        support::scorePoints(form(), 11);
        support::endGame(form());
        const std::string alice = readAll(folder() + "Alice");
        QCOMPARE(levelOf(alice), QStringLiteral("3"));
        QCOMPARE(results(alice).size(), 2);
        QCOMPARE(results(alice).front(), QStringLiteral("une partie"));
    }

    // A program killed while it held Alice's lock: the next save takes the lock over at once.
    void lockOfAProgramGone()
    {
        const QString lock = QString::fromStdString(pupils::lockPath(folder(), "Alice"));
        const pid_t child = fork();
        if (child == 0) {
            QLockFile held(lock);
            _exit(held.lock() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(QFile::exists(lock)); // left behind, the program gone

        playToTheEnd(12);
        QCOMPARE(levelOf(readAll(folder() + "Alice")), QStringLiteral("2"));
        QCOMPARE(results(readAll(folder() + "Alice")).size(), 1);
        QVERIFY(!QFile::exists(lock));
    }

    // Choosing a pupil while another program saves her file waits for that save to end.
    void loadingWaitsForASaveUnderWay()
    {
        const QString lock = QString::fromStdString(pupils::lockPath(folder(), "Alice"));
        const std::string saved = "Ton niveau :\r\n2\r\nTes résultats :\r\nune partie\r\n";
        int ready[2];
        QCOMPARE(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            QLockFile held(lock);
            held.lock();
            const bool told = write(ready[1], "!", 1) == 1;
            usleep(300'000); // a slow network share
            put(folder() + "Alice", saved);
            held.unlock();
            _exit(told ? 0 : 1);
        }
        char byte = 0;
        QCOMPARE(read(ready[0], &byte, 1), ssize_t(1)); // the other program holds the lock
        choose("Bob");
        choose("Alice");
        QCOMPARE(form().ListBox1->all().size(), std::size_t(4));
        QVERIFY(QString::fromStdString(form().caption()).contains("niveau 2"));
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        close(ready[0]);
        close(ready[1]);
    }

    // Links in the folder are not pupils: not listed, and typing their names loads nothing.
    void linksAreNotListedNorLoaded()
    {
        const std::string outside = QDir::currentPath().toStdString() + "/dehors";
        put(outside, "Ton niveau :\r\n6\r\nTes résultats :\r\n");
        std::filesystem::create_symlink("../../dehors", folder() + "Dehors");
        std::filesystem::create_symlink("Alice", folder() + "Lien");
        open();
        QCOMPARE(listed(form()), (std::vector<std::string>{"Alice", "Bob"}));
        for (const char *name : {"Dehors", "Lien"}) {
            choose(name);
            QVERIFY(form().ListBox1->all().empty());
        }
        form().Edit2->setText("Dehors");
        form().Button5->click();
        QVERIFY(std::filesystem::is_symlink(folder() + "Dehors"));
        QCOMPARE(readAll(outside), std::string("Ton niveau :\r\n6\r\nTes résultats :\r\n"));
    }

    // A file named in Windows-1252 shows its name decoded, loads and records by its bytes.
    void windowsFileNameLoadedAndRecorded()
    {
        const std::string zoe = "Zo\xE9";
        put(folder() + zoe, "Ton niveau :\r\n3\r\nTes résultats :\r\n");
        open();
        QCOMPARE(listed(form()), (std::vector<std::string>{"Alice", "Bob", "Zoé"}));
        choose("Zoé");
        QCOMPARE(form().ListBox1->all().size(), std::size_t(3));
        QVERIFY(QString::fromStdString(form().caption()).contains("Tu es Zoé et tu joues au niveau 3"));
        playToTheEnd(10);
        const std::string file = readAll(folder() + zoe);
        QCOMPARE(levelOf(file), QStringLiteral("4"));
        QCOMPARE(results(file).size(), 1);

        form().Edit2->setText("Zoé"); // the shown name is that pupil: no second file
        form().Button5->click();
        QCOMPARE(listed(form()), (std::vector<std::string>{"Alice", "Bob", "Zoé"}));
        std::filesystem::remove(folder() + zoe); // a name Qt's own clean-up cannot spell
    }
};

QTEST_MAIN(RecordingTest)
#include "recording_test.moc"
