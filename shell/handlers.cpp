/*
 * Holds the table that ties the main window's controls and events to TForm1's member functions.
 * Each row gives a control, an event, a handler name and one member pointer, in the column that
 * fits the handler's signature. The table knows no window, so a TForm1 object is needed to call
 * through a pointer. The names are the same strings as in form1Layout()'s events, and the two
 * lists have to be kept in step.
 */
#include "handlers.h"

using toolkit::Event;

// Returns the same table at every call, so the reference can be kept.
const std::vector<HandlerRow> &form1Handlers()
{
    // Pointers left out of a row are null, so the place matters: a plain handler comes fourth,
    // EuniteKeyPress needs one nullptr before it and FormClose two. A pointer in the wrong column
    // does not compile, as the three signatures differ. BitTerminer, BitAide, BitMontre, BitAToi
    // and BitEcouter are controls that form1Layout() does not list; the other rows have a twin in
    // its events.
    static const std::vector<HandlerRow> rows = {
        {"", Event::Create, "FormCreate", &TForm1::FormCreate},
        {"", Event::Close, "FormClose", nullptr, nullptr, &TForm1::FormClose},
        {"BitBtn6", Event::Click, "BitBtn6Click", &TForm1::BitBtn6Click},
        {"Eunite", Event::Exit, "EuniteExit", &TForm1::EuniteExit},
        {"Eunite", Event::KeyPress, "EuniteKeyPress", nullptr, &TForm1::EuniteKeyPress},
        {"BitBtn7", Event::Click, "BitBtn7Click", &TForm1::BitBtn7Click},
        {"BitBtn8", Event::Click, "BitBtn8Click", &TForm1::BitBtn8Click},
        {"BitBtn9", Event::Click, "BitBtn9Click", &TForm1::BitBtn9Click},
        {"BitBtn10", Event::Click, "BitBtn10Click", &TForm1::BitBtn10Click},
        {"BitBtn11", Event::Click, "BitBtn11Click", &TForm1::BitBtn11Click},
        {"BitTout", Event::Click, "BitToutClick", &TForm1::BitToutClick},
        {"BitAucun", Event::Click, "BitAucunClick", &TForm1::BitAucunClick},
        {"BitEffacer", Event::Click, "BitEffacerClick", &TForm1::BitEffacerClick},
        {"commence", Event::Click, "commenceClick", &TForm1::commenceClick},
        {"BitBtn5", Event::Click, "BitBtn5Click", &TForm1::BitBtn5Click},
        {"BitTerminer", Event::Click, "BitTerminerClick", &TForm1::BitTerminerClick},
        {"BitBtn2", Event::Click, "BitBtn2Click", &TForm1::BitBtn2Click},
        {"BitBtn3", Event::Click, "BitBtn3Click", &TForm1::BitBtn3Click},
        {"BitBtn4", Event::Click, "BitBtn4Click", &TForm1::BitBtn4Click},
        {"BitBtn12", Event::Click, "BitBtn12Click", &TForm1::BitBtn12Click},
        {"Edit2", Event::DoubleClick, "Edit2DblClick", &TForm1::Edit2DblClick},
        {"Button5", Event::Click, "Button5Click", &TForm1::Button5Click},
        {"ComboBox1", Event::Change, "ComboBox1Change", &TForm1::ComboBox1Change},
        {"BitBtn1", Event::Click, "BitBtn1Click", &TForm1::BitBtn1Click},
        {"BitAide", Event::Click, "BitAideClick", &TForm1::BitAideClick},
        {"BitMontre", Event::Click, "BitMontreClick", &TForm1::BitMontreClick},
        {"BitAToi", Event::Click, "BitAToiClick", &TForm1::BitAToiClick},
        {"BitEcouter", Event::Click, "BitEcouterClick", &TForm1::BitEcouterClick},
        {"MenuItem5", Event::Click, "MenuItem5Click", &TForm1::MenuItem5Click},
        {"MenuItem7", Event::Click, "MenuItem7Click", &TForm1::MenuItem7Click},
        {"MenuItem6", Event::Click, "MenuItem6Click", &TForm1::MenuItem6Click},
        {"MenuItem9", Event::Click, "MenuItem9Click", &TForm1::MenuItem9Click},
        {"MenuItem10", Event::Click, "MenuItem10Click", &TForm1::MenuItem10Click},
        {"MenuItem4", Event::Click, "MenuItem4Click", &TForm1::MenuItem4Click},
        {"MenuItem1", Event::Click, "MenuItem1Click", &TForm1::MenuItem1Click},
        {"MenuItem2", Event::Click, "MenuItem2Click", &TForm1::MenuItem2Click},
        {"Timer1", Event::Timer, "Timer1Timer", &TForm1::Timer1Timer},
        {"Timer2", Event::Timer, "Timer2Timer", &TForm1::Timer2Timer},
        {"Timer3", Event::Timer, "Timer3Timer", &TForm1::Timer3Timer},
    };
    return rows;
}
