#include "board.h"

#include <cstdint>
#include <limits>
#include <numeric>

namespace board {

void Board::reset(int n, int panelWidth)
{
    clear();
    exists_ = true;
    unitStrips_ = n;
    if (n == 0)
        return; // an empty board: the brush of deselected pieces stays as it was
    const int h = 350 / n;
    const int e = 50 / (n + 1);
    int gap = 0;
    pieces_.reserve(std::size_t(n));
    for (int i = 1; i <= n; ++i) {
        // Groups of five, and a wider gap between groups of ten.
        if (i > 4 && i % 5 == 1)
            gap += e;
        if (i > 4 && i % 10 == 1)
            gap += 2 * e;
        pieces_.push_back(
            {.left = 30, .top = (e + h) * (i - 1) + (e + 10) + gap, .width = panelWidth - 60, .height = h});
    }
    deselectedBrush_ = colours::strip;
}

void Board::clear()
{
    pieces_.clear();
    exists_ = false;
}

bool Board::canCut(int k) const
{
    constexpr std::int64_t limit = std::numeric_limits<int>::max();
    std::int64_t l = 1;
    std::int64_t n = 0;
    for (const Piece &piece : pieces_) {
        std::int64_t d = piece.denominator;
        std::int64_t numerator = piece.numerator;
        if (piece.selected) {
            d *= k;
            numerator = k; // k parts of 1/(d×k)
        } else if (!piece.shown) {
            continue;
        }
        if (d > limit)
            return false;
        // Every factor stays within 31 bits, so no product leaves 62 bits.
        const std::int64_t common = std::lcm(l, d);
        if (common > limit)
            return false;
        n = n * (common / l) + numerator * (common / d);
        l = common;
        // N only grows piece after piece, so the first excess settles it.
        if (n > limit)
            return false;
    }
    return true;
}

void Board::cut(int k)
{
    const std::size_t last = pieces_.size(); // the parts made below are not visited again
    std::size_t selected = 0;
    for (std::size_t i = 0; i < last; ++i)
        selected += pieces_[i].selected;
    pieces_.reserve(last + selected * std::size_t(k));
    for (std::size_t i = 0; i < last; ++i)
        if (pieces_[i].selected)
            split(i, k);
}

void Board::split(std::size_t index, int k)
{
    const Piece whole = pieces_[index];
    const int w = whole.width / k;
    int extra = whole.width - w * k; // the leftmost parts take one pixel more each
    int offset = 0;
    for (int j = 0; j < k; ++j) {
        const int width = extra > 0 ? w + 1 : w;
        if (extra > 0)
            --extra;
        pieces_.push_back({.denominator = whole.denominator * k,
                           .left = whole.left + offset,
                           .top = whole.top,
                           .width = width,
                           .height = whole.height,
                           .brush = colours::cut});
        offset += width;
    }
    pieces_[index].shown = false;
    pieces_[index].selected = false;
    deselectedBrush_ = colours::cut;
}

void Board::toggle(int n)
{
    Piece &piece = pieces_[std::size_t(n - 1)];
    piece.selected = !piece.selected;
    piece.brush = piece.selected ? colours::selectedBrush : deselectedBrush_;
}

void Board::selectAll()
{
    for (Piece &piece : pieces_) {
        if (piece.shown) {
            piece.selected = true;
            piece.brush = colours::selectedBrush;
        }
    }
}

void Board::selectNone()
{
    for (Piece &piece : pieces_) {
        piece.selected = false;
        piece.brush = deselectedBrush_;
    }
}

void Board::eraseSelection()
{
    for (Piece &piece : pieces_) {
        if (piece.selected) {
            piece.shown = false;
            piece.selected = false;
        }
    }
}

} // namespace board
