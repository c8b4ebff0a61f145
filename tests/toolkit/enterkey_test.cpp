// Return and Enter in the toolkit's controls: a focused button is pressed, and a field presses
// the button it is given while that button can be used.

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace toolkit;

namespace {

// A field whose Return presses "OK", and a second button that counts its own presses.
class FieldAndButtons : public Form
{
public:
    // The field's returnButton and the events table refer to a button by its name, "Ok"; "OK" is
    // just the caption. Renaming the button means changing those places and the lookup in the test
    // as well.
    FieldAndButtons()
    {
        FormSpec layout{
            .name = "Test", .caption = "Test", .left = 0, .top = 0, .width = 300, .height = 200, .colour = 0xFFFFFF};
        layout.controls = {
            {.kind = Kind::Edit,
             .name = "Field",
             .left = 10,
             .top = 10,
             .width = 100,
             .height = 30,
             .tabOrder = 0,
             .returnButton = "Ok"},
            {.kind = Kind::Button,
             .name = "Ok",
             .left = 10,
             .top = 50,
             .width = 100,
             .height = 30,
             .caption = "OK",
             .tabOrder = 1},
            {.kind = Kind::Button,
             .name = "Other",
             .left = 10,
             .top = 90,
             .width = 100,
             .height = 30,
             .caption = "Autre",
             .tabOrder = 2},
        };
        // The last entry of a row is the key under which handlers.notify holds the function: a
        // click on "Ok" runs notify["ok"], which adds one to okPresses.
        layout.events = {{"Ok", Event::Click, "ok"}, {"Other", Event::Click, "other"}};
        Handlers handlers;
        handlers.notify["ok"] = [this](Component *) { ++okPresses; };
        handlers.notify["other"] = [this](Component *) { ++otherPresses; };
        build(layout, handlers);
    }
    int okPresses = 0;
    int otherPresses = 0;
};

} // namespace

class EnterKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void keyOnAControl_data();
    void keyOnAControl();
};

void EnterKeyTest::keyOnAControl_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("okState"); // "usable", "disabled" or "hidden"
    QTest::addColumn<int>("okPresses");
    QTest::addColumn<int>("otherPresses");

    // Ok is usable here too, so the counts 0 and 1 show that the key presses the button with the
    // focus and not the field's button.
    QTest::newRow("Return on a button") << "Other" << int(Qt::Key_Return) << "usable" << 0 << 1;
    QTest::newRow("Enter on a button") << "Other" << int(Qt::Key_Enter) << "usable" << 0 << 1;
    QTest::newRow("Return in the field") << "Field" << int(Qt::Key_Return) << "usable" << 1 << 0;
    QTest::newRow("Enter in the field") << "Field" << int(Qt::Key_Enter) << "usable" << 1 << 0;
    // Zero for both buttons: a key the field cannot use for its own button does not fall through
    // to the other one.
    QTest::newRow("its button greyed") << "Field" << int(Qt::Key_Return) << "disabled" << 0 << 0;
    QTest::newRow("its button hidden") << "Field" << int(Qt::Key_Return) << "hidden" << 0 << 0;
    QTest::newRow("Space on a button") << "Other" << int(Qt::Key_Space) << "usable" << 0 << 1;
    QTest::newRow("a letter on a button") << "Other" << int(Qt::Key_A) << "usable" << 0 << 0;
}

void EnterKeyTest::keyOnAControl()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, okState);
    QFETCH(int, okPresses);
    QFETCH(int, otherPresses);

    FieldAndButtons form;
    form.show();
    // Qt reports a focus widget only while a window of the application is active, so the focus
    // check below depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(form.widget()));
    auto *ok = form.find<Button>("Ok");
    // Both setters run for each row, so "disabled" leaves the button visible and "hidden" leaves
    // it enabled: a row tests one obstacle at a time.
    ok->setEnabled(okState != QStringLiteral("disabled"));
    ok->setVisible(okState != QStringLiteral("hidden"));
    QWidget *target = form.find<Control>(focused.toStdString())->widget();
    target->setFocus(Qt::TabFocusReason);
    // Without this check, the rows that expect no press could pass merely because the key went
    // elsewhere.
    QCOMPARE(QApplication::focusWidget(), target);
    // The key goes to the window, not straight to the target, so that Qt hands it to the focused
    // widget as it does a typed key.
    QTest::keyClick(form.widget()->windowHandle(), Qt::Key(key));
    QCOMPARE(form.okPresses, okPresses);
    QCOMPARE(form.otherPresses, otherPresses);
}

QTEST_MAIN(EnterKeyTest)
#include "enterkey_test.moc"
