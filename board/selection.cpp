// Selecting pieces, erasing the selection, and showing or hiding the selection tools.

#include "piece.h"
#include "shell/form1.h"

// A click flips the mark, shown by two colours that change together: white pen and marking brush,
// or black pen and couleurPiece.
void TForm1::FShapeMouseDown(toolkit::Shape *Sender, toolkit::MouseButton, int, int)
{
    if (estSelectionnee(*Sender)) {
        Sender->setPenColour(couleurs::noir);
        // couleurPiece belongs to the whole board, so after a cut even a strip that was never cut
        // takes the colour of the cut parts when unmarked.
        Sender->setBrushColour(couleurPiece);
    } else {
        Sender->setPenColour(couleurs::blanc);
        Sender->setBrushColour(couleurs::marque);
    }
}

void TForm1::BitToutClick(Component *)
{
    for (int i = 1; i <= nbShapes; ++i) {
        toolkit::Shape *piece = trouverPiece(*this, i);
        // Hidden pieces are skipped, so that one already cut or erased is not marked and then cut
        // again.
        if (piece->visible()) {
            piece->setPenColour(couleurs::blanc);
            piece->setBrushColour(couleurs::marque);
        }
    }
}

void TForm1::BitAucunClick(Component *)
{
    // Hidden pieces are repainted too, but none of them comes back, as visibility is left alone.
    for (int i = 1; i <= nbShapes; ++i) {
        toolkit::Shape *piece = trouverPiece(*this, i);
        piece->setPenColour(couleurs::noir);
        piece->setBrushColour(couleurPiece);
    }
}

// An erased piece keeps its brush: only its pen and visibility change.
void TForm1::BitEffacerClick(Component *)
{
    for (int i = 1; i <= nbShapes; ++i) {
        toolkit::Shape *piece = trouverPiece(*this, i);
        if (estSelectionnee(*piece)) {
            piece->setVisible(false);
            piece->setPenColour(couleurs::noir);
        }
    }
    Bilan();
}

void TForm1::effacerSelec()
{
    BitEffacer->setVisible(false);
    Ldivid->setVisible(false);
    Ldiviz->setVisible(false);
}

void TForm1::afficherSelec()
{
    BitEffacer->setVisible(true);
    LBouts->setVisible(true);
    Ldivid->setVisible(true);
    Ldiviz->setVisible(true);
}
