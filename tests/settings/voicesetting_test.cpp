// The voice for young readers: chosen from --voix, the user's settings, the school's settings
// or off; a value that says neither yes nor no is refused aloud, never ignored.

#include "settings/voicesetting.h"
#include "settingsfile.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Checks how a text becomes the voice's on or off, read alone and then chosen between the option
// and two settings files. names() tests voiceNamed() on single words, while choice() prepares the
// files in a temporary folder, redirects QSettings to it and compares the result of chooseVoice(),
// both the state and the message. The tables carry the cases, and the two test slots hold no state
// from one row to the next except the QSettings paths, which choice() sets again each time.
class VoiceSettingTest : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void choice_data();
    void choice();
};

void VoiceSettingTest::names_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("named");
    // Compared just when the text is named; in the refused rows false is a filler.
    QTest::addColumn<bool>("on");

    QTest::newRow("oui") << "oui" << true << true;
    QTest::newRow("non") << "non" << true << false;
    QTest::newRow("capitals and spaces") << " Oui " << true << true;
    QTest::newRow("yes, in English") << "yes" << false << false;
    // Refused, though 1 often stands for true in settings: oui and non are the words expected.
    QTest::newRow("a number") << "1" << false << false;
    QTest::newRow("ouii") << "ouii" << false << false;
}

void VoiceSettingTest::names()
{
    QFETCH(QString, value);
    QFETCH(bool, named);
    QFETCH(bool, on);
    const std::optional<bool> read = voiceNamed(value);
    // There are three answers: "non" gives an optional that holds false, "yes" an empty one.
    // Testing the value in place of has_value() would confuse them.
    QCOMPARE(read.has_value(), named);
    if (named)
        QCOMPARE(*read, on);
}

void VoiceSettingTest::choice_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("refused"); // empty: nothing to tell

    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "" << false << "";
    QTest::newRow("school's setting") << "oui"
                                      << ""
                                      << "" << true << "";
    // A written "non" must beat the school's "oui", so off by choice cannot be treated as nothing
    // set.
    QTest::newRow("user's setting over the school's") << "oui"
                                                      << "non"
                                                      << "" << false << "";
    QTest::newRow("--voix over both") << "non"
                                      << "non"
                                      << "oui" << true << "";
    QTest::newRow("--voix over a refused setting") << ""
                                                   << "peut-être"
                                                   << "non" << false << "";
    // The school's "oui" does not step in for the refused "fort": the voice stays off and the
    // message says why.
    QTest::newRow("refused setting")
        << "oui"
        << "fort"
        << "" << false
        << "Le réglage « voix » de fractions.conf vaut « fort », qui n'est pas un réglage de la voix : il faut "
           "oui ou non. La voix ne lit que sur « Écouter ».";
    // The option is refused in the same way, without turning to the user's good "oui".
    QTest::newRow("refused --voix") << ""
                                    << "oui"
                                    << "1" << false << "L'option --voix vaut « 1 »";
}

void VoiceSettingTest::choice()
{
    QFETCH(QString, system);
    QFETCH(QString, user);
    QFETCH(QString, commandLine);
    QFETCH(bool, on);
    QFETCH(QString, refused);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString systemFolder = scratch.filePath(QStringLiteral("etc-xdg"));
    const QString userFolder = scratch.filePath(QStringLiteral("config"));
    // Set before chooseVoice() runs, since QSettings objects already made keep their old paths.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemFolder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder);
    // The time and the folder are set too: the keys live side by side.
    if (!system.isEmpty())
        writeSettingsFile(systemFolder, "dossier=/srv/classe\ntemps=x2\nvoix=" + system.toUtf8() + "\n");
    // Here voix comes before temps, in the school's file after it: the place of the key must not
    // matter.
    if (!user.isEmpty())
        writeSettingsFile(userFolder, "voix=" + user.toUtf8() + "\ntemps=normal\n");

    const VoiceSetting chosen = chooseVoice(commandLine);
    QCOMPARE(chosen.on, on);
    // An empty expected text needs the exact comparison, as startsWith() would accept whatever
    // message came.
    if (refused.isEmpty())
        QCOMPARE(chosen.refused, QString());
    else
        QVERIFY2(chosen.refused.startsWith(refused), qPrintable(chosen.refused));
}

QTEST_GUILESS_MAIN(VoiceSettingTest)
#include "voicesetting_test.moc"
