// The voice for young readers heard through speech-dispatcher, in its own log: "Écouter" (F2)
// reads the instruction and the help shown; with the voice setting on, the game's news are read
// as they appear; while a screen reader listens the voice says nothing, "Écouter" going to the
// screen reader instead. Exits 77, skipped, where speech-dispatcher, its espeak-ng module or
// Qt's speech-dispatcher plugin is missing.

#include "shelltest.h"

#include "toolkit/accessibility.h"
#include "toolkit/speaker.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace shelltest;

namespace {

QStringList &handed() // what the speaker handed to the voice
{
    static QStringList texts;
    return texts;
}

void hear(const std::string &utterance) { handed() << QString::fromStdString(utterance); }

QStringList &announced() // what the screen reader was told
{
    static QStringList texts;
    return texts;
}

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
        announced() << iface->text(QAccessible::Name);
}

// What is missing for a voice, empty when nothing is.
QString missingVoice()
{
    if (QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("stdbuf")).isEmpty())
        return QStringLiteral("speech-dispatcher is not installed");
    if (!QFile::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_espeak-ng")))
        return QStringLiteral("speech-dispatcher-espeak-ng is not installed");
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath)
                       + QStringLiteral("/texttospeech/libqtexttospeech_speechd.so")))
        return QStringLiteral("qt6-speech-speechd-plugin is not installed");
    return {};
}

} // namespace

class VoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void ecouterReadsTheInstruction();
    void newsAreReadWhenTheVoiceIsOn();
    void aScreenReaderReadsInstead();

private:
    TForm1 &form() { return fixture_->form(); }
    void startVoice(bool readNews);
    void pressF2();
    // The texts the window's clients sent the service to speak, in order, from its log.
    QStringList sentToTheService();

    QTemporaryDir speechd_;
    QProcess service_;
    QByteArray log_; // what the service logged
    qsizetype logStart_ = 0; // where the test under way started
    std::unique_ptr<GameFixture> fixture_;
};

// speech-dispatcher of its own, logging what each client sends, its sound going nowhere.
void VoiceTest::initTestCase()
{
    QVERIFY(speechd_.isValid());
    const QString home = speechd_.filePath(QStringLiteral("home"));
    const QString config = home + QStringLiteral("/.config/speech-dispatcher");
    const QString run = speechd_.filePath(QStringLiteral("run"));
    for (const QString &folder : {config, run})
        QVERIFY(QDir().mkpath(folder));
    QFile asound(home + QStringLiteral("/.asoundrc"));
    QVERIFY(asound.open(QIODevice::WriteOnly));
    asound.write("pcm.!default { type null }\n");
    asound.close();
    QFile conf(config + QStringLiteral("/speechd.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("AudioOutputMethod \"alsa\"\nAddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
               "DefaultModule espeak-ng\nDefaultLanguage \"fr\"\n");
    conf.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    service_.setProcessEnvironment(environment);
    service_.setProcessChannelMode(QProcess::MergedChannels);
    const QString socket = run + QStringLiteral("/speechd.sock");
    // Its log on its standard output, line by line: a log file is written only when full.
    service_.start(QStringLiteral("stdbuf"),
                   {QStringLiteral("-oL"), QStringLiteral("speech-dispatcher"), QStringLiteral("-s"),
                    QStringLiteral("-t"), QStringLiteral("0"), QStringLiteral("-c"), QStringLiteral("unix_socket"),
                    QStringLiteral("-S"), socket, QStringLiteral("-l"), QStringLiteral("5"), QStringLiteral("-L"),
                    QStringLiteral("stdout")});
    QVERIFY(service_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + socket.toLocal8Bit());
}

void VoiceTest::cleanupTestCase()
{
    service_.terminate();
    service_.waitForFinished(5000);
}

void VoiceTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().show();
    QVERIFY(QTest::qWaitForWindowActive(form().widget()));
    toolkit::setSpeechListener(hear);
    log_ += service_.readAllStandardOutput();
    logStart_ = log_.size(); // the window's own client comes after
}

void VoiceTest::cleanup()
{
    fixture_.reset();
    toolkit::setSpeechListener(nullptr);
    toolkit::setAccessibilityListener(nullptr);
    QAccessible::setActive(false);
    handed().clear();
    announced().clear();
}

// The voice found (the service lists its voices in a few seconds), then a game at level 1.
void VoiceTest::startVoice(bool readNews)
{
    form().setVoice(readNews);
    QTRY_VERIFY_WITH_TIMEOUT(form().BitEcouter->enabled(), 30000);
    QCOMPARE(form().BitEcouter->hint(), std::string("Lit la consigne à voix haute (F2)."));
    support::startGame(form(), 1);
}

void VoiceTest::pressF2()
{
    QTest::keyClick(form().widget()->windowHandle(), Qt::Key_F2);
    QCoreApplication::sendPostedEvents();
}

QStringList VoiceTest::sentToTheService()
{
    log_ += service_.readAllStandardOutput();
    const QStringList lines = QString::fromUtf8(log_.mid(logStart_)).split(QLatin1Char('\n'));
    static const QRegularExpression data(QStringLiteral(" (\\d+):DATA:\\|(.*)$"));
    QStringList game; // the clients' numbers
    QStringList sent;
    QString speaking; // the client whose next line is a text to speak
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = data.match(line);
        if (!match.hasMatch())
            continue;
        const QString client = match.captured(1);
        const QString said = match.captured(2).trimmed(); // the protocol ends its lines with CR LF
        if (said.startsWith(QStringLiteral("SET SELF CLIENT_NAME"))) {
            game.removeAll(client); // a number is used again once its client left
            if (said.contains(QStringLiteral(":QTextToSpeech:")))
                game << client;
        } else if (client == speaking) {
            sent << said;
            speaking.clear();
        } else if (game.contains(client) && said.compare(QStringLiteral("speak"), Qt::CaseInsensitive) == 0) {
            speaking = client;
        }
    }
    return sent;
}

void VoiceTest::ecouterReadsTheInstruction()
{
    startVoice(false);
    form().BitBtn5->click(); // "Non !": the voice is off, nothing is read
    QVERIFY(handed().isEmpty());
    const QString instruction = QString::fromStdString(form().game.view().instruction).simplified();
    pressF2();
    QCOMPARE(handed(), QStringList{instruction});
    QTRY_VERIFY_WITH_TIMEOUT(sentToTheService().contains(instruction), 10000);
}

void VoiceTest::newsAreReadWhenTheVoiceIsOn()
{
    startVoice(true);
    const QString instruction = QString::fromStdString(form().game.view().instruction).simplified();
    QTRY_VERIFY_WITH_TIMEOUT(sentToTheService().contains(instruction), 10000);
    form().Eunite->setText("2");
    form().BitBtn6->click();
    form().BitBtn5->click(); // two strips: "Non !" and why
    const QString judgement = QString::fromStdString(fixture_->boxes().messages.back()).simplified();
    QVERIFY2(judgement.startsWith(QStringLiteral("Non !")), qPrintable(judgement));
    QTRY_VERIFY_WITH_TIMEOUT(sentToTheService().join(QLatin1Char(' ')).contains(judgement), 10000);
}

void VoiceTest::aScreenReaderReadsInstead()
{
    toolkit::setAccessibilityListener(listen);
    QAccessible::setActive(true);
    startVoice(true);
    form().BitBtn5->click();
    announced().clear();
    pressF2();
    const QString instruction = QString::fromStdString(form().game.view().instruction).simplified();
    QCOMPARE(announced(), QStringList{instruction});
    QVERIFY(handed().isEmpty());
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (const QString missing = missingVoice(); !missing.isEmpty()) {
        std::printf("SKIPPED: %s\n", qPrintable(missing));
        return 77;
    }
    VoiceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "voice_test.moc"
