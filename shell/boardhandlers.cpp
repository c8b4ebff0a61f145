// The strip board: the unit-count field, the cut, selection and erase buttons, the report, and
// the shapes that draw the board's pieces.

#include "board/report.h"
#include "board/unitcount.h"
#include "cutbuttons.h"
#include "form1.h"
#include "toolkit/dialogs.h"
#include "toolkit/locale.h"

#include <optional>
#include <string>

void TForm1::LeNouveau(int n)
{
    detruireTout();
    board.reset(n, width() - 200);
    showBoard();
}

void TForm1::detruireTout()
{
    if (!Dpanel)
        return;
    // The panel goes first: its pieces then leave no surface to update one by one.
    destroy(Dpanel);
    Dpanel = nullptr;
    for (toolkit::Shape *shape : shapes_)
        destroy(shape);
    shapes_.clear();
    shown_.clear();
    board.clear();
}

void TForm1::showBoard()
{
    if (!Dpanel) {
        Dpanel = createPanel();
        Dpanel->setName("FPanel1");
        Dpanel->setEnabled(true);
        Dpanel->setColour(board::colours::panel);
        Dpanel->setCaption("");
        // Set at once: the panel is already shown, and every separate move would copy its
        // pixels on screen.
        Dpanel->setBounds(30, 75, width() - 200, 420);
    }
    const auto &pieces = board.pieces();
    shapes_.reserve(pieces.size());
    shown_.reserve(pieces.size());
    while (shapes_.size() < pieces.size()) {
        toolkit::Shape *shape = createShape();
        shape->setParent(Dpanel);
        shape->setTag(int(shapes_.size()) + 1);
        shape->setOnMouseDown([this](toolkit::Shape &sender, toolkit::MouseButton button, int x, int y) {
            FShapeMouseDown(&sender, button, x, y);
        });
        shapes_.push_back(shape);
        shown_.emplace_back();
        shown_.back().denominator = 0; // differs from any piece, so the shape is set up below
    }
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i] != shown_[i])
            showPiece(i);
}

void TForm1::showPiece(std::size_t index)
{
    const board::Piece &piece = board.pieces()[index];
    board::Piece &before = shown_[index];
    toolkit::Shape *shape = shapes_[index];
    if (piece.denominator != before.denominator) {
        shape->setHint(std::to_string(piece.denominator));
        shape->setShowHint(piece.denominator != 1); // a cut piece tells its denominator
    }
    if (piece.left != before.left || piece.top != before.top || piece.width != before.width
        || piece.height != before.height) {
        shape->setLeft(piece.left);
        shape->setTop(piece.top);
        shape->setWidth(piece.width);
        shape->setHeight(piece.height);
    }
    shape->setBrushColour(piece.brush);
    shape->setPenColour(piece.pen());
    shape->setVisible(piece.shown);
    before = piece;
}

void TForm1::BitBtn6Click(Component *)
{
    if (Eunite->text().empty())
        Eunite->setText("1");
    // Pasting bypasses the key filter, and the filter lets a full stop through.
    const std::optional<int> n = board::unitCount(Eunite->text());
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
    if (!board::keptInUnitCount(Key))
        Key = 0;
    // The text before this key is applied, so the wording lags one key behind.
    const bool singulier = board::singularUnitCount(Eunite->text());
    Lunite->setCaption(singulier ? "unité" : "unités");
    BitBtn6->setCaption(singulier ? "Bande unité" : "Bandes unité");
}

void TForm1::decouperShapes(int k)
{
    if (!board.canCut(k)) {
        toolkit::showMessage("Impossible de couper : les morceaux deviendraient trop petits pour être comptés.");
        return;
    }
    board.cut(k);
    showBoard();
    Bilan();
}

void TForm1::BitBtn7Click(Component *Sender) { decouperShapes(partsOf(*this, Sender)); }

void TForm1::BitBtn8Click(Component *Sender) { decouperShapes(partsOf(*this, Sender)); }

void TForm1::BitBtn9Click(Component *Sender) { decouperShapes(partsOf(*this, Sender)); }

void TForm1::BitBtn10Click(Component *Sender) { decouperShapes(partsOf(*this, Sender)); }

void TForm1::BitBtn11Click(Component *Sender) { decouperShapes(partsOf(*this, Sender)); }

void TForm1::FShapeMouseDown(toolkit::Shape *Sender, toolkit::MouseButton, int, int)
{
    board.toggle(Sender->tag());
    showPiece(std::size_t(Sender->tag() - 1));
}

void TForm1::BitToutClick(Component *)
{
    board.selectAll();
    showBoard();
}

void TForm1::BitAucunClick(Component *)
{
    board.selectNone();
    showBoard();
}

void TForm1::BitEffacerClick(Component *)
{
    board.eraseSelection();
    showBoard();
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

void TForm1::Bilan()
{
    const board::Report bilan = board::report(board);
    for (const board::ReportLine &ligne : board::reportLines(bilan, board.unitStrips(), toolkit::decimalSeparator()))
        LiBilan->put(ligne.index, ligne.text);
    LBouts->setCaption("Nombre de morceaux\r" + std::to_string(bilan.tally.shown));
    if (bilan.tally.shown == 0) {
        Ldivid->setCaption("0");
        return;
    }
    affichageFractionnaire(std::to_string(bilan.reducedNumerator()), std::to_string(bilan.reducedDenominator()));
}

void TForm1::affichageFractionnaire(const std::string &numerateur, const std::string &denominateur)
{
    Ldivid->setCaption(numerateur);
    Ldiviz->setCaption(denominateur);
    // Centred over the bar; the division truncates toward zero, as the labels were placed.
    Ldivid->setLeft(Lbarre->left() + (Lbarre->width() - Ldivid->width()) / 2);
    Ldiviz->setLeft(Lbarre->left() + (Lbarre->width() - Ldiviz->width()) / 2);
}
