// The toolkit layer: colours, run-time components found by name, shapes kept by name,
// timers, boxes with ticks going on, the error boundary and the kept drawing of a canvas.

#include "support/gamefixture.h"

#include "toolkit/canvas.h"
#include "toolkit/errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <thread>

using namespace toolkit;

namespace {

// A bare window with two buttons: one whose handler fails, one that counts its clicks.
class TwoButtons : public Form
{
public:
    // The names in the events table lead to the keys "fail" and "count" in handlers.notify; a key
    // must be the same in both places for its button to do anything.
    TwoButtons()
    {
        FormSpec layout{
            .name = "Test", .caption = "Test", .left = 0, .top = 0, .width = 300, .height = 200, .colour = 0xFFFFFF};
        layout.controls = {
            {.kind = Kind::Button,
             .name = "Failing",
             .left = 10,
             .top = 10,
             .width = 100,
             .height = 30,
             .caption = "Failing",
             .tabOrder = 0},
            {.kind = Kind::Button,
             .name = "Counting",
             .left = 10,
             .top = 50,
             .width = 100,
             .height = 30,
             .caption = "Counting",
             .tabOrder = 1},
        };
        layout.events = {{"Failing", Event::Click, "fail"}, {"Counting", Event::Click, "count"}};
        Handlers handlers;
        // The handler lets its error escape: catching and reporting it is left to the toolkit,
        // which is what the error test checks.
        handlers.notify["fail"] = [](Component *) { throw Error("Le fichier ne peut pas être écrit."); };
        handlers.notify["count"] = [this](Component *) { ++clicks; };
        build(layout, handlers);
    }
    int clicks = 0;
};

// Renders the widget with its children and reads one pixel. The point is in pixels of the image,
// which match the widget's own coordinates at a device pixel ratio of 1.
QRgb pixelOf(QWidget *widget, QPoint at) { return widget->grab().toImage().pixel(at); }

} // namespace

class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    void coloursAreBlueGreenRed();
    void runtimeComponentsAreFoundByName();
    void destroyingAPanelKeepsItsShapes();
    void timerIntervalRules();
    void realBoxLetsTicksGoOn();
    void errorInAHandlerIsReportedAndTheNextEventRuns();
    void canvasKeepsItsDrawing();
};

// A colour holds blue in its high byte, then green, then red. 0x00FFFF is thus blue 0, green 255,
// red 255, which Qt writes as QColor(255, 255, 0).
void ToolkitTest::coloursAreBlueGreenRed()
{
    TwoButtons form;
    Panel *panel = form.createPanel();
    panel->setBounds(0, 0, 100, 100);
    panel->setBevel(Bevel::None);
    panel->setColour(0xFF0000); // blue
    Shape *shape = form.createShape();
    shape->setParent(panel);
    shape->setLeft(10);
    shape->setTop(10);
    shape->setWidth(50);
    shape->setHeight(50);
    shape->setBrushColour(0x00FFFF); // yellow
    shape->setPenColour(0xFFFFFF);
    QCOMPARE(shape->penColour(), Colour(0xFFFFFF));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
    // The shape covers 10 to 60 both ways: (30, 30) falls in its brush, (90, 90) on the bare
    // panel, and (10, 30) on its left edge, where the pen draws.
    QCOMPARE(QColor(pixelOf(panel->widget(), {30, 30})), QColor(255, 255, 0));
    QCOMPARE(QColor(pixelOf(panel->widget(), {90, 90})), QColor(0, 0, 255));
    QCOMPARE(QColor(pixelOf(panel->widget(), {10, 30})), QColor(255, 255, 255)); // the pen
}

void ToolkitTest::runtimeComponentsAreFoundByName()
{
    TwoButtons form;
    QVERIFY(form.find<Button>("Counting"));
    // The typed find gives null both for an unknown name and for a component of another type.
    QVERIFY(!form.find<Shape>("Counting")); // found, but not a shape
    QVERIFY(!form.find("FPanel1"));

    Panel *panel = form.createPanel();
    panel->setName("FPanel1");
    for (int i = 1; i <= 3; ++i) {
        Shape *shape = form.createShape();
        shape->setParent(panel);
        shape->setName("FShape" + std::to_string(i));
    }
    QCOMPARE(form.find<Panel>("FPanel1"), panel);
    QCOMPARE(form.find<Shape>("FShape2")->parent(), static_cast<ShapeHost *>(panel));

    // Destroying a component also frees its name, which the next shape then takes.
    form.destroy(form.find("FShape2"));
    QVERIFY(!form.find("FShape2"));
    QVERIFY(form.find<Shape>("FShape3"));
    Shape *again = form.createShape();
    again->setName("FShape2");
    QCOMPARE(form.find<Shape>("FShape2"), again);

    // Renaming moves the component in the index.
    again->setName("FShape9");
    QVERIFY(!form.find("FShape2"));
    QCOMPARE(form.find<Shape>("FShape9"), again);
}

void ToolkitTest::destroyingAPanelKeepsItsShapes()
{
    TwoButtons form;
    Panel *panel = form.createPanel();
    panel->setName("FPanel1");
    Shape *shape = form.createShape();
    shape->setName("FShape1");
    shape->setParent(panel);
    shape->setBrushColour(0x00FFFF);

    // The panel does not own its shapes: the shape stays in the form under its name and with its
    // colour, its parent becomes null, and it has to be destroyed separately.
    form.destroy(panel);
    QVERIFY(!form.find("FPanel1"));
    QCOMPARE(form.find<Shape>("FShape1"), shape);
    QVERIFY(!shape->parent());
    QCOMPARE(shape->brushColour(), Colour(0x00FFFF));
    form.destroy(shape);
    QVERIFY(!form.find("FShape1"));
}

void ToolkitTest::timerIntervalRules()
{
    TwoButtons form;
    auto *timer = new Timer(form); // owned by the test: not adopted
    // Declared after the form, so the timer is destroyed before the form it was made with.
    std::unique_ptr<Timer> owner(timer);
    timer->setInterval(10000);
    QCOMPARE(timer->interval(), 10000);
    QVERIFY(!timer->clock()->isActive());

    timer->setEnabled(true);
    QVERIFY(timer->clock()->isActive());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // This is the time left in the step, not the time spent: after a sleep of 30 ms it should be
    // about 9970.
    const int elapsedOnce = timer->clock()->remainingTime();
    QVERIFY(elapsedOnce < 9990);

    timer->setEnabled(true); // unchanged: the step under way goes on
    timer->setInterval(10000); // unchanged: likewise
    // The time left can only shrink while the step goes on; a restart would bring it back to about
    // 10000, above the value read earlier.
    QVERIFY(timer->clock()->remainingTime() <= elapsedOnce);

    timer->setInterval(10250); // a new interval starts a full step
    // More than 10000 left is possible only if the step began afresh with the new interval, since
    // the old step had less than 9990 to go.
    QVERIFY(timer->clock()->remainingTime() > 10000);
    QCOMPARE(timer->interval(), 10250);

    // Switching off stops the clock but keeps the interval, and tick() below still runs the
    // handler.
    timer->setEnabled(false);
    QVERIFY(!timer->clock()->isActive());
    QCOMPARE(timer->interval(), 10250);

    int ticks = 0;
    timer->setOnTimer([&] { ++ticks; });
    timer->tick();
    QCOMPARE(ticks, 1);
}

void ToolkitTest::realBoxLetsTicksGoOn()
{
    TwoButtons form;
    std::unique_ptr<Timer> timer(new Timer(form));
    int ticks = 0;
    bool boxWasOpen = false;
    timer->setInterval(1);
    // Runs from the event loop of the open box. The third tick closes it, so two ticks have
    // already passed by then; the cast gives null if the active modal widget is not a message box.
    timer->setOnTimer([&] {
        ++ticks;
        if (ticks == 3) {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            boxWasOpen = box != nullptr;
            if (box)
                box->accept();
        }
    });
    timer->setEnabled(true);
    // Returns once the box is closed, which only the handler above does: if ticks stopped while a
    // box is open, the test would wait here.
    showMessage("C'est bien !");
    // Switched off before events are processed again, so that no fourth tick upsets the count
    // below.
    timer->setEnabled(false);
    QVERIFY(boxWasOpen);
    QCOMPARE(ticks, 3);
}

void ToolkitTest::errorInAHandlerIsReportedAndTheNextEventRuns()
{
    // Declared before the form, so it is in place for the form's whole life.
    BoxRecorder boxes;
    TwoButtons form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()));

    QTest::mouseClick(form.find<Button>("Failing")->widget(), Qt::LeftButton);
    // Comparing the whole list also shows that the error was reported once, not several times.
    QCOMPARE(boxes.errors, std::vector<std::string>{"Le fichier ne peut pas être écrit."});
    QCOMPARE(boxes.endRequests, 0);

    // The failed handler must leave the form able to take its next event.
    QTest::mouseClick(form.find<Button>("Counting")->widget(), Qt::LeftButton);
    QCOMPARE(form.clicks, 1);

    boxes.goOnAfterError = false; // "quit" in the error box ends the program
    QTest::mouseClick(form.find<Button>("Failing")->widget(), Qt::LeftButton);
    QCOMPARE(boxes.endRequests, 1);
}

void ToolkitTest::canvasKeepsItsDrawing()
{
    GameFixture game;
    TForm1 &form = game.form();
    Canvas &canvas = form.gauge->canvas();
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.setBrushColour(0x00FF00);
    canvas.setPenWidth(0);
    // Drawn before the window is first shown, so the canvas has to keep the drawing without a
    // paint event. The point (60, 170) read below is near the middle of the rectangle.
    canvas.rectangle(0, 0, 120, 343);
    form.Entree->setVisible(false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
    // Hiding and showing the gauge repaints it: the drawing, not its plain colour, comes back.
    form.Panel1->setVisible(false);
    form.Panel1->setVisible(true);
    // Reads the widget as painted, then the image the canvas keeps: a failure of the first alone
    // points to the repainting, not to the drawing.
    QCOMPARE(QColor(pixelOf(form.gauge->widget(), {60, 170})), QColor(0, 255, 0));
    QCOMPARE(QColor(canvas.image().pixel(60, 170)), QColor(0, 255, 0));
}

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
