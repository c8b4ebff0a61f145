/*
 * Shows two fractions with a sign between them and passes the sign the pupil chooses to the game.
 * controls() describes the controls for the window's layout, the constructor connects the buttons,
 * and render() then refreshes caption and visibility from the game's view. Controls are found by
 * name each time, so the layout must contain them before a ComparisonFace is built. The face keeps
 * no state of its own beyond the reference to the form.
 */
#include "comparisonface.h"

#include "form1.h"

namespace {

using toolkit::Kind;

const toolkit::Font signFont{"Ubuntu", 32, true, 0x800000};

// The sign buttons, their names and what they choose.
struct SignButton
{
    const char *name;
    const char *caption;
    char sign;
    const char *accessibleName;
};
// This table drives the layout, the clicks, the visibility and the tab order of the buttons, so a
// row added here reaches them all. The name must stay the same in each use, as find() relies on
// it.
constexpr SignButton signButtons[] = {
    {"BitInf", "<", '<', "plus petit que"},
    {"BitEgal", "=", '=', "égal à"},
    {"BitSup", ">", '>', "plus grand que"},
};

std::string fractionText(const engine::Fraction &fraction)
{
    return std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator);
}

} // namespace

// Under the board, where the cut buttons stand on the strips' face.
std::vector<toolkit::ControlSpec> ComparisonFace::controls()
{
    std::vector<toolkit::ControlSpec> specs{
        {.kind = Kind::Label, .name = "LComparaison", .left = 84, .top = 440, .width = 716, .height = 60,
         .caption = "", .font = {"Ubuntu", 36, true, 0}, .visible = false,
         .alignment = toolkit::Alignment::Centre, .autoSize = false},
    };
    // Left edges fall at 262, 392 and 522: each button is 110 wide with a gap of 20. The tab
    // orders are 7, 8 and 9.
    int left = 262;
    int tabOrder = 7;
    for (const SignButton &button : signButtons) {
        specs.push_back({.kind = Kind::Button, .name = button.name, .left = left, .top = 515, .width = 110,
                         .height = 50, .caption = button.caption, .colour = 0xFFE0C0, .font = signFont,
                         .visible = false, .tabOrder = tabOrder++, .accessibleName = button.accessibleName,
                         .shortcut = button.caption});
        left += 130;
    }
    return specs;
}

ComparisonFace::ComparisonFace(TForm1 &form)
    : form_(form)
{
    for (const SignButton &button : signButtons) {
        // The handler keeps its own copy of the sign, as it runs long after this loop. It also
        // keeps this, so the face must live as long as its buttons can be clicked.
        const char sign = button.sign;
        form_.find<toolkit::Button>(button.name)->setOnClick([this, sign] { form_.run(form_.game.compare(sign)); });
    }
}

void ComparisonFace::render(const engine::GameView &view)
{
    const bool playing = view.screen == engine::Screen::Playing;
    // The cut buttons stand in the same place as the sign buttons, so they are hidden at each
    // render, whatever the screen.
    for (toolkit::Button *cut : {form_.BitBtn7, form_.BitBtn8, form_.BitBtn9, form_.BitBtn10, form_.BitBtn11})
        cut->setVisible(false);
    form_.Shape1->setVisible(false);
    const engine::ComparisonView &shown = view.comparison;
    // A zero sign means none is chosen yet: the caption reads "1/2   ?   2/3", then "1/2   <
    // 2/3" once "<" is set.
    const std::string sign = shown.sign == 0 ? "?" : std::string(1, shown.sign);
    toolkit::Label *fractions = form_.find<toolkit::Label>("LComparaison");
    fractions->setCaption(fractionText(shown.left) + "   " + sign + "   " + fractionText(shown.right));
    fractions->setVisible(playing);
    for (const SignButton &button : signButtons)
        form_.find<toolkit::Button>(button.name)->setVisible(playing);
}

// Hides only the face's own controls. The cut buttons and Shape1, hidden by render(), are not
// brought back here: the code that needs them must show them again.
void ComparisonFace::hide()
{
    form_.find<toolkit::Label>("LComparaison")->setVisible(false);
    for (const SignButton &button : signButtons)
        form_.find<toolkit::Button>(button.name)->setVisible(false);
}

std::vector<toolkit::Component *> ComparisonFace::tabStops(const engine::GameView &) const
{
    // Dpanel comes first, then the signs in table order, which is also left to right on screen.
    std::vector<toolkit::Component *> stops{form_.Dpanel};
    for (const SignButton &button : signButtons)
        stops.push_back(form_.find<toolkit::Component>(button.name));
    return stops;
}
