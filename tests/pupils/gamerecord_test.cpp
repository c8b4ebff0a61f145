// A game's end on the core alone: its result line and the new level reach the pupil's file, the
// welcome panel's lines, the end panel's message and the caption, for the fractions at the
// last level.

#include "engine/gameplaytest.h"

#include <memory>

// Plays one whole game per data row against a real pupil file in a temporary folder. init() gives
// each row a fresh folder and game; recording() then writes the starting level into the file,
// scores the row's points and ends the game. The same list of lines is expected on disk and in the
// view, so a row fails when the two differ.
class GameRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recording_data();
    void recording();

private:
    std::unique_ptr<QTemporaryDir> directory_;
    std::string folder_;
    PlainComputer computer_;
    std::unique_ptr<engine::GamePlay> play_;
};

void GameRecordTest::init()
{
    directory_ = std::make_unique<QTemporaryDir>();
    folder_ = directory_->filePath("Eleves/").toStdString();
    play_ = std::make_unique<engine::GamePlay>(folder_, computer_, 11);
}

void GameRecordTest::cleanup()
{
    // The game goes first, while the folder it was built on still exists: destroying the
    // QTemporaryDir deletes that folder with its files.
    play_.reset();
    directory_.reset();
}

void GameRecordTest::recording_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<QString>("result"); // after the date
    QTest::addColumn<QString>("message");

    // The two rows stand on either side of the threshold: at level 10, 10 points lead to level 11
    // and 9 points do not. Both results name level 10, the one played.
    QTest::newRow("10 points at level 10")
        << 10 << 10 << 11 << " -> Niveau 10 - Isoler une fraction inférieure à l'unité : 10 point(s)."
        << "Bravo !\rTu passes au niveau 11.";
    QTest::newRow("9 points at level 10")
        << 10 << 9 << 10 << " -> Niveau 10 - Isoler une fraction inférieure à l'unité : 9 point(s)."
        << "Pas assez de points.\rTu restes au niveau 10.";
}

// The first game of a pupil: the file gets its fourth line.
void GameRecordTest::recording()
{
    QFETCH(int, level);
    QFETCH(int, points);
    QFETCH(int, levelAfter);
    QFETCH(QString, result);
    QFETCH(QString, message);
    engine::GamePlay &play = *play_;
    const std::string path = folder_ + "Léa";
    QVERIFY(play.registerPupil("Léa").boxes.empty());
    // Rewrites the whole file to set the starting level. The temporary stream closes at the end of
    // this statement, so choosePupil() finds the text complete.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "Ton niveau :\r\n" << level << "\r\nTes résultats :\r\n";
    QVERIFY(play.choosePupil("Léa").boxes.empty());
    play.play();
    play.start();
    for (int point = 0; point < points; ++point)
        scorePoint(play);

    QVERIFY(endGame(play).boxes.empty());

    // After 10 points the second line reads 11, while the fourth still names level 10.
    const std::vector<std::string> expected{"Ton niveau :", std::to_string(levelAfter),
                                            "Tes résultats :", "15/12/2026" + result.toStdString()};
    QCOMPARE(fileLines(path), expected);
    QCOMPARE(play.view().pupilLines, expected);
    QCOMPARE(play.current().level, levelAfter);
    QCOMPARE(play.current().score, 0);
    QVERIFY(play.pupil().waiting.empty());
    QCOMPARE(QString::fromStdString(play.view().endMessage), message);
    const std::string caption = "Tu es Léa et tu joues au niveau " + std::to_string(levelAfter) + ".";
    QVERIFY2(play.view().caption.ends_with(caption), play.view().caption.c_str());
}

QTEST_APPLESS_MAIN(GameRecordTest)
#include "gamerecord_test.moc"
