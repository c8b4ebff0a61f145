// The window played from the keyboard alone, with real key events: keys in the unit-count
// field, the Tab order of each screen, the board's cursor, menus and shortcuts, and whole
// exercises of both activities from the welcome screen to "C'est bien !".

#include "shelltest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QRegularExpression>

#include <memory>

using namespace shelltest;

namespace {

const QString pupil = QStringLiteral("Lina");

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editingKeysWorkInTheUnitField();
    void onlyTypedCharactersAreFiltered();
    void tabVisitsTheScreenShown_data();
    void tabVisitsTheScreenShown();
    void aLevelOneExercisePlayedByKeyboard();
    void aLevelSixExercisePlayedByKeyboard();
    void cursorFollowsACut();
    void menusOpenFromTheKeyboard();
    void cutShortcutsNeedTheBoardVisible();
    void ctrlQRecordsTheGameOnce();

private:
    TForm1 &form() { return fixture_->form(); }
    QWindow *window() { return form().widget()->windowHandle(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString focused();
    QStringList tabRound();
    void tabTo(const QString &name);
    void registerAndChoose(int level);
    void startGame(int level);
    void cut(int parts);

    std::unique_ptr<GameFixture> fixture_;
};

void KeyboardTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().show();
    QVERIFY(QTest::qWaitForWindowActive(form().widget()));
}

void KeyboardTest::cleanup() { fixture_.reset(); }

// A key pressed and released on the window, delivered to whatever has the focus; then what
// the window does once the handler has returned (the focus settling on a new screen).
void KeyboardTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), key, modifiers);
    QCoreApplication::sendPostedEvents();
}

// The control that has the focus, by its name in the layout ("FPanel1" for the board).
QString KeyboardTest::focused()
{
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (form().Dpanel && widget == form().Dpanel->widget())
            return QStringLiteral("FPanel1");
        if (!widget->objectName().isEmpty() && form().find(widget->objectName().toStdString()))
            return widget->objectName();
    }
    return {};
}

// Tab from the focus round the screen, back to where it started.
QStringList KeyboardTest::tabRound()
{
    const QString start = focused();
    QStringList visited{start};
    for (int i = 0; i < 30; ++i) {
        key(Qt::Key_Tab);
        if (focused() == start)
            return visited;
        visited << focused();
    }
    return visited;
}

void KeyboardTest::tabTo(const QString &name)
{
    for (int i = 0; i < 30 && focused() != name; ++i)
        key(Qt::Key_Tab);
    QCOMPARE(focused(), name);
}

// From the welcome screen: the name typed in "Inscrire nouveau joueur ici.", "Inscrire", then
// the name picked in the opened list. The file is then set to the level asked.
void KeyboardTest::registerAndChoose(int level)
{
    QTRY_COMPARE(focused(), QStringLiteral("ComboBox1"));
    tabTo(QStringLiteral("Edit2"));
    key(Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : pupil)
        QTest::keyClick(window(), c.toLatin1());
    key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("Button5"));
    key(Qt::Key_Space); // "Inscrire"
    writePupil(*fixture_, pupil, level);

    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("ComboBox1"));
    auto *combo = qobject_cast<QComboBox *>(form().ComboBox1->widget());
    key(Qt::Key_Down); // opens the list
    QTRY_VERIFY(combo->view()->isVisible());
    QTest::keyClick(combo->view()->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(form().ComboBox1->text(), pupil.toStdString());
    QVERIFY(QString::fromStdString(form().caption()).endsWith(QStringLiteral("niveau %1.").arg(level)));
}

// "Jouer", then "Commencer" with Enter: the focus lands on "Bande unité".
void KeyboardTest::startGame(int level)
{
    registerAndChoose(level);
    tabTo(QStringLiteral("BitBtn1"));
    key(Qt::Key_Space); // "Jouer"
    QCOMPARE(screenOf(form()), QStringLiteral("ready"));
    QCOMPARE(focused(), QStringLiteral("commence"));
    key(Qt::Key_Return);
    QCOMPARE(screenOf(form()), QStringLiteral("playing"));
    QCOMPARE(focused(), QStringLiteral("BitBtn6"));
}

void KeyboardTest::cut(int parts)
{
    const std::map<int, Qt::Key> keys = {
        {2, Qt::Key_2}, {3, Qt::Key_3}, {5, Qt::Key_5}, {7, Qt::Key_7}, {11, Qt::Key_1},
    };
    QVERIFY(keys.count(parts));
    key(keys.at(parts), Qt::AltModifier);
}

void KeyboardTest::editingKeysWorkInTheUnitField()
{
    clickOn(form(), form().BitBtn12); // learning mode: the game area
    clickOn(form(), form().Eunite);
    QTRY_VERIFY(form().Eunite->widget()->hasFocus());
    key(Qt::Key_End);
    key(Qt::Key_2);
    QCOMPARE(form().Eunite->text(), std::string("12"));

    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    QCOMPARE(form().Eunite->text(), std::string("2"));
    key(Qt::Key_End);
    key(Qt::Key_Backspace);
    QCOMPARE(form().Eunite->text(), std::string());

    key(Qt::Key_Tab);
    QVERIFY(!form().Eunite->widget()->hasFocus());
    QCOMPARE(form().Eunite->text(), std::string("1")); // filled in as the focus left
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(form().Eunite->widget()->hasFocus());
}

void KeyboardTest::onlyTypedCharactersAreFiltered()
{
    clickOn(form(), form().BitBtn12);
    clickOn(form(), form().Eunite);
    QTRY_VERIFY(form().Eunite->widget()->hasFocus());
    key(Qt::Key_End);
    key(Qt::Key_A);
    key(Qt::Key_Minus);
    key(Qt::Key_5);
    QCOMPARE(form().Eunite->text(), std::string("15"));
    QCOMPARE(form().Lunite->caption(), std::string("unité")); // the wording lags one key behind
    key(Qt::Key_Left);
    key(Qt::Key_Period);
    QCOMPARE(form().Eunite->text(), std::string("1.5"));
    QCOMPARE(form().Lunite->caption(), std::string("unités"));
}

void KeyboardTest::tabVisitsTheScreenShown_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("welcome") << "welcome" << QStringList{"ComboBox1", "Edit2", "Button5", "ListBox1", "BitBtn12"};
    QTest::newRow("welcome, pupil chosen")
        << "chosen"
        << QStringList{"ComboBox1", "BitBtn1", "Edit2", "Button5", "ListBox1", "BitBtn12", "BitDroite", "BitEgales", "BitComparer"};
    // Before "Commencer", only "Commencer": the board cannot be made under it.
    QTest::newRow("ready") << "ready" << QStringList{"commence"};
    QTest::newRow("playing") << "playing"
                             << QStringList{"BitBtn6",  "Eunite",   "FPanel1", "BitBtn7",  "BitBtn8", "BitBtn9",
                                            "BitBtn10", "BitBtn11", "BitTout", "BitAucun", "BitBtn5", "Panel1"};
    QTest::newRow("learning") << "learning"
                              << QStringList{"BitBtn6",  "Eunite",   "FPanel1", "BitBtn7",  "BitBtn8",    "BitBtn9",
                                             "BitBtn10", "BitBtn11", "BitTout", "BitAucun", "BitEffacer", "Panel1"};
    // The gauge comes last, read for the score and the time. The end-of-game panel takes the
    // focus and keeps it: the game controls around it are out of reach, so that no strip can be
    // drawn over its buttons.
    QTest::newRow("end of game") << "end of game" << QStringList{"BitBtn2", "BitBtn3", "BitBtn4"};
}

void KeyboardTest::tabVisitsTheScreenShown()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, order);
    if (screen == QStringLiteral("chosen")) {
        registerAndChoose(1);
    } else if (screen == QStringLiteral("ready")) {
        registerAndChoose(1);
        tabTo(QStringLiteral("BitBtn1"));
        key(Qt::Key_Space);
    } else if (screen == QStringLiteral("playing")) {
        startGame(1);
        key(Qt::Key_Space); // "Bande unité"
    } else if (screen == QStringLiteral("learning")) {
        tabTo(QStringLiteral("BitBtn12"));
        key(Qt::Key_Space);
        QCOMPARE(screenOf(form()), QStringLiteral("learning"));
        QCOMPARE(focused(), QStringLiteral("BitBtn6"));
        key(Qt::Key_Space);
    } else if (screen == QStringLiteral("end of game")) {
        startGame(1);
        QVERIFY(tickWhileRunning(form().Timer2, 200) <= 100);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(screenOf(form()), QStringLiteral("end of game"));
    }
    QTRY_COMPARE(focused(), order.first());
    QCOMPARE(tabRound(), order);

    // Shift+Tab goes round the other way.
    QStringList back{focused()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        key(Qt::Key_Tab, Qt::ShiftModifier);
        back.prepend(focused());
    }
    QCOMPARE(back, QStringList(order.mid(1)) << order.first());
}

// Level 1: one unit strip cut in the number of pieces the instruction asks for.
void KeyboardTest::aLevelOneExercisePlayedByKeyboard()
{
    startGame(1);
    const QRegularExpressionMatch asked
        = QRegularExpression(QStringLiteral("^ Coupe une bande unité en (\\d+) morceaux"))
              .match(QString::fromStdString(form().Label1->caption()));
    QVERIFY(asked.hasMatch());
    key(Qt::Key_Space); // "Bande unité", one strip
    tabTo(QStringLiteral("FPanel1"));
    key(Qt::Key_Space); // the strip selected
    QCOMPARE(support::drawnPiece(form(), form().game.board().size()).pen, toolkit::Colour(0xFFFFFF));
    cut(asked.captured(1).toInt());
    QCOMPARE(board::tally(form().game.board()).shown, asked.captured(1).toInt());
    key(Qt::Key_V, Qt::AltModifier); // "Vérifier"
    QCOMPARE(fixture_->boxes().messages, std::vector<std::string>{"C'est bien !"});
}

// Level 6: n / d shown by cutting a strip in d and erasing d - n pieces.
void KeyboardTest::aLevelSixExercisePlayedByKeyboard()
{
    startGame(6);
    const QRegularExpressionMatch asked = QRegularExpression(QStringLiteral("^ Représente (\\d+) / (\\d+) de la bande"))
                                              .match(QString::fromStdString(form().Label1->caption()));
    QVERIFY2(asked.hasMatch(), form().Label1->caption().c_str());
    const int n = asked.captured(1).toInt();
    int d = asked.captured(2).toInt();
    const int denominator = d;

    key(Qt::Key_Space); // "Bande unité"
    for (int prime : {2, 3, 5, 7, 11}) {
        while (d % prime == 0) {
            tabTo(QStringLiteral("BitTout"));
            key(Qt::Key_Space);
            cut(prime);
            d /= prime;
        }
    }
    QCOMPARE(d, 1);
    QCOMPARE(board::tally(form().game.board()).shown, denominator);

    tabTo(QStringLiteral("FPanel1"));
    key(Qt::Key_Home);
    for (int i = 0; i < denominator - n; ++i) {
        key(Qt::Key_Space);
        key(Qt::Key_Right);
    }
    tabTo(QStringLiteral("BitEffacer"));
    key(Qt::Key_Space);
    QCOMPARE(board::tally(form().game.board()).shown, n);
    key(Qt::Key_V, Qt::AltModifier);
    QCOMPARE(fixture_->boxes().messages, std::vector<std::string>{"C'est bien !"});
}

// The cursor is drawn around the piece, not in its colours; it lands on the first part of a
// piece cut under it.
void KeyboardTest::cursorFollowsACut()
{
    tabTo(QStringLiteral("BitBtn12"));
    key(Qt::Key_Space); // learning mode
    tabTo(QStringLiteral("Eunite"));
    key(Qt::Key_End);
    key(Qt::Key_Backspace);
    key(Qt::Key_2);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Space); // "Bandes unité": two strips
    tabTo(QStringLiteral("FPanel1"));
    toolkit::BoardSurface *board = form().Dpanel;
    QCOMPARE(board->cursor(), 0);
    key(Qt::Key_Down);
    QCOMPARE(board->cursor(), 1);
    const toolkit::PieceLook second = support::drawnPiece(form(), 2);
    key(Qt::Key_Space);
    cut(3);
    const int cursor = board->cursor();
    QCOMPARE(form().Dpanel->source()->hint(cursor), std::string("3"));
    const toolkit::PieceLook first = support::drawnPiece(form(), cursor + 1);
    QCOMPARE(QPoint(first.left, first.top), QPoint(second.left, second.top));

    // Drawn around the piece: the piece keeps its colours, the ring shows just outside it.
    QCOMPARE(first.brush, toolkit::Colour(0x00FF00));
    QCOMPARE(first.pen, toolkit::Colour(0));
    const QImage shown = board->widget()->grab().toImage();
    const QColor ring = shown.pixelColor(first.left + 10, first.top - 3);
    QVERIFY2(ring == QColor(Qt::black) || ring == QColor(Qt::white), qPrintable(ring.name()));
    QCOMPARE(shown.pixelColor(first.left + 10, first.top + 10), QColor(0, 255, 0));

    key(Qt::Key_End);
    const toolkit::PieceLook last = support::drawnPiece(form(), board->cursor() + 1);
    QCOMPARE(last.left + last.width, second.left + second.width);
    key(Qt::Key_Up);
    QCOMPARE(board->cursor(), 0);
}

void KeyboardTest::menusOpenFromTheKeyboard()
{
    key(Qt::Key_F10);
    QTRY_VERIFY(form().MenuItem3->submenu()->isVisible());
    QTest::keyClick(form().MenuItem3->submenu()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!form().MenuItem3->submenu()->isVisible());

    key(Qt::Key_I, Qt::AltModifier);
    QTRY_VERIFY(form().MenuItem1->submenu()->isVisible());
    QTest::keyClick(form().MenuItem1->submenu()->windowHandle(), Qt::Key_Return); // "A propos ..."
    QTRY_COMPARE(fixture_->boxes().messages.size(), std::size_t(1));

    key(Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(form().MenuItem3->submenu()->isVisible());
}

// On the welcome screen the cut buttons lie under the panel: their keys do nothing.
void KeyboardTest::cutShortcutsNeedTheBoardVisible()
{
    const std::string report = form().LiBilan->count() ? form().LiBilan->get(0) : std::string();
    clickOn(form(), form().Edit2);
    key(Qt::Key_2, Qt::AltModifier);
    QCOMPARE(form().LiBilan->count() ? form().LiBilan->get(0) : std::string(), report);
    QCOMPARE(form().Edit2->text(), std::string("Inscrire nouveau joueur ici."));
}

void KeyboardTest::ctrlQRecordsTheGameOnce()
{
    startGame(1);
    const QRegularExpressionMatch asked = QRegularExpression(QStringLiteral("en (\\d+) morceaux"))
                                              .match(QString::fromStdString(form().Label1->caption()));
    key(Qt::Key_Space);
    tabTo(QStringLiteral("FPanel1"));
    key(Qt::Key_Space);
    cut(asked.captured(1).toInt());
    key(Qt::Key_V, Qt::AltModifier); // one point

    key(Qt::Key_Q, Qt::ControlModifier);
    QTRY_COMPARE(fixture_->boxes().endRequests, 1);
    QCOMPARE(resultLines(*fixture_, pupil).size(), 1);
    form().close(); // the window closes as the program ends: nothing more is recorded
    QCOMPARE(resultLines(*fixture_, pupil).size(), 1);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
