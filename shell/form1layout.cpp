/*
 * Describes two windows as data: their controls with place, caption, font and Tab order, and the
 * events tied to handler names, with menus and timers for the main one. form1Layout and
 * form2Layout each build their description on the first call and hand out the same object from
 * then on. buildForm1 writes the fixed controls as a table, then adds rows made from cutButtons,
 * ComparisonFace, UndoButtons and core::activities. Rows point at their text rather than own it,
 * so the captions and names computed here live in constants of the file, which outlast the
 * layouts.
 */
#include "form1layout.h"

#include "activitycontrols.h"
#include "comparisonface.h"
#include "core/activities.h"
#include "cutbuttons.h"
#include "handlers.h"
#include "undobuttons.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace toolkit;

namespace {

// The two fonts differ only in their last value, the colour of the text.
const Font ubuntu16Bold{"Ubuntu", 16, true, 0};
const Font cutButtonsFont{"Ubuntu", 16, true, 0x000080};

// "Coupe en 2" ... "Coupe en 11", kept for the life of the program: the layout holds their text.
const std::vector<std::string> cutCaptions = [] {
    // Filled in the order of cutButtons, because buildForm1 finds a button's caption by the
    // button's index in that table.
    std::vector<std::string> captions;
    for (const CutButton &button : cutButtons)
        captions.push_back("Coupe en " + std::to_string(button.parts));
    // Growing the list may move its strings, so pointers into them are taken only later, from the
    // finished constant, where they can no longer move.
    return captions;
}();
constexpr Colour paleBlue = 0xFFDDDD;

// Each activity's control names and title, kept for the life of the program as the layout holds
// their text.
const std::vector<ActivityControlNames> activityNames = [] {
    std::vector<ActivityControlNames> names;
    // Row 0, the strips game, is kept here although buildForm1 makes no button or menu entry from
    // it: an activity then has the same index here as in core::activities, with no offset to
    // remember.
    for (std::size_t row = 0; row < core::activities.size(); ++row)
        names.push_back(activityControlNames(row));
    return names;
}();

// The tables below are laid out by hand, a control to a row or two.
// clang-format off
FormSpec buildForm1()
{
    // Tab orders: the welcome and end-of-game panels keep theirs; the game area reads from top
    // to bottom and left to right. The cut buttons and "Vérifier" answer to Alt and a key,
    // which no field types.
    FormSpec form{.name = "Form1", .caption = "Fractions", .left = 117, .top = 6, .width = 1064, .height = 688,
                  .colour = 0xFFAEF9};
    // A row with a parent is placed from that panel's corner, not the window's: BitBtn5 at left 6
    // with width 139 ends at 145, inside Panel2's width of 152. In this table a panel's row comes
    // before the rows that name it as parent. Tab orders are counted within a parent too: in
    // Entree the table uses 0 to 5, and the activity buttons added further down go on from 6, as 5
    // + row with row starting at 1. A control added to Entree here must leave those numbers free.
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
        // Reads the instruction aloud; greyed while no voice is installed.
        {.kind = Kind::Button, .name = "BitEcouter", .left = 780, .top = 11, .width = 104, .height = 31,
         .caption = "Écouter", .colour = 0xFFE0C0, .font = ubuntu16Bold, .enabled = false, .tabOrder = 3,
         .hint = "Aucune voix n'est installée sur cet ordinateur.", .shortcut = "F2"},
        {.kind = Kind::Button, .name = "BitBtn6", .left = 892, .top = 11, .width = 160, .height = 33,
         .caption = "Bande unité", .colour = 0x00FFFF, .font = {"Ubuntu", 21, true, 0}, .enabled = false,
         .tabOrder = 3},
        {.kind = Kind::Button, .name = "commence", .left = 350, .top = 168, .width = 214, .height = 121,
         .caption = "Commencer", .colour = 0xFF0000, .font = {"Ubuntu", 32, false, 0x0000FF}, .visible = false,
         .tabOrder = 0, .defaultButton = true},
        {.kind = Kind::Memo, .name = "LiBilan", .left = 939, .top = 127, .width = 84, .height = 90,
         .caption = "LiBilan", .tabOrder = 5, .unseen = true},
        {.kind = Kind::Edit, .name = "Eunite", .left = 932, .top = 56, .width = 47, .height = 27, .caption = "1",
         .colour = 0x00FFFF, .font = ubuntu16Bold, .tabOrder = 4, .maxLength = 3,
         .alignment = Alignment::Centre, .accessibleName = "Nombre de bandes unité"},
        {.kind = Kind::Button, .name = "BitEffacer", .left = 450, .top = 595, .width = 170, .height = 30,
         .caption = "Effacer la sélection", .colour = 0x000DFF, .font = ubuntu16Bold, .tabOrder = 14},
        {.kind = Kind::Button, .name = "BitAucun", .left = 298, .top = 595, .width = 75, .height = 30,
         .caption = "Aucun", .colour = 0x44A8F9, .font = {"Ubuntu", 16, false, 0}, .tabOrder = 13},
        {.kind = Kind::Button, .name = "BitTout", .left = 218, .top = 595, .width = 75, .height = 30,
         .caption = "Tout", .colour = 0x0026FF, .font = {"Ubuntu", 16, true, 0x045004}, .tabOrder = 12},
        {.kind = Kind::Panel, .name = "Panel2", .left = 900, .top = 560, .width = 152, .height = 70,
         .colour = 0x00FFFF, .tabOrder = 15},
        {.kind = Kind::Panel, .name = "Panel1", .left = 918, .top = 128, .width = 137, .height = 356,
         .caption = "Panel1", .tabOrder = 21, .accessibleName = "Score", .readout = true},
        // The activities beside the strips game: help, and the fraction read on the line, reached
        // by Tab just after the line.
        {.kind = Kind::Label, .name = "LAide", .left = 35, .top = 44, .width = 850, .height = 50,
         .caption = "", .colour = 0xE6FFE6, .font = {"Ubuntu", 19, false, 0x004000}, .visible = false},
        {.kind = Kind::Button, .name = "BitAide", .left = 900, .top = 490, .width = 58, .height = 34,
         .caption = "Aide", .colour = 0xFFE0C0, .font = ubuntu16Bold, .visible = false, .tabOrder = 16,
         .shortcut = "F1"},
        {.kind = Kind::Button, .name = "BitMontre", .left = 962, .top = 490, .width = 92, .height = 34,
         .caption = "Montre-moi", .colour = 0xFFE0C0, .font = {"Ubuntu", 14, true, 0}, .visible = false,
         .tabOrder = 17},
        // In its place while the answer is shown: a button of its own, as a screen reader does not
        // hear a focused button renamed.
        {.kind = Kind::Button, .name = "BitAToi", .left = 962, .top = 490, .width = 92, .height = 34,
         .caption = "À toi", .colour = 0xFFE0C0, .font = {"Ubuntu", 14, true, 0}, .visible = false,
         .tabOrder = 17},
        {.kind = Kind::Label, .name = "LFraction", .left = 290, .top = 450, .width = 120, .height = 25,
         .caption = "Ta réponse :", .font = {"Ubuntu", 19, true, 0}, .visible = false},
        {.kind = Kind::Edit, .name = "EFraction", .left = 420, .top = 444, .width = 110, .height = 36,
         .caption = "", .colour = 0xFFFFFF, .font = {"Ubuntu", 21, true, 0}, .visible = false, .tabOrder = 6,
         .maxLength = 9, .alignment = Alignment::Centre, .accessibleName = "Ta réponse",
         .returnButton = "BitBtn5"},
        // Ends a game without clock, shown only then: above the gauge, far from "Vérifier".
        {.kind = Kind::Button, .name = "BitTerminer", .left = 918, .top = 88, .width = 137, .height = 36,
         .caption = "Terminer", .font = {"UnBatang", 21, true, 0}, .visible = false, .tabOrder = 18},
        // Who plays, at which level (the window's title, which a frameless window never shows).
        {.kind = Kind::Label, .name = "LJoueur", .left = 84, .top = 642, .width = 400, .height = 20,
         .caption = "", .font = {"Ubuntu", 16, true, 0x3A043A}},
        // BitBtn7 to BitBtn11, the cut buttons, are inserted here.
        {.kind = Kind::Panel, .name = "Fini", .left = 253, .top = 46, .width = 448, .height = 532,
         .colour = 0x00AA30, .visible = false, .tabOrder = 2, .bevel = Bevel::Raised},
        {.kind = Kind::Panel, .name = "Entree", .left = 10, .top = 11, .width = 1041, .height = 646,
         .colour = paleBlue, .tabOrder = 1, .bevel = Bevel::Raised},

        // Inside the panels.
        {.kind = Kind::Button, .name = "BitBtn5", .parent = "Panel2", .left = 6, .top = 10, .width = 139,
         .height = 51, .caption = "Vérifier", .font = {"UnBatang", 29, true, 0xFF00FF}, .enabled = false,
         .tabOrder = 0, .shortcut = "Alt+V"},
        {.kind = Kind::Label, .name = "gauge", .parent = "Panel1", .left = 8, .top = 5, .width = 120,
         .height = 343, .colour = 0xAA10AA, .autoSize = false},
        {.kind = Kind::Label, .name = "Label4", .parent = "Fini", .left = 46, .top = 224, .width = 146,
         .height = 37, .caption = "Tu passes", .font = {"UnBatang", 32, false, 0x000040}},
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
         .font = {"Times New Roman", 21, false, 0}, .tabOrder = 2, .accessibleName = "Nom du nouveau joueur"},
        {.kind = Kind::Button, .name = "Button5", .parent = "Entree", .left = 165, .top = 240, .width = 131,
         .height = 37, .caption = "Inscrire", .font = {"Ubuntu", 21, true, 0}, .tabOrder = 3},
        // What the last registration did, under its button.
        {.kind = Kind::Label, .name = "LInscrit", .parent = "Entree", .left = 60, .top = 290, .width = 340,
         .height = 23, .font = {"Arial", 19, true, 0x800080}},
        {.kind = Kind::ListBox, .name = "ListBox1", .parent = "Entree", .left = 502, .top = 14, .width = 520,
         .height = 620, .colour = 0xCFFFD0, .tabOrder = 4},
        {.kind = Kind::Button, .name = "BitBtn12", .parent = "Entree", .left = 166, .top = 37, .width = 237,
         .height = 66, .caption = " Mode apprentissage ", .font = {"Times New Roman", 24, false, 0},
         .tabOrder = 5},
        {.kind = Kind::Label, .name = "Label2", .parent = "Entree", .left = 138, .top = 159, .width = 184,
         .height = 23, .caption = "Mode jeu autonome", .font = {"Arial", 19, true, 0}},
    };
    // The rows are in creation order, so new window controls go in before Fini to be created ahead
    // of the two large panels. If no row had that name, find_if would give the end and they would
    // land after everything else.
    const auto beforeFini = std::find_if(form.controls.begin(), form.controls.end(),
                                         [](const ControlSpec &row) { return std::string_view(row.name) == "Fini"; });
    // Gathered in a list of their own, because inserting into form.controls inside the loop would
    // make beforeFini invalid after the first button.
    std::vector<ControlSpec> cuts;
    // The five buttons take 7 to 11, which fills the gap between EFraction at 6 and BitTout at 12.
    // A sixth cut size would reach 12, so the later Tab orders would have to move up first.
    int tabOrder = 7;
    // The loop variable must stay a reference: the caption's index is the distance of its address
    // from the start of cutButtons, and a copy would have an address elsewhere. With a width of
    // 125 the buttons leave 14 or 15 between them: the first runs from 103 to 228 and the second
    // starts at 242. The last ends at 785, within the frame Shape1, which spans 84 to 800.
    for (const CutButton &button : cutButtons)
        cuts.push_back({.kind = Kind::Button, .name = button.name, .left = button.left, .top = 521, .width = 125,
                        .height = 30, .caption = cutCaptions[std::size_t(&button - cutButtons.data())].c_str(),
                        .colour = 0x00FF00, .font = cutButtonsFont, .tabOrder = tabOrder++,
                        .shortcut = button.shortcut});
    // This insertion makes beforeFini invalid, which is why the next one searches for Fini again
    // instead of using it a second time.
    form.controls.insert(beforeFini, cuts.begin(), cuts.end());
    // These rows come from the classes that use the controls, so a change to them is made there
    // and not in the table above. They are copied into the form, but the text they point to must
    // last as long as the layout.
    std::vector<ControlSpec> comparing = ComparisonFace::controls();
    for (const ControlSpec &row : UndoButtons::controls())
        comparing.push_back(row);
    // Searching afresh puts this group just before Fini, hence after the cut buttons inserted
    // above: the order is cut buttons, comparison controls, undo controls, Fini.
    form.controls.insert(std::find_if(form.controls.begin(), form.controls.end(),
                                      [](const ControlSpec &row) { return std::string_view(row.name) == "Fini"; }),
                         comparing.begin(), comparing.end());
    // The activities beside the strips game, one button each on the welcome panel, under one another.
    for (std::size_t row = 1; row < core::activities.size(); ++row)
        form.controls.push_back({.kind = Kind::Button, .name = activityNames[row].button.c_str(), .parent = "Entree",
                                 .left = 322, .top = 430 + 56 * int(row - 1), .width = 158, .height = 48,
                                 .caption = activityNames[row].caption.c_str(), .font = ubuntu16Bold, .enabled = false,
                                 .tabOrder = 5 + int(row), .accessibleName = activityNames[row].title.c_str()});
    // The second value names the entry that holds this one, and a holder is listed before what it
    // holds: MenuItem8 comes ahead of MenuItem9 and MenuItem10. The values go by position, so
    // MenuItem4 has to write out its fourth one to reach the fifth, its shortcut.
    form.menus = {
        {"MenuItem3", "", "Fichier"},
        {"MenuItem5", "MenuItem3", "Niveau précédent"},
        {"MenuItem7", "MenuItem3", "Niveau suivant"},
        {"MenuItem6", "MenuItem3", "Changer de joueur"},
        {"MenuItem8", "MenuItem3", "Affichage", false},
        {"MenuItem9", "MenuItem8", "Fond plein écran"},
        {"MenuItem10", "MenuItem8", "Déplaçable"},
        {"MenuItem4", "MenuItem3", "Quitter", true, "Ctrl+Q"},
        {"MenuItem1", "", "Information"},
        {"MenuItem2", "MenuItem1", "A propos ..."},
    };
    // The activities in the menu, after "Changer de joueur".
    const auto afterPupil = std::find_if(form.menus.begin(), form.menus.end(),
                                         [](const MenuSpec &row) { return std::string_view(row.name) == "MenuItem8"; });
    // Gathered first and inserted in one go, since adding to form.menus one by one would make
    // afterPupil invalid.
    std::vector<MenuSpec> activityItems;
    // Starts at 1 like the buttons, as the strips game has no entry of its own. The names must be
    // those that activityControlNames gives, because bindActivityControls looks the entries up by
    // them.
    for (std::size_t row = 1; row < core::activities.size(); ++row)
        activityItems.push_back({activityNames[row].menuItem.c_str(), "MenuItem3", activityNames[row].title.c_str(), false});
    // The entries land between MenuItem6 and MenuItem8, in the order of core::activities;
    // afterPupil must not be used past this point.
    form.menus.insert(afterPupil, activityItems.begin(), activityItems.end());
    form.timers = {
        {"Timer1", 456, true},
        {"Timer2", 1000, false},
        {"Timer3", 250, false},
    };
    // The window's constructor registers its callables from this same table, under the same
    // row.name, so an event and its handler cannot drift apart. A new handler is wired by adding
    // its row there, with nothing to change here.
    for (const HandlerRow &row : form1Handlers())
        form.events.push_back({row.control, row.event, row.name});
    // The local lists end here, which does no harm to the form: it has its own copies of their
    // rows, and the text made in this file belongs to cutCaptions and activityNames.
    return form;
}

// A small window with a single button. Whoever builds it has to supply handlers under the two
// names listed in its events.
FormSpec buildForm2()
{
    FormSpec form{.name = "Form2", .caption = "Form2", .left = 432, .top = 249, .width = 400, .height = 300,
                  .colour = 0x8A0080, .enabled = false};
    form.controls = {
        {.kind = Kind::Button, .name = "Button1", .left = 120, .top = 153, .width = 121, .height = 25,
         .caption = "Clic !", .tabOrder = 0},
    };
    // The row without a control name is for the window itself, on its creation; the other belongs
    // to the button.
    form.events = {
        {"", Event::Create, "FormCreate"},
        {"Button1", Event::Click, "Button1Click"},
    };
    return form;
}

} // namespace

// clang-format on

const FormSpec &form1Layout()
{
    // Built on the first call, which must come after this file's constants are initialised, since
    // buildForm1 reads cutCaptions and activityNames. A call from another file's static
    // initialiser could come too early; one made from main onwards does not.
    static const FormSpec layout = buildForm1();
    // The reference stays good until the program ends, so callers may keep pointers into the
    // layout.
    return layout;
}

const FormSpec &form2Layout()
{
    // Built once, like the main window's, but buildForm2 reads none of the file's constants and so
    // does not depend on their initialisation.
    static const FormSpec layout = buildForm2();
    return layout;
}
