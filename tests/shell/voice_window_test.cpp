// "Écouter" where no voice is installed: greyed, its tooltip saying why, F2 doing nothing.

#include "shelltest.h"

#include "toolkit/speaker.h"

#include <memory>

using namespace shelltest;

namespace {

QStringList &handed() // what the speaker handed to a voice
{
    static QStringList texts;
    return texts;
}

void hear(const std::string &utterance) { handed() << QString::fromStdString(utterance); }

} // namespace

class VoiceWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void greyedWithoutAVoice_data();
    void greyedWithoutAVoice();

private:
    TForm1 &form() { return fixture_->form(); }
    std::unique_ptr<GameFixture> fixture_;
};

void VoiceWindowTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().show();
    QVERIFY(QTest::qWaitForWindowActive(form().widget()));
    toolkit::setSpeechListener(hear);
}

void VoiceWindowTest::cleanup()
{
    fixture_.reset();
    toolkit::setSpeechListener(nullptr);
    handed().clear();
}

void VoiceWindowTest::greyedWithoutAVoice_data()
{
    QTest::addColumn<bool>("started"); // whether the window looked for a voice at all
    QTest::newRow("no speech engine") << true;
    QTest::newRow("before any voice is looked for") << false;
}

void VoiceWindowTest::greyedWithoutAVoice()
{
    QFETCH(bool, started);
    if (started) {
        form().setVoice(true, "aucun-moteur");
        QTRY_COMPARE(form().BitEcouter->hint(), std::string("Aucune voix n'est installée sur cet ordinateur."));
    }
    support::startGame(form(), 1);
    QVERIFY(form().BitEcouter->visible());
    QVERIFY(!form().BitEcouter->enabled());
    QCOMPARE(form().BitEcouter->hint(), std::string("Aucune voix n'est installée sur cet ordinateur."));
    QTest::keyClick(form().widget()->windowHandle(), Qt::Key_F2);
    form().BitBtn5->click(); // a judgement, which a voice would read
    QVERIFY(handed().isEmpty());
}

QTEST_MAIN(VoiceWindowTest)
#include "voice_window_test.moc"
