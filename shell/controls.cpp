/*
 * Ties the form's control members to the layout's controls through a table of names. Each row
 * holds a name and a function made from the bind template for one member; calling it with the form
 * and that name looks the control up and stores the pointer. The table itself touches no form: a
 * member is set only when its row's function is called, which must come after the layout's
 * controls exist and before the member is used.
 */
#include "controls.h"

#include <type_traits>

namespace {

// Sets the member to the layout's control of that name, of the member's type.
template<auto member>
void bind(TForm1 &form, const char *name)
{
    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
    // The expression form.*member has a reference type, such as toolkit::Button *& for BitBtn7.
    // The reference and then the pointer are stripped to get Button, the type find() is asked for,
    // so changing a member's type in the form changes the lookup without an edit here.
    form.*member = form.find<Control>(name);
}

} // namespace

// The table is built at the first call and the same one is returned afterwards, so the reference
// stays valid while the program runs. A new bound member needs a row here. The compiler checks the
// member but not the string beside it: a misspelt name shows only when the row is used, and a name
// paired with the wrong member of the same type would set that member to another control. Controls
// without a row, such as the comparison's sign buttons, are looked up by name where they are used.
const std::vector<ControlRow> &form1Controls()
{
    // clang-format off
    static const std::vector<ControlRow> rows = {
        {"ShSelec", bind<&TForm1::ShSelec>},       {"Label1", bind<&TForm1::Label1>},
        {"Ldivid", bind<&TForm1::Ldivid>},         {"Lbarre", bind<&TForm1::Lbarre>},
        {"Ldiviz", bind<&TForm1::Ldiviz>},         {"Lunite", bind<&TForm1::Lunite>},
        {"LSelec", bind<&TForm1::LSelec>},         {"Shape1", bind<&TForm1::Shape1>},
        {"LBouts", bind<&TForm1::LBouts>},         {"BitBtn6", bind<&TForm1::BitBtn6>},
        {"commence", bind<&TForm1::commence>},     {"LiBilan", bind<&TForm1::LiBilan>},
        {"Eunite", bind<&TForm1::Eunite>},         {"BitEffacer", bind<&TForm1::BitEffacer>},
        {"BitAucun", bind<&TForm1::BitAucun>},     {"BitTout", bind<&TForm1::BitTout>},
        {"Panel2", bind<&TForm1::Panel2>},         {"Panel1", bind<&TForm1::Panel1>},
        {"BitBtn7", bind<&TForm1::BitBtn7>},       {"BitBtn8", bind<&TForm1::BitBtn8>},
        {"BitBtn9", bind<&TForm1::BitBtn9>},       {"BitBtn10", bind<&TForm1::BitBtn10>},
        {"BitBtn11", bind<&TForm1::BitBtn11>},     {"Fini", bind<&TForm1::Fini>},
        {"Entree", bind<&TForm1::Entree>},         {"BitBtn5", bind<&TForm1::BitBtn5>},
        {"gauge", bind<&TForm1::gauge>},           {"Label4", bind<&TForm1::Label4>},
        {"BitBtn2", bind<&TForm1::BitBtn2>},       {"BitBtn3", bind<&TForm1::BitBtn3>},
        {"BitBtn4", bind<&TForm1::BitBtn4>},       {"Shape2", bind<&TForm1::Shape2>},
        {"Image2", bind<&TForm1::Image2>},         {"Label3", bind<&TForm1::Label3>},
        {"ComboBox1", bind<&TForm1::ComboBox1>},   {"BitBtn1", bind<&TForm1::BitBtn1>},
        {"Edit2", bind<&TForm1::Edit2>},           {"Button5", bind<&TForm1::Button5>},
        {"ListBox1", bind<&TForm1::ListBox1>},     {"BitBtn12", bind<&TForm1::BitBtn12>},
        {"Label2", bind<&TForm1::Label2>},         {"MenuItem1", bind<&TForm1::MenuItem1>},
        {"MenuItem2", bind<&TForm1::MenuItem2>},   {"MenuItem3", bind<&TForm1::MenuItem3>},
        {"MenuItem4", bind<&TForm1::MenuItem4>},   {"MenuItem5", bind<&TForm1::MenuItem5>},
        {"MenuItem6", bind<&TForm1::MenuItem6>},   {"MenuItem7", bind<&TForm1::MenuItem7>},
        {"MenuItem8", bind<&TForm1::MenuItem8>},   {"MenuItem9", bind<&TForm1::MenuItem9>},
        {"MenuItem10", bind<&TForm1::MenuItem10>}, {"Timer1", bind<&TForm1::Timer1>},
        {"Timer2", bind<&TForm1::Timer2>},         {"Timer3", bind<&TForm1::Timer3>},
        {"BitTerminer", bind<&TForm1::BitTerminer>},
        {"BitAide", bind<&TForm1::BitAide>},       {"BitMontre", bind<&TForm1::BitMontre>},
        {"BitAToi", bind<&TForm1::BitAToi>},
        {"LAide", bind<&TForm1::LAide>},           {"LFraction", bind<&TForm1::LFraction>},
        {"EFraction", bind<&TForm1::EFraction>},
        {"LInscrit", bind<&TForm1::LInscrit>},
        {"BitEcouter", bind<&TForm1::BitEcouter>}, {"LJoueur", bind<&TForm1::LJoueur>},
    };
    // clang-format on
    return rows;
}
