// The unit-count field: the characters it keeps, the count its text gives, and its wording.

#include "board/unitcount.h"

#include <QTest>

#include <optional>

// Tests three independent rules about the text of the unit-count field: which characters may be
// typed, which number a complete text stands for, and whether the wording is singular. They do not
// imply one another: a character can be kept while typing and still make the text invalid, and the
// wording is decided from the text itself, not from the number it gives. Plain strings and
// character codes go in, so no window is needed.
class UnitCountTest : public QObject
{
    Q_OBJECT

private slots:
    void keptCharacters_data();
    void keptCharacters();
    void count_data();
    void count();
    void singularWording_data();
    void singularWording();
};

void UnitCountTest::keptCharacters_data()
{
    // Unsigned codes rather than characters, so that control codes and characters beyond ASCII fit
    // in the same column.
    QTest::addColumn<uint>("character");
    QTest::addColumn<bool>("kept");
    QTest::newRow("0") << uint('0') << true;
    QTest::newRow("9") << uint('9') << true;
    // Accepted as a keystroke, although every text below that contains one gives no count.
    QTest::newRow("full stop") << uint('.') << true;
    QTest::newRow("backspace") << 8u << true;
    QTest::newRow("carriage return") << 13u << true;
    QTest::newRow("letter") << uint('a') << false;
    QTest::newRow("minus") << uint('-') << false;
    QTest::newRow("plus") << uint('+') << false;
    QTest::newRow("comma") << uint(',') << false;
    QTest::newRow("space") << uint(' ') << false;
    QTest::newRow("tab") << 9u << false;
    QTest::newRow("line feed") << 10u << false;
    // A digit in Unicode terms but not one of 0 to 9, so a general Unicode digit test would
    // wrongly keep it.
    QTest::newRow("Arabic-Indic digit") << 0x0663u << false;
}

void UnitCountTest::keptCharacters()
{
    QFETCH(uint, character);
    QFETCH(bool, kept);
    QCOMPARE(board::keptInUnitCount(char32_t(character)), kept);
}

void UnitCountTest::count_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count"); // -1: no count, the board is refused
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("lone full stop") << "." << -1;
    QTest::newRow("decimal") << "1.5" << -1;
    QTest::newRow("trailing full stop") << "12." << -1;
    // Pasted text may contain characters that the keystroke rule refuses, so the count has to
    // validate the whole text again.
    QTest::newRow("pasted word") << "abc" << -1;
    QTest::newRow("pasted negative") << "-5" << -1;
    QTest::newRow("pasted plus") << "+5" << -1;
    QTest::newRow("pasted with a space") << " 5" << -1;
    QTest::newRow("trailing space") << "5 " << -1;
    QTest::newRow("past the largest board") << "1000" << -1;
    // Must be refused as too large, not wrapped round to some smaller number that looks valid.
    QTest::newRow("past 32 bits") << "99999999999" << -1;
    // Zero is a real count and must stay distinct from having no count.
    QTest::newRow("0: an empty board") << "0" << 0;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("leading zero") << "07" << 7;
    QTest::newRow("largest board") << "999" << 999;
}

void UnitCountTest::count()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    const std::optional<int> n = board::unitCount(text.toStdString());
    // -1 can stand for a missing value because a negative text is itself refused, so no valid
    // count equals it.
    QCOMPARE(n.value_or(-1), count);
}

void UnitCountTest::singularWording_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("singular");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("12") << "12" << false;
    // Counted as a number this would be 1, yet it is plural: only the exact texts "0", "1" and the
    // empty one are singular here.
    QTest::newRow("01") << "01" << false;
    QTest::newRow("1.") << "1." << false;
}

void UnitCountTest::singularWording()
{
    QFETCH(QString, text);
    QFETCH(bool, singular);
    QCOMPARE(board::singularUnitCount(text.toStdString()), singular);
}

QTEST_APPLESS_MAIN(UnitCountTest)
#include "unitcount_test.moc"
