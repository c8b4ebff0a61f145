// Recording a finished or abandoned game: level progression, the result line in the pupil
// file, and the message of the end-of-game panel.

#include "resultline.h"
#include "shell/form1.h"
#include "toolkit/locale.h"

#include <exception>

namespace {

// Keeps a game from raising the level twice when its recording stops with an error. If the
// pupil file was not written (dejaSauve still 0), the promotion is undone and the points stay
// for the next caller; once it was written, the points are spent even though what followed
// (reading the file back) failed.
class GardeEnregistrement
{
public:
    explicit GardeEnregistrement(TForm1 &form)
        : form_(form)
        , niveauAvant_(form.niveau)
    {
    }
    GardeEnregistrement(const GardeEnregistrement &) = delete;
    GardeEnregistrement &operator=(const GardeEnregistrement &) = delete;
    ~GardeEnregistrement()
    {
        if (std::uncaught_exceptions() == exceptionsAvant_)
            return;
        if (form_.dejaSauve == 0)
            form_.niveau = niveauAvant_;
        else
            form_.score = 0;
    }

private:
    TForm1 &form_;
    const int niveauAvant_;
    const int exceptionsAvant_ = std::uncaught_exceptions();
};

} // namespace

void TForm1::sauveResultat()
{
    if (score == 0)
        return;
    const int niveauJoue = niveau;
    const bool promu = score > 9;
    {
        const GardeEnregistrement garde(*this);
        if (promu)
            niveau = niveau + 1;
        enregistrer(joueur, resultLine(toolkit::currentShortDate(), niveauJoue, activite, score));
    }
    if (promu)
        Label4->setCaption("Bravo !\rTu passes au niveau " + std::to_string(niveau) + ".");
    else
        Label4->setCaption("Pas assez de points.\rTu restes au niveau " + std::to_string(niveau) + ".");
    Label4->setLeft((Fini->width() - Label4->width()) / 2);
    score = 0;
}
