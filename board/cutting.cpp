// Cutting the selected pieces into 2, 3, 5, 7 or 11 parts laid side by side in their place.

#include "piece.h"
#include "shell/form1.h"
#include "toolkit/dialogs.h"

#include <cstdint>
#include <limits>
#include <numeric>

namespace {

constexpr std::int64_t plafond = std::numeric_limits<int>::max();

// Whether the report could still count the board exactly once every selected piece is cut
// in k: each denominator, their least common multiple L and the summed numerator N must stay
// within 32 bits. N only grows piece after piece, so the first excess settles it.
bool coupeMesurable(const TForm1 &form, int k)
{
    std::int64_t l = 1;
    std::int64_t n = 0;
    for (int i = 1; i <= form.nbShapes; ++i) {
        const toolkit::Shape *piece = trouverPiece(form, i);
        std::int64_t d = 0;
        std::int64_t numerateur = 0;
        if (estSelectionnee(*piece)) {
            d = std::int64_t(denominateur(*piece)) * k;
            numerateur = k; // k parts of 1/(d×k)
        } else if (piece->visible()) {
            d = denominateur(*piece);
            numerateur = piece->tag();
        } else {
            continue;
        }
        if (d > plafond)
            return false;
        // Every factor below stays within 31 bits, so no product leaves 62 bits.
        const std::int64_t nouveau = std::lcm(l, d);
        if (nouveau > plafond)
            return false;
        n = n * (nouveau / l) + numerateur * (nouveau / d);
        l = nouveau;
        if (n > plafond)
            return false;
    }
    return true;
}

} // namespace

void TForm1::decouperShapes(int k)
{
    if (!coupeMesurable(*this, k)) {
        toolkit::showMessage("Impossible de couper : les morceaux deviendraient trop petits pour être comptés.");
        return;
    }
    const int dernier = nbShapes; // the parts made below are not visited again
    for (int i = 1; i <= dernier; ++i) {
        toolkit::Shape *piece = trouverPiece(*this, i);
        if (estSelectionnee(*piece)) {
            nbParts = denominateur(*piece);
            fractionnerShape(piece, k);
        }
    }
    Bilan();
}

void TForm1::fractionnerShape(toolkit::Shape *piece, int k)
{
    auto *panneau = find<toolkit::Panel>("FPanel1");
    const int haut = piece->top();
    const int gauche = piece->left();
    const int w = piece->width() / k;
    int reste = piece->width() - w * k; // the leftmost parts take one pixel more each
    int decalage = 0;
    const std::string hint = std::to_string(nbParts * k);
    for (int j = nbShapes + 1; j <= nbShapes + k; ++j) {
        Dshape = createShape();
        Dshape->setParent(panneau);
        Dshape->setName(nomPiece(j));
        Dshape->setEnabled(true);
        Dshape->setBrushColour(couleurs::vert);
        Dshape->setHint(hint);
        Dshape->setShowHint(true);
        Dshape->setHeight(piece->height());
        Dshape->setTag(1);
        if (reste > 0) {
            Dshape->setWidth(w + 1);
            --reste;
        } else {
            Dshape->setWidth(w);
        }
        Dshape->setTop(haut);
        Dshape->setLeft(gauche + decalage);
        Dshape->setOnMouseDown(clicSurPiece(*this));
        decalage += Dshape->width();
    }
    piece->setVisible(false);
    piece->setPenColour(couleurs::noir);
    nbShapes += k;
    couleurPiece = couleurs::vert;
}

void TForm1::BitBtn7Click(Component *) { decouperShapes(2); }

void TForm1::BitBtn8Click(Component *) { decouperShapes(3); }

void TForm1::BitBtn9Click(Component *) { decouperShapes(5); }

void TForm1::BitBtn10Click(Component *) { decouperShapes(7); }

void TForm1::BitBtn11Click(Component *) { decouperShapes(11); }
