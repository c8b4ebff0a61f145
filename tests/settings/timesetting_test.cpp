// The time for a game: chosen from --temps, the user's settings, the school's settings or the
// normal time; a value that names no time is refused aloud, never ignored.

#include "settings/timesetting.h"
#include "settingsfile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Checks how a text becomes a time allowance, first in the reading of one word, then in the choice
// between the sources that may give it. names() passes a text to timeAllowanceNamed() and looks at
// the optional it returns. choice() writes up to two settings files in a temporary folder, points
// QSettings at them, then calls chooseTimeAllowance() with the option's value and checks both the
// allowance and the message. The metatype declaration lets engine::TimeAllowance be a column of
// the data tables.
Q_DECLARE_METATYPE(engine::TimeAllowance)

class TimeSettingTest : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void choice_data();
    void choice();
};

namespace {

// The class folder is set too: the two keys live side by side.
void writeSetting(const QString &scopeFolder, const QString &time)
{
    // For x2 the file holds [General], dossier=/srv/classe and temps=x2. QSettings reads keys of
    // that section without a group prefix.
    writeSettingsFile(scopeFolder, "dossier=/srv/classe\ntemps=" + time.toUtf8() + "\n");
}

} // namespace

void TimeSettingTest::names_data()
{
    QTest::addColumn<QString>("value");
    // Where this is false, the allowance of the row is a filler that names() does not compare.
    QTest::addColumn<bool>("named");
    QTest::addColumn<engine::TimeAllowance>("allowance");

    using engine::TimeAllowance;
    QTest::newRow("normal") << "normal" << true << TimeAllowance::Normal;
    QTest::newRow("x2") << "x2" << true << TimeAllowance::Double;
    QTest::newRow("x3") << "x3" << true << TimeAllowance::Triple;
    QTest::newRow("illimite") << "illimite" << true << TimeAllowance::Unlimited;
    QTest::newRow("illimité, accented") << "illimité" << true << TimeAllowance::Unlimited;
    // Case and surrounding spaces do not count: " X2 " reads as x2.
    QTest::newRow("capitals and spaces") << " X2 " << true << TimeAllowance::Double;
    QTest::newRow("x4") << "x4" << false << TimeAllowance::Normal;
    QTest::newRow("a number alone") << "2" << false << TimeAllowance::Normal;
    // Begins with a good name, so a reading that stopped at the prefix would wrongly take it for
    // x2.
    QTest::newRow("x22") << "x22" << false << TimeAllowance::Normal;
}

void TimeSettingTest::names()
{
    QFETCH(QString, value);
    QFETCH(bool, named);
    QFETCH(engine::TimeAllowance, allowance);
    // A refusal is an empty optional, not Normal, so that a mistake can be told from the word
    // "normal".
    const std::optional<engine::TimeAllowance> read = timeAllowanceNamed(value);
    QCOMPARE(read.has_value(), named);
    if (named)
        QCOMPARE(*read, allowance);
}

void TimeSettingTest::choice_data()
{
    // An empty system or user text means that no file is written for that scope; an empty
    // commandLine stands for no option.
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<engine::TimeAllowance>("allowance");
    QTest::addColumn<QString>("refused"); // empty: nothing to tell

    using engine::TimeAllowance;
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "" << TimeAllowance::Normal << "";
    QTest::newRow("school's setting") << "x2"
                                      << ""
                                      << "" << TimeAllowance::Double << "";
    QTest::newRow("user's setting over the school's") << "x2"
                                                      << "illimite"
                                                      << "" << TimeAllowance::Unlimited << "";
    // A written "normal" is a choice like another: it beats the school's x3, where an absent key
    // would let it through.
    QTest::newRow("user's normal over the school's") << "x3"
                                                     << "normal"
                                                     << "" << TimeAllowance::Normal << "";
    QTest::newRow("--temps over both") << "x2"
                                       << "illimite"
                                       << "x3" << TimeAllowance::Triple << "";
    // The option decides, so the bad setting beneath it is not even reported.
    QTest::newRow("--temps over a refused setting") << ""
                                                    << "lent"
                                                    << "normal" << TimeAllowance::Normal << "";
    // A refused user's value does not fall back on the school's: x2 is there, yet the time is
    // Normal.
    QTest::newRow("refused setting")
        << "x2"
        << "x4"
        << "" << TimeAllowance::Normal
        << "Le réglage « temps » de fractions.conf vaut « x4 », qui n'est pas un temps de partie : il faut "
           "normal, x2, x3 ou illimite. Les parties gardent leur temps normal.";
    // The same for the option: the user's good x2 is not used in its place. Only the start of the
    // message is given here.
    QTest::newRow("refused --temps") << ""
                                     << "x2"
                                     << "triple" << TimeAllowance::Normal << "L'option --temps vaut « triple »";
}

void TimeSettingTest::choice()
{
    QFETCH(QString, system);
    QFETCH(QString, user);
    QFETCH(QString, commandLine);
    QFETCH(engine::TimeAllowance, allowance);
    QFETCH(QString, refused);

    // A new folder for each row, so that no file of an earlier row is read again.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString systemFolder = scratch.filePath(QStringLiteral("etc-xdg"));
    const QString userFolder = scratch.filePath(QStringLiteral("config"));
    // The paths hold for the whole process and for QSettings objects made afterwards, so they are
    // set before the choice. Both are set even when the row writes no file, which keeps the
    // machine's own settings out.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemFolder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder);
    if (!system.isEmpty())
        writeSetting(systemFolder, system);
    if (!user.isEmpty())
        writeSetting(userFolder, user);

    const TimeSetting chosen = chooseTimeAllowance(commandLine);
    QCOMPARE(chosen.allowance, allowance);
    // Any text starts with an empty one, so startsWith() alone would let an unexpected message
    // pass; these rows ask for an empty message.
    if (refused.isEmpty())
        QCOMPARE(chosen.refused, QString());
    else
        QVERIFY2(chosen.refused.startsWith(refused), qPrintable(chosen.refused));
}

QTEST_GUILESS_MAIN(TimeSettingTest)
#include "timesetting_test.moc"
