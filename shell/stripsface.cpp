/*
 * Shows, hides and puts in Tab order the strip board's controls, which belong to the form.
 * TForm1::renderActivity hides the other faces before it renders the chosen one, so what render
 * sets here prevails over their hide.
 */
#include "stripsface.h"

#include "form1.h"

namespace {

std::vector<toolkit::Button *> cutButtonsOf(TForm1 &form)
{
    return {form.BitBtn7, form.BitBtn8, form.BitBtn9, form.BitBtn10, form.BitBtn11};
}

} // namespace

void StripsFace::render(const engine::GameView &view)
{
    const bool playing = view.screen == engine::Screen::Playing;
    for (toolkit::Button *cut : cutButtonsOf(form_)) {
        cut->setVisible(true);
        cut->setEnabled(view.cutsEnabled);
    }
    form_.Shape1->setVisible(true);
    form_.ShSelec->setVisible(true);
    form_.LSelec->setVisible(true);
    form_.BitTout->setVisible(true);
    form_.BitAucun->setVisible(true);
    form_.BitEffacer->setVisible(view.reportShown);
    // The ruler needs a game in play, pieces alike, at least one division to mark and an existing
    // board; if one is lacking it is hidden.
    form_.Regle->setVisible(playing && view.alikePieces > 0 && view.cueDivisions > 0 && form_.game.board().exists());
    form_.Regle->changed();
}

// The cut buttons and Shape1 are left as they stand; only render sets their visibility.
void StripsFace::hide()
{
    form_.ShSelec->setVisible(false);
    form_.LSelec->setVisible(false);
    form_.BitTout->setVisible(false);
    form_.BitAucun->setVisible(false);
    form_.BitEffacer->setVisible(false);
    form_.Regle->setVisible(false);
}

// A strip the game gives (an activity) leaves the strips' button and count nothing to do.
std::vector<toolkit::Component *> StripsFace::tabStops(const engine::GameView &view) const
{
    std::vector<toolkit::Component *> stops;
    if (view.stripsEnabled)
        stops = {form_.BitBtn6, form_.Eunite};
    stops.push_back(form_.Dpanel);
    for (toolkit::Button *cut : cutButtonsOf(form_))
        stops.push_back(cut);
    stops.insert(stops.end(), {form_.BitTout, form_.BitAucun, form_.BitEffacer});
    return stops;
}
