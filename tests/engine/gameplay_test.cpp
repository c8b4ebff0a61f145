// The game as one object, with no window: the road of a game from registration to the end
// panel, the clocks, the boxes and what follows them, and every way of leaving a game.

#include "gameplaytest.h"

#include <memory>

using engine::Screen;

Q_DECLARE_METATYPE(engine::TimeAllowance)

class GamePlayTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roadOfAGame();
    void wrongAnswerSlowsTheClock();
    void gameEndingUnderABox_data();
    void gameEndingUnderABox();
    void promotion_data();
    void promotion();
    void gameWithoutPoints();
    void learningMode();
    void leaving_data();
    void leaving();
    void failedSaveBeforeQuitting_data();
    void failedSaveBeforeQuitting();
    void everyGameGoesToTheJournal();
    void boardBeforeStartingCannotHideIt();
    void inputsOutOfTheirScreenDoNothing();
    void slowerClock_data();
    void slowerClock();
    void gameWithoutClock_data();
    void gameWithoutClock();
    void finishingUnderABoxOrThePause();
    void leavingAGameWithoutClock();
    void onlyAGameWithoutClockIsFinished();

private:
    // A registered pupil at a level, chosen, a game set up and started.
    void startAt(int level);
    std::string pupilPath() const { return folder_ + "Alice"; }

    std::unique_ptr<QTemporaryDir> directory_;
    std::string folder_;
    PlainComputer computer_;
    std::unique_ptr<engine::GamePlay> play_;
};

void GamePlayTest::init()
{
    directory_ = std::make_unique<QTemporaryDir>();
    folder_ = directory_->filePath("Eleves/").toStdString();
    computer_.failure.reset();
    play_ = std::make_unique<engine::GamePlay>(folder_, computer_, 7);
}

void GamePlayTest::cleanup()
{
    play_.reset();
    directory_.reset();
}

void GamePlayTest::startAt(int level)
{
    engine::GamePlay &play = *play_;
    QVERIFY(play.registerPupil("Alice").boxes.empty());
    if (level != 1) {
        std::ofstream(pupilPath(), std::ios::binary | std::ios::trunc) << "Ton niveau :\r\n"
                                                                       << level << "\r\nTes résultats :\r\n";
    }
    QVERIFY(play.choosePupil("Alice").boxes.empty());
    play.play();
    play.start();
    QCOMPARE(play.view().screen, Screen::Playing);
}

void GamePlayTest::roadOfAGame()
{
    engine::GamePlay &play = *play_;
    QCOMPARE(play.view().screen, Screen::Welcome);
    QVERIFY(!play.view().playEnabled);

    QVERIFY(play.registerPupil("Alice").boxes.empty());
    QCOMPARE(play.view().pupilNames, std::vector<std::string>{"Alice"});
    QVERIFY(play.choosePupil("Alice").boxes.empty());
    QVERIFY(play.view().playEnabled);
    QCOMPARE(play.view().pupilLines, fileLines(pupilPath()));

    play.play();
    QCOMPARE(play.view().screen, Screen::Ready);
    QCOMPARE(play.view().gameClock, (engine::ClockState{false, 2000}));
    QVERIFY(!play.view().stripsEnabled);

    play.start();
    QCOMPARE(play.view().screen, Screen::Playing);
    QCOMPARE(play.view().gameClock, (engine::ClockState{true, 2000}));
    QVERIFY(play.view().verifyEnabled && play.view().stripsEnabled);
    const std::string first = play.view().instruction;
    QVERIFY2(first.starts_with(" Coupe une bande unité en "), first.c_str());
    QVERIFY(!play.view().answerJudged);

    // A right answer: a point, the box, then five pause ticks and the next exercise.
    makeTheAnswer(play);
    const engine::Answer judged = play.verify();
    QCOMPARE(boxTexts(judged), QStringList{"C'est bien !"});
    QCOMPARE(play.view().score, 1);
    QVERIFY(play.view().answerJudged);
    QVERIFY(!play.view().pauseClock.running); // the pause starts once the box is closed
    reply(play, judged);
    QCOMPARE(play.view().pauseClock, (engine::ClockState{true, 100}));
    const int drawn = strips(play).exercise.number;
    for (int tick = 1; tick < engine::Game::pauseTicks; ++tick)
        play.pauseTick();
    QVERIFY(play.view().answerJudged);
    play.pauseTick();
    QVERIFY(!play.view().pauseClock.running);
    QVERIFY(!play.view().answerJudged);
    QVERIFY(strips(play).exercise.number != drawn || strips(play).memory.rank != 1);

    // The clock: each step moves the gauge; the 100th ends the game with its box.
    for (int step = 1; step < engine::Game::stepsPerGame; ++step)
        QVERIFY(play.clockStep().boxes.empty());
    QCOMPARE(play.view().progression, 99);
    QCOMPARE(play.view().gaugeValue, std::string("1 point, 99 % du temps écoulé")); // as a screen reader says it
    const engine::Answer over = play.clockStep();
    QCOMPARE(boxTexts(over), QStringList{"C'est fini pour cette fois."});
    QVERIFY(!play.view().gameClock.running && !play.view().verifyEnabled);
    QCOMPARE(play.view().screen, Screen::Playing);
    QVERIFY(reply(play, over).boxes.empty());
    QCOMPARE(play.view().screen, Screen::GameOver);
    QVERIFY(!play.board().exists());
    QCOMPARE(play.view().endMessage, std::string("Pas assez de points.\rTu restes au niveau 1."));
    const std::vector<std::string> lines = fileLines(pupilPath());
    QCOMPARE(lines.size(), std::size_t(4));
    QCOMPARE(lines[3], pupils::gameResult(1, 1, 1, "15/12/2026").line);
    QCOMPARE(play.view().pupilLines, lines);
    QVERIFY2(!play.view().caption.starts_with(" Identifier une quantité en constellation."),
             play.view().caption.c_str());

    // "Continuer": a new game at the same level.
    play.playAgain();
    QCOMPARE(play.view().screen, Screen::Ready);
    QCOMPARE(play.view().score, 0);
    QCOMPARE(play.view().progression, 0);
}

void GamePlayTest::wrongAnswerSlowsTheClock()
{
    startAt(1);
    engine::GamePlay &play = *play_;
    play.newBoard("2");
    const engine::Answer judged = play.verify();
    QCOMPARE(judged.boxes.size(), std::size_t(1));
    QVERIFY(judged.boxes[0].text.starts_with("Non !\r"));
    QCOMPARE(play.view().gameClock.interval, 2000); // slower once the box is closed
    reply(play, judged);
    QCOMPARE(play.view().gameClock, (engine::ClockState{true, 2250}));
    QCOMPARE(play.view().score, 0);
    // The pupil may try again.
    QCOMPARE(play.verify().boxes.size(), std::size_t(1));
    QCOMPARE(play.board().size(), 2);
    QCOMPARE(boxTexts(play.newBoard("x")), QStringList{"Le nombre de bandes doit être un nombre entier, de 0 à 999."});
}

// The clock goes on under a box: a game that ends there is not touched by the box's reply.
void GamePlayTest::gameEndingUnderABox_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right answer") << true;
    QTest::newRow("wrong answer") << false;
}

void GamePlayTest::gameEndingUnderABox()
{
    QFETCH(bool, right);
    startAt(1);
    engine::GamePlay &play = *play_;
    if (right)
        makeTheAnswer(play);
    else
        play.newBoard("3");
    const engine::Answer judged = play.verify();
    const engine::Answer over = [&play] {
        engine::Answer last;
        while (play.view().gameClock.running)
            last = play.clockStep();
        return last;
    }();
    reply(play, over); // the box of the end, opened over the judgement's, closes first
    QCOMPARE(play.view().screen, Screen::GameOver);
    reply(play, judged);
    QCOMPARE(play.view().pauseClock.running, false);
    QCOMPARE(play.view().gameClock.interval, 2000);
    QCOMPARE(play.view().screen, Screen::GameOver);
}

void GamePlayTest::promotion_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("storedLevel");

    QTest::newRow("9 points") << 1 << 9 << "Pas assez de points.\rTu restes au niveau 1." << 1;
    QTest::newRow("10 points") << 1 << 10 << "Bravo !\rTu passes au niveau 2." << 2;
    QTest::newRow("fractions, 10 points") << 6 << 10 << "Bravo !\rTu passes au niveau 7." << 7;
}

void GamePlayTest::promotion()
{
    QFETCH(int, level);
    QFETCH(int, points);
    QFETCH(QString, message);
    QFETCH(int, storedLevel);
    startAt(level);
    engine::GamePlay &play = *play_;
    for (int point = 0; point < points; ++point)
        scorePoint(play);
    QVERIFY(endGame(play).boxes.empty());
    QCOMPARE(QString::fromStdString(play.view().endMessage), message);
    QCOMPARE(pupils::readPupilFile(pupilPath(), "Alice").level, storedLevel);
    play.playAgain();
    play.start();
    QCOMPARE(play.current().level, storedLevel);
    QCOMPARE(play.current().activity, storedLevel >= 6 ? 2 : 1);
}

// A game without points records nothing, and the end panel says so in place of any earlier
// result, as the first game of a pupil and after a recorded one.
void GamePlayTest::gameWithoutPoints()
{
    startAt(2);
    engine::GamePlay &play = *play_;
    endGame(play);
    QCOMPARE(play.view().endMessage, std::string("Pas de point cette fois.\rTu restes au niveau 2."));
    QCOMPARE(fileLines(pupilPath()).size(), std::size_t(3));

    play.playAgain();
    play.start();
    scorePoint(play);
    endGame(play);
    QCOMPARE(play.view().endMessage, std::string("Pas assez de points.\rTu restes au niveau 2."));
    play.playAgain();
    play.start();
    endGame(play);
    QCOMPARE(play.view().endMessage, std::string("Pas de point cette fois.\rTu restes au niveau 2."));
    QCOMPARE(fileLines(pupilPath()).size(), std::size_t(4));
    QCOMPARE(pupils::readPupilFile(pupilPath(), "Alice").level, 2);
}

void GamePlayTest::learningMode()
{
    engine::GamePlay &play = *play_;
    play.learn();
    QCOMPARE(play.view().screen, Screen::Learning);
    QVERIFY(!play.view().verifyShown);
    QVERIFY(play.view().stripsEnabled);
    QCOMPARE(play.view().instruction, std::string("Mode apprentissage."));
    QVERIFY(!play.view().gameClock.running);
    play.newBoard("1");
    play.selectAll();
    play.cut(3);
    QCOMPARE(play.view().pieceCount, std::string("Nombre de morceaux\r3"));
    QCOMPARE(play.view().shownNumerator, 1);
    QCOMPARE(play.view().shownDenominator, 1);
    QVERIFY(play.verify().boxes.empty()); // no judging
    QCOMPARE(play.view().score, 0);
    play.changePupil();
    QCOMPARE(play.view().screen, Screen::Welcome);
    QVERIFY(!play.board().exists());
}

// Every way of leaving a game records its points, in the pupil's file, at once.
void GamePlayTest::leaving_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("quits");

    QTest::newRow("Changer de joueur") << "changePupil" << int(Screen::Welcome) << 3 << false;
    QTest::newRow("Niveau précédent") << "levelDown" << int(Screen::Ready) << 2 << false;
    QTest::newRow("Niveau suivant") << "levelUp" << int(Screen::Ready) << 4 << false;
    QTest::newRow("Quitter") << "quit" << int(Screen::Playing) << 3 << true;
    QTest::newRow("choosing the pupil again") << "choose" << int(Screen::Playing) << 3 << false;
}

void GamePlayTest::leaving()
{
    QFETCH(QString, way);
    QFETCH(int, screen);
    QFETCH(int, level);
    QFETCH(bool, quits);
    startAt(3);
    engine::GamePlay &play = *play_;
    scorePoint(play);
    scorePoint(play);

    engine::Answer answer;
    if (way == "changePupil")
        answer = play.changePupil();
    else if (way == "levelDown")
        answer = play.changeLevel(-1);
    else if (way == "levelUp")
        answer = play.changeLevel(+1);
    else if (way == "quit")
        answer = play.quit();
    else
        answer = play.choosePupil("Alice");

    QVERIFY(answer.boxes.empty());
    QCOMPARE(answer.quit, quits);
    QCOMPARE(int(play.view().screen), screen);
    const std::vector<std::string> lines = fileLines(pupilPath());
    QCOMPARE(lines.size(), std::size_t(4));
    QCOMPARE(lines[3], pupils::gameResult(3, 1, 2, "15/12/2026").line);
    QCOMPARE(play.current().level, level);
    QCOMPARE(play.current().score, 0);
    QVERIFY(play.pupil().waiting.empty());
}

void GamePlayTest::failedSaveBeforeQuitting_data()
{
    QTest::addColumn<bool>("retry");
    QTest::addColumn<bool>("writableAgain");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<int>("lines");

    QTest::newRow("quit without saving") << false << false << true << 3;
    QTest::newRow("retry, saved") << true << true << true << 4;
    QTest::newRow("retry, fails again") << true << false << false << 3;
}

void GamePlayTest::failedSaveBeforeQuitting()
{
    QFETCH(bool, retry);
    QFETCH(bool, writableAgain);
    QFETCH(bool, quits);
    QFETCH(int, lines);
    startAt(1);
    engine::GamePlay &play = *play_;
    scorePoint(play);
    computer_.failure = "le disque est plein";

    const engine::Answer asked = play.quit();
    QVERIFY(!asked.quit);
    QCOMPARE(asked.boxes.size(), std::size_t(1));
    QCOMPARE(asked.boxes[0].kind, engine::Box::Kind::Retry);
    QVERIFY(
        asked.boxes[0].text.ends_with("Si tu quittes maintenant, ces points seront perdus : 1 point de « Alice »."));

    if (writableAgain)
        computer_.failure.reset();
    const engine::Answer after = play.replied(asked.boxes[0].reply, retry);
    QCOMPARE(after.quit, quits);
    QCOMPARE(fileLines(pupilPath()).size(), std::size_t(lines));
    if (!quits) {
        // The error box: going on keeps the program and the game waiting; quitting ends it.
        QCOMPARE(after.boxes.size(), std::size_t(1));
        QCOMPARE(after.boxes[0].kind, engine::Box::Kind::Error);
        QCOMPARE(play.pupil().waiting.size(), std::size_t(1));
        QVERIFY(play.replied(after.boxes[0].reply, false).quit);
    }
}

// The journal keeps every game, 0 points and games left early too, with level and duration;
// the pupil's file keeps only games with points.
void GamePlayTest::everyGameGoesToTheJournal()
{
    startAt(2);
    engine::GamePlay &play = *play_;
    computer_.clock += std::chrono::seconds{250};
    endGame(play); // no point
    play.playAgain();
    play.start();
    scorePoint(play);
    scorePoint(play);
    computer_.clock += std::chrono::seconds{40};
    play.changePupil(); // left early

    std::ifstream file(pupils::journalFolder(folder_) + "Alice", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const pupils::Journal journal = pupils::readJournal(bytes);
    QCOMPARE(journal.entries.size(), std::size_t(2));
    using End = pupils::JournalEntry::End;
    QCOMPARE(journal.entries[0].points, 0);
    QCOMPARE(journal.entries[0].level, 2);
    QCOMPARE(journal.entries[0].duration, std::chrono::seconds{250});
    QVERIFY(journal.entries[0].end == End::TimeUp);
    QCOMPARE(journal.entries[1].points, 2);
    QCOMPARE(journal.entries[1].duration, std::chrono::seconds{40});
    QVERIFY(journal.entries[1].end == End::LeftEarly);
    QCOMPARE(fileLines(pupilPath()).size(), std::size_t(4)); // the game of 2 points only
    QCOMPARE(play.view().pupilNames, std::vector<std::string>{"Alice"}); // the journal is no pupil
}

// After "Jouer", nothing on the board can be made before "Commencer": the unit-strip button is
// off, and a cut on no board leaves no board.
void GamePlayTest::boardBeforeStartingCannotHideIt()
{
    engine::GamePlay &play = *play_;
    play.registerPupil("Alice");
    play.choosePupil("Alice");
    play.play();
    QVERIFY(!play.view().stripsEnabled);
    play.cut(3);
    play.selectAll();
    play.eraseSelection();
    QVERIFY(!play.board().exists());
    QCOMPARE(play.view().screen, Screen::Ready);
    play.start();
    QCOMPARE(play.view().screen, Screen::Playing);
}

void GamePlayTest::inputsOutOfTheirScreenDoNothing()
{
    engine::GamePlay &play = *play_;
    // No pupil: the level menus do nothing; "Commencer" and the clocks have no game.
    play.changeLevel(+1);
    play.start();
    play.clockStep();
    play.pauseTick();
    QCOMPARE(play.view().screen, Screen::Welcome);
    QCOMPARE(play.view().progression, 0);
    QVERIFY(play.verify().boxes.empty());

    // Past the last level, the end panel stays with its buttons.
    startAt(10);
    endGame(play);
    play.changeLevel(+1);
    QCOMPARE(play.view().screen, Screen::GameOver);
    play.changeLevel(-1);
    QCOMPARE(play.view().screen, Screen::Ready);
    QCOMPARE(play.current().level, 9);
    QVERIFY(play.view().verifyShown);
}

// The class's time: every step slower by the same factor, mistakes included; the pause after a
// right answer keeps its pace; the welcome panel says it.
void GamePlayTest::slowerClock_data()
{
    QTest::addColumn<engine::TimeAllowance>("allowance");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("afterMistake");
    QTest::addColumn<QString>("notice");

    using engine::TimeAllowance;
    QTest::newRow("normal") << TimeAllowance::Normal << 2000 << 2250 << "";
    QTest::newRow("x2") << TimeAllowance::Double << 4000 << 4500 << "Temps : deux fois plus lent";
    QTest::newRow("x3") << TimeAllowance::Triple << 6000 << 6750 << "Temps : trois fois plus lent";
}

void GamePlayTest::slowerClock()
{
    QFETCH(engine::TimeAllowance, allowance);
    QFETCH(int, interval);
    QFETCH(int, afterMistake);
    QFETCH(QString, notice);
    engine::GamePlay &play = *play_;
    const std::string levels = play.view().levelsNotice;
    play.setTimeAllowance(allowance);
    QCOMPARE(QString::fromStdString(play.view().timeNotice), notice);
    QCOMPARE(QString::fromStdString(play.view().levelsNotice),
             QString::fromStdString(levels) + (notice.isEmpty() ? "" : "\r" + notice));

    startAt(1);
    QCOMPARE(play.view().gameClock, (engine::ClockState{true, interval}));
    QVERIFY(!play.view().finishShown);
    play.newBoard("2");
    reply(play, play.verify());
    QCOMPARE(play.view().gameClock.interval, afterMistake);
    makeTheAnswer(play);
    reply(play, play.verify());
    QCOMPARE(play.view().pauseClock, (engine::ClockState{true, 100}));
    // Still 100 steps a game, each longer.
    QCOMPARE(endGame(play).boxes.size(), std::size_t(0));
    QCOMPARE(play.view().progression, 100);
    QCOMPARE(play.view().screen, Screen::GameOver);
    play.playAgain();
    QCOMPARE(play.view().gameClock, (engine::ClockState{false, interval}));
}

// Without clock: no step, the gauge counts the points toward the pass mark, and "Terminer"
// ends the game along the clock's own path: its box, the end panel, one result recorded.
void GamePlayTest::gameWithoutClock_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("gauge");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("storedLevel");
    QTest::addColumn<int>("lines");

    QTest::newRow("no point") << 0 << 0 << "Pas de point cette fois.\rTu restes au niveau 1." << 1 << 3;
    QTest::newRow("3 points") << 3 << 30 << "Pas assez de points.\rTu restes au niveau 1." << 1 << 4;
    QTest::newRow("12 points") << 12 << 100 << "Bravo !\rTu passes au niveau 2." << 2 << 4;
}

void GamePlayTest::gameWithoutClock()
{
    QFETCH(int, points);
    QFETCH(int, gauge);
    QFETCH(QString, message);
    QFETCH(int, storedLevel);
    QFETCH(int, lines);
    engine::GamePlay &play = *play_;
    play.setTimeAllowance(engine::TimeAllowance::Unlimited);
    QVERIFY(play.view().levelsNotice.ends_with("\rTemps : sans limite"));
    startAt(1);
    QVERIFY(!play.view().gameClock.running);
    QVERIFY(play.view().finishShown);
    QVERIFY(play.clockStep().boxes.empty()); // a stray tick moves nothing
    for (int point = 0; point < points; ++point)
        scorePoint(play);
    QCOMPARE(play.view().progression, gauge);
    QCOMPARE(play.view().score, points);
    QCOMPARE(play.view().gaugeValue, std::to_string(points) + (points > 1 ? " points" : " point")); // no time to tell
    computer_.clock += std::chrono::minutes{25};

    // Asked first; "Non" changes nothing.
    const engine::Answer asked = play.finish();
    QCOMPARE(boxTexts(asked), QStringList{"Terminer la partie ?"});
    QCOMPARE(asked.boxes[0].kind, engine::Box::Kind::Question);
    QVERIFY(reply(play, asked, false).boxes.empty());
    QVERIFY(play.view().finishShown && play.view().verifyEnabled);
    QCOMPARE(play.view().screen, Screen::Playing);

    const engine::Answer over = reply(play, play.finish());
    QCOMPARE(boxTexts(over), QStringList{"C'est fini pour cette fois."});
    QVERIFY(!play.view().finishShown && !play.view().verifyEnabled);
    QVERIFY(play.finish().boxes.empty()); // once
    QVERIFY(reply(play, over).boxes.empty());
    QCOMPARE(play.view().screen, Screen::GameOver);
    QVERIFY(!play.board().exists());
    QCOMPARE(QString::fromStdString(play.view().endMessage), message);
    QCOMPARE(fileLines(pupilPath()).size(), std::size_t(lines));
    QCOMPARE(pupils::readPupilFile(pupilPath(), "Alice").level, storedLevel);
    if (points != 0)
        QCOMPARE(fileLines(pupilPath()).back(), pupils::gameResult(1, 1, points, "15/12/2026").line);

    std::ifstream file(pupils::journalFolder(folder_) + "Alice", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const pupils::Journal journal = pupils::readJournal(bytes);
    QCOMPARE(journal.entries.size(), std::size_t(1));
    QCOMPARE(journal.entries[0].points, points);
    QCOMPARE(journal.entries[0].duration, std::chrono::seconds{25 * 60});
    QVERIFY(journal.entries[0].end == pupils::JournalEntry::End::TimeUp);

    // The next game has no clock either, and nothing more is recorded on the way.
    play.playAgain();
    QCOMPARE(play.view().screen, Screen::Ready);
    QVERIFY(!play.view().finishShown);
    play.start();
    QVERIFY(!play.view().gameClock.running && play.view().finishShown);
    QCOMPARE(play.view().progression, 0);
    QCOMPARE(fileLines(pupilPath()).size(), std::size_t(lines));
}

// "Terminer" pressed while "C'est bien !" is open, or during the pause after it: the point
// counts, no further exercise comes, and closing the first box changes nothing.
void GamePlayTest::finishingUnderABoxOrThePause()
{
    engine::GamePlay &play = *play_;
    play.setTimeAllowance(engine::TimeAllowance::Unlimited);
    startAt(1);
    makeTheAnswer(play);
    const engine::Answer judged = play.verify();
    reply(play, reply(play, play.finish()));
    QCOMPARE(play.view().screen, Screen::GameOver);
    reply(play, judged);
    QVERIFY(!play.view().pauseClock.running);
    QCOMPARE(fileLines(pupilPath()).size(), std::size_t(4));

    play.playAgain();
    play.start();
    makeTheAnswer(play);
    reply(play, play.verify());
    QVERIFY(play.view().pauseClock.running);
    const std::string waiting = play.view().instruction;
    const engine::Answer over = reply(play, play.finish());
    QVERIFY(!play.view().pauseClock.running);
    for (int tick = 0; tick < engine::Game::pauseTicks; ++tick)
        play.pauseTick();
    QCOMPARE(play.view().instruction, waiting);
    reply(play, over);
    QCOMPARE(fileLines(pupilPath()).size(), std::size_t(5));
}

// Leaving a game without clock takes "Terminer" away, records the points and tells the journal
// the game was left.
void GamePlayTest::leavingAGameWithoutClock()
{
    engine::GamePlay &play = *play_;
    play.setTimeAllowance(engine::TimeAllowance::Unlimited);
    startAt(1);
    play.changePupil();
    QCOMPARE(play.view().screen, Screen::Welcome);
    QVERIFY(!play.view().finishShown);
    play.choosePupil("Alice");
    play.play();
    play.start();
    QVERIFY(play.view().finishShown);
    scorePoint(play);
    QVERIFY(play.quit().quit);
    QCOMPARE(fileLines(pupilPath()).size(), std::size_t(4));
    std::ifstream file(pupils::journalFolder(folder_) + "Alice", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const pupils::Journal journal = pupils::readJournal(bytes);
    QCOMPARE(journal.entries.size(), std::size_t(2));
    QVERIFY(journal.entries[1].end == pupils::JournalEntry::End::LeftEarly);
    QCOMPARE(journal.entries[1].points, 1);
}

// With a clock, only the clock ends a game.
void GamePlayTest::onlyAGameWithoutClockIsFinished()
{
    engine::GamePlay &play = *play_;
    play.setTimeAllowance(engine::TimeAllowance::Triple);
    startAt(1);
    scorePoint(play);
    QVERIFY(play.finish().boxes.empty());
    QCOMPARE(play.view().screen, Screen::Playing);
    QVERIFY(play.view().gameClock.running);
    QCOMPARE(play.current().gamesEnded, 0);
}

QTEST_APPLESS_MAIN(GamePlayTest)
#include "gameplay_test.moc"
