// The road of one game, end to end, in the real main window: a pupil registers, picks the
// name, plays a game of activity 1 with right and wrong answers until the clock's 100th step,
// reads the end-of-game panel, goes on to the next game, and finds the game in the file.

#include "shelltest.h"

#include "toolkit/locale.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <map>
#include <memory>

using namespace shelltest;

namespace {

const QString pupil = QStringLiteral("Léa");

} // namespace

class RoadTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneGameFromRegistrationToTheNextGame();

private:
    TForm1 &form() { return fixture_->form(); }
    std::vector<std::string> &messages() { return fixture_->boxes().messages; }
    void registerAndChoosePupil();
    void clickPiece(int number);
    void answerRight();
    void answerWrong();

    std::unique_ptr<GameFixture> fixture_;
};

void RoadTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(form().widget()));
}

void RoadTest::cleanup() { fixture_.reset(); }

void RoadTest::registerAndChoosePupil()
{
    QVERIFY(!form().BitBtn1->enabled());
    QWidget *edit = form().Edit2->widget();
    QTest::mouseDClick(form().widget()->windowHandle(), Qt::LeftButton, {},
                       edit->mapTo(form().widget(), edit->rect().center()));
    QCOMPARE(form().Edit2->text(), std::string());
    typeText(edit, pupil);
    clickOn(form(), form().Button5); // "Inscrire"
    QCOMPARE(pupilFile(*fixture_, pupil),
             QStringList({QStringLiteral("Ton niveau :"), QStringLiteral("1"), QStringLiteral("Tes résultats :")}));
    QCOMPARE(form().ComboBox1->text(), std::string("Qui joue ?"));

    // The name is picked in the combo box's list, opened from the keyboard.
    auto *combo = qobject_cast<QComboBox *>(form().ComboBox1->widget());
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(combo->view()->isVisible());
    const int row = combo->findText(pupil);
    QVERIFY(row >= 0);
    QAbstractItemView *list = combo->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    QCOMPARE(form().game.pupil().name, pupil.toStdString());
    QCOMPARE(form().ListBox1->count(), 3);
    QVERIFY(form().BitBtn1->enabled());
}

void RoadTest::clickPiece(int number)
{
    QVERIFY(number <= form().game.board().size());
    QVERIFY(support::drawnPiece(form(), number).shown);
    clickWindowAt(form(), form().Dpanel->widget()->mapTo(form().widget(), support::pieceMiddle(form(), number)));
}

// A new unit strip, selected and cut into the N pieces the instruction asks for; then the
// pause after "C'est bien !" runs out and the next exercise comes.
void RoadTest::answerRight()
{
    const std::map<int, toolkit::Button *> cuts = {
        {2, form().BitBtn7}, {3, form().BitBtn8}, {5, form().BitBtn9}, {7, form().BitBtn10}, {11, form().BitBtn11},
    };
    const int pieces = strips(form().game).exercise.pieces;
    QCOMPARE(form().Label1->caption(), " Coupe une bande unité en " + std::to_string(pieces) + " morceaux identiques.");
    QVERIFY(cuts.count(pieces)); // level 1 asks for one cut

    clickOn(form(), form().BitBtn6); // "Bande unité"
    clickPiece(1);
    QCOMPARE(support::drawnPiece(form(), 1).pen, toolkit::Colour(0xFFFFFF));
    clickOn(form(), cuts.at(pieces));
    QCOMPARE(form().game.board().size(), 1 + pieces);

    const int score = form().game.current().score;
    clickOn(form(), form().BitBtn5); // "Vérifier"
    QCOMPARE(messages().back(), std::string("C'est bien !"));
    QCOMPARE(form().game.current().score, score + 1);

    QVERIFY(tickWhileRunning(form().Timer3, 10) <= 5);
    QVERIFY(form().Label1->caption()
            != " Coupe une bande unité en " + std::to_string(pieces) + " morceaux identiques.");
}

// An uncut strip never answers: the box says why, and the clock slows down.
void RoadTest::answerWrong()
{
    const int interval = form().Timer2->interval();
    clickOn(form(), form().BitBtn6);
    clickOn(form(), form().BitBtn5);
    QCOMPARE(messages().back(), std::string("Non !\rPas le bon nombre de morceaux !"));
    QCOMPARE(form().Timer2->interval(), interval + 250);
}

void RoadTest::oneGameFromRegistrationToTheNextGame()
{
    registerAndChoosePupil();
    if (QTest::currentTestFailed())
        return;

    clickOn(form(), form().BitBtn1); // "Jouer"
    QCOMPARE(screenOf(form()), QStringLiteral("ready"));
    clickOn(form(), form().commence); // "Commencer"
    QCOMPARE(screenOf(form()), QStringLiteral("playing"));

    answerWrong();
    for (int right = 0; right < 10 && !QTest::currentTestFailed(); ++right) {
        answerRight();
        form().Timer2->tick();
        form().Timer2->tick();
        if (right == 4)
            answerWrong();
    }
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(form().game.current().score, 10);
    QCOMPARE(form().game.current().progression, 20);

    // The clock runs to its 100th step; the board is still there while the box is open.
    fixture_->boxes().whileOpen = [this](const std::string &) { QVERIFY(form().find("FPanel1")); };
    tickWhileRunning(form().Timer2, 100);
    fixture_->boxes().whileOpen = nullptr;
    QCOMPARE(form().game.current().progression, 100);
    QCOMPARE(messages().back(), std::string("C'est fini pour cette fois."));
    QCOMPARE(screenOf(form()), QStringLiteral("end of game"));
    QVERIFY(!form().Dpanel->visible());
    QVERIFY(!form().BitBtn5->enabled());
    QCOMPARE(form().Label4->caption(), std::string("Bravo !\rTu passes au niveau 2."));

    const QStringList file = pupilFile(*fixture_, pupil);
    QCOMPARE(file.mid(0, 3),
             QStringList({QStringLiteral("Ton niveau :"), QStringLiteral("2"), QStringLiteral("Tes résultats :")}));
    QCOMPARE(file.mid(3),
             QStringList{QString::fromStdString(toolkit::currentShortDate())
                         + QStringLiteral(" -> Niveau 1 - Fractionner une unité : 10 point(s).")});

    clickOn(form(), form().BitBtn2); // "Continuer"
    QCOMPARE(screenOf(form()), QStringLiteral("ready"));
    QCOMPARE(form().game.current().level, 2);
    QCOMPARE(form().caption(), std::string(" Activités sur les fractions. Tu es Léa et tu joues au niveau 2."));
    QVERIFY(fixture_->boxes().errors.empty());
}

QTEST_MAIN(RoadTest)
#include "road_test.moc"
