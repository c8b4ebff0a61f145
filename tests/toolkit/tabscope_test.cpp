// Where Tab goes: the controls of the screen the window says is shown, in the layout's tab
// order, passing over hidden and disabled ones; a focus left outside moves in.

#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/panel.h"

#include <QApplication>
#include <QTest>

using namespace toolkit;

namespace {

// Buttons A and B, a panel P holding C and D, then E; a panel Cover, hidden, lies over E.
class Screens : public Form
{
public:
    // The controls are listed out of tab order on purpose: B before A, and D before C. A walk in
    // order of declaration would give B, A, D, C, E instead of the expected A, B, C, D, E. Tab
    // orders count separately inside P, where C is 0 and D is 1. Cover spans 0 to 200 across and
    // 180 to 260 down, which contains the whole of E.
    Screens()
    {
        FormSpec layout{
            .name = "Test", .caption = "Test", .left = 0, .top = 0, .width = 400, .height = 300, .colour = 0xFFFFFF};
        auto button = [](const char *name, const char *parent, int left, int top, int tabOrder) {
            return ControlSpec{.kind = Kind::Button,
                               .name = name,
                               .parent = parent,
                               .left = left,
                               .top = top,
                               .width = 60,
                               .height = 30,
                               .caption = name,
                               .tabOrder = tabOrder};
        };
        layout.controls = {
            button("B", "", 10, 50, 1),
            button("A", "", 10, 10, 0),
            {.kind = Kind::Panel, .name = "P", .left = 100, .top = 10, .width = 150, .height = 100, .tabOrder = 2},
            button("D", "P", 10, 50, 1),
            button("C", "P", 10, 10, 0),
            button("E", "", 10, 200, 3),
            {.kind = Kind::Panel, .name = "Cover", .left = 0, .top = 180, .width = 200, .height = 80, .visible = false},
        };
        build(layout, {});
    }

    // The result is a plain Component, which the tests cast to Control unchecked, so the name must
    // be that of a control in the layout.
    Component *operator[](const char *name) const { return find(name); }

    // Gives an empty string when nothing has the focus; otherwise the widget's object name, which
    // the tests compare with the names in the layout.
    QString focused() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    // Tab from the first control round the screen, back to where it started.
    QStringList round()
    {
        QStringList visited{focused()};
        // Ten presses are more than the five buttons need. The limit ends the walk when Tab never
        // comes back to the first control, and the long list then fails the comparison.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The start is already in the list, so it is not added again: from A, with A and E in
            // scope, the walk goes E, then A, and returns A, E.
            if (focused() == visited.first())
                break;
            visited << focused();
        }
        return visited;
    }
};

// Keeps the order of the names given, so a row can pass a scope in another order than the
// layout's. An empty list gives an empty scope, which stands for every control.
std::vector<Component *> components(const Screens &window, const QStringList &names)
{
    std::vector<Component *> found;
    for (const QString &name : names)
        found.push_back(window[name.toLatin1().constData()]);
    return found;
}

} // namespace

class TabScopeTest : public QObject
{
    Q_OBJECT

private slots:
    void tabVisitsTheScope_data();
    void tabVisitsTheScope();
    void aFocusOutsideMovesIn();
};

void TabScopeTest::tabVisitsTheScope_data()
{
    QTest::addColumn<QStringList>("scope");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<bool>("covered");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("no scope: every control")
        << QStringList{} << QStringList{} << QStringList{} << false << QStringList{"A", "B", "C", "D", "E"};
    // The scope is given as E, A but visited as A, E: it says which controls take part, not in
    // what order.
    QTest::newRow("in the layout's order")
        << QStringList{"E", "A"} << QStringList{} << QStringList{} << false << QStringList{"A", "E"};
    // P itself is not a stop; the first one is C, by its tab order inside the panel.
    QTest::newRow("a panel stands for its controls")
        << QStringList{"P"} << QStringList{} << QStringList{} << false << QStringList{"C", "D"};
    // B is hidden directly in the scope, while D is disabled inside a panel of the scope, so both
    // ways of being passed over are tried at both levels.
    QTest::newRow("hidden and disabled passed over") << QStringList{"A", "B", "P", "E"} << QStringList{"B"}
                                                     << QStringList{"D"} << false << QStringList{"A", "C", "E"};
    // Without a scope, a control under a later panel cannot be reached; a scope says it can.
    QTest::newRow("covered, no scope") << QStringList{} << QStringList{} << QStringList{} << true
                                       << QStringList{"A", "B", "C", "D"};
    QTest::newRow("covered, in the scope")
        << QStringList{"A", "E"} << QStringList{} << QStringList{} << true << QStringList{"A", "E"};
}

void TabScopeTest::tabVisitsTheScope()
{
    QFETCH(QStringList, scope);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, disabled);
    QFETCH(bool, covered);
    QFETCH(QStringList, order);
    Screens window;
    static_cast<Control *>(window["Cover"])->setVisible(covered);
    for (const QString &name : hidden)
        static_cast<Control *>(window[name.toLatin1().constData()])->setVisible(false);
    for (const QString &name : disabled)
        static_cast<Control *>(window[name.toLatin1().constData()])->setEnabled(false);
    // The scope is set before the window is shown, so the first focus must already respect it.
    window.setTabScope(components(window, scope));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(window.widget()));
    // Nothing here sets the focus: the window has to put it on the first control of the order by
    // itself. round() starts from that control, so the wait must come first.
    QTRY_COMPARE(window.focused(), order.first());
    QCOMPARE(window.round(), order);
}

void TabScopeTest::aFocusOutsideMovesIn()
{
    Screens window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(window.widget()));
    static_cast<Control *>(window["E"])->setFocus();
    QTRY_COMPARE(window.focused(), QStringLiteral("E"));
    window.setTabScope(components(window, {"P"}));
    QCOMPARE(window.focused(), QStringLiteral("E")); // not before the handler returns
    // C is the first control of P in tab order. The move comes through the event loop, hence a
    // comparison that retries.
    QTRY_COMPARE(window.focused(), QStringLiteral("C"));

    // Back to every control: the focus stays where it is.
    window.setTabScope({});
    // Lets a pending move of the focus take place, so that the check below would notice one.
    QCoreApplication::processEvents();
    QCOMPARE(window.focused(), QStringLiteral("C"));
}

QTEST_MAIN(TabScopeTest)
#include "tabscope_test.moc"
