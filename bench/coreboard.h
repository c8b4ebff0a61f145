#pragma once

// The floor of the board steps: the same steps on the game's core alone, without any widget,
// the pieces drawn into an image as the board panel draws them.

#include "board/report.h"
#include "toolkit/locale.h"

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

class CoreBoard
{
public:
    void newBoard(int n) { board_.reset(n, board::Board::surfaceWidth); }
    void click(int i) { board_.toggle(i); }
    void selectAll() { board_.selectAll(); }
    void selectNone() { board_.selectNone(); }

    void cut(int k)
    {
        if (!board_.canCut(k))
            return;
        board_.cut(k);
        report();
    }

    void eraseSelection()
    {
        board_.eraseSelection();
        report();
    }

    // The report's texts, as the window writes them into its memo.
    void report()
    {
        for (board::ReportLine &line : board::reportLines(board::report(board_), board_.unitStrips(), separator_))
            lines_[std::size_t(line.index)] = std::move(line.text);
    }

    int count() const { return board_.size(); }

    // The pieces shown, drawn as the panel draws them (its red ground is the empty panel's).
    void paint(QImage &surface) const
    {
        QPainter painter(&surface);
        for (const board::Piece &piece : board_.pieces()) {
            if (!piece.shown || piece.width <= 0 || piece.height <= 0)
                continue;
            painter.setPen(QPen(QColor(QRgb(piece.pen())), 1));
            painter.setBrush(QColor(QRgb(piece.brush)));
            painter.drawRect(QRectF(piece.left + 0.5, piece.top + 0.5, piece.width - 1, piece.height - 1));
        }
    }

private:
    board::Board board_;
    std::vector<std::string> lines_ = std::vector<std::string>(9);
    const std::string separator_ = toolkit::decimalSeparator();
};
