// What assistive technology sees of the main window: every control of the layout in the
// accessibility tree with its role and its caption or label as name, the unseen ones kept out,
// and the board's pieces named by their fraction and place, checked while selected, pressed as
// a click would.

#include "shelltest.h"

#include "shell/form1layout.h"
#include "toolkit/accessibility.h"
#include "toolkit/errors.h"
#include "toolkit/panel.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <memory>
#include <set>

using namespace shelltest;

namespace {

// What assistive technology was told: each event and the name of what it is about.
std::vector<std::pair<QAccessible::Event, QString>> &told()
{
    static std::vector<std::pair<QAccessible::Event, QString>> events;
    return events;
}

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    told().emplace_back(event->type(), iface ? iface->text(QAccessible::Name) : QString());
}

int countOf(QAccessible::Event type, const QString &name = {})
{
    return int(std::count_if(told().begin(), told().end(), [&](const auto &event) {
        return event.first == type && (name.isNull() || event.second == name);
    }));
}

QString shown(const std::string &caption)
{
    return QString::fromStdString(caption).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Every object reachable from an interface, walking its children.
void collect(QAccessibleInterface *iface, std::set<QObject *> &objects, int depth = 0)
{
    QVERIFY(depth < 20);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        QVERIFY(child);
        QCOMPARE(iface->indexOfChild(child), i);
        if (child->object())
            objects.insert(child->object());
        collect(child, objects, depth + 1);
    }
}

QStringList childNames(QAccessibleInterface *iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

void press(QAccessibleInterface *iface)
{
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlIsReachableWithRoleAndName();
    void menuEntriesAreNamedAndAffichageIsDisabled();
    void piecesAreNamedByFractionAndPlace();
    void placesFollowTheReadingOrder();
    void pressingAPieceTogglesItsMark();
    void aClearedBoardLeavesNoInterfaceBehind();
    void decorationStaysOut();
    void boardChangesAreTold();
    void aBigCutIsToldOnce();
    void theFocusedPieceIsReported();
    void aMenuActionOpeningABoxAnswersAtOnce();

private:
    TForm1 &form() { return fixture_->form(); }
    QAccessibleInterface *board();
    void startGameWithBoard();

    std::unique_ptr<GameFixture> fixture_;
};

void AccessibilityTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(form().widget()));
}

void AccessibilityTest::cleanup()
{
    fixture_.reset();
    toolkit::setAccessibilityListener(nullptr);
    QAccessible::setActive(false);
    told().clear();
}

QAccessibleInterface *AccessibilityTest::board()
{
    return form().Dpanel ? QAccessible::queryAccessibleInterface(form().Dpanel->widget()) : nullptr;
}

// Learning mode: the board without the clock.
void AccessibilityTest::startGameWithBoard()
{
    clickOn(form(), form().BitBtn12);
    clickOn(form(), form().BitBtn6);
    QVERIFY(board());
}

void AccessibilityTest::everyControlIsReachableWithRoleAndName()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form().widget());
    QVERIFY(window);
    std::set<QObject *> reachable;
    collect(window, reachable);

    const std::map<toolkit::Kind, QAccessible::Role> roles = {
        {toolkit::Kind::Button, QAccessible::Button},     {toolkit::Kind::Label, QAccessible::StaticText},
        {toolkit::Kind::Edit, QAccessible::EditableText}, {toolkit::Kind::Panel, QAccessible::Pane},
        {toolkit::Kind::ComboBox, QAccessible::ComboBox}, {toolkit::Kind::ListBox, QAccessible::List},
        {toolkit::Kind::Memo, QAccessible::EditableText}, {toolkit::Kind::Image, QAccessible::Graphic},
    };
    for (const toolkit::ControlSpec &layout : form1Layout().controls) {
        if (layout.kind == toolkit::Kind::Shape)
            continue;
        auto *control = form().find<toolkit::Control>(layout.name);
        QVERIFY(control);
        QVERIFY2(reachable.count(control->widget()), layout.name);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control->widget());
        if (layout.unseen) { // no name, no text, nothing inside
            QVERIFY(iface->state().invisible);
            QCOMPARE(iface->text(QAccessible::Name), QString());
            QCOMPARE(iface->childCount(), 0);
            QVERIFY(!iface->textInterface());
            continue;
        }
        if (layout.kind == toolkit::Kind::Image) // a picture shows no text
            continue;
        QCOMPARE(iface->role(), roles.at(layout.kind));
        if (*layout.accessibleName)
            QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(layout.accessibleName));
        else if (auto *button = dynamic_cast<toolkit::Button *>(control))
            QCOMPARE(iface->text(QAccessible::Name), shown(button->caption()));
        else if (auto *label = dynamic_cast<toolkit::Label *>(control))
            QCOMPARE(iface->text(QAccessible::Name), shown(label->caption()));
        else if (auto *panel = dynamic_cast<toolkit::Panel *>(control))
            QCOMPARE(iface->text(QAccessible::Name), shown(panel->caption()));
    }
}

void AccessibilityTest::menuEntriesAreNamedAndAffichageIsDisabled()
{
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(form().menuBar());
    QCOMPARE(childNames(bar), QStringList({QStringLiteral("Fichier"), QStringLiteral("Information")}));

    QAccessibleInterface *file = QAccessible::queryAccessibleInterface(form().MenuItem3->submenu());
    QCOMPARE(childNames(file),
             QStringList({QStringLiteral("Niveau précédent"), QStringLiteral("Niveau suivant"),
                          QStringLiteral("Changer de joueur"), QStringLiteral("La droite graduée"),
                          QStringLiteral("Fractions égales"), QStringLiteral("Comparer des fractions"),
                          QStringLiteral("Affichage"), QStringLiteral("Quitter")}));
    QVERIFY(file->child(6)->state().disabled);
    QVERIFY(!file->child(7)->state().disabled);
}

// The name says the fraction and the place among the pieces shown, in reading order; the
// selection is the checked state alone, so that selecting renames nothing.
void AccessibilityTest::piecesAreNamedByFractionAndPlace()
{
    startGameWithBoard();
    QCOMPARE(childNames(board()), QStringList{QStringLiteral("1/1, morceau 1 sur 1")});
    QCOMPARE(board()->text(QAccessible::Name), QStringLiteral("Plateau : 1 morceau, aucun sélectionné"));

    clickWindowAt(form(), form().Dpanel->widget()->mapTo(form().widget(), support::pieceMiddle(form(), 1)));
    QCOMPARE(childNames(board()), QStringList{QStringLiteral("1/1, morceau 1 sur 1")});
    QVERIFY(board()->child(0)->state().checked);
    QCOMPARE(board()->text(QAccessible::Name), QStringLiteral("Plateau : 1 morceau, 1 sélectionné"));

    clickOn(form(), form().BitBtn9); // "Coupe en 5": the strip is hidden, five fifths shown
    QAccessibleInterface *panel = board();
    QCOMPARE(childNames(panel),
             QStringList({QStringLiteral("1/5, morceau 1 sur 5"), QStringLiteral("1/5, morceau 2 sur 5"),
                          QStringLiteral("1/5, morceau 3 sur 5"), QStringLiteral("1/5, morceau 4 sur 5"),
                          QStringLiteral("1/5, morceau 5 sur 5")}));
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Plateau : 5 morceaux, aucun sélectionné"));

    // Each piece is a check box placed where it is drawn, found again at its place.
    const toolkit::PieceLook third = support::drawnPiece(form(), 4);
    QAccessibleInterface *piece = panel->child(2);
    QCOMPARE(piece->role(), QAccessible::CheckBox);
    QCOMPARE(piece->parent(), panel);
    const QRect drawn(form().Dpanel->widget()->mapToGlobal(QPoint(third.left, third.top)),
                      QSize(third.width, third.height));
    QCOMPARE(piece->rect(), drawn);
    QCOMPARE(panel->childAt(drawn.center().x(), drawn.center().y()), piece);
    QVERIFY(!piece->state().invisible);
}

void AccessibilityTest::pressingAPieceTogglesItsMark()
{
    startGameWithBoard();
    clickOn(form(), form().BitBtn7); // nothing selected: no cut
    QAccessibleInterface *piece = board()->child(0);

    press(piece);
    QCOMPARE(support::drawnPiece(form(), 1).pen, toolkit::Colour(0xFFFFFF));
    QCOMPARE(support::drawnPiece(form(), 1).brush, toolkit::Colour(0x08F7AA));
    QVERIFY(piece->state().checked);

    clickOn(form(), form().BitBtn7); // the pressed strip is selected, so it is cut in 2
    QVERIFY(!board()->child(0)->state().checked && !board()->child(1)->state().checked);
    press(board()->child(1));
    QVERIFY(!board()->child(0)->state().checked && board()->child(1)->state().checked);
    press(board()->child(1));
    QVERIFY(!board()->child(1)->state().checked);
    QCOMPARE(support::drawnPiece(form(), 3).brush, form().game.board().deselectedBrush());
}

void AccessibilityTest::aClearedBoardLeavesNoInterfaceBehind()
{
    startGameWithBoard();
    clickOn(form(), form().BitTout);
    clickOn(form(), form().BitBtn8); // three thirds
    const QAccessible::Id id = QAccessible::uniqueId(board()->child(2));
    QVERIFY(QAccessible::accessibleInterface(id));

    clickOn(form(), form().BitBtn6); // a new board of one strip replaces the old one

    QTRY_VERIFY(!QAccessible::accessibleInterface(id));
    QCOMPARE(childNames(board()), QStringList{QStringLiteral("1/1, morceau 1 sur 1")});
}

// The shapes of the layout only frame rows of buttons: no name, nothing to press.
void AccessibilityTest::decorationStaysOut()
{
    QAccessibleInterface *client = QAccessible::queryAccessibleInterface(form().clientArea());
    for (int i = 0; i < client->childCount(); ++i)
        QVERIFY(client->child(i)->object());
}

// A screen reader listening: a selection checks its piece, a cut shows its parts and hides
// the piece, and the board's list of children changes.
void AccessibilityTest::boardChangesAreTold()
{
    startGameWithBoard();
    toolkit::setAccessibilityListener(listen);
    QAccessible::setActive(true);

    clickWindowAt(form(), form().Dpanel->widget()->mapTo(form().widget(), support::pieceMiddle(form(), 1)));
    QTRY_COMPARE(countOf(QAccessible::StateChanged, QStringLiteral("1/1, morceau 1 sur 1")), 1);
    QCOMPARE(countOf(QAccessible::NameChanged, QStringLiteral("1/1, morceau 1 sur 1")), 0);

    told().clear();
    clickOn(form(), form().BitBtn9); // "Coupe en 5"
    QTRY_COMPARE(countOf(QAccessible::ObjectReorder), 1);
    QCOMPARE(countOf(QAccessible::ObjectShow), 5);
    QCOMPARE(countOf(QAccessible::ObjectShow, QStringLiteral("1/5, morceau 3 sur 5")), 1);
    QCOMPARE(countOf(QAccessible::ObjectHide), 1);
    QCOMPARE(childNames(board()).filter(QStringLiteral("1/5, morceau ")).size(), 5);
}

// Thousands of pieces changed by one press: one event for the board, none per piece.
void AccessibilityTest::aBigCutIsToldOnce()
{
    clickOn(form(), form().BitBtn12);
    form().Eunite->setText("40");
    clickOn(form(), form().BitBtn6);
    clickOn(form(), form().BitTout);
    toolkit::setAccessibilityListener(listen);
    QAccessible::setActive(true);
    clickOn(form(), form().BitBtn11); // 440 pieces
    QTRY_COMPARE(countOf(QAccessible::ObjectReorder), 1);
    QCOMPARE(countOf(QAccessible::ObjectShow), 0);
    QCOMPARE(board()->childCount(), 440);
}

void AccessibilityTest::theFocusedPieceIsReported()
{
    startGameWithBoard();
    clickOn(form(), form().BitBtn7); // nothing selected: one strip still
    toolkit::setAccessibilityListener(listen);
    QAccessible::setActive(true);
    form().Dpanel->widget()->setFocus();
    QTRY_VERIFY(form().Dpanel->widget()->hasFocus());
    QTRY_COMPARE(countOf(QAccessible::Focus, QStringLiteral("1/1, morceau 1 sur 1")), 1);
    QAccessibleInterface *piece = board()->child(0);
    QVERIFY(piece->state().focused);
    QVERIFY(piece->state().focusable);
    QCOMPARE(board()->focusChild(), piece);

    QTest::keyClick(form().Dpanel->widget(), Qt::Key_Space);
    QTRY_COMPARE(countOf(QAccessible::StateChanged, QStringLiteral("1/1, morceau 1 sur 1")), 1);
    QVERIFY(piece->state().checked);
    QCOMPARE(countOf(QAccessible::NameChanged, QStringLiteral("1/1, morceau 1 sur 1")), 0);
}

// Pieces cut later are numbered after the others but told where they lie: a strip's parts
// come before the next strip's, and erasing one renumbers the others.
void AccessibilityTest::placesFollowTheReadingOrder()
{
    clickOn(form(), form().BitBtn12);
    form().Eunite->setText("2");
    clickOn(form(), form().BitBtn6);
    clickWindowAt(form(), form().Dpanel->widget()->mapTo(form().widget(), support::pieceMiddle(form(), 1)));
    clickOn(form(), form().BitBtn7); // the first strip in two halves, numbered 3 and 4
    QCOMPARE(childNames(board()),
             QStringList({QStringLiteral("1/2, morceau 1 sur 3"), QStringLiteral("1/2, morceau 2 sur 3"),
                          QStringLiteral("1/1, morceau 3 sur 3")}));
    press(board()->child(0));
    clickOn(form(), form().BitEffacer);
    QCOMPARE(childNames(board()),
             QStringList({QStringLiteral("1/2, morceau 1 sur 2"), QStringLiteral("1/1, morceau 2 sur 2")}));
    QCOMPARE(board()->text(QAccessible::Name), QStringLiteral("Plateau : 2 morceaux, aucun sélectionné"));
}

// A box opened by a menu entry chosen through assistive technology: the action returns first.
void AccessibilityTest::aMenuActionOpeningABoxAnswersAtOnce()
{
    QAccessibleInterface *info = QAccessible::queryAccessibleInterface(form().MenuItem1->submenu());
    QAccessibleInterface *about = info->child(0);
    QCOMPARE(about->text(QAccessible::Name), QStringLiteral("A propos ..."));
    QVERIFY(about->actionInterface());
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(fixture_->boxes().messages.empty());
    QTRY_COMPARE(fixture_->boxes().messages.size(), std::size_t(1));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
