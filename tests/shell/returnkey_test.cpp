// Return as a pupil presses it: in "Ta réponse" it validates the fraction typed, on a focused
// button it presses that button, as Space does; and the field has the focus where the pupil
// types next.

#include "shelltest.h"

#include "engine/numberlinebackend.h"

#include <memory>

using namespace shelltest;
using Task = engine::ActivityExercise::Task;

namespace {

// The number line's exercise waiting.
const engine::ActivityExercise &asked(const TForm1 &form)
{
    return static_cast<const engine::NumberLineBackend &>(form.game.backend()).exercise();
}

} // namespace

class ReturnKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void returnValidatesTheAnswerField();
    void returnInTheAnswerFieldWaitsForVerifier();
    void typingGoesIntoTheAnswerField();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();

private:
    TForm1 &form() { return fixture_->form(); }
    void returnOn(toolkit::Control *control);
    void startReading();

    std::unique_ptr<GameFixture> fixture_;
};

void ReturnKeyTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().show();
    QVERIFY(QTest::qWaitForWindowActive(form().widget()));
}

void ReturnKeyTest::cleanup() { fixture_.reset(); }

// Return pressed with the focus on the control, as the keyboard delivers it.
void ReturnKeyTest::returnOn(toolkit::Control *control)
{
    QCoreApplication::sendPostedEvents(); // the focus settled on the screen shown
    control->widget()->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), control->widget());
    QTest::keyClick(form().widget()->windowHandle(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
}

// "La droite graduée" until it asks to read the red point: exercises that ask to place the
// marker are answered right, as the game asks.
void ReturnKeyTest::startReading()
{
    support::writePupil(form(), "Léa", 1);
    support::choose(form(), "Léa");
    form().find<toolkit::Button>("BitDroite")->click();
    form().commence->click();
    for (int tries = 0; asked(form()).task != Task::ReadPoint; ++tries) {
        QVERIFY2(tries < 20, "no reading exercise drawn");
        const engine::ActivityExercise placing = asked(form());
        int parts = placing.target.denominator;
        for (const CutButton &button : cutButtons)
            for (; parts % button.parts == 0; parts /= button.parts)
                (form().*button.member)->click();
        for (int step = 0; step < placing.target.numerator; ++step)
            form().moveMarker(1);
        form().BitBtn5->click();
        for (int tick = 0; tick < engine::Game::pauseTicks; ++tick)
            form().Timer3->tick();
    }
    QVERIFY(form().EFraction->visible());
}

void ReturnKeyTest::returnValidatesTheAnswerField()
{
    startReading();
    const int score = form().game.view().score;
    form().EFraction->setText(asked(form()).target.text());
    returnOn(form().EFraction);
    QCOMPARE(form().game.view().score, score + 1);
}

// Under the end panel, or with "Vérifier" greyed, Return in the field judges nothing.
void ReturnKeyTest::returnInTheAnswerFieldWaitsForVerifier()
{
    startReading();
    form().EFraction->setText("9/9");
    form().BitBtn5->setEnabled(false);
    const std::size_t boxes = fixture_->boxes().messages.size();
    returnOn(form().EFraction);
    QCOMPARE(fixture_->boxes().messages.size(), boxes);
    QVERIFY(!form().game.view().answerJudged);
}

// A point to read puts the focus in "Ta réponse" as it comes, and back there after the box of a
// judgement, whichever control pressed "Vérifier": what the pupil types next is never lost.
void ReturnKeyTest::typingGoesIntoTheAnswerField()
{
    startReading();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QApplication::focusWidget(), form().EFraction->widget());
    QTest::keyClicks(QApplication::focusWidget(), "0/1");
    returnOn(form().BitBtn5);
    QVERIFY(fixture_->boxes().messages.back().starts_with("Non !"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QApplication::focusWidget(), form().EFraction->widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "2");
    QCOMPARE(form().EFraction->text(), std::string("0/2"));
}

void ReturnKeyTest::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("screen"); // where Return is pressed
    QTest::addColumn<QString>("after"); // the screen it leads to
    QTest::addColumn<bool>("judged"); // whether a box told the pupil an answer's judgement

    QTest::newRow("BitBtn5") << "playing"
                             << "playing" << true; // "Vérifier" with no strip
    QTest::newRow("BitBtn7") << "playing"
                             << "playing" << false; // "Coupe en 2": nothing to cut
    QTest::newRow("BitBtn2") << "end of game"
                             << "ready" << false; // "Continuer"
    QTest::newRow("BitBtn3") << "end of game"
                             << "welcome" << false; // "Autre joueur"
}

void ReturnKeyTest::returnPressesTheFocusedButton()
{
    QFETCH(QString, screen);
    QFETCH(QString, after);
    QFETCH(bool, judged);

    support::startGame(form(), 1);
    if (screen == QStringLiteral("end of game"))
        support::runOutTheClock(form());
    QCOMPARE(screenOf(form()), screen);
    const std::size_t boxes = fixture_->boxes().messages.size();
    returnOn(form().find<toolkit::Button>(QTest::currentDataTag()));
    QCOMPARE(screenOf(form()), after);
    QCOMPARE(fixture_->boxes().messages.size() > boxes, judged);
}

QTEST_MAIN(ReturnKeyTest)
#include "returnkey_test.moc"
