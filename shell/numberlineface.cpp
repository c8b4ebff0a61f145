/*
 * Puts the game's view onto the window's number line controls. render sets visibility, enabling
 * and text from the view at each call and keeps nothing between calls. The form is held by
 * reference and has to outlive this object.
 */
#include "numberlineface.h"

#include "form1.h"

NumberLineFace::NumberLineFace(TForm1 &form)
    : form_(form)
{ }

void NumberLineFace::render(const engine::GameView &view)
{
    const bool playing = view.screen == engine::Screen::Playing;
    for (toolkit::Button *cut : {form_.BitBtn7, form_.BitBtn8, form_.BitBtn9, form_.BitBtn10, form_.BitBtn11}) {
        cut->setVisible(true);
        cut->setEnabled(view.cutsEnabled);
    }
    form_.Shape1->setVisible(true);
    form_.Droite->setVisible(playing);
    form_.Droite->changed();
    form_.LFraction->setVisible(playing && view.typedShown);
    form_.EFraction->setVisible(playing && view.typedShown);
    // A field that already holds the typed answer is not written again.
    if (form_.EFraction->text() != view.typed)
        form_.EFraction->setText(view.typed);
    if (view.reportShown) // the marker's fraction as it stands, 0/4 included
        form_.affichageFractionnaire(std::to_string(view.shownNumerator), std::to_string(view.shownDenominator));
}

// Leaves Shape1 and the cut buttons as they are; render makes them visible itself.
void NumberLineFace::hide()
{
    form_.Droite->setVisible(false);
    form_.LFraction->setVisible(false);
    form_.EFraction->setVisible(false);
}

// The cut buttons only where they cut: a line to read is given cut.
std::vector<toolkit::Component *> NumberLineFace::tabStops(const engine::GameView &view) const
{
    // Two stops on a line given cut, seven when the cut buttons are enabled.
    std::vector<toolkit::Component *> stops{form_.Droite, form_.EFraction};
    if (view.cutsEnabled)
        stops.insert(stops.end(), {form_.BitBtn7, form_.BitBtn8, form_.BitBtn9, form_.BitBtn10, form_.BitBtn11});
    return stops;
}

// A point to read: its fraction is typed.
toolkit::Control *NumberLineFace::answerField(const engine::GameView &view) const
{
    return view.screen == engine::Screen::Playing && view.typedShown ? form_.EFraction : nullptr;
}
