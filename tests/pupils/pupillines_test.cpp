// The pupil file as lines: splitting its bytes, writing them back, the level line, reading a
// file from disk, the file of a new pupil and the file once a game is recorded.

#include "coretest.h"

#include "pupils/pupilfile.h"
#include "pupils/pupilformat.h"

#include <QTemporaryDir>

#include <optional>

namespace {

// Non-ASCII bytes appear in two forms in these samples: UTF-8 in the first two lines and a lone
// \xe9 in the third. That byte is not valid UTF-8, so a conversion to text and back would change
// it.
const QByteArray results = "Tes résultats :";
const QByteArray game = "12/03/2024 -> Niveau 1 - Fractionner une unité : 3 point(s).";
const QByteArray windows1252 = "12/03/2024 -> Niveau 2 - Fractionner une unit\xe9 : 4 point(s).";

} // namespace

// Follows a pupil file from bytes to lines and back: splitting, writing, reading the level,
// loading from disk, and adding a game. Most tests work on lines in memory; the reading tests use
// a temporary folder. Lines are compared as byte arrays, because older files may hold bytes that
// are not UTF-8 and these must come through unchanged. The helpers byteLines and stdLines convert
// between the Qt lists of the tables and the lines the pupils functions use.
class PupilLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void splitting_data();
    void splitting();
    void writingEndsEveryLineWithCrLf_data();
    void writingEndsEveryLineWithCrLf();
    void levelLine_data();
    void levelLine();
    void reading_data();
    void reading();
    void readingAMissingFileSaysWhy();
    void readingAFolderIsAPupilError();
    void newPupil();
    void recorded_data();
    void recorded();

private:
    // Shared by the reading tests: the rows of reading() write "Léa" in it, and the missing-file
    // test relies on "Inconnu" not being there.
    QTemporaryDir directory_;
};

// CR LF, LF and CR each end a line, even mixed in one file. A line end closes the line before it
// and does not open an empty one after it.
void PupilLinesTest::splitting_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("lines");

    QTest::newRow("CR LF") << "Ton niveau :\r\n3\r\n" + results + "\r\n" + game + "\r\n"
                           << QByteArrayList{"Ton niveau :", "3", results, game};
    QTest::newRow("LF only") << "Ton niveau :\n3\n" + results + "\n" + game + "\n"
                             << QByteArrayList{"Ton niveau :", "3", results, game};
    QTest::newRow("CR only") << "Ton niveau :\r3\r" + results + "\r" + game + "\r"
                             << QByteArrayList{"Ton niveau :", "3", results, game};
    // The last line counts even when nothing ends it, so a file cut off after its last game keeps
    // that game.
    QTest::newRow("mixed, no final line end")
        << "Ton niveau :\r\n3\n" + results + "\r" + game << QByteArrayList{"Ton niveau :", "3", results, game};
    // After the line "2", CR LF closes one empty line and the single CR another. Dropping them
    // would shift the lines that follow.
    QTest::newRow("empty lines stay lines")
        << "Ton niveau :\r\n2\r\n\r\n\r" + game << QByteArrayList{"Ton niveau :", "2", "", "", game};
    // The first CR ends "a"; the second joins the LF and ends an empty line.
    QTest::newRow("CR CR LF is an empty line") << QByteArray("a\r\r\nb") << QByteArrayList{"a", "", "b"};
    // Only CR followed by LF is a pair. In the reverse order each byte ends a line of its own,
    // leaving an empty one between "a" and "b".
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QByteArrayList{"a", "", "b"};
    QTest::newRow("Windows-1252 bytes kept") << "Tes r\xe9sultats :\r\n" + windows1252 + "\r\n"
                                             << QByteArrayList{"Tes r\xe9sultats :", windows1252};
    // The mark stays at the start of the first line; splitting does not interpret what it cuts.
    QTest::newRow("byte-order mark kept")
        << QByteArray("\xEF\xBB\xBFTon niveau :\r\n2\r\n") << QByteArrayList{"\xEF\xBB\xBFTon niveau :", "2"};
    // Both lengths are given so that the arrays go past the NUL: five bytes in the file, three in
    // the line once CR LF is removed.
    QTest::newRow("NUL byte kept") << QByteArray("a\0b\r\n", 5) << QByteArrayList{QByteArray("a\0b", 3)};
    // A lone line end makes one empty line, while an empty file has no line at all.
    QTest::newRow("one line end") << QByteArray("\r\n") << QByteArrayList{""};
    QTest::newRow("empty file") << QByteArray() << QByteArrayList{};
}

void PupilLinesTest::splitting()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, lines);

    QCOMPARE(byteLines(pupils::splitLines(bytes.toStdString())), lines);
}

void PupilLinesTest::writingEndsEveryLineWithCrLf_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("new pupil") << QByteArrayList{"Ton niveau :", "1", results}
                               << "Ton niveau :\r\n1\r\n" + results + "\r\n";
    // The last empty line needs its own CR LF. Without it, the text would read back as two lines
    // instead of three.
    QTest::newRow("empty lines and Windows-1252")
        << QByteArrayList{"", windows1252, ""} << "\r\n" + windows1252 + "\r\n\r\n";
    QTest::newRow("no line") << QByteArrayList{} << QByteArray();
}

// Written lines read back as the same lines.
void PupilLinesTest::writingEndsEveryLineWithCrLf()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArray, bytes);

    const std::string written = pupils::fileText(stdLines(lines));
    QCOMPARE(QByteArray::fromStdString(written), bytes);
    // The return trip works because fileText ends each line, the last one included. It holds for
    // lines that contain no CR or LF themselves.
    QCOMPARE(byteLines(pupils::splitLines(written)), lines);
}

void PupilLinesTest::levelLine_data()
{
    QTest::addColumn<QByteArray>("line");
    // An optional keeps "no number here" apart from the level 0, which is a valid result of
    // reading.
    QTest::addColumn<std::optional<int>>("level");

    QTest::newRow("1") << QByteArray("1") << std::optional<int>(1);
    QTest::newRow("11") << QByteArray("11") << std::optional<int>(11);
    QTest::newRow("0") << QByteArray("0") << std::optional<int>(0);
    QTest::newRow("negative") << QByteArray("-3") << std::optional<int>(-3);
    QTest::newRow("leading zeros") << QByteArray("007") << std::optional<int>(7);
    QTest::newRow("spaces and tabs around") << QByteArray(" 7\t ") << std::optional<int>(7);
    QTest::newRow("largest of 32 bits") << QByteArray("2147483647") << std::optional<int>(2147483647);
    // 2147483648 does not fit in an int, so the smallest value is written as a subtraction that
    // stays within int.
    QTest::newRow("smallest of 32 bits") << QByteArray("-2147483648") << std::optional<int>(-2147483647 - 1);

    QTest::newRow("letters") << QByteArray("deux") << std::optional<int>();
    // The whole line must be the number once the blanks around it are set aside; digits at the
    // start are not enough.
    QTest::newRow("number then letters") << QByteArray("3a") << std::optional<int>();
    // A minus sign is accepted directly before the digits, a plus sign is not.
    QTest::newRow("plus sign") << QByteArray("+3") << std::optional<int>();
    QTest::newRow("space after the sign") << QByteArray("- 3") << std::optional<int>();
    QTest::newRow("two numbers") << QByteArray("3 4") << std::optional<int>();
    QTest::newRow("decimal") << QByteArray("1.5") << std::optional<int>();
    // One more than the largest int gives no level, not a value wrapped round to a negative one.
    QTest::newRow("beyond 32 bits") << QByteArray("2147483648") << std::optional<int>();
    QTest::newRow("below 32 bits") << QByteArray("-2147483649") << std::optional<int>();
    QTest::newRow("empty") << QByteArray() << std::optional<int>();
    QTest::newRow("blanks only") << QByteArray(" \t ") << std::optional<int>();
    // The text is in two pieces because a hex escape takes in the digits that follow it: "\xA03"
    // would be read as one escape. The non-breaking space is not among the blanks that are
    // skipped, so the line gives no level.
    QTest::newRow("non-breaking space") << QByteArray("\xC2\xA0"
                                                      "3")
                                        << std::optional<int>();
}

void PupilLinesTest::levelLine()
{
    QFETCH(QByteArray, line);
    QFETCH(std::optional<int>, level);

    QCOMPARE(pupils::levelOfLine(line.toStdString()), level);
}

// A file on disk: its lines byte for byte and its level, or the message of a damaged file.
void PupilLinesTest::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("lines"); // empty when the file is damaged
    // In the rows of damaged files this 0 is a filler: reading() returns before it compares the
    // level.
    QTest::addColumn<int>("level");

    QTest::newRow("new pupil") << "Ton niveau :\r\n1\r\n" + results + "\r\n"
                               << QByteArrayList{"Ton niveau :", "1", results} << 1;
    QTest::newRow("two header lines") << QByteArray("Ton niveau :\r\n4\r\n") << QByteArrayList{"Ton niveau :", "4"}
                                      << 4;
    QTest::newRow("level 11") << QByteArray("Ton niveau :\r\n11\r\n") << QByteArrayList{"Ton niveau :", "11"} << 11;
    // Reading applies no range to the level: 0 and -3 load like any other whole number.
    QTest::newRow("level 0") << QByteArray("Ton niveau :\r\n0\r\n") << QByteArrayList{"Ton niveau :", "0"} << 0;
    QTest::newRow("negative level") << QByteArray("Ton niveau :\r\n-3\r\n") << QByteArrayList{"Ton niveau :", "-3"}
                                    << -3;
    QTest::newRow("spaces around the level")
        << QByteArray("Ton niveau :\r\n 7\t \r\n") << QByteArrayList{"Ton niveau :", " 7\t "} << 7;
    QTest::newRow("CR only, no final line end")
        << "Ton niveau :\r3\r" + results + "\r" + game << QByteArrayList{"Ton niveau :", "3", results, game} << 3;
    QTest::newRow("Windows-1252 line") << "Ton niveau :\r\n2\r\nTes r\xe9sultats :\r\n" + windows1252 + "\r\n"
                                       << QByteArrayList{"Ton niveau :", "2", "Tes r\xe9sultats :", windows1252} << 2;
    // The mark sits in the first line and the level in the second, so it does not disturb the
    // reading and is kept in the lines.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFTon niveau :\r\n2\r\n")
                                     << QByteArrayList{"\xEF\xBB\xBFTon niveau :", "2"} << 2;

    QTest::newRow("letters on line 2") << "Ton niveau :\r\ndeux\r\n" + results + "\r\n" << QByteArrayList{} << 0;
    QTest::newRow("number then letters") << QByteArray("Ton niveau :\r\n3a\r\n") << QByteArrayList{} << 0;
    QTest::newRow("plus sign") << QByteArray("Ton niveau :\r\n+3\r\n") << QByteArrayList{} << 0;
    QTest::newRow("beyond 32 bits") << QByteArray("Ton niveau :\r\n2147483648\r\n") << QByteArrayList{} << 0;
    QTest::newRow("empty line 2") << QByteArray("Ton niveau :\r\n\r\n") << QByteArrayList{} << 0;
    // A file with fewer than two lines has no level to read and is reported like one whose second
    // line is wrong.
    QTest::newRow("one line") << QByteArray("Ton niveau :\r\n") << QByteArrayList{} << 0;
    QTest::newRow("empty file") << QByteArray() << QByteArrayList{} << 0;
}

void PupilLinesTest::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, lines);
    QFETCH(int, level);
    const std::string path = directory_.filePath(QStringLiteral("Léa")).toStdString();
    putFile(path, file);

    // An empty list of lines means that the row expects the error.
    if (lines.isEmpty()) {
        // The message is compared in full and is the same for each kind of damage: a missing
        // second line, letters, or a number too large.
        QCOMPARE(pupilErrorOf([&] { pupils::readPupilFile(path, "Léa"); }),
                 "Le fichier de l'élève « Léa » est abîmé : sa deuxième ligne devrait donner le niveau, un nombre "
                 "entier.");
        // Going on would call readPupilFile again outside pupilErrorOf, and its exception would
        // escape from the test.
        return;
    }
    const pupils::PupilFile read = pupils::readPupilFile(path, "Léa");
    QCOMPARE(byteLines(read.lines), lines);
    QCOMPARE(read.level, level);
}

void PupilLinesTest::readingAMissingFileSaysWhy()
{
    const std::string path = directory_.filePath(QStringLiteral("Inconnu")).toStdString();
    const QByteArray message = pupilErrorOf([&] { pupils::readPupilFile(path, "Inconnu"); });
    // Only the start is compared, which leaves room for further text after the reason.
    QVERIFY2(message.startsWith("Le fichier de l'élève « Inconnu » ne peut pas être ouvert : fichier introuvable"),
             message);
}

// A file that opens but cannot be read through (a folder here, a failing network share in a
// classroom) must give a message the teacher can read.
void PupilLinesTest::readingAFolderIsAPupilError()
{
    const std::string path = directory_.path().toStdString();
    // The exception is caught here by hand so that one of another type fails the test with its own
    // text shown, which tells the maintainer what escaped.
    bool pupilError = false;
    QByteArray message;
    try {
        pupils::readPupilFile(path, "Classe");
    } catch (const pupils::PupilError &error) {
        // Handlers are tried in order, so a PupilError has to meet its own handler before the
        // general one.
        pupilError = true;
        message = error.what();
    } catch (const std::exception &error) {
        message = error.what();
    }
    // If nothing is thrown, the flag stays false and the test fails as well.
    QVERIFY2(pupilError && message.contains("« Classe »"), message);
}

void PupilLinesTest::newPupil()
{
    QCOMPARE(byteLines(pupils::newPupilLines()), QByteArrayList({"Ton niveau :", "1", results}));
    // The bytes are compared as well as the lines: this is the content that registering a new
    // pupil is expected to write.
    QCOMPARE(QByteArray::fromStdString(pupils::fileText(pupils::newPupilLines())),
             "Ton niveau :\r\n1\r\nTes résultats :\r\n");
}

// The header is written afresh with the new level; every line after it is kept as read.
void PupilLinesTest::recorded_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArrayList>("written");

    const QByteArray result = "15/12/2026 -> Niveau 1 - Fractionner une unité : 10 point(s).";
    // The third line, "Tes résultats :", is kept because it was in the file, and the game goes
    // after it.
    QTest::newRow("first game of a new pupil")
        << QByteArrayList{"Ton niveau :", "1", results} << 2 << QByteArrayList{"Ton niveau :", "2", results, result};
    QTest::newRow("later game") << QByteArrayList{"Ton niveau :", "1", results, game} << 1
                                << QByteArrayList{"Ton niveau :", "1", results, game, result};
    // With no third line in the file none is added: the result directly follows the level.
    QTest::newRow("two-line file") << QByteArrayList{"Ton niveau :", "4"} << 5
                                   << QByteArrayList{"Ton niveau :", "5", result};
    // The mark and the blanks disappear because the first two lines are replaced, not edited.
    QTest::newRow("hand-edited header") << QByteArrayList{"\xEF\xBB\xBFTon niveau :", " 7\t "} << 7
                                        << QByteArrayList{"Ton niveau :", "7", result};
    // Below the header, the empty line and the bytes that are not UTF-8 must stay exactly as they
    // were, since this is the pupil's past record.
    QTest::newRow("other lines byte for byte")
        << QByteArrayList{"Ton niveau :", "2", "Tes r\xe9sultats :", "", windows1252} << 2
        << QByteArrayList{"Ton niveau :", "2", "Tes r\xe9sultats :", "", windows1252, result};
    // Even with nothing loaded, the two header lines are written, so the outcome is still a file
    // whose second line gives a level.
    QTest::newRow("no lines loaded") << QByteArrayList{} << 3 << QByteArrayList{"Ton niveau :", "3", result};
}

void PupilLinesTest::recorded()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(int, level);
    QFETCH(QByteArrayList, written);

    // The level stored in the file is 1 in each row, while most rows ask for another one, so the
    // written level must come from the argument.
    const pupils::PupilFile file{stdLines(lines), 1};
    // The result line is the same in each row, even where the new level is 5 or 7: recordedLines
    // adds the text it is given and does not adapt it to the level.
    QCOMPARE(byteLines(
                 pupils::recordedLines(file, {"15/12/2026 -> Niveau 1 - Fractionner une unité : 10 point(s)."}, level)),
             written);
}

QTEST_APPLESS_MAIN(PupilLinesTest)
#include "pupillines_test.moc"
