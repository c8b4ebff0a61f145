// The board surface: pieces drawn as shapes are, the topmost shown piece pressed by mouse and
// keyboard, the cursor after pieces leave, hints, and what assistive technology sees and hears.

#include "fakepieces.h"

#include "toolkit/boardsurface.h"
#include "toolkit/button.h"
#include "toolkit/form.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTest>
#include <QToolTip>

using namespace toolkit;

namespace {

// A bare window with a button before the board, so that Tab has somewhere to come from.
class BoardWindow : public Form
{
public:
    BoardWindow()
    {
        FormSpec layout{
            .name = "Test", .caption = "Test", .left = 0, .top = 0, .width = 400, .height = 300, .colour = 0xFFFFFF};
        layout.controls = {{.kind = Kind::Button,
                            .name = "Before",
                            .left = 300,
                            .top = 250,
                            .width = 90,
                            .height = 30,
                            .caption = "Before",
                            .tabOrder = 0}};
        build(layout, {});
        board = createBoardSurface();
        board->setBevel(Bevel::None);
        board->setColour(0x808080);
        board->setBounds(10, 10, 200, 100);
        board->setSource(&pieces);
        board->setOnPress([this](int index) { presses.push_back(index); });
    }

    QWidget *surface() const { return board->widget(); }

    // Shown, with the focus on the button: the board shows no cursor.
    bool showUnfocused()
    {
        show();
        if (!QTest::qWaitForWindowExposed(widget()))
            return false;
        QCoreApplication::processEvents(); // the window gives the focus to its first control
        find<Button>("Before")->setFocus();
        return QTest::qWaitFor([this] { return !surface()->hasFocus(); });
    }

    FakePieces pieces;
    BoardSurface *board = nullptr;
    std::vector<int> presses;
};

// The board as the shapes of a panel drew it: each piece a rectangle of its brush with a
// one-pixel outline of its pen inside its bounds, through Qt's painter.
QImage drawnAsShapes(const FakePieces &pieces, QSize size, QColor background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    for (const auto &piece : pieces.pieces) {
        const PieceLook &look = piece.look;
        if (!look.shown || look.width <= 0 || look.height <= 0)
            continue;
        auto qcolour = [](Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); };
        painter.setPen(QPen(qcolour(look.pen), 1));
        painter.setBrush(qcolour(look.brush));
        painter.drawRect(QRectF(look.left, look.top, look.width, look.height).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return image;
}

QImage shown(QWidget *widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

struct Told
{
    QAccessible::Event type;
    QString name;
    QAccessible::State changed;
};

std::vector<Told> &told()
{
    static std::vector<Told> events;
    return events;
}

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    QAccessible::State changed;
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    told().push_back({event->type(), iface ? iface->text(QAccessible::Name) : QString(), changed});
}

int countOf(QAccessible::Event type, const QString &name = {})
{
    return int(std::count_if(told().begin(), told().end(), [&](const Told &event) {
        return event.type == type && (name.isEmpty() || event.name == name);
    }));
}

QStringList childNames(QAccessibleInterface *board)
{
    QStringList names;
    for (int i = 0; i < board->childCount(); ++i)
        names << board->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

class BoardSurfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void piecesLookAsShapesDid_data();
    void piecesLookAsShapesDid();
    void onlyChangedPiecesAreDrawnAgain();
    void theTopmostShownPieceIsPressed();
    void keysMoveTheCursorAndPress();
    void cursorFollowsPiecesThatLeave();
    void theCursorRingLeavesColoursAlone();
    void hintsAreShownOnHover();
    void assistiveTechnologySeesShownPieces();
    void changesAreToldPieceByPiece();
    void manyChangesAreToldOnce();
    void theFocusedPieceFollowsTheCursor();
};

void BoardSurfaceTest::cleanup()
{
    setAccessibilityListener(nullptr);
    QAccessible::setActive(false);
    told().clear();
}

// Sizes where Qt's painter draws more or less than a filled rectangle with its outline: one
// pixel thin, one pixel, two pixels.
void BoardSurfaceTest::piecesLookAsShapesDid_data()
{
    QTest::addColumn<QRect>("piece");
    QTest::newRow("wide") << QRect(5, 6, 40, 20);
    QTest::newRow("three by three") << QRect(5, 6, 3, 3);
    QTest::newRow("two by two") << QRect(5, 6, 2, 2);
    QTest::newRow("one pixel") << QRect(5, 6, 1, 1);
    QTest::newRow("thin column") << QRect(5, 6, 1, 20);
    QTest::newRow("thin column of two") << QRect(5, 6, 1, 2);
    QTest::newRow("thin row") << QRect(5, 6, 30, 1);
    QTest::newRow("thin row of three") << QRect(5, 6, 3, 1);
    QTest::newRow("no width") << QRect(5, 6, 0, 20);
    QTest::newRow("in the corner") << QRect(180, 80, 20, 20);
}

void BoardSurfaceTest::piecesLookAsShapesDid()
{
    QFETCH(QRect, piece);
    BoardWindow window;
    window.pieces.add(0, 0, 50, 50, 0x00FFFF, 0x0000FF); // below it, yellow with a red pen
    window.pieces.add(piece.x(), piece.y(), piece.width(), piece.height(), 0xFF0000, 0x00FF00); // blue, green
    window.pieces.add(100, 0, 50, 50, 0xFF0000, 0xFF0000);
    window.pieces.pieces.back().look.shown = false;
    window.board->allChanged();
    QVERIFY(window.showUnfocused());

    const QImage board = shown(window.surface());
    QCOMPARE(board, drawnAsShapes(window.pieces, board.size(), QColor(128, 128, 128)));
    QCOMPARE(board.pixelColor(120, 20), QColor(128, 128, 128)); // the hidden piece is not drawn
}

// A piece hidden, one recoloured, one gone: the board matches what shapes would show, though
// only the changed part was drawn again.
void BoardSurfaceTest::onlyChangedPiecesAreDrawnAgain()
{
    BoardWindow window;
    for (int i = 0; i < 6; ++i)
        window.pieces.add(10 + 30 * i, 10, 30, 40, 0x00FFFF, 0);
    window.pieces.add(10, 10, 1, 2, 0, 0x0000FF); // a thin line over the first
    window.board->allChanged();
    QVERIFY(window.showUnfocused());
    QCOMPARE(shown(window.surface()), drawnAsShapes(window.pieces, window.surface()->size(), QColor(128, 128, 128)));

    window.pieces.pieces[1].look.shown = false;
    window.pieces.pieces[2].look.brush = 0x0000FF;
    window.board->piecesChanged(1, 2);
    window.pieces.pieces.pop_back(); // the count shrinks
    window.board->piecesChanged(6, 6);
    window.pieces.add(170, 60, 30, 40, 0xFF00FF, 0); // and grows, into the corner
    window.board->piecesChanged(6, 6);
    const QImage after = shown(window.surface());
    QCOMPARE(after, drawnAsShapes(window.pieces, window.surface()->size(), QColor(128, 128, 128)));
    QCOMPARE(after.pixelColor(50, 30), QColor(128, 128, 128));
    QCOMPARE(after.pixelColor(80, 30), QColor(255, 0, 0));

    // A piece past the edge is cut there.
    window.pieces.add(190, 90, 30, 30, 0x00FF00, 0);
    window.board->piecesChanged(7, 7);
    const QImage past = shown(window.surface());
    QCOMPARE(past.pixelColor(190, 95), QColor(Qt::black));
    QCOMPARE(past.pixelColor(199, 99), QColor(0, 255, 0));
}

void BoardSurfaceTest::theTopmostShownPieceIsPressed()
{
    BoardWindow window;
    const int below = window.pieces.add(0, 0, 100, 50);
    const int above = window.pieces.add(0, 0, 50, 50);
    window.pieces.add(0, 0, 100, 50);
    window.pieces.pieces.back().look.shown = false; // hidden on top of both
    window.board->allChanged();
    QVERIFY(window.showUnfocused());

    QCOMPARE(window.board->pieceAt(20, 20), above);
    QCOMPARE(window.board->pieceAt(80, 20), below);
    QCOMPARE(window.board->pieceAt(150, 20), -1);
    QTest::mouseClick(window.surface(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(window.surface(), Qt::RightButton, {}, QPoint(80, 20)); // any button presses
    QTest::mouseClick(window.surface(), Qt::LeftButton, {}, QPoint(150, 20));
    QCOMPARE(window.presses, (std::vector<int>{above, below}));
    QCOMPARE(window.board->cursor(), below); // the keyboard goes on from the piece last pressed
}

// Tab reaches the board as one stop; arrows move over its pieces, Space and Enter press.
void BoardSurfaceTest::keysMoveTheCursorAndPress()
{
    BoardWindow window;
    const int a = window.pieces.add(10, 10, 50, 30), b = window.pieces.add(60, 10, 50, 30);
    const int c = window.pieces.add(10, 40, 100, 30);
    window.board->allChanged();
    QVERIFY(window.showUnfocused());
    QTest::keyClick(window.widget()->focusWidget(), Qt::Key_Tab);
    QVERIFY(window.surface()->hasFocus());

    QTest::keyClick(window.surface(), Qt::Key_Space);
    QTest::keyClick(window.surface(), Qt::Key_Right);
    QTest::keyClick(window.surface(), Qt::Key_Return);
    QTest::keyClick(window.surface(), Qt::Key_Down);
    QTest::keyClick(window.surface(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(window.surface(), Qt::Key_Home);
    QTest::keyClick(window.surface(), Qt::Key_Space);
    QTest::keyClick(window.surface(), Qt::Key_End);
    QTest::keyClick(window.surface(), Qt::Key_Space, Qt::ControlModifier); // not a press
    QCOMPARE(window.presses, (std::vector<int>{a, b, c, a}));
    QCOMPARE(window.board->cursor(), c);

    // Without a press handler the board takes no keys, and Tab passes it by.
    window.board->setOnPress(nullptr);
    window.find<Button>("Before")->setFocus();
    QTest::keyClick(window.widget()->focusWidget(), Qt::Key_Tab);
    QVERIFY(!window.surface()->hasFocus());
}

// Two rows of pieces: the cursor moves by geometry, and when its piece is hidden it goes to
// the piece now at its place (a cut), else the next in reading order (an erasure), else the
// last before it.
void BoardSurfaceTest::cursorFollowsPiecesThatLeave()
{
    BoardWindow window;
    FakePieces &pieces = window.pieces;
    BoardSurface &board = *window.board;
    const int a = pieces.add(10, 10, 100, 40), b = pieces.add(110, 10, 100, 40), c = pieces.add(10, 60, 200, 40);
    board.allChanged();
    QCOMPARE(board.cursor(), a);
    QVERIFY(board.moveCursor(CursorMove::Right));
    QCOMPARE(board.cursor(), b);
    QVERIFY(!board.moveCursor(CursorMove::Right));
    QVERIFY(board.moveCursor(CursorMove::Down));
    QCOMPARE(board.cursor(), c);
    QVERIFY(board.moveCursor(CursorMove::Up));
    QCOMPARE(board.cursor(), a); // as near by their middles, the first in reading order

    // A cut: the parts are laid in the place of the piece, and the piece is hidden.
    board.setCursor(c);
    const int first = pieces.add(10, 60, 100, 40);
    const int second = pieces.add(110, 60, 100, 40);
    pieces.pieces[std::size_t(c)].look.shown = false;
    board.piecesChanged(c, second);
    QCOMPARE(board.cursor(), first);

    // An erasure: the next piece in reading order, and the last one when none follows.
    board.setCursor(a);
    pieces.pieces[std::size_t(a)].look.shown = false;
    board.piecesChanged(a, a);
    QCOMPARE(board.cursor(), b);
    board.moveCursor(CursorMove::Last);
    QCOMPARE(board.cursor(), second);
    pieces.pieces[std::size_t(second)].look.shown = false;
    board.piecesChanged(second, second);
    QCOMPARE(board.cursor(), first);

    // The pieces go altogether: no cursor; a new board starts from its first piece.
    pieces.pieces.clear();
    board.allChanged();
    QCOMPARE(board.cursor(), -1);
    QVERIFY(!board.moveCursor(CursorMove::Right));
    pieces.add(50, 50, 10, 10);
    pieces.add(0, 0, 10, 10);
    board.allChanged();
    QCOMPARE(board.cursor(), 1);
}

// The cursor is a ring of black and white around its piece while the board has the focus:
// the piece keeps its own pen and brush.
void BoardSurfaceTest::theCursorRingLeavesColoursAlone()
{
    BoardWindow window;
    window.pieces.add(20, 20, 40, 30, 0x00FFFF, 0x0000FF);
    window.pieces.add(100, 20, 40, 30, 0x00FFFF, 0x0000FF);
    window.board->allChanged();
    QVERIFY(window.showUnfocused());
    const QImage unfocused = shown(window.surface());
    window.surface()->setFocus();
    QTRY_VERIFY(window.surface()->hasFocus());
    const QImage focused = shown(window.surface());
    for (int y = 20; y < 50; ++y)
        for (int x = 20; x < 60; ++x)
            QCOMPARE(focused.pixel(x, y), unfocused.pixel(x, y));
    QCOMPARE(focused.pixelColor(16, 30), QColor(Qt::black));
    QCOMPARE(focused.pixelColor(18, 30), QColor(Qt::white));
    QCOMPARE(focused.pixelColor(96, 30), QColor(128, 128, 128)); // not around the other piece

    window.board->moveCursor(CursorMove::Right);
    const QImage moved = shown(window.surface());
    QCOMPARE(moved.pixelColor(16, 30), QColor(128, 128, 128));
    QCOMPARE(moved.pixelColor(96, 30), QColor(Qt::black));
}

void BoardSurfaceTest::hintsAreShownOnHover()
{
    BoardWindow window;
    window.pieces.add(10, 10, 50, 50);
    window.pieces.pieces.back().hint = "5";
    window.pieces.add(60, 10, 50, 50); // no hint
    window.board->allChanged();
    QVERIFY(window.showUnfocused());
    auto hover = [&](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, window.surface()->mapToGlobal(at));
        QApplication::sendEvent(window.surface(), &help);
    };
    hover({30, 30});
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("5"));
    hover({80, 30});
    QTRY_VERIFY(!QToolTip::isVisible());
}

// Each shown piece is a check box named by the source, checked while selected and pressed
// like a click; hidden pieces are not there.
void BoardSurfaceTest::assistiveTechnologySeesShownPieces()
{
    BoardWindow window;
    window.board->setAccessibleName("Plateau");
    window.board->setAccessibleDescription("Coupe une bande.");
    for (int i = 0; i < 3; ++i)
        window.pieces.add(10 + 40 * i, 10, 40, 40);
    window.pieces.pieces[1].look.shown = false;
    window.pieces.pieces[2].checked = true;
    window.board->allChanged();
    QVERIFY(window.showUnfocused());

    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window.surface());
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Plateau"));
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("Coupe une bande."));
    QCOMPARE(childNames(board), (QStringList{"piece 0", "piece 2"}));
    QAccessibleInterface *last = board->child(1);
    QCOMPARE(last->role(), QAccessible::CheckBox);
    QVERIFY(last->state().checkable);
    QVERIFY(last->state().checked);
    QVERIFY(!board->child(0)->state().checked);
    QCOMPARE(board->indexOfChild(last), 1);
    QCOMPARE(last->parent(), board);
    const QPoint middle = window.surface()->mapToGlobal(QPoint(100, 30));
    QCOMPARE(board->childAt(middle.x(), middle.y()), last);
    QCOMPARE(last->rect(), QRect(window.surface()->mapToGlobal(QPoint(90, 10)), QSize(40, 40)));

    QAccessibleActionInterface *actions = last->actionInterface();
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(window.presses, std::vector<int>{2});
}

// A few pieces changed in a handler: each is told what changed, once the handler returned.
void BoardSurfaceTest::changesAreToldPieceByPiece()
{
    BoardWindow window;
    for (int i = 0; i < 3; ++i)
        window.pieces.add(10 + 40 * i, 10, 40, 40);
    window.board->allChanged();
    QVERIFY(window.showUnfocused());
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window.surface());
    QCOMPARE(childNames(board), (QStringList{"piece 0", "piece 1", "piece 2"})); // as a screen reader walks them
    setAccessibilityListener(listen);
    QAccessible::setActive(true);

    window.pieces.pieces[0].checked = true; // selected
    window.pieces.pieces[1].name = "renamed";
    window.pieces.pieces[2].look.shown = false; // cut: hidden, and its parts shown
    window.pieces.add(90, 10, 20, 40);
    window.pieces.add(110, 10, 20, 40);
    window.board->piecesChanged(0, 1);
    window.board->piecesChanged(2, 4);
    QVERIFY(told().empty()); // not before the handler returns
    QTRY_COMPARE(countOf(QAccessible::ObjectReorder), 1);
    QCOMPARE(told().size(), std::size_t(9));
    const auto checked = std::find_if(told().begin(), told().end(), [](const Told &event) {
        return event.type == QAccessible::StateChanged && event.changed.checked;
    });
    QVERIFY(checked != told().end());
    QCOMPARE(checked->name, QStringLiteral("piece 0"));
    QCOMPARE(countOf(QAccessible::NameChanged), 1);
    QCOMPARE(countOf(QAccessible::NameChanged, QStringLiteral("renamed")), 1);
    QCOMPARE(countOf(QAccessible::ObjectHide), 1);
    QCOMPARE(countOf(QAccessible::ObjectShow, QStringLiteral("piece 3")), 1);
    QCOMPARE(countOf(QAccessible::ObjectShow, QStringLiteral("piece 4")), 1);
    QCOMPARE(childNames(board), (QStringList{"piece 0", "renamed", "piece 3", "piece 4"}));

    // Told again with nothing changed: nothing to say.
    told().clear();
    window.board->piecesChanged(0, 4);
    QCoreApplication::processEvents();
    QVERIFY(told().empty());

    // The count shrinks: the pieces gone are hidden, though the change named others.
    window.pieces.pieces.pop_back();
    window.board->piecesChanged(0, 0);
    QTRY_COMPARE(countOf(QAccessible::ObjectReorder), 1);
    QCOMPARE(countOf(QAccessible::ObjectHide), 1);
    QCOMPARE(childNames(board), (QStringList{"piece 0", "renamed", "piece 3"}));

    // The board renamed and described anew, once each.
    told().clear();
    window.board->setAccessibleName("Plateau : 3 morceaux");
    window.board->setAccessibleName("Plateau : 3 morceaux");
    window.board->setAccessibleDescription("Coupe une bande.");
    QCOMPARE(countOf(QAccessible::NameChanged, QStringLiteral("Plateau : 3 morceaux")), 1);
    QCOMPARE(countOf(QAccessible::DescriptionChanged), 1);
    QCOMPARE(told().size(), std::size_t(2));
}

void BoardSurfaceTest::manyChangesAreToldOnce()
{
    BoardWindow window;
    for (int i = 0; i < 40; ++i)
        window.pieces.add(4 * i, 10, 4, 40);
    window.board->allChanged();
    QVERIFY(window.showUnfocused());
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window.surface());
    QCOMPARE(board->childCount(), 40);
    setAccessibilityListener(listen);
    QAccessible::setActive(true);

    for (int i = 0; i < 33; ++i)
        window.pieces.pieces[std::size_t(i)].checked = true;
    window.board->piecesChanged(0, 16);
    window.board->piecesChanged(17, 32);
    QTRY_COMPARE(countOf(QAccessible::ObjectReorder), 1);
    QCOMPARE(told().size(), std::size_t(1));
    QVERIFY(board->child(32)->state().checked);

    told().clear();
    window.pieces.pieces.resize(10);
    window.board->allChanged();
    QTRY_COMPARE(countOf(QAccessible::ObjectReorder), 1);
    QCOMPARE(told().size(), std::size_t(1));
    QCOMPARE(board->childCount(), 10);
}

void BoardSurfaceTest::theFocusedPieceFollowsTheCursor()
{
    BoardWindow window;
    window.pieces.add(10, 10, 40, 40);
    window.pieces.add(50, 10, 40, 40);
    window.board->allChanged();
    QVERIFY(window.showUnfocused());
    setAccessibilityListener(listen);
    QAccessible::setActive(true);
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window.surface());

    window.surface()->setFocus();
    QTRY_COMPARE(countOf(QAccessible::Focus, QStringLiteral("piece 0")), 1);
    QCOMPARE(board->focusChild(), board->child(0));
    QVERIFY(board->child(0)->state().focused);
    QTest::keyClick(window.surface(), Qt::Key_Right);
    QCOMPARE(countOf(QAccessible::Focus, QStringLiteral("piece 1")), 1);
    QCOMPARE(board->focusChild(), board->child(1));

    // Its piece erased, the cursor goes back to the other, and says so.
    window.pieces.pieces[1].look.shown = false;
    window.board->piecesChanged(1, 1);
    QTRY_COMPARE(countOf(QAccessible::Focus, QStringLiteral("piece 0")), 2);
    QCOMPARE(board->childCount(), 1);
}

QTEST_MAIN(BoardSurfaceTest)
#include "boardsurface_test.moc"
