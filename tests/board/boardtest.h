#pragma once

// Short-hands for the board tests: everything goes through the real handlers.

#include "shell/form1.h"

#include <QtGlobal>

#include <initializer_list>
#include <string>
#include <vector>

inline toolkit::Shape *piece(const TForm1 &form, int numero)
{
    return form.find<toolkit::Shape>("FShape" + std::to_string(numero));
}

// Types the count in the unit field and presses "Bande unité".
inline void nouveauPlateau(TForm1 &form, const std::string &unites)
{
    form.Eunite->setText(unites);
    form.BitBtn6->click();
}

// Clicks each piece, as a mouse press on it would.
inline void cliquer(TForm1 &form, std::initializer_list<int> numeros)
{
    for (int numero : numeros) {
        toolkit::Shape *p = piece(form, numero);
        p->onMouseDown()(*p, toolkit::MouseButton::Left, 0, 0);
    }
}

// Presses "Coupe en k", k being 2, 3, 5, 7 or 11.
inline void couper(TForm1 &form, int k)
{
    switch (k) {
    case 2: form.BitBtn7->click(); break;
    case 3: form.BitBtn8->click(); break;
    case 5: form.BitBtn9->click(); break;
    case 7: form.BitBtn10->click(); break;
    case 11: form.BitBtn11->click(); break;
    default: qFatal("no button cuts in %d", k);
    }
}

// Selects the pieces given and cuts them in k.
inline void couper(TForm1 &form, std::initializer_list<int> numeros, int k)
{
    cliquer(form, numeros);
    couper(form, k);
}

// One line per piece (number, shown, pen, brush, hint, bounds), to compare whole boards.
inline std::vector<std::string> decrire(const TForm1 &form)
{
    std::vector<std::string> lignes;
    for (int i = 1; i <= form.nbShapes; ++i) {
        const toolkit::Shape *p = piece(form, i);
        lignes.push_back(std::to_string(i) + (p->visible() ? " shown" : " hidden") + " pen "
                         + std::to_string(p->penColour()) + " brush " + std::to_string(p->brushColour()) + " hint "
                         + p->hint() + " at " + std::to_string(p->left()) + "," + std::to_string(p->top()) + " "
                         + std::to_string(p->width()) + "x" + std::to_string(p->height()));
    }
    return lignes;
}
