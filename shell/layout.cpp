/*
 * Describes both windows as plain data: controls, menus, timers and the handler names their events
 * go to. buildForm1 and buildForm2 each fill a FormSpec; form1Layout and form2Layout keep the
 * results and hand out const references, which TForm2's constructor, for one, passes to build()
 * with its handlers. Strings tie a child to its parent and an event to its control and handler, so
 * the compiler does not notice a misspelt name.
 */
#include "layout.h"

using namespace toolkit;

namespace {

// Unless Font can be initialised at compile time, these globals are ready only once this file's
// globals have been set up. form1Layout() must therefore not be called while another file's
// globals are being initialised; main builds its windows inside its own body, after that point.
const Font ubuntu16Bold{"Ubuntu", 16, true, 0};
// Shared by the five "Coupe en" buttons; it differs from ubuntu16Bold only in its last value.
const Font cutButtons{"Ubuntu", 16, true, 0x000080};
constexpr Colour paleBlue = 0xFFDDDD;

// Makes a new FormSpec at each call; form1Layout() is its one caller and keeps the result. Entree
// and Fini overlap many of the controls listed before them, so their place at the end of the
// top-level rows matters wherever creation order decides what lies on top.
FormSpec buildForm1()
{
    // C++20 wants designated initialisers in the order the fields are declared, here and in the
    // rows below; a field left out takes its default.
    FormSpec form{.name = "Form1", .caption = "Titre", .left = 117, .top = 6, .width = 1064, .height = 688,
                  .colour = 0xFFAEF9};
    // A parent is listed before the controls inside it, and a child's position fits only when
    // counted from its parent's corner: BitBtn5 at 6, 10 and 139 × 51 ends at 145, 61, inside
    // Panel2's 152 × 70. Tab orders also count within each parent: the window's own run from 0 to
    // 15 without gap or repeat, whatever the order of the rows, and Fini and Entree start again at
    // 0. The five cut buttons, each 125 wide, stand 139 or 140 apart from 103 to 785, within
    // Shape1's 84 to 800.
    form.controls = {
        // On the window, in creation order.
        {.kind = Kind::Shape, .name = "ShSelec", .left = 84, .top = 580, .width = 716, .height = 59,
         .colour = 0xFCE3FC, .shape = ShapeKind::RoundRectangle, .penColour = 0x800080, .penWidth = 2},
        {.kind = Kind::Label, .name = "Label1", .left = 35, .top = 19, .width = 380, .height = 23,
         .caption = "Travail sur le fractionnement. La consigne : ...", .colour = 0xD9FFFF,
         .font = {"UnBatang", 19, false, 0}},
        {.kind = Kind::Label, .name = "Ldivid", .left = 32, .top = 542, .width = 13, .height = 25,
         .caption = "1", .font = {"Ubuntu", 21, false, 0}},
        {.kind = Kind::Label, .name = "Lbarre", .left = 19, .top = 559, .width = 37, .height = 14,
         .caption = "______"},
        {.kind = Kind::Label, .name = "Ldiviz", .left = 32, .top = 586, .width = 13, .height = 25,
         .caption = "1", .font = {"Ubuntu", 21, false, 0}},
        {.kind = Kind::Label, .name = "Lunite", .left = 984, .top = 61, .width = 25, .height = 14,
         .caption = "unité"},
        {.kind = Kind::Label, .name = "LSelec", .left = 101, .top = 600, .width = 107, .height = 20,
         .caption = "Sélectionner :", .font = {"Ubuntu", 16, true, 0x05057E}},
        {.kind = Kind::Shape, .name = "Shape1", .left = 84, .top = 507, .width = 716, .height = 59,
         .colour = 0xFCE3FC, .shape = ShapeKind::RoundRectangle, .penColour = 0x800080, .penWidth = 2},
        {.kind = Kind::Label, .name = "LBouts", .left = 648, .top = 590, .width = 125, .height = 17,
         .caption = "Nombre de morceaux", .font = {"Ubuntu", 13, false, 0}, .alignment = Alignment::Centre},
        {.kind = Kind::Button, .name = "BitBtn6", .left = 892, .top = 11, .width = 160, .height = 33,
         .caption = "Bande unité", .colour = 0x00FFFF, .font = {"Ubuntu", 21, true, 0}, .enabled = false,
         .tabOrder = 5},
        {.kind = Kind::Button, .name = "commence", .left = 350, .top = 168, .width = 214, .height = 121,
         .caption = "Commencer", .colour = 0xFF0000, .font = {"Ubuntu", 32, false, 0x0000FF}, .visible = false,
         .tabOrder = 0, .defaultButton = true},
        {.kind = Kind::Memo, .name = "LiBilan", .left = 939, .top = 127, .width = 84, .height = 90,
         .caption = "LiBilan", .tabOrder = 15},
        {.kind = Kind::Edit, .name = "Eunite", .left = 932, .top = 56, .width = 47, .height = 27, .caption = "1",
         .colour = 0x00FFFF, .font = ubuntu16Bold, .tabOrder = 12, .maxLength = 3,
         .alignment = Alignment::Centre},
        {.kind = Kind::Button, .name = "BitEffacer", .left = 450, .top = 595, .width = 170, .height = 30,
         .caption = "Effacer la sélection", .colour = 0x000DFF, .font = ubuntu16Bold, .tabOrder = 11},
        {.kind = Kind::Button, .name = "BitAucun", .left = 298, .top = 595, .width = 75, .height = 30,
         .caption = "Aucun", .colour = 0x44A8F9, .font = {"Ubuntu", 16, false, 0}, .tabOrder = 14},
        {.kind = Kind::Button, .name = "BitTout", .left = 218, .top = 595, .width = 75, .height = 30,
         .caption = "Tout", .colour = 0x0026FF, .font = {"Ubuntu", 16, true, 0x045004}, .tabOrder = 13},
        {.kind = Kind::Panel, .name = "Panel2", .left = 900, .top = 560, .width = 152, .height = 70,
         .colour = 0x00FFFF, .tabOrder = 4},
        {.kind = Kind::Panel, .name = "Panel1", .left = 918, .top = 128, .width = 137, .height = 356,
         .caption = "Panel1", .tabOrder = 3},
        {.kind = Kind::Button, .name = "BitBtn7", .left = 103, .top = 521, .width = 125, .height = 30,
         .caption = "Coupe en 2", .colour = 0x00FF00, .font = cutButtons, .tabOrder = 6},
        {.kind = Kind::Button, .name = "BitBtn8", .left = 242, .top = 521, .width = 125, .height = 30,
         .caption = "Coupe en 3", .colour = 0x00FF00, .font = cutButtons, .tabOrder = 7},
        {.kind = Kind::Button, .name = "BitBtn9", .left = 382, .top = 521, .width = 125, .height = 30,
         .caption = "Coupe en 5", .colour = 0x00FF00, .font = cutButtons, .tabOrder = 8},
        {.kind = Kind::Button, .name = "BitBtn10", .left = 521, .top = 521, .width = 125, .height = 30,
         .caption = "Coupe en 7", .colour = 0x00FF00, .font = cutButtons, .tabOrder = 9},
        {.kind = Kind::Button, .name = "BitBtn11", .left = 660, .top = 521, .width = 125, .height = 30,
         .caption = "Coupe en 11", .colour = 0x00FF00, .font = cutButtons, .tabOrder = 10},
        {.kind = Kind::Panel, .name = "Fini", .left = 253, .top = 46, .width = 448, .height = 532,
         .colour = 0x00AA30, .visible = false, .tabOrder = 2, .bevel = Bevel::Raised},
        {.kind = Kind::Panel, .name = "Entree", .left = 10, .top = 11, .width = 1041, .height = 646,
         .colour = paleBlue, .tabOrder = 1, .bevel = Bevel::Raised},

        // Inside the panels.
        {.kind = Kind::Button, .name = "BitBtn5", .parent = "Panel2", .left = 6, .top = 10, .width = 139,
         .height = 51, .caption = "Vérifier", .font = {"UnBatang", 29, true, 0xFF00FF}, .enabled = false,
         .tabOrder = 0},
        {.kind = Kind::Label, .name = "gauge", .parent = "Panel1", .left = 8, .top = 5, .width = 120,
         .height = 343, .colour = 0xAA10AA, .autoSize = false},
        {.kind = Kind::Label, .name = "Label4", .parent = "Fini", .left = 46, .top = 224, .width = 146,
         .height = 37, .caption = "Tu passes", .font = {"UnBatang", 32, false, 0x0000FF}},
        {.kind = Kind::Button, .name = "BitBtn2", .parent = "Fini", .left = 116, .top = 40, .width = 198,
         .height = 58, .caption = "Continuer", .font = {"UnBatang", 29, true, 0}, .tabOrder = 0},
        {.kind = Kind::Button, .name = "BitBtn3", .parent = "Fini", .left = 116, .top = 147, .width = 198,
         .height = 54, .caption = "Autre joueur", .font = {"UnBatang", 24, false, 0}, .tabOrder = 1},
        {.kind = Kind::Button, .name = "BitBtn4", .parent = "Fini", .left = 152, .top = 414, .width = 142,
         .height = 40, .caption = "Quitter", .font = {"UnBatang", 21, false, 0}, .tabOrder = 2},
        {.kind = Kind::Shape, .name = "Shape2", .parent = "Entree", .left = 6, .top = 145, .width = 480,
         .height = 489, .colour = 0xFFDDF3},
        {.kind = Kind::Image, .name = "Image2", .parent = "Entree", .left = 3, .top = 4, .width = 126,
         .height = 127, .picture = ":/resources/logo.svg",
         .hint = "Fractions : un jeu libre pour apprendre les fractions"},
        {.kind = Kind::Label, .name = "Label3", .parent = "Entree", .left = 20, .top = 564, .width = 240,
         .height = 19, .caption = "Nombre de niveaux disponibles : 8", .font = {"UnBatang", 16, false, 0}},
        {.kind = Kind::ComboBox, .name = "ComboBox1", .parent = "Entree", .left = 60, .top = 366, .width = 340,
         .height = 44, .caption = "Qui joue ?", .font = {"Arial", 32, false, 0x800080}, .tabOrder = 0,
         .itemHeight = 36},
        {.kind = Kind::Button, .name = "BitBtn1", .parent = "Entree", .left = 147, .top = 427, .width = 166,
         .height = 112, .caption = "Jouer", .colour = 0xFFAEF9, .font = {"UnBatang", 48, false, 0x3A043A},
         .enabled = false, .tabOrder = 1},
        {.kind = Kind::Edit, .name = "Edit2", .parent = "Entree", .left = 60, .top = 199, .width = 340,
         .height = 31, .caption = "Inscrire nouveau joueur ici.", .colour = 0xFEF3FE,
         .font = {"Times New Roman", 21, false, 0}, .tabOrder = 2},
        {.kind = Kind::Button, .name = "Button5", .parent = "Entree", .left = 165, .top = 240, .width = 131,
         .height = 37, .caption = "Inscrire", .font = {"Ubuntu", 21, true, 0}, .tabOrder = 3},
        {.kind = Kind::ListBox, .name = "ListBox1", .parent = "Entree", .left = 502, .top = 14, .width = 520,
         .height = 620, .colour = 0xCFFFD0, .tabOrder = 4},
        {.kind = Kind::Button, .name = "BitBtn12", .parent = "Entree", .left = 166, .top = 37, .width = 237,
         .height = 66, .caption = " Mode apprentissage ", .font = {"Times New Roman", 24, false, 0},
         .tabOrder = 5},
        {.kind = Kind::Label, .name = "Label2", .parent = "Entree", .left = 138, .top = 159, .width = 184,
         .height = 23, .caption = "Mode jeu autonome", .font = {"Arial", 19, true, 0}},
    };
    // A row gives the item's name, its parent's name and its caption; an empty parent puts the
    // item at the top level. Each parent comes before its children: MenuItem9 hangs from
    // MenuItem8, which hangs from MenuItem3. The numbers in the names do not follow the order of
    // the rows. MenuItem5 and MenuItem7 are a pair, whose handlers call changeLevel(-1) and
    // changeLevel(+1).
    form.menus = {
        {"MenuItem3", "", "Fichier"},
        {"MenuItem5", "MenuItem3", "Niveau précédent"},
        {"MenuItem7", "MenuItem3", "Niveau suivant"},
        {"MenuItem6", "MenuItem3", "Changer de joueur"},
        {"MenuItem8", "MenuItem3", "Affichage", false},
        {"MenuItem9", "MenuItem8", "Fond plein écran"},
        {"MenuItem10", "MenuItem8", "Déplaçable"},
        {"MenuItem4", "MenuItem3", "Quitter"},
        {"MenuItem1", "", "Information"},
        {"MenuItem2", "MenuItem1", "A propos ..."},
    };
    // Each timer reaches its handler through its own row in the events below. Timer1's handler
    // only calls game.countTick(), while those of Timer2 and Timer3 pass the results of
    // clockStep() and pauseTick() to run().
    form.timers = {
        {"Timer1", 456, true},
        {"Timer2", 1000, false},
        {"Timer3", 250, false},
    };
    // Each row names a control, menu item or timer listed above, then the event and the handler;
    // the empty name is the window. The function pointers for these handler names are in
    // form1Handlers(). Eunite has two rows, one for each event it answers.
    form.events = {
        {"", Event::Create, "FormCreate"},
        {"", Event::Close, "FormClose"},
        {"BitBtn6", Event::Click, "BitBtn6Click"},
        {"Eunite", Event::Exit, "EuniteExit"},
        {"Eunite", Event::KeyPress, "EuniteKeyPress"},
        {"BitBtn7", Event::Click, "BitBtn7Click"},
        {"BitBtn8", Event::Click, "BitBtn8Click"},
        {"BitBtn9", Event::Click, "BitBtn9Click"},
        {"BitBtn10", Event::Click, "BitBtn10Click"},
        {"BitBtn11", Event::Click, "BitBtn11Click"},
        {"BitTout", Event::Click, "BitToutClick"},
        {"BitAucun", Event::Click, "BitAucunClick"},
        {"BitEffacer", Event::Click, "BitEffacerClick"},
        {"commence", Event::Click, "commenceClick"},
        {"BitBtn5", Event::Click, "BitBtn5Click"},
        {"BitBtn2", Event::Click, "BitBtn2Click"},
        {"BitBtn3", Event::Click, "BitBtn3Click"},
        {"BitBtn4", Event::Click, "BitBtn4Click"},
        {"BitBtn12", Event::Click, "BitBtn12Click"},
        {"Edit2", Event::DoubleClick, "Edit2DblClick"},
        {"Button5", Event::Click, "Button5Click"},
        {"ComboBox1", Event::Change, "ComboBox1Change"},
        {"BitBtn1", Event::Click, "BitBtn1Click"},
        {"MenuItem5", Event::Click, "MenuItem5Click"},
        {"MenuItem7", Event::Click, "MenuItem7Click"},
        {"MenuItem6", Event::Click, "MenuItem6Click"},
        {"MenuItem9", Event::Click, "MenuItem9Click"},
        {"MenuItem10", Event::Click, "MenuItem10Click"},
        {"MenuItem4", Event::Click, "MenuItem4Click"},
        {"MenuItem1", Event::Click, "MenuItem1Click"},
        {"MenuItem2", Event::Click, "MenuItem2Click"},
        {"Timer1", Event::Timer, "Timer1Timer"},
        {"Timer2", Event::Timer, "Timer2Timer"},
        {"Timer3", Event::Timer, "Timer3Timer"},
    };
    return form;
}

// The size and place given here are provisional: TForm2::FormCreate replaces the 400 × 300 at 432,
// 249 with the whole screen from 0, 0.
FormSpec buildForm2()
{
    FormSpec form{.name = "Form2", .caption = "Form2", .left = 432, .top = 249, .width = 400, .height = 300,
                  .colour = 0x8A0080, .enabled = false};
    // TForm2's constructor looks this button up by the name "Button1". FormCreate then moves it,
    // so 120, 153 is not where it ends up, but its 121 × 25 size stays as given.
    form.controls = {
        {.kind = Kind::Button, .name = "Button1", .left = 120, .top = 153, .width = 121, .height = 25,
         .caption = "Clic !", .tabOrder = 0},
    };
    // Both handler names must match the keys of handlers.notify in TForm2's constructor letter for
    // letter.
    form.events = {
        {"", Event::Create, "FormCreate"},
        {"Button1", Event::Click, "Button1Click"},
    };
    return form;
}

} // namespace

const FormSpec &form1Layout()
{
    // buildForm1() runs at the first call only, and the language makes other threads wait until it
    // is done. If it threw, the next call would try again.
    static const FormSpec layout = buildForm1();
    return layout;
}

// Keeps its own static, so asking for this layout does not build the main window's.
const FormSpec &form2Layout()
{
    static const FormSpec layout = buildForm2();
    return layout;
}
