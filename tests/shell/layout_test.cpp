// The main window as laid out: every control, the menu, the timers, stacking and keys.

#include "support/gamefixture.h"
#include "support/window.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

using namespace toolkit;

namespace {

// Tries the types in this order and returns on the first match, so a type that derives from one
// tested earlier gets the earlier word. A component that fits none gives "?", which is no row's
// kind, so the comparison in controls() fails for it.
QString kindOf(Component *component)
{
    if (dynamic_cast<Label *>(component))
        return "label";
    if (dynamic_cast<Button *>(component))
        return "button";
    if (dynamic_cast<Edit *>(component))
        return "edit";
    if (dynamic_cast<Panel *>(component))
        return "panel";
    if (dynamic_cast<Memo *>(component))
        return "memo";
    if (dynamic_cast<ListBox *>(component))
        return "listbox";
    if (dynamic_cast<ComboBox *>(component))
        return "combobox";
    if (dynamic_cast<Image *>(component))
        return "image";
    if (dynamic_cast<Shape *>(component))
        return "shape";
    return "?";
}

// Reads whichever text the component carries: the caption of a label, button or panel, the content
// of an edit or combo box, the first line of a memo. Shapes, images and list boxes match no branch
// and give an empty string, hence the "" in their rows.
QString captionOf(Component *component)
{
    std::string text;
    if (auto *label = dynamic_cast<Label *>(component))
        text = label->caption();
    else if (auto *button = dynamic_cast<Button *>(component))
        text = button->caption();
    else if (auto *edit = dynamic_cast<Edit *>(component))
        text = edit->text();
    else if (auto *panel = dynamic_cast<Panel *>(component))
        text = panel->caption();
    else if (auto *combo = dynamic_cast<ComboBox *>(component))
        text = combo->text();
    else if (auto *memo = dynamic_cast<Memo *>(component))
        text = memo->count() ? memo->get(0) : std::string();
    return QString::fromStdString(text);
}

// One form for the place and state of shapes and controls, so that controls() compares both in the
// same way.
struct Geometry
{
    int left, top, width, height;
    // The component's own setting, not whether it can be seen: BitBtn2 is expected visible while
    // its panel Fini is expected hidden.
    bool visible, enabled;
};

// Expects a Shape or a Control. In controls() the kind is compared first, and a mismatch ends that
// row before this is called.
Geometry geometryOf(Component *component)
{
    if (auto *shape = dynamic_cast<Shape *>(component))
        return {shape->left(),   shape->top(),     shape->width(),
                shape->height(), shape->visible(), true}; // a shape is never disabled
    auto *control = dynamic_cast<Control *>(component);
    return {control->left(),   control->top(),     control->width(),
            control->height(), control->visible(), control->enabled()};
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each data row, so a control shown,
    // hidden or edited by one test does not affect the next.
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void window();
    void controls_data();
    void controls();
    void menu_data();
    void menu();
    void timers();
    void stacking();
    void tabOrderOfTheWelcomePanel();
    void enterPressesCommencerWhileItShows();
    void unitFieldTakesThreeCharacters();

private:
    std::unique_ptr<GameFixture> game;
};

void LayoutTest::window()
{
    TForm1 &form = game->form();
    QCOMPARE(form.width(), 1064);
    QCOMPARE(form.height(), 688);
    QVERIFY(form.widget()->windowFlags() & Qt::FramelessWindowHint);
    // The client area starts below a band of 20 at the top of the window: 20 + 668 makes the full
    // height of 688.
    QCOMPARE(form.clientArea()->geometry(), QRect(0, 20, 1064, 668));
    QCOMPARE(form.widget()->palette().color(QPalette::Window), QColor(0xF9, 0xAE, 0xFF));
}

// Each row is named after a component, and controls() looks the component up by that name. To add
// a control to the check, add a row with its layout name.
void LayoutTest::controls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("bounds"); // a label's size follows its caption: only its place is checked
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");

    // Visible and enabled default to true, so a row names them only when one differs; to give
    // enabled, visible must be given too. Captions go through fromUtf8 because of their accents,
    // as in "Écouter".
    auto row = [](const char *name, const char *kind, QRect bounds, const char *caption, bool visible = true,
                  bool enabled = true) {
        QTest::newRow(name) << QString(kind) << bounds << QString::fromUtf8(caption) << visible << enabled;
    };
    row("ShSelec", "shape", {84, 580, 716, 59}, "");
    // A size of 0, 0 means that the size is not compared, only the place 35, 19.
    row("Label1", "label", {35, 19, 0, 0}, "Travail sur le fractionnement. La consigne : ...");
    row("Ldivid", "label", {32, 542, 0, 0}, "1");
    row("Lbarre", "label", {19, 559, 0, 0}, "______");
    row("Ldiviz", "label", {32, 586, 0, 0}, "1");
    row("Lunite", "label", {984, 61, 0, 0}, "unité");
    row("LSelec", "label", {101, 600, 0, 0}, "Sélectionner :");
    row("Shape1", "shape", {84, 507, 716, 59}, "");
    row("LBouts", "label", {648, 590, 0, 0}, "Nombre de morceaux");
    row("BitEcouter", "button", {780, 11, 104, 31}, "Écouter", true, false); // greyed until a voice answers
    row("BitBtn6", "button", {892, 11, 160, 33}, "Bande unité", true, false);
    row("BitTerminer", "button", {918, 88, 137, 36}, "Terminer", false);
    row("LJoueur", "label", {84, 642, 0, 0}, "");
    row("commence", "button", {350, 168, 214, 121}, "Commencer", false);
    // For a memo the caption column holds its first line.
    row("LiBilan", "memo", {939, 127, 84, 90}, "LiBilan");
    row("Eunite", "edit", {932, 56, 47, 27}, "1");
    row("BitEffacer", "button", {450, 595, 170, 30}, "Effacer la sélection");
    row("BitAucun", "button", {298, 595, 75, 30}, "Aucun");
    row("BitTout", "button", {218, 595, 75, 30}, "Tout");
    row("Panel2", "panel", {900, 560, 152, 70}, "");
    row("Panel1", "panel", {918, 128, 137, 356}, "Panel1");
    row("BitBtn7", "button", {103, 521, 125, 30}, "Coupe en 2");
    row("BitBtn8", "button", {242, 521, 125, 30}, "Coupe en 3");
    row("BitBtn9", "button", {382, 521, 125, 30}, "Coupe en 5");
    row("BitBtn10", "button", {521, 521, 125, 30}, "Coupe en 7");
    row("BitBtn11", "button", {660, 521, 125, 30}, "Coupe en 11");
    row("Fini", "panel", {253, 46, 448, 532}, "", false);
    row("Entree", "panel", {10, 11, 1041, 646}, "");
    row("BitBtn5", "button", {6, 10, 139, 51}, "Vérifier", true, false);
    // A label with a size of its own: the width of 120 is above 0, so controls() compares 120 by
    // 343 as well.
    row("gauge", "label", {8, 5, 120, 343}, "");
    row("Label4", "label", {46, 224, 0, 0}, "Tu passes");
    row("BitBtn2", "button", {116, 40, 198, 58}, "Continuer");
    row("BitBtn3", "button", {116, 147, 198, 54}, "Autre joueur");
    row("BitBtn4", "button", {152, 414, 142, 40}, "Quitter");
    row("Shape2", "shape", {6, 145, 480, 489}, "");
    row("Image2", "image", {3, 4, 126, 127}, "");
    row("ComboBox1", "combobox", {60, 366, 340, 44}, "Qui joue ?");
    row("BitBtn1", "button", {147, 427, 166, 112}, "Jouer", true, false);
    row("Edit2", "edit", {60, 199, 340, 31}, "Inscrire nouveau joueur ici.");
    row("Button5", "button", {165, 240, 131, 37}, "Inscrire");
    row("ListBox1", "listbox", {502, 14, 520, 620}, "");
    row("BitBtn12", "button", {166, 37, 237, 66}, " Mode apprentissage ");
    row("Label2", "label", {138, 159, 0, 0}, "Mode jeu autonome");
}

void LayoutTest::controls()
{
    QFETCH(QString, kind);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);

    Component *component = game->form().find(QTest::currentDataTag());
    // Ends the row here when no component has the row's name, before anything is read through the
    // pointer.
    QVERIFY(component);
    QCOMPARE(kindOf(component), kind);
    const Geometry shown = geometryOf(component);
    QCOMPARE(QPoint(shown.left, shown.top), bounds.topLeft());
    if (bounds.width() > 0)
        QCOMPARE(QSize(shown.width, shown.height), bounds.size());
    QCOMPARE(captionOf(component), caption);
    QCOMPARE(shown.visible, visible);
    QCOMPARE(shown.enabled, enabled);
}

void LayoutTest::menu_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    // An empty parent means an item of the menu bar itself; otherwise the parent is the item whose
    // submenu must hold this one.
    QTest::newRow("MenuItem3") << ""
                               << "Fichier" << true;
    QTest::newRow("MenuItem5") << "MenuItem3"
                               << "Niveau précédent" << true;
    QTest::newRow("MenuItem7") << "MenuItem3"
                               << "Niveau suivant" << true;
    QTest::newRow("MenuItem6") << "MenuItem3"
                               << "Changer de joueur" << true;
    // Disabled itself, while its two sub-items below keep their own enabled state.
    QTest::newRow("MenuItem8") << "MenuItem3"
                               << "Affichage" << false;
    QTest::newRow("MenuItem9") << "MenuItem8"
                               << "Fond plein écran" << true;
    QTest::newRow("MenuItem10") << "MenuItem8"
                                << "Déplaçable" << true;
    QTest::newRow("MenuItem4") << "MenuItem3"
                               << "Quitter" << true;
    QTest::newRow("MenuItem1") << ""
                               << "Information" << true;
    QTest::newRow("MenuItem2") << "MenuItem1"
                               << "A propos ..." << true;
}

void LayoutTest::menu()
{
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    TForm1 &form = game->form();
    auto *item = form.find<MenuItem>(QTest::currentDataTag());
    QVERIFY(item);
    QCOMPARE(QString::fromStdString(item->caption()), caption);
    QCOMPARE(item->enabled(), enabled);
    const QList<QAction *> siblings = parent.isEmpty()
        ? form.menuBar()->actions()
        : form.find<MenuItem>(parent.toStdString())->submenu()->actions();
    // Checks that the item hangs under the right parent, not its position among its siblings.
    QVERIFY(siblings.contains(item->action()));
}

void LayoutTest::timers()
{
    TForm1 form; // the fixture stops Timer1: look at a window as it starts
    QCOMPARE(form.Timer1->interval(), 456);
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(form.Timer2->interval(), 1000);
    QVERIFY(!form.Timer2->enabled());
    QCOMPARE(form.Timer3->interval(), 250);
    QVERIFY(!form.Timer3->enabled());
}

// Windowed controls stack in creation order above the labels of their parent: the welcome
// panel covers everything, the end-of-game panel lies beneath it and above the game area.
void LayoutTest::stacking()
{
    TForm1 &form = game->form();
    // Qt keeps sibling widgets in stacking order, the last child on top, so a higher index means
    // nearer to the viewer.
    const QObjectList children = form.clientArea()->children();
    const auto at = [&](Control *control) { return children.indexOf(control->widget()); };
    QCOMPARE(children.last(), form.Entree->widget());
    QVERIFY(at(form.Fini) > at(form.BitBtn11));
    QVERIFY(at(form.BitTout) > at(form.Label1));
    QVERIFY(at(form.commence) > at(form.LBouts));

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
    // childAt() takes a point in the window's coordinates, hence the mapping. The button lies at
    // 350, 168 in a client area that starts at 0, 20, so the point is 355, 193.
    const QPoint underWelcome = form.commence->widget()->mapTo(form.widget(), QPoint(5, 5));
    // The button starts hidden and childAt() passes over hidden widgets; it must be shown for the
    // next check to prove that the welcome panel covers it.
    form.commence->setVisible(true);
    QCOMPARE(form.widget()->childAt(underWelcome), form.Entree->widget());
}

// Walks Qt's focus chain instead of pressing Tab. The chain holds disabled widgets too, so BitBtn1
// is found here although it starts disabled and Tab would skip it.
void LayoutTest::tabOrderOfTheWelcomePanel()
{
    TForm1 &form = game->form();
    const std::vector<Control *> expected{form.ComboBox1, form.BitBtn1,  form.Edit2,
                                          form.Button5,   form.ListBox1, form.BitBtn12};
    QWidget *widget = expected.front()->widget();
    for (std::size_t i = 1; i < expected.size(); ++i) {
        // Moves on at least once, then past widgets that take no focus and those not directly on
        // the welcome panel, such as the edit line inside the name box.
        do
            widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus || widget->parentWidget() != form.Entree->widget());
        QCOMPARE(widget, expected[i]->widget());
    }
}

// Timer2 tells whether a game has started: it is off in a new window and running once "Commencer"
// has been pressed.
void LayoutTest::enterPressesCommencerWhileItShows()
{
    TForm1 &form = game->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
    QTest::keyClick(form.widget(), Qt::Key_Return); // hidden: nothing happens
    QVERIFY(!form.Timer2->enabled());

    // Brings the window to the point where "Commencer" shows, so that the same key now has a
    // button to press.
    support::readyGame(form, 1);
    QVERIFY(form.commence->visible());
    QTest::keyClick(form.widget(), Qt::Key_Return);
    QVERIFY(!form.commence->visible());
    QVERIFY(form.Timer2->enabled());
}

void LayoutTest::unitFieldTakesThreeCharacters()
{
    TForm1 &form = game->form();
    // The welcome panel covers the game area, where the unit field lies.
    form.Entree->setVisible(false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
    // The field starts with "1", which would use up one of the three places. From empty, the keys
    // 1, 2 and 3 fill it, and 4 and 5 are dropped.
    form.Eunite->setText("");
    QTest::keyClicks(form.Eunite->widget(), "12345");
    QCOMPARE(form.Eunite->text(), std::string("123"));
}

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because a Q_OBJECT class is declared in this source file rather than in a header.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
