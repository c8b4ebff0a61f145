/*
 * Adds two buttons to the form, one that undoes a move through the game and one that starts the
 * exercise again, and keeps their visibility and enabled state in step with the game view. The
 * specs from controls() must already be in the form's layout when the constructor runs, since it
 * looks the buttons up by name and uses the result at once. A click passes what the game returns
 * to the form's run().
 */
#include "undobuttons.h"

#include "form1.h"

namespace {

const toolkit::Font buttonFont{"Ubuntu", 14, true, 0};

} // namespace

// Right of the cut buttons and the selection tools, left of "Vérifier".
// clang-format off
std::vector<toolkit::ControlSpec> UndoButtons::controls()
{
    return {
        {.kind = toolkit::Kind::Button, .name = "BitAnnuler", .left = 804, .top = 512, .width = 92, .height = 40,
         .caption = "Annuler", .colour = 0xFFE0C0, .font = buttonFont, .visible = false, .tabOrder = 19,
         .shortcut = "Ctrl+Z"},
        {.kind = toolkit::Kind::Button, .name = "BitRecommencer", .left = 804, .top = 590, .width = 92, .height = 40,
         .caption = "Recommencer", .colour = 0xFFE0C0, .font = {"Ubuntu", 11, true, 0}, .visible = false,
         .tabOrder = 20},
    };
}
// clang-format on

UndoButtons::UndoButtons(TForm1 &form)
    : form_(form)
{
    // Both handlers capture this, so the object has to stay at its address for as long as the
    // buttons can be clicked.
    form_.find<toolkit::Button>("BitAnnuler")->setOnClick([this] { form_.run(form_.game.undo()); });
    form_.find<toolkit::Button>("BitRecommencer")->setOnClick([this] { form_.run(form_.game.startAgain()); });
}

void UndoButtons::render(const engine::GameView &view)
{
    const bool shown = view.screen == engine::Screen::Playing && view.helpShown;
    toolkit::Button *undo = form_.find<toolkit::Button>("BitAnnuler");
    undo->setVisible(shown);
    undo->setEnabled(view.undoEnabled);
    toolkit::Button *again = form_.find<toolkit::Button>("BitRecommencer");
    again->setVisible(shown);
    again->setEnabled(!view.answerShown);
}

std::vector<toolkit::Component *> UndoButtons::tabStops() const
{
    return {form_.find<toolkit::Component>("BitAnnuler"), form_.find<toolkit::Component>("BitRecommencer")};
}
