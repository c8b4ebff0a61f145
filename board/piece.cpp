/*
 * A piece is found again by a name built from its number and carries its denominator as decimal
 * text in its hint; the functions here translate both ways and pass mouse presses on to the form.
 */
#include "piece.h"

#include "shell/form1.h"
#include "toolkit/errors.h"

#include <charconv>

std::string nomPiece(int numero)
{
    return "FShape" + std::to_string(numero);
}

toolkit::Shape *trouverPiece(const toolkit::Form &form, int numero)
{
    return form.find<toolkit::Shape>(nomPiece(numero));
}

int denominateur(const toolkit::Shape &piece)
{
    const std::string &texte = piece.hint();
    int d = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), d);
    // The board writes every hint itself, so this only fails if a hint was damaged.
    if (erreur != std::errc() || fin != texte.data() + texte.size() || d < 1)
        throw toolkit::Error("Le morceau " + piece.name() + " n'a pas de dénominateur valable.");
    return d;
}

toolkit::Shape::MouseDownHandler clicSurPiece(TForm1 &form)
{
    // The form is captured by reference, so it has to outlive the pieces that hold this handler.
    return [&form](toolkit::Shape &piece, toolkit::MouseButton bouton, int x, int y) {
        form.FShapeMouseDown(&piece, bouton, x, y);
    };
}
