// What the game gives the pupil's screen reader to say, with no window: the instruction of
// each exercise, each judgement, the result of a game, the outcome of each registration and
// the report asked for; and what it keeps quiet about.

#include "gameplaytest.h"

#include <memory>

using Texts = std::vector<std::string>;

class SpeechTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registration_data();
    void registration();
    void aGameSaysItsNews();
    void judgement_data();
    void judgement();
    void report_data();
    void report();
    void quietInputs();

private:
    void startGame();

    std::unique_ptr<QTemporaryDir> directory_;
    std::string folder_;
    PlainComputer computer_;
    std::unique_ptr<engine::GamePlay> play_;
};

void SpeechTest::init()
{
    directory_ = std::make_unique<QTemporaryDir>();
    folder_ = directory_->filePath("Eleves/").toStdString();
    play_ = std::make_unique<engine::GamePlay>(folder_, computer_, 7);
}

void SpeechTest::cleanup()
{
    play_.reset();
    directory_.reset();
}

void SpeechTest::startGame()
{
    play_->registerPupil("Alice");
    play_->choosePupil("Alice");
    play_->play();
}

// Each outcome is said and shown on the line under the name field; the name as the list
// shows it. A refusal creates nothing.
void SpeechTest::registration_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("created");

    QTest::newRow("new") << QByteArray("Léa") << "Élève inscrit : Léa." << true;
    QTest::newRow("spaces kept") << QByteArray(" Zoé ") << "Élève inscrit :  Zoé ." << true;
    QTest::newRow("already there") << QByteArray("Tom") << "Ce nom existe déjà." << false;
    QTest::newRow("empty") << QByteArray() << "Écris d'abord ton nom." << false;
    QTest::newRow("one space") << QByteArray(" ") << "Écris d'abord ton nom." << false;
    QTest::newRow("prompt") << QByteArray("Inscrire nouveau joueur ici.") << "Écris d'abord ton nom." << false;
    QTest::newRow("out of the folder") << QByteArray("../x") << "Ce nom ne peut pas contenir / ou \\." << false;
    QTest::newRow("backslash") << QByteArray("a\\b") << "Ce nom ne peut pas contenir / ou \\." << false;
    QTest::newRow("two dots") << QByteArray("..") << "Ce nom n'est pas possible. Choisis un autre nom." << false;
    QTest::newRow("work file") << QByteArray(".~Bob.tmp") << "Ce nom n'est pas possible. Choisis un autre nom."
                               << false;
}

void SpeechTest::registration()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, said);
    QFETCH(bool, created);
    engine::GamePlay &play = *play_;
    QCOMPARE(play.registerPupil("Tom").spoken, Texts{"Élève inscrit : Tom."});
    const std::size_t before = play.view().pupilNames.size();

    const engine::Answer answer = play.registerPupil(name.toStdString());
    QCOMPARE(answer.spoken, Texts{said.toStdString()});
    QCOMPARE(play.view().registrationMessage, said.toStdString());
    QVERIFY(answer.boxes.empty());
    QCOMPARE(play.view().pupilNames.size(), before + (created ? 1 : 0));
}

// From "Commencer" to the end panel: the first instruction, the next one after the pause that
// follows a right answer, and the result once the end's box is closed, never before.
void SpeechTest::aGameSaysItsNews()
{
    startGame();
    engine::GamePlay &play = *play_;
    const engine::Answer started = play.start();
    QCOMPARE(started.spoken, Texts{play.view().instruction});
    QVERIFY(play.view().instruction.starts_with(" Coupe une bande unité en "));

    makeTheAnswer(play);
    const engine::Answer judged = play.verify();
    QVERIFY(reply(play, judged).spoken.empty());
    engine::Answer next;
    for (int tick = 0; tick < engine::Game::pauseTicks; ++tick) {
        QVERIFY(next.spoken.empty());
        next = play.pauseTick();
    }
    QCOMPARE(next.spoken, Texts{play.view().instruction});

    engine::Answer over;
    while (play.view().gameClock.running) {
        QVERIFY(over.spoken.empty());
        over = play.clockStep();
    }
    QVERIFY(over.spoken.empty()); // the box says it is over
    const engine::Answer result = reply(play, over);
    QCOMPARE(result.spoken, Texts{"Pas assez de points.\rTu restes au niveau 1."});
    QCOMPARE(result.spoken.front(), play.view().endMessage);
}

void SpeechTest::judgement_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("said");
    QTest::newRow("right") << true << "C'est bien !";
    QTest::newRow("wrong") << false << "Non !\r";
}

// The judgement is said as its box shows it.
void SpeechTest::judgement()
{
    QFETCH(bool, right);
    QFETCH(QString, said);
    startGame();
    engine::GamePlay &play = *play_;
    play.start();
    if (right)
        makeTheAnswer(play);
    else
        play.newBoard("2");
    const engine::Answer judged = play.verify();
    QCOMPARE(judged.spoken.size(), std::size_t(1));
    const std::string text = judged.spoken.front();
    QVERIFY2(text.starts_with(said.toStdString()), text.c_str());
    QCOMPARE(QString::fromStdString(text), boxTexts(judged).front());
}

void SpeechTest::report_data()
{
    QTest::addColumn<int>("cut");
    QTest::addColumn<bool>("erase");
    QTest::addColumn<QString>("said");
    QTest::newRow("whole strip") << 0 << false << "1 morceau. Tous identiques ! Fraction réduite : 1 sur 1.";
    QTest::newRow("in three") << 3 << false << "3 morceaux. Tous identiques ! Fraction réduite : 1 sur 1.";
    QTest::newRow("nothing left") << 3 << true << "Aucun morceau";
}

// The report asked for from the board: the count said as French says it ("3 morceaux"), whether the pieces are
// identical, and the reduced fraction.
void SpeechTest::report()
{
    QFETCH(int, cut);
    QFETCH(bool, erase);
    QFETCH(QString, said);
    engine::GamePlay &play = *play_;
    play.learn();
    play.newBoard("1");
    play.selectAll();
    if (cut != 0)
        play.cut(cut);
    if (erase) {
        play.selectAll();
        play.eraseSelection();
    }
    QCOMPARE(play.showReport().spoken, Texts{said.toStdString()});
}

// The board's own moves are told by the board itself, not said over it.
void SpeechTest::quietInputs()
{
    startGame();
    engine::GamePlay &play = *play_;
    play.start();
    for (const engine::Answer &answer : {play.newBoard("1"), play.selectAll(), play.cut(3), play.toggle(1),
                                         play.selectNone(), play.eraseSelection(), play.clockStep()})
        QVERIFY(answer.spoken.empty());
}

QTEST_APPLESS_MAIN(SpeechTest)
#include "speech_test.moc"
