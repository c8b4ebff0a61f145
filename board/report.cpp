// The report of the board: how many pieces are left, whether they are all the same size,
// their total and their sum as a reduced fraction of one unit strip.

#include "piece.h"
#include "shell/form1.h"
#include "toolkit/locale.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <vector>

namespace {

// 1/d rounded to five decimals in extended precision, to nearest with ties to even:
// 1/3 gives 0.33333, 1/64 gives 0.01562.
long double cinqDecimales(int d)
{
    const long double u = 1.0L / 100000;
    return std::rint((1.0L / d) / u) * u; // the default rounding mode: to nearest, ties to even
}

std::string sansZerosFinaux(std::string texte)
{
    texte.erase(texte.find_last_not_of('0') + 1);
    if (texte.back() == '.')
        texte.pop_back();
    return texte;
}

// A total in the general format, 15 significant digits without trailing zeros, with the
// user's decimal separator. Totals below 0.0001 are written in plain decimals too, as
// "0.00001", never in exponent notation.
std::string texteTotal(long double total)
{
    char texte[64];
    char *fin = std::to_chars(texte, texte + sizeof texte, total, std::chars_format::general, 15).ptr;
    std::string ecrit(texte, fin);
    if (const auto e = ecrit.find('e'); e != std::string::npos && ecrit[e + 1] == '-') {
        const int exposant = std::stoi(ecrit.substr(e + 1));
        fin = std::to_chars(texte, texte + sizeof texte, total, std::chars_format::fixed, 14 - exposant).ptr;
        ecrit = sansZerosFinaux(std::string(texte, fin));
    }
    if (const auto point = ecrit.find('.'); point != std::string::npos)
        ecrit.replace(point, 1, toolkit::decimalSeparator());
    return ecrit;
}

struct Mesure
{
    int d;   // the piece is tag/d of a unit strip
    int tag;
};

} // namespace

void TForm1::Bilan()
{
    std::vector<const toolkit::Shape *> visibles; // the pieces on the board, in number order
    visibles.reserve(std::size_t(nbShapes));
    for (int i = 1; i <= nbShapes; ++i) {
        const toolkit::Shape *piece = trouverPiece(*this, i);
        if (piece->visible())
            visibles.push_back(piece);
    }
    nbSelection = int(visibles.size());
    LiBilan->put(1, "Nombre de morceaux :" + std::to_string(nbSelection));
    LBouts->setCaption("Nombre de morceaux\r" + std::to_string(nbSelection));
    if (nbSelection == 0) {
        Ldivid->setCaption("0");
        return;
    }

    std::vector<Mesure> mesures;
    mesures.reserve(visibles.size());
    nbTailles = 0;
    std::string_view precedent;
    long double total = 0;
    int l = 1;
    for (const toolkit::Shape *piece : visibles) {
        if (piece->hint() != precedent) {
            precedent = piece->hint();
            ++nbTailles;
        }
        const int d = denominateur(*piece);
        mesures.push_back({d, piece->tag()});
        total += cinqDecimales(d);
        l = ppcm(l, d);
    }
    LiBilan->put(2, nbTailles > 1 ? "Pas tous identiques !" : "Tous identiques !");
    // The total shown never exceeds the number of unit strips.
    if (total > nbUnites)
        LiBilan->put(3, "Total : " + std::to_string(nbUnites));
    else
        LiBilan->put(3, "Total :" + texteTotal(total));

    LiBilan->put(5, "ppcm : " + std::to_string(l));
    std::int64_t somme = 0; // a cut never lets it pass 32 bits
    for (const Mesure &mesure : mesures)
        somme += std::int64_t(mesure.tag) * (l / mesure.d);
    const int n = int(somme);
    LiBilan->put(4, "sommeDividents : " + std::to_string(n));
    LiBilan->put(6, "Fraction : " + std::to_string(n) + " sur " + std::to_string(l));
    const int g = pgcd(n, l);
    LiBilan->put(7, "pgcd : " + std::to_string(g));
    LiBilan->put(8, "Fraction réduite : " + std::to_string(n / g) + " sur " + std::to_string(l / g));
    affichageFractionnaire(std::to_string(n / g), std::to_string(l / g));
}

// a, b >= 1. The cuts keep the common multiple of any board within 32 bits.
int TForm1::ppcm(int a, int b)
{
    return int(std::lcm(std::int64_t(a), std::int64_t(b)));
}

// a, b != 0; the result is not negative.
int TForm1::pgcd(int a, int b)
{
    return std::gcd(a, b);
}

void TForm1::affichageFractionnaire(const std::string &numerateur, const std::string &denominateur)
{
    Ldivid->setCaption(numerateur);
    Ldiviz->setCaption(denominateur);
    // Centred over the bar; the division truncates toward zero, as the labels were placed.
    Ldivid->setLeft(Lbarre->left() + (Lbarre->width() - Ldivid->width()) / 2);
    Ldiviz->setLeft(Lbarre->left() + (Lbarre->width() - Ldiviz->width()) / 2);
}
