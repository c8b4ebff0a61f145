#include "form1.h"

#include "layout.h"
#include "toolkit/accessibility.h"

#include <utility>

TForm1 *Form1 = nullptr;

namespace {

using Notify = void (TForm1::*)(Component *);

// Every handler the layout may name.
const std::pair<const char *, Notify> notifyHandlers[] = {
    {"FormCreate", &TForm1::FormCreate},       {"FormClose", &TForm1::FormClose},
    {"BitBtn6Click", &TForm1::BitBtn6Click},   {"EuniteExit", &TForm1::EuniteExit},
    {"BitBtn7Click", &TForm1::BitBtn7Click},   {"BitBtn8Click", &TForm1::BitBtn8Click},
    {"BitBtn9Click", &TForm1::BitBtn9Click},   {"BitBtn10Click", &TForm1::BitBtn10Click},
    {"BitBtn11Click", &TForm1::BitBtn11Click}, {"BitToutClick", &TForm1::BitToutClick},
    {"BitAucunClick", &TForm1::BitAucunClick}, {"BitEffacerClick", &TForm1::BitEffacerClick},
    {"commenceClick", &TForm1::commenceClick}, {"BitBtn5Click", &TForm1::BitBtn5Click},
    {"BitBtn2Click", &TForm1::BitBtn2Click},   {"BitBtn3Click", &TForm1::BitBtn3Click},
    {"BitBtn4Click", &TForm1::BitBtn4Click},   {"BitBtn12Click", &TForm1::BitBtn12Click},
    {"Edit2DblClick", &TForm1::Edit2DblClick}, {"Button5Click", &TForm1::Button5Click},
    {"ComboBox1Change", &TForm1::ComboBox1Change}, {"BitBtn1Click", &TForm1::BitBtn1Click},
    {"MenuItem1Click", &TForm1::MenuItem1Click}, {"MenuItem2Click", &TForm1::MenuItem2Click},
    {"MenuItem4Click", &TForm1::MenuItem4Click}, {"MenuItem5Click", &TForm1::MenuItem5Click},
    {"MenuItem6Click", &TForm1::MenuItem6Click}, {"MenuItem7Click", &TForm1::MenuItem7Click},
    {"MenuItem9Click", &TForm1::MenuItem9Click}, {"MenuItem10Click", &TForm1::MenuItem10Click},
    {"Timer1Timer", &TForm1::Timer1Timer},     {"Timer2Timer", &TForm1::Timer2Timer},
    {"Timer3Timer", &TForm1::Timer3Timer},
};

} // namespace

TForm1::TForm1(std::string classFolder)
{
    dossierEleves = std::move(classFolder);
    toolkit::Handlers handlers;
    for (const auto &[name, method] : notifyHandlers)
        handlers.notify[name] = [this, method](Component *sender) { (this->*method)(sender); };
    handlers.keyPress["EuniteKeyPress"] = [this](Component *sender, char32_t &key) { EuniteKeyPress(sender, key); };
    build(form1Layout(), handlers);
    bindControls();
    toolkit::setShapeNamer(*this, [this](const toolkit::Shape &shape) { return nomAccessible(shape); });
    Form1 = this;
    runCreate();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::bindControls()
{
    auto bind = [this](auto *&member, const char *name) {
        member = find<std::remove_reference_t<decltype(*member)>>(name);
    };
    bind(ShSelec, "ShSelec");
    bind(Label1, "Label1");
    bind(Ldivid, "Ldivid");
    bind(Lbarre, "Lbarre");
    bind(Ldiviz, "Ldiviz");
    bind(Lunite, "Lunite");
    bind(LSelec, "LSelec");
    bind(Shape1, "Shape1");
    bind(LBouts, "LBouts");
    bind(BitBtn6, "BitBtn6");
    bind(commence, "commence");
    bind(LiBilan, "LiBilan");
    bind(Eunite, "Eunite");
    bind(BitEffacer, "BitEffacer");
    bind(BitAucun, "BitAucun");
    bind(BitTout, "BitTout");
    bind(Panel2, "Panel2");
    bind(Panel1, "Panel1");
    bind(BitBtn7, "BitBtn7");
    bind(BitBtn8, "BitBtn8");
    bind(BitBtn9, "BitBtn9");
    bind(BitBtn10, "BitBtn10");
    bind(BitBtn11, "BitBtn11");
    bind(Fini, "Fini");
    bind(Entree, "Entree");
    bind(BitBtn5, "BitBtn5");
    bind(gauge, "gauge");
    bind(Label4, "Label4");
    bind(BitBtn2, "BitBtn2");
    bind(BitBtn3, "BitBtn3");
    bind(BitBtn4, "BitBtn4");
    bind(Shape2, "Shape2");
    bind(Image2, "Image2");
    bind(Label3, "Label3");
    bind(ComboBox1, "ComboBox1");
    bind(BitBtn1, "BitBtn1");
    bind(Edit2, "Edit2");
    bind(Button5, "Button5");
    bind(ListBox1, "ListBox1");
    bind(BitBtn12, "BitBtn12");
    bind(Label2, "Label2");
    bind(MenuItem1, "MenuItem1");
    bind(MenuItem2, "MenuItem2");
    bind(MenuItem3, "MenuItem3");
    bind(MenuItem4, "MenuItem4");
    bind(MenuItem5, "MenuItem5");
    bind(MenuItem6, "MenuItem6");
    bind(MenuItem7, "MenuItem7");
    bind(MenuItem8, "MenuItem8");
    bind(MenuItem9, "MenuItem9");
    bind(MenuItem10, "MenuItem10");
    bind(Timer1, "Timer1");
    bind(Timer2, "Timer2");
    bind(Timer3, "Timer3");
}
