// The pupils' directory: its listing, registering a new pupil, and the names refused.

#include "pupiltest.h"

#include <QApplication>

#include <memory>

// Drives the game's window over a real pupils' folder and checks both the disk and the lists
// shown. Each test, and each row of a table, gets a new GameFixture from init(), destroyed in
// cleanup(), so files and boxes do not carry over. A test puts its files in place, registers a
// name through the form, then looks at the folder, the error boxes and the two lists: ComboBox1
// for files, ListBox1 for folders.
class DirectoryTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture = std::make_unique<GameFixture>(); }
    void cleanup() { fixture.reset(); }

    void listingSortsFilesFromFolders();
    void registration_data();
    void registration();
    void refusedNames_data();
    void refusedNames();
    void nameTooLongIsExplained();
    void folderOfThatNameIsReported();
    void doubleClickClearsThePrompt();

private:
    TForm1 &form() { return fixture->form(); }
    std::string pupils() const { return fixture->pupilsDirectory(); }
    std::unique_ptr<GameFixture> fixture;
};

// Sorting makes the comparison independent of the order in which the folder was listed. The from
// argument skips leading entries, such as "." and ".." in ListBox1.
static QStringList sorted(const toolkit::Strings &list, int from = 0)
{
    QStringList names;
    for (int i = from; i < list.count(); ++i)
        names.append(QString::fromStdString(list.get(i)));
    names.sort();
    return names;
}

void DirectoryTest::listingSortsFilesFromFolders()
{
    writeBytes(pupils() + "Léa", newPupilFile);
    writeBytes(pupils() + ".cachée", newPupilFile);
    // Being a file is enough to be listed: neither a hidden name nor contents that are no pupil
    // file keep an entry out.
    writeBytes(pupils() + "notes.txt", "n'importe quoi");
    QVERIFY(QDir().mkpath("Eleves/ORVEL/Classe"));

    const TForm1 opened(pupils(), 1); // a window opened on the folder lists it

    QCOMPARE(sorted(*opened.ComboBox1), QStringList({".cachée", "Léa", "notes.txt"}));
    QCOMPARE(bytes(opened.ComboBox1->text()), "Qui joue ?");
    QCOMPARE(items(*opened.ListBox1).mid(0, 2), QByteArrayList({".", ".."}));
    QCOMPARE(sorted(*opened.ListBox1, 2), QStringList({"Classe"}));
}

// Which names are accepted is the directory's own test; here the real file and the lists.
void DirectoryTest::registration_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("plain") << QByteArray("Léa");
    QTest::newRow("spaces around") << QByteArray(" Zoé ");
    QTest::newRow("null") << QByteArray("null");
    // "Eleves/ORVEL/" takes 13 bytes and 121 é take 242, which makes 255, the longest path shown
    // to be accepted.
    QTest::newRow("path of 255 bytes, accents counting two") << QByteArray("é").repeated(121);
}

void DirectoryTest::registration()
{
    QFETCH(QByteArray, name);
    writeBytes(pupils() + "Tom", "Ton niveau :\r\n6\r\n");
    // Tom is made the current pupil first, so the end of the test can show that registering
    // someone else neither changes the player nor his level 6.
    choose(form(), "Tom");

    registerPupil(form(), name.toStdString());

    QVERIFY(fixture->boxes().errors.empty());
    QCOMPARE(fileBytes(pupils() + name.toStdString()), newPupilFile);
    QVERIFY(sorted(*form().ComboBox1).contains(QString::fromUtf8(name)));
    QCOMPARE(bytes(form().ComboBox1->text()), "Qui joue ?");
    QCOMPARE(bytes(form().Edit2->text()), name);
    QCOMPARE(bytes(form().game.pupil().name), "Tom");
    QCOMPARE(form().game.current().level, 6);
}

void DirectoryTest::refusedNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("prompt") << QByteArray("Inscrire nouveau joueur ici.");
    QTest::newRow("slash") << QByteArray("../Léa");
    // The explicit length keeps the NUL and the x after it; without it the array would stop at
    // "Tom" and repeat the next row.
    QTest::newRow("NUL byte") << QByteArray("Tom\0x", 5);
    QTest::newRow("already registered") << QByteArray("Tom");
}

void DirectoryTest::refusedNames()
{
    QFETCH(QByteArray, name);
    const QByteArray tom = "Ton niveau :\r\n7\r\n";
    writeBytes(pupils() + "Tom", tom);
    const int listed = form().ListBox1->count();

    registerPupil(form(), name.toStdString());

    // A "../Léa" taken as a path would land here, beside ORVEL, and not in the pupils' folder, so
    // both folders are checked.
    QCOMPARE(entries("Eleves"), QStringList({"ORVEL"}));
    QCOMPARE(entries(pupils()), QStringList({"Tom"}));
    QCOMPARE(fileBytes(pupils() + "Tom"), tom);
    QCOMPARE(form().ListBox1->count(), listed);
    // These refusals open no error box, unlike a name too long or already used by a folder.
    QVERIFY(fixture->boxes().errors.empty());
}

void DirectoryTest::nameTooLongIsExplained()
{
    // One byte more than the longest name accepted in registration_data(): 256 in all.
    const std::string name = std::string(241, 'e') + "é"; // 13 + 243 bytes of path

    registerPupil(form(), name);

    QCOMPARE(entries(pupils()), QStringList());
    // The count is checked first because a failure leaves the method before front() is called on
    // an empty list.
    QCOMPARE(fixture->boxes().errors.size(), std::size_t(1));
    const QByteArray error = bytes(fixture->boxes().errors.front());
    QVERIFY2(error.contains(bytes(name)) && error.contains("trop long"), error);
    QCOMPARE(form().ListBox1->count(), 2); // the listing did not run again
}

void DirectoryTest::folderOfThatNameIsReported()
{
    QVERIFY(QDir().mkpath("Eleves/ORVEL/Classe"));
    // Taken before registering, to show that the refusal leaves the folder list at the same
    // length.
    const int listed = form().ListBox1->count();

    registerPupil(form(), "Classe");

    QCOMPARE(fixture->boxes().errors.size(), std::size_t(1));
    const QByteArray error = bytes(fixture->boxes().errors.front());
    QVERIFY2(error.contains("« Classe »") && error.contains("dossier"), error);
    QVERIFY(QFileInfo("Eleves/ORVEL/Classe").isDir());
    QCOMPARE(form().ListBox1->count(), listed);
}

void DirectoryTest::doubleClickClearsThePrompt()
{
    form().show();
    QWidget *edit = form().Edit2->widget();
    QCOMPARE(bytes(form().Edit2->text()), "Inscrire nouveau joueur ici.");

    QTest::mouseDClick(edit, Qt::LeftButton);

    QCOMPARE(bytes(form().Edit2->text()), "");
    // The window's focusWidget() is the child that holds its focus even when the window is not
    // active, so the check does not depend on the desktop activating it.
    QCOMPARE(edit->window()->focusWidget(), edit);
}

// Real widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(DirectoryTest)
#include "directory_test.moc"
