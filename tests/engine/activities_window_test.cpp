// What the window shows of the activities: reached from the welcome panel and the menu once a
// pupil is chosen, the number line played with the keyboard and the mouse and said to a screen
// reader, help step by step and the answer shown, the strip's pieces of another size outlined,
// controls greyed where they do nothing, "Annuler" and "Recommencer", the gauge and the end
// panel said.

#include "support/gamefixture.h"
#include "engine/comparisonbackend.h"
#include "pupils/classactivities.h"
#include "support/window.h"
#include "toolkit/focusring.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <fstream>

using Task = engine::ActivityExercise::Task;

namespace {

constexpr int activityStep = 4000; // ms per step of the activities' clock

std::vector<std::string> heard; // what the game announced to assistive technology, in order

// Closes the pause after a right answer: the next exercise waits.
void runOutThePause(TForm1 &form)
{
    for (int tick = 0; tick < engine::Game::pauseTicks; ++tick)
        form.Timer3->tick();
}

// Reads the fraction at the mark into the field and presses "Vérifier".
void readTheMark(TForm1 &form)
{
    form.EFraction->setText(activityExercise(form.game).target.text());
    form.BitBtn5->click();
    runOutThePause(form);
}

} // namespace

class ActivitiesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void reachedOncePupilChosen();
    void numberLineByKeyboard();
    void numberLineByMouse();
    void helpShown();
    void equalFractionsOutlined();
    void comparingByKeysAndButtons();
    void closedActivityGreyed();
    void onlyControlsThatAct();
    void undoButtons();
    void gaugeAndEndPanelSaid();

private:
    // Léa chosen, the number line started at a placing exercise.
    void startPlacing();
    // A key pressed and released on the window shown, delivered to whatever has the focus.
    void key(QKeyCombination combination)
    {
        QTest::keyClick(game->form().widget()->windowHandle(), combination.key(), combination.keyboardModifiers());
        QCoreApplication::sendPostedEvents();
    }
    std::unique_ptr<GameFixture> game;
};

void ActivitiesWindowTest::reachedOncePupilChosen()
{
    TForm1 &form = game->form();
    QVERIFY(!form.activityButton(row::numberLine)->enabled() && !form.activityButton(row::equalFractions)->enabled());
    QVERIFY(!form.activityMenuItem(row::numberLine)->enabled() && !form.activityMenuItem(row::equalFractions)->enabled());
    support::writePupil(form, "Léa", 4);
    support::choose(form, "Léa");
    QVERIFY(form.activityButton(row::numberLine)->enabled() && form.activityButton(row::equalFractions)->enabled());
    QVERIFY(form.activityMenuItem(row::numberLine)->enabled() && form.activityMenuItem(row::equalFractions)->enabled());

    form.activityMenuItem(row::equalFractions)->click();
    QVERIFY(form.commence->visible());
    QCOMPARE(form.caption(), std::string(" Fractions égales. Tu es Léa et tu joues au niveau 1."));
    form.commence->click();
    QVERIFY(form.Dpanel->visible() && !form.Droite->visible());
    QVERIFY(form.BitAide->visible() && form.BitMontre->visible() && !form.BitMontre->enabled());
    QCOMPARE(form.Timer2->interval(), activityStep);

    form.activityMenuItem(row::numberLine)->click();
    form.commence->click();
    QVERIFY(form.Droite->visible() && !form.Dpanel->visible());
    QVERIFY(!form.BitTout->visible() && !form.BitEffacer->visible());

    form.MenuItem6->click(); // "Changer de joueur"
    form.BitBtn1->click(); // "Jouer": the strips game, at its own level
    form.commence->click();
    QVERIFY(!form.Droite->visible() && !form.BitAide->visible());
    QCOMPARE(form.game.current().level, 4);
}

void ActivitiesWindowTest::startPlacing()
{
    TForm1 &form = game->form();
    support::writePupil(form, "Léa", 1);
    support::choose(form, "Léa");
    form.activityButton(row::numberLine)->click();
    form.commence->click();
    while (activityExercise(form.game).task != Task::PlacePoint) {
        QVERIFY(form.EFraction->visible());
        QCOMPARE(QAccessible::queryAccessibleInterface(form.EFraction->widget())->text(QAccessible::Name),
                 QStringLiteral("Ta réponse"));
        readTheMark(form);
    }
    QVERIFY(!form.EFraction->visible());
}

// Cut buttons by their keys, the marker by the arrows, "Vérifier" by Alt+V; each move is
// announced, and the line's name says where the marker stands. Tab skips the strips' count.
void ActivitiesWindowTest::numberLineByKeyboard()
{
    TForm1 &form = game->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(form.widget()));
    startPlacing();
    const engine::Fraction target = activityExercise(form.game).target;
    const int score = form.game.view().score;
    int rest = target.denominator;
    for (const CutButton &button : cutButtons)
        for (; rest % button.parts == 0; rest /= button.parts)
            key(QKeySequence::fromString(button.shortcut)[0]);
    QCOMPARE(form.game.view().line.divisions(), target.denominator);

    heard.clear();
    toolkit::setAccessibilityListener([](QAccessibleEvent *event) {
        QAccessibleInterface *iface = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
            heard.push_back(iface->text(QAccessible::Name).toStdString());
    });
    QAccessible::setActive(true); // a screen reader listens
    form.Droite->widget()->setFocus();
    for (int step = 0; step < target.numerator + 1; ++step)
        key(Qt::Key_Right);
    key(Qt::Key_Left);
    QAccessible::setActive(false);
    toolkit::setAccessibilityListener(nullptr);
    const std::string said = engine::markerPosition(form.game.view().line);
    QCOMPARE(form.game.view().line.marker(), target.numerator);
    QCOMPARE(QAccessible::queryAccessibleInterface(form.Droite->widget())->text(QAccessible::Name).toStdString(), said);
    QCOMPARE(heard.size(), std::size_t(target.numerator + 2));
    QCOMPARE(heard.back(), said);
    QCOMPARE(form.Ldivid->caption(), std::to_string(target.numerator));
    QCOMPARE(form.Ldiviz->caption(), std::to_string(target.denominator));

    // Tab goes round the line, the cut buttons and help, never to the strips' count.
    for (int press = 0; press < 20; ++press) {
        key(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != form.Eunite->widget());
    }
    key(Qt::AltModifier | Qt::Key_V);
    QCOMPARE(game->boxes().messages.back(), "C'est bien ! " + target.text());
    QCOMPARE(form.game.view().score, score + 1);
}

// A press or a drag puts the marker on the nearest graduation.
void ActivitiesWindowTest::numberLineByMouse()
{
    startPlacing();
    TForm1 &form = game->form();
    form.BitBtn8->click(); // in 3
    form.BitBtn7->click(); // in 2: sixths
    QWidget *line = form.Droite->widget();
    const int width = line->width() - 2 * toolkit::NumberLineSurface::margin;
    const int at4 = toolkit::NumberLineSurface::margin + 4 * width / 6;
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(at4 + 10, line->height() / 2));
    QCOMPARE(form.game.view().line.marker(), 4);
    QTest::mousePress(line, Qt::LeftButton, {}, QPoint(at4, 40));
    QMouseEvent drag(QEvent::MouseMove, QPointF(toolkit::NumberLineSurface::margin + 5, 40),
                     line->mapToGlobal(QPointF(toolkit::NumberLineSurface::margin + 5, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &drag);
    QCOMPARE(form.game.view().line.marker(), 0);
    QCOMPARE(form.Droite->accessibleName(), std::string("0 sur 6, sur le 0"));
}

// "Aide" (F1 too) three times: the task said again, the marks where to cut, the answer drawn
// under the pupil's line with no box over it; "Montre-moi" only once the marks are shown, then
// giving way to "À toi" until the pupil takes the exercise again. Help is written as large as the
// instruction, and whole.
void ActivitiesWindowTest::helpShown()
{
    startPlacing();
    TForm1 &form = game->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(form.widget()));
    const engine::ActivityExercise asked = activityExercise(form.game);
    QVERIFY(!form.LAide->visible());
    key(Qt::Key_F1);
    QVERIFY(form.LAide->visible());
    QCOMPARE(form.LAide->caption(), engine::restatement(asked));
    QVERIFY(form.LAide->widget()->font().pixelSize() >= form.Label1->widget()->font().pixelSize());
    const QFontMetrics metrics(form.LAide->widget()->font());
    const QStringList lines = QString::fromStdString(form.LAide->caption()).split('\r');
    QVERIFY(form.LAide->height() >= int(lines.size()) * metrics.height());
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= form.LAide->width(), qPrintable(line));
    QVERIFY(form.LAide->left() + form.LAide->width() <= form.widget()->width());
    QVERIFY(form.LAide->top() + form.LAide->height() < form.Droite->top() - 2); // the line's focus ring included
    form.BitAide->click();
    QCOMPARE(form.game.view().cueDivisions, asked.target.denominator);
    QVERIFY(form.BitMontre->enabled());
    const std::size_t boxes = game->boxes().messages.size();
    form.BitMontre->setFocus();
    key(Qt::Key_Space);
    QCOMPARE(game->boxes().messages.size(), boxes); // no box covers the answer
    const toolkit::LineLook drawn = form.Droite->source()->look();
    QCOMPARE(drawn.answerNumerator, asked.target.numerator);
    QCOMPARE(drawn.answerDenominator, asked.target.denominator);
    QVERIFY(form.Droite->visible());
    // "À toi" in its place, with the focus: a button of its own, never one renamed under the
    // focus, which a screen reader would not say.
    QVERIFY(!form.BitMontre->visible() && form.BitAToi->visible() && form.BitAToi->enabled());
    QVERIFY(form.BitAToi->hasFocus());
    QCOMPARE(form.BitMontre->caption(), std::string("Montre-moi"));
    QVERIFY(form.LAide->caption().starts_with("Le repère va sur la "));
    key(Qt::Key_Space);
    QCOMPARE(form.Droite->source()->look().answerDenominator, 0);
    QCOMPARE(form.game.view().line.divisions(), 1);
    QVERIFY(form.BitMontre->visible() && !form.BitAToi->visible());
    QVERIFY(!form.BitAToi->hasFocus());
    QCOMPARE(form.LAide->caption(), std::string("À toi !"));
}

// With the marks where to cut shown, a piece cut to another size is outlined thick in a colour
// the red board does not take (its width tells it without colour), and the ruler under the strip
// marks where to cut.
void ActivitiesWindowTest::equalFractionsOutlined()
{
    TForm1 &form = game->form();
    support::writePupil(form, "Léa", 1);
    support::choose(form, "Léa");
    form.activityButton(row::equalFractions)->click();
    form.commence->click();
    form.BitAide->click();
    form.BitAide->click();
    QVERIFY(form.Regle->visible());
    const int cue = engine::cueDivisions(activityExercise(form.game));
    QCOMPARE(form.Regle->accessibleName(), "Chaque unité en " + std::to_string(cue) + " morceaux");
    const int first = [&] {
        for (int n = 1; n <= form.game.board().size(); ++n)
            if (form.game.board().piece(n).shown)
                return n;
        return 0;
    }();
    QCOMPARE(support::drawnPiece(form, first).pen, toolkit::Colour(board::colours::pen));
    support::click(form, {first});
    form.BitBtn7->click();
    const int last = form.game.board().size();
    QVERIFY(support::drawnPiece(form, last).pen != toolkit::Colour(board::colours::pen));
    QVERIFY(support::drawnPiece(form, last).pen != toolkit::Colour(board::colours::panel));
    QCOMPARE(support::drawnPiece(form, last).penWidth, 3);
    QCOMPARE(support::drawnPiece(form, first + 1).pen, toolkit::Colour(board::colours::pen));
    QCOMPARE(support::drawnPiece(form, first + 1).penWidth, 1);
    QVERIFY(form.LAide->caption().find("bord épais") != std::string::npos);

    // The help's second line lies over the board's edge: the board's focus ring stays under it.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(form.widget()));
    form.Dpanel->widget()->setFocus();
    QTRY_VERIFY(form.Dpanel->widget()->hasFocus());
    const QObjectList stacked = form.LAide->widget()->parentWidget()->children();
    const auto ring = std::find_if(stacked.begin(), stacked.end(), [](QObject *child) {
        auto *ring = dynamic_cast<toolkit::FocusRing *>(child);
        return ring && ring->isVisible();
    });
    QVERIFY(ring != stacked.end());
    QVERIFY(stacked.indexOf(*ring) < stacked.indexOf(form.LAide->widget()));
}

// The cut buttons act only where the line is cut by the pupil: greyed and out of Tab's way on a
// line to read and where signs are chosen; the unit field takes no count where the exercise
// gives the strips or the line, and says theirs ("2 unités" on a line to 2).
void ActivitiesWindowTest::onlyControlsThatAct()
{
    TForm1 &form = game->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(form.widget()));
    support::writePupil(form, "Léa", 1);
    support::choose(form, "Léa");
    form.activityButton(row::numberLine)->click();
    form.MenuItem7->click(); // "Niveau suivant": level 2
    form.MenuItem7->click(); // level 3: a line to 2
    form.commence->click();
    QCOMPARE(form.game.current().level, 3);
    for (int exercise = 0; exercise < 6; ++exercise) {
        const bool reading = activityExercise(form.game).task == Task::ReadPoint;
        for (toolkit::Button *cut : {form.BitBtn7, form.BitBtn8, form.BitBtn9, form.BitBtn10, form.BitBtn11})
            QCOMPARE(cut->enabled(), !reading);
        QVERIFY(!form.Eunite->enabled());
        QCOMPARE(form.Eunite->text(), std::string("2"));
        QCOMPARE(form.Lunite->caption(), std::string("unités"));
        if (reading) {
            for (int press = 0; press < 20; ++press) {
                key(Qt::Key_Tab);
                QVERIFY(QApplication::focusWidget() != form.BitBtn7->widget());
                QVERIFY(QApplication::focusWidget() != form.Eunite->widget());
            }
            readTheMark(form);
        } else {
            // A line placed by the pupil, cut with the buttons.
            const engine::Fraction target = activityExercise(form.game).target;
            int rest = target.denominator;
            for (const CutButton &button : cutButtons)
                for (; rest % button.parts == 0; rest /= button.parts)
                    (form.*button.member)->click();
            form.run(form.game.moveMarker(target.numerator));
            form.BitBtn5->click();
            runOutThePause(form);
        }
    }

    form.activityMenuItem(row::comparison)->click();
    form.commence->click();
    QVERIFY(!form.BitBtn7->visible());
    QVERIFY(!form.Eunite->enabled());

    // Back to the strips game: the field takes the pupil's count again, from 1.
    form.MenuItem6->click(); // "Changer de joueur"
    form.BitBtn1->click(); // "Jouer"
    form.commence->click();
    QVERIFY(form.Eunite->enabled() && form.BitBtn7->enabled());
    QCOMPARE(form.Eunite->text(), std::string("1"));
    QCOMPARE(form.Lunite->caption(), std::string("unité"));
}

// "Annuler" (Ctrl+Z) takes back the last cut on the line, "Recommencer" gives the line as
// proposed; both show with help and take no point.
void ActivitiesWindowTest::undoButtons()
{
    TForm1 &form = game->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(form.widget()));
    startPlacing();
    auto *undo = form.find<toolkit::Button>("BitAnnuler");
    auto *again = form.find<toolkit::Button>("BitRecommencer");
    QVERIFY(undo->visible() && again->visible());
    QVERIFY(!undo->enabled());
    const int score = form.game.view().score;
    form.BitBtn7->click();
    form.BitBtn9->click();
    QCOMPARE(form.game.view().line.divisions(), 10);
    QVERIFY(undo->enabled());
    key(Qt::ControlModifier | Qt::Key_Z);
    QCOMPARE(form.game.view().line.divisions(), 2);
    form.BitBtn8->click();
    again->click();
    QCOMPARE(form.game.view().line.divisions(), 1);
    QVERIFY(!undo->enabled());
    QCOMPARE(form.game.view().score, score);
    QCOMPARE(form.Ldiviz->caption(), std::string("1"));
}

// The gauge tells its points and time by name and value, reached by Tab; the end panel's
// focused button is said as the panel opens.
void ActivitiesWindowTest::gaugeAndEndPanelSaid()
{
    TForm1 &form = game->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(form.widget()));
    startPlacing();
    QCOMPARE(QAccessible::queryAccessibleInterface(form.Panel1->widget())->text(QAccessible::Name),
             QStringLiteral("Score"));
    const QString value = QAccessible::queryAccessibleInterface(form.Panel1->widget())->text(QAccessible::Description);
    QVERIFY2(value.startsWith(QString::number(form.game.view().score) + " point")
                 && value.contains("% du temps écoulé"),
             qPrintable(value));
    // Read when asked, never told as it changes: the widget's own description, whose every change
    // a screen reader would read out under a pupil staying on the gauge, stays empty.
    QVERIFY(form.Panel1->widget()->accessibleDescription().isEmpty());
    // Tab reaches the gauge, the last stop, to read it; the focus never starts there.
    QCoreApplication::processEvents();
    QVERIFY(QApplication::focusWidget() != form.Panel1->widget());
    bool reached = false;
    for (int press = 0; press < 25 && !reached; ++press) {
        key(Qt::Key_Tab);
        reached = QApplication::focusWidget() == form.Panel1->widget();
    }
    QVERIFY(reached);
    heard.clear();
    toolkit::setAccessibilityListener([](QAccessibleEvent *event) {
        QAccessibleInterface *iface = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
            heard.push_back(iface->text(QAccessible::Name).toStdString());
    });
    QAccessible::setActive(true);
    support::endGame(form);
    QAccessible::setActive(false);
    toolkit::setAccessibilityListener(nullptr);
    QVERIFY(form.Fini->visible());
    QVERIFY(!heard.empty());
    QVERIFY2(heard.back().ends_with(" Bouton « Continuer »"), heard.back().c_str()); // after the panel's message
}

// Comparing: the two fractions shown under their strips, a sign chosen by its key or its
// button and shown between them, judged by "Vérifier"; the cut buttons hidden.
void ActivitiesWindowTest::comparingByKeysAndButtons()
{
    TForm1 &form = game->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(form.widget()));
    support::writePupil(form, "Léa", 1);
    support::choose(form, "Léa");
    form.activityButton(row::comparison)->click();
    QCOMPARE(form.caption(), std::string(" Comparer des fractions. Tu es Léa et tu joues au niveau 1."));
    form.commence->click();
    const auto *rules = dynamic_cast<const engine::ComparisonBackend *>(&form.game.backend());
    QVERIFY(rules);
    const engine::Comparison asked = rules->comparison();
    auto *shown = form.find<toolkit::Label>("LComparaison");
    QVERIFY(shown->visible() && form.Dpanel->visible());
    QVERIFY(!form.BitBtn7->visible() && !form.BitTout->visible());
    QCOMPARE(shown->caption(), asked.left.text() + "   ?   " + asked.right.text());

    const char right = engine::comparisonSign(asked.left, asked.right);
    const char wrong = right == '<' ? '>' : '<';
    key(wrong == '<' ? QKeyCombination(Qt::Key_Less) : QKeyCombination(Qt::Key_Greater));
    QCOMPARE(form.game.view().comparison.sign, wrong);
    QCOMPARE(shown->caption(), asked.left.text() + "   " + std::string(1, wrong) + "   " + asked.right.text());
    form.BitBtn5->click();
    QCOMPARE(form.game.view().score, 0);

    const char *button = right == '<' ? "BitInf" : right == '=' ? "BitEgal" : "BitSup";
    form.find<toolkit::Button>(button)->click();
    form.BitBtn5->click();
    QCOMPARE(form.game.view().score, 1);
}

// An activity the teacher closed is greyed on the welcome panel and in the menu, its button
// saying why; the others stay open.
void ActivitiesWindowTest::closedActivityGreyed()
{
    TForm1 &form = game->form();
    support::writePupil(form, "Léa", 1);
    std::ofstream(pupils::classActivitiesPath(form.game.pupil().folder), std::ios::binary) << "droite=fermee\n";
    support::choose(form, "Léa");
    QVERIFY(!form.activityButton(row::numberLine)->enabled());
    QVERIFY(!form.activityMenuItem(row::numberLine)->enabled());
    QCOMPARE(form.activityButton(row::numberLine)->hint(), std::string("Activité fermée par l'enseignant"));
    QVERIFY(form.activityButton(row::comparison)->enabled());
    QVERIFY(form.activityButton(row::comparison)->hint().empty());
    QVERIFY(form.BitBtn1->enabled());
}

QTEST_MAIN(ActivitiesWindowTest)
#include "activities_window_test.moc"
