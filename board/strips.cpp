// The board panel and its unit strips: creating a new board, clearing it, and the unit-count
// field with its wording.

#include "piece.h"
#include "shell/form1.h"
#include "toolkit/dialogs.h"

#include <charconv>
#include <optional>

namespace {

constexpr int bandesMax = 999; // the field holds three digits

// The unit count typed in the field: digits only (no sign, point or space), 0 to bandesMax.
std::optional<int> nombreDeBandes(const std::string &texte)
{
    if (texte.empty() || texte.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    int n = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    if (erreur != std::errc() || fin != texte.data() + texte.size() || n > bandesMax)
        return std::nullopt;
    return n;
}

bool estSingulier(const std::string &texte)
{
    return texte.empty() || texte == "0" || texte == "1";
}

} // namespace

void TForm1::LeNouveau(int n)
{
    detruireTout();
    nbUnites = n;
    creerPanel();
    if (n != 0)
        creerShapes(n);
}

void TForm1::detruireTout()
{
    auto *panneau = find<toolkit::Panel>("FPanel1");
    if (!panneau)
        return;
    // The panel goes first: its pieces then leave no surface to update one by one.
    destroy(panneau);
    Dpanel = nullptr;
    for (int i = 1; i <= nbShapes; ++i)
        destroy(trouverPiece(*this, i));
    Dshape = nullptr;
    nbShapes = 0;
}

void TForm1::creerPanel()
{
    Dpanel = createPanel();
    Dpanel->setName("FPanel1");
    Dpanel->setEnabled(true);
    Dpanel->setColour(couleurs::rouge);
    Dpanel->setCaption("");
    // Top 75, left 30, 420 high, 200 narrower than the window: set at once, as the panel is
    // already shown and every separate move would copy its pixels on screen.
    Dpanel->setBounds(30, 75, width() - 200, 420);
}

void TForm1::creerShapes(int n)
{
    auto *panneau = find<toolkit::Panel>("FPanel1");
    nbShapes = 0;
    int ecart = 0;
    const int h = 350 / n;
    const int e = 50 / (n + 1);
    for (int i = 1; i <= n; ++i) {
        // Groups of five, and a wider gap between groups of ten.
        if (i > 4 && i % 5 == 1)
            ecart += e;
        if (i > 4 && i % 10 == 1)
            ecart += 2 * e;
        Dshape = createShape();
        Dshape->setParent(panneau);
        Dshape->setName(nomPiece(i));
        Dshape->setEnabled(true);
        Dshape->setBrushColour(couleurs::jaune);
        Dshape->setHeight(h);
        Dshape->setWidth(panneau->width() - 60);
        Dshape->setHint("1");
        Dshape->setTag(1);
        Dshape->setTop((e + h) * (i - 1) + (e + 10) + ecart);
        Dshape->setLeft(30);
        Dshape->setOnMouseDown(clicSurPiece(*this));
        ++nbShapes;
    }
    couleurPiece = couleurs::jaune;
    nbUnites = n;
}

void TForm1::BitBtn6Click(Component *)
{
    if (Eunite->text().empty())
        Eunite->setText("1");
    // Pasting bypasses the key filter, and the filter lets a full stop through.
    const std::optional<int> n = nombreDeBandes(Eunite->text());
    if (!n) {
        toolkit::showMessage("Le nombre de bandes doit être un nombre entier, de 0 à 999.");
        return;
    }
    LeNouveau(*n);
}

void TForm1::EuniteExit(Component *)
{
    if (Eunite->text().empty())
        Eunite->setText("1");
}

void TForm1::EuniteKeyPress(Component *, char32_t &Key)
{
    const bool permis = Key == 8 || Key == 13 || Key == U'.' || (Key >= U'0' && Key <= U'9');
    if (!permis)
        Key = 0;
    // The text before this key is applied, so the wording lags one key behind.
    if (estSingulier(Eunite->text())) {
        Lunite->setCaption("unité");
        BitBtn6->setCaption("Bande unité");
    } else {
        Lunite->setCaption("unités");
        BitBtn6->setCaption("Bandes unité");
    }
}
