// The pupils' directory: listing it, which names may be registered, and the file a new pupil
// gets.

#include "coretest.h"
#include "fakewriter.h"

#include "pupils/directory.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// Runs the directory functions on a real temporary folder, and the registering of a pupil on a
// FakeWriter that keeps what it is asked to write. initTestCase builds the directory that the
// registration rows are judged against, with one pupil and one folder in it; the listing tests use
// other paths under the same temporary root. Judging a name and writing its file are separate
// calls, tested apart. The metatype declaration lets Registration values travel through the
// columns of the data tables.
Q_DECLARE_METATYPE(pupils::Registration)

namespace {

const std::string prompt = "Inscrire nouveau joueur ici.";

// Puts names in a fixed order, so the tests do not depend on the order in which the listing
// returns them. The sort is case-sensitive: a dot comes before capitals and capitals before small
// letters, hence ".cachée", "Léa", "notes.txt".
QStringList sorted(const std::vector<std::string> &names)
{
    QStringList list;
    for (const std::string &name : names)
        list.append(QString::fromStdString(name));
    list.sort();
    return list;
}

} // namespace

class PupilDirectoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listingSortsPupilsFromFolders();
    void listingCreatesAMissingDirectory();
    void aDirectoryThatCannotBeListedListsNothing();
    void registration_data();
    void registration();
    void namesWhoseWorkFilesCannotBeMade_data();
    void namesWhoseWorkFilesCannotBeMade();
    void registeringWritesTheFileOfANewPupil();
    void aFailedRegistrationSaysWhy();

private:
    // Qt Test runs all the slots on one object, so they share this folder and need distinct names
    // inside it.
    QTemporaryDir directory_;
    std::string pupils_; // <temporary>/ORVEL/, holding the pupil "Tom" and the folder "Classe"
};

void PupilDirectoryTest::initTestCase()
{
    QVERIFY(directory_.isValid());
    QVERIFY(QDir(directory_.path()).mkpath(QStringLiteral("ORVEL/Classe")));
    // The final slash matters: a pupil's path is made by putting the name straight after this
    // string, as on the next line.
    pupils_ = directory_.filePath(QStringLiteral("ORVEL/")).toStdString();
    putFile(pupils_ + "Tom", "Ton niveau :\r\n7\r\n");
}

void PupilDirectoryTest::listingSortsPupilsFromFolders()
{
    const std::string folder = directory_.filePath(QStringLiteral("listing/")).toStdString();
    QVERIFY(QDir().mkpath(QString::fromStdString(folder + "Classe")));
    // Hidden folders and hidden files must be listed like the others, while "." and ".." must not
    // appear.
    QVERIFY(QDir().mkpath(QString::fromStdString(folder + ".dossier caché")));
    putFile(folder + "Léa", "Ton niveau :\r\n1\r\n");
    putFile(folder + ".cachée", "Ton niveau :\r\n1\r\n");
    // What a file contains plays no part in the listing: this one is no pupil file, yet it is
    // expected among the pupils.
    putFile(folder + "notes.txt", "n'importe quoi");

    const pupils::Listing listing = pupils::listDirectory(folder);

    QVERIFY(listing.readable);
    std::vector<std::string> names;
    for (const pupils::ListedPupil &pupil : listing.pupils)
        names.push_back(pupil.name);
    QCOMPARE(sorted(names), QStringList({".cachée", "Léa", "notes.txt"}));
    QCOMPARE(sorted(listing.folders), QStringList({".dossier caché", "Classe"}));
}

void PupilDirectoryTest::listingCreatesAMissingDirectory()
{
    // Neither Eleves nor ORVEL exists yet, so two levels have to be created, and the new directory
    // then lists as readable and empty.
    const std::string folder = directory_.filePath(QStringLiteral("Eleves/ORVEL/")).toStdString();

    const pupils::Listing listing = pupils::listDirectory(folder);

    QVERIFY(listing.readable);
    QVERIFY(listing.pupils.empty());
    QVERIFY(listing.folders.empty());
    QVERIFY(QFileInfo(QString::fromStdString(folder)).isDir());
}

// A file stands where the directory should be: it can be neither created nor listed.
void PupilDirectoryTest::aDirectoryThatCannotBeListedListsNothing()
{
    const std::string file = directory_.filePath(QStringLiteral("fichier")).toStdString();
    putFile(file, "pas un dossier");

    // The first path names the file itself as a directory; the second asks for a folder below that
    // file, which cannot be created.
    for (const std::string &folder : {file + "/", file + "/ORVEL/"}) {
        const pupils::Listing listing = pupils::listDirectory(folder);
        QVERIFY(!listing.readable);
        QVERIFY(listing.pupils.empty());
        QVERIFY(listing.folders.empty());
    }
}

void PupilDirectoryTest::registration_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<pupils::Registration>("registration");

    using pupils::Registration;
    // The limit is 255 bytes for directory and name together, so it is worked out from the
    // temporary path, whose length varies. With a directory of 25 bytes, 230 remain for the name.
    // initTestCase has already run when this table is built, so pupils_ is set.
    const qsizetype longest = qsizetype(255 - pupils_.size()); // the path's longest name
    QTest::newRow("plain") << QByteArray("Léa") << Registration::Accepted;
    QTest::newRow("two spaces") << QByteArray("  ") << Registration::Accepted;
    QTest::newRow("spaces around") << QByteArray(" Zoé ") << Registration::Accepted;
    QTest::newRow("null") << QByteArray("null") << Registration::Accepted;
    // The prompt is refused only when the name equals it exactly; one more space makes it a name.
    QTest::newRow("prompt and more") << QByteArray("Inscrire nouveau joueur ici. ") << Registration::Accepted;
    // The file writer reports that a folder has the name.
    QTest::newRow("folder") << QByteArray("Classe") << Registration::Accepted;
    // "é" takes two bytes in UTF-8. If 231 bytes are left, 115 accents fill 230 and one "e"
    // completes the odd byte.
    QTest::newRow("path of 255 bytes, accents counting two")
        << QByteArray("é").repeated(longest / 2) + QByteArray(longest % 2, 'e') << Registration::Accepted;

    QTest::newRow("path of 256 bytes") << QByteArray(longest + 1, 'x') << Registration::TooLong;
    // This name has as many characters as the longest accepted one but one byte more, so a limit
    // counted in characters would wrongly let it through.
    QTest::newRow("path of 256 bytes, an accent at the end")
        << QByteArray(longest - 1, 'e') + "é" << Registration::TooLong;

    QTest::newRow("empty") << QByteArray() << Registration::Empty;
    QTest::newRow("one space") << QByteArray(" ") << Registration::Empty;
    QTest::newRow("prompt") << QByteArray::fromStdString(prompt) << Registration::Empty;
    QTest::newRow("slash") << QByteArray("../Léa") << Registration::Slash;
    QTest::newRow("backslash") << QByteArray("a\\b") << Registration::Slash;
    QTest::newRow("one dot") << QByteArray(".") << Registration::Unusable;
    QTest::newRow("two dots") << QByteArray("..") << Registration::Unusable;
    // The explicit length keeps the bytes from the NUL onwards. Without it the name would stop at
    // "Tom" and come back as Taken.
    QTest::newRow("NUL byte") << QByteArray("Tom\0x", 5) << Registration::Unusable;
    QTest::newRow("already registered") << QByteArray("Tom") << Registration::Taken;
    // This name breaks two rules at once and shows that the slash is reported before the length.
    QTest::newRow("too long and out of the directory") << "../" + QByteArray(longest, 'x') << Registration::Slash;
}

void PupilDirectoryTest::registration()
{
    QFETCH(QByteArray, name);
    QFETCH(pupils::Registration, registration);

    QCOMPARE(pupils::registration(pupils_, name.toStdString(), prompt), registration);
}

// In a folder of a short path, the name's own limit is the folder's longest file name (255
// bytes) for the work files beside the pupil's, the longest being ".~<name>.interrompu".
void PupilDirectoryTest::namesWhoseWorkFilesCannotBeMade_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<pupils::Registration>("registration");
    // ".~" and ".interrompu" add 13 bytes: 242 + 13 = 255 still fits, 243 + 13 = 256 does not.
    QTest::newRow("242 bytes") << 242 << pupils::Registration::Accepted;
    QTest::newRow("243 bytes") << 243 << pupils::Registration::TooLong;
    QTest::newRow("249 bytes") << 249 << pupils::Registration::TooLong;
    // With "E/" in front the path is 255 bytes, within the path's own limit, so here the work
    // files alone cause the refusal.
    QTest::newRow("253 bytes") << 253 << pupils::Registration::TooLong;
}

void PupilDirectoryTest::namesWhoseWorkFilesCannotBeMade()
{
    QFETCH(int, length);
    QFETCH(pupils::Registration, registration);
    const QString before = QDir::currentPath();
    // "E/" is relative, so the lookup is moved into the temporary folder, where no test makes an
    // "E". The current directory belongs to the whole process, so it is put back before the
    // comparison, which leaves the function when it fails.
    QVERIFY(QDir::setCurrent(directory_.path()));
    const pupils::Registration found = pupils::registration("E/", std::string(std::size_t(length), 'n'), prompt);
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(found, registration);
}

void PupilDirectoryTest::registeringWritesTheFileOfANewPupil()
{
    FakeWriter writer;
    FreeLock lock;

    pupils::registerPupil(writer, lock, "Eleves/ORVEL/", " Zoé ");

    // The count is checked first because a failed QCOMPARE returns, which protects the access to
    // written[0] below.
    QCOMPARE(writer.written.size(), std::size_t(1));
    // The spaces around the name are part of it and must reach the path untrimmed.
    QCOMPARE(writer.written[0].path, std::string("Eleves/ORVEL/ Zoé "));
    QCOMPARE(QByteArray::fromStdString(writer.written[0].contents), "Ton niveau :\r\n1\r\nTes résultats :\r\n");
}

void PupilDirectoryTest::aFailedRegistrationSaysWhy()
{
    // The text given here is the reason the writer fails with. It must come back word for word at
    // the end of the pupil's message, so no real folder is needed.
    FakeWriter writer("un dossier porte déjà ce nom");
    FreeLock lock;

    QCOMPARE(pupilErrorOf([&] { pupils::registerPupil(writer, lock, "Eleves/ORVEL/", "Classe"); }),
             "L'élève « Classe » n'a pas pu être inscrit : un dossier porte déjà ce nom.");
}

QTEST_APPLESS_MAIN(PupilDirectoryTest)
#include "pupildirectory_test.moc"
