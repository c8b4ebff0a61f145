// Where a pupil's file is: names that stay inside the pupils' directory, the longest path, and
// whether a name has a file there.

#include "coretest.h"

#include "pupils/pupilpath.h"

#include <QDir>
#include <QTemporaryDir>

// Checks the rules that turn a pupil's name into a path, first on the text alone, then on the
// disk. QTest calls each _data function for its rows, then runs the test of the same name once per
// row. Confinement and length use a short relative directory and touch no file, while hasFile asks
// about real files under directory_. initTestCase has to run before them, as the rows of hasFile
// are sized from pupils_. Files made for one row stay there for the next ones.
class PupilPathTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void confinement_data();
    void confinement();
    void pathLength_data();
    void pathLength();
    void hasFile_data();
    void hasFile();

private:
    QTemporaryDir directory_;
    std::string pupils_; // <temporary>/Eleves/ORVEL/
};

void PupilPathTest::initTestCase()
{
    QVERIFY(directory_.isValid());
    // Classe is the folder that a row of hasFile names: it exists, yet must not count as a pupil's
    // file.
    QVERIFY(QDir(directory_.path()).mkpath(QStringLiteral("Eleves/ORVEL/Classe")));
    // The final slash is kept because the name is joined straight after it, and it counts in the
    // path's length.
    pupils_ = directory_.filePath(QStringLiteral("Eleves/ORVEL/")).toStdString();
}

void PupilPathTest::confinement_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("confined");

    QTest::newRow("plain") << QByteArray("Léa") << true;
    QTest::newRow("null") << QByteArray("null") << true;
    QTest::newRow("one space") << QByteArray(" ") << true;
    QTest::newRow("hidden") << QByteArray(".cachée") << true;
    QTest::newRow("three dots") << QByteArray("...") << true;
    QTest::newRow("dots inside") << QByteArray("a..b") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("one dot") << QByteArray(".") << false;
    QTest::newRow("two dots") << QByteArray("..") << false;
    QTest::newRow("slash out of the directory") << QByteArray("../Léa") << false;
    QTest::newRow("slash inside") << QByteArray("Classe/Léa") << false;
    QTest::newRow("absolute") << QByteArray("/etc/passwd") << false;
    QTest::newRow("backslash") << QByteArray("a\\b") << false;
    // The size is given because the literal alone would stop at the NUL and test the plain name
    // "Tom".
    QTest::newRow("NUL byte") << QByteArray("Tom\0x", 5) << false;
}

void PupilPathTest::confinement()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, confined);

    QCOMPARE(pupils::staysInFolder(name.toStdString()), confined);
    // These names are far below the length limit, so confinement alone decides here.
    QCOMPARE(pupils::canNameFile("Eleves/ORVEL/", name.toStdString()), confined);
}

// The directory counts: "Eleves/ORVEL/" is 13 bytes, so names of 242 bytes are the longest.
void PupilPathTest::pathLength_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("tooLong");

    QTest::newRow("path of 255 bytes") << QByteArray(242, 'x') << false;
    QTest::newRow("path of 256 bytes") << QByteArray(243, 'x') << true;
    QTest::newRow("255 bytes, accents counting two") << QByteArray("é").repeated(121) << false;
    // 13 + 241 + 2 = 256 bytes; counted in characters it would be 255 and pass.
    QTest::newRow("256 bytes, an accent at the end") << QByteArray(241, 'e') + "é" << true;
}

void PupilPathTest::pathLength()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, tooLong);

    // The rows are sized by hand from this limit, so a change of it must reach them too.
    QCOMPARE(pupils::longestPath, std::size_t(255));
    QCOMPARE(pupils::pathTooLong("Eleves/ORVEL/", name.toStdString()), tooLong);
    QCOMPARE(pupils::canNameFile("Eleves/ORVEL/", name.toStdString()), !tooLong);
}

// Whatever exists at the path a name forms, only a regular file inside the directory counts.
void PupilPathTest::hasFile_data()
{
    QTest::addColumn<QString>("existing"); // relative to the temporary directory
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("hasFile");

    QTest::newRow("pupil") << "Eleves/ORVEL/Léa" << QByteArray("Léa") << true;
    QTest::newRow("unknown name") << QString() << QByteArray("Inconnu") << false;
    QTest::newRow("folder") << QString() << QByteArray("Classe") << false;
    // The file is really created one level up, so its absence can't explain the refusal.
    QTest::newRow("slash out of the directory") << "Eleves/secret" << QByteArray("../secret") << false;
    QTest::newRow("backslash") << "Eleves/ORVEL/a\\b" << QByteArray("a\\b") << false;
    QTest::newRow("two dots") << QString() << QByteArray("..") << false;
    QTest::newRow("one dot") << QString() << QByteArray(".") << false;
    QTest::newRow("empty name") << QString() << QByteArray() << false;
    // The name fills what the temporary directory leaves: with 40 bytes in pupils_, it has 215.
    // That directory's path must therefore stay well under 255 bytes.
    const QByteArray longest(qsizetype(pupils::longestPath - pupils_.size()), 'x');
    QTest::newRow("path of 255 bytes") << "Eleves/ORVEL/" + QString::fromLatin1(longest) << longest << true;
    QTest::newRow("path of 256 bytes") << "Eleves/ORVEL/" + QString::fromLatin1(longest) + "y" << longest + "y"
                                       << false;
}

void PupilPathTest::hasFile()
{
    QFETCH(QString, existing);
    QFETCH(QByteArray, name);
    QFETCH(bool, hasFile);
    if (!existing.isEmpty())
        putFile(directory_.filePath(existing).toStdString(), "Ton niveau :\r\n1\r\n");

    QCOMPARE(pupils::hasPupilFile(pupils_, name.toStdString()), hasFile);
}

QTEST_APPLESS_MAIN(PupilPathTest)
#include "pupilpath_test.moc"
