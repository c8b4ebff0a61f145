/*
 * Holds a board of strips as a list of records numbered from 1. A cut or an erasure hides pieces
 * instead of removing them, so a number stays good until the next newBoard. There is no selection
 * flag: a pen of 0xFFFFFF is the mark that click and selectAll set and that cut and eraseSelection
 * look for. These two then rebuild the text lines through report, whose sums stay in range because
 * cut asks reportable first.
 */
#pragma once

// The floor of the board steps: the same board and the same steps on plain records (a vector
// and a name index), without any widget; a copy of the board's rules kept for the benchmark.

#include "record.h"

#include "toolkit/locale.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class PlainBoard
{
public:
    // Like "Bande unité": the old pieces found by name and dropped, then n strips.
    void newBoard(int n)
    {
        for (int i = 1; i <= count(); ++i)
            index_.erase("FShape" + std::to_string(i));
        records_.clear();
        // n has to be at least 1. With n = 12, h is 29 and e is 3; gap grows by 3 at strip 6 and
        // by 9 at strip 11, whose top is 32 * 10 + 13 + 12 = 345.
        const int h = 350 / n, e = 50 / (n + 1);
        int gap = 0;
        for (int i = 1; i <= n; ++i) {
            if (i > 4 && i % 5 == 1)
                gap += e;
            if (i > 4 && i % 10 == 1)
                gap += 2 * e;
            add({"FShape" + std::to_string(i), "1", 30, (e + h) * (i - 1) + (e + 10) + gap, 804, h, 1, 0x00FFFF, 0,
                 true, false});
        }
        units_ = n;
        brush_ = 0x00FFFF;
    }

    void click(int i)
    {
        Record &r = piece(i);
        const bool selected = r.pen == 0xFFFFFF;
        r.pen = selected ? 0 : 0xFFFFFF;
        r.brush = selected ? brush_ : 0x08F7AA;
    }

    void selectAll()
    {
        for (int i = 1; i <= count(); ++i) {
            Record &r = piece(i);
            // Hidden pieces stay unmarked, because cut tests the pen alone and would cut them too.
            if (r.visible) {
                r.pen = 0xFFFFFF;
                r.brush = 0x08F7AA;
            }
        }
    }

    void selectNone()
    {
        for (int i = 1; i <= count(); ++i) {
            Record &r = piece(i);
            r.pen = 0;
            r.brush = brush_;
        }
    }

    void cut(int k)
    {
        if (!reportable(k))
            return;
        const int last = count();
        for (int i = 1; i <= last; ++i) {
            Record &r = piece(i);
            if (r.pen != 0xFFFFFF)
                continue;
            const int d = denominator(r) * k;
            // A copy, because add may move the vector's storage and leave r dangling.
            const Record whole = r;
            r.visible = false;
            r.pen = 0;
            // The pixels left over go one each to the first parts: 804 in 11 gives w = 73 and rest
            // = 1, so one part of 74 and ten of 73.
            const int w = whole.width / k;
            int rest = whole.width - w * k, offset = 0;
            const std::string hint = std::to_string(d);
            for (int j = count() + 1, end = count() + k; j <= end; ++j) {
                const int width = rest-- > 0 ? w + 1 : w;
                add({"FShape" + std::to_string(j), hint, whole.left + offset, whole.top, width, whole.height, 1,
                     0x00FF00, 0, true, true});
                offset += width;
            }
        }
        brush_ = 0x00FF00;
        report();
    }

    void eraseSelection()
    {
        for (int i = 1; i <= count(); ++i) {
            Record &r = piece(i);
            if (r.pen == 0xFFFFFF) {
                r.visible = false;
                r.pen = 0;
            }
        }
        report();
    }

    void report()
    {
        std::vector<const Record *> shown;
        shown.reserve(records_.size());
        for (int i = 1; i <= count(); ++i)
            if (const Record &r = piece(i); r.visible)
                shown.push_back(&r);
        lines_[1] = "Nombre de morceaux :" + std::to_string(shown.size());
        if (shown.empty())
            return;
        int runs = 0;
        std::string_view previous;
        long double total = 0;
        const long double u = 1.0L / 100000;
        std::int64_t l = 1;
        std::vector<std::pair<int, int>> parts;
        for (const Record *r : shown) {
            if (r->hint != previous) {
                previous = r->hint;
                ++runs;
            }
            const int d = denominator(*r);
            parts.emplace_back(d, r->tag);
            // Each share is rounded to five decimals before it is added: three thirds make 0.99999
            // and seven sevenths 1.00002.
            total += std::rint((1.0L / d) / u) * u;
            l = std::lcm(l, std::int64_t(d));
        }
        // Needs the final l, hence a second pass. For 1/2 and 1/6, l is 6, n is 3 + 1 = 4 and g is
        // 2, which reduces to 2 sur 3.
        std::int64_t n = 0;
        for (const auto &[d, tag] : parts)
            n += std::int64_t(tag) * (l / d);
        const std::int64_t g = std::gcd(n, l);
        char text[64];
        char *end = std::to_chars(text, text + sizeof text, total, std::chars_format::general, 15).ptr;
        std::string written(text, end);
        if (const auto point = written.find('.'); point != std::string::npos)
            written.replace(point, 1, toolkit::decimalSeparator());
        lines_[2] = runs > 1 ? "Pas tous identiques !" : "Tous identiques !";
        // Rounding can carry the sum past the whole strips, as seven sevenths do on one strip; the
        // strip count is then written instead.
        lines_[3] = total > units_ ? "Total : " + std::to_string(units_) : "Total :" + written;
        lines_[4] = "sommeDividents : " + std::to_string(n);
        lines_[5] = "ppcm : " + std::to_string(l);
        lines_[6] = "Fraction : " + std::to_string(n) + " sur " + std::to_string(l);
        lines_[7] = "pgcd : " + std::to_string(g);
        lines_[8] = "Fraction réduite : " + std::to_string(n / g) + " sur " + std::to_string(l / g);
    }

    int count() const { return int(records_.size()); }

    // The pieces shown, drawn as the panel draws them (its red ground is the empty panel's).
    void paint(QImage &surface) const
    {
        QPainter painter(&surface);
        for (const Record &r : records_) {
            if (!r.visible || r.width <= 0 || r.height <= 0)
                continue;
            painter.setPen(QPen(QColor(QRgb(r.pen)), 1));
            painter.setBrush(QColor(QRgb(r.brush)));
            // The half pixel keeps the 1-wide outline inside the piece: left 30 and width 804
            // cover columns 30 to 833.
            painter.drawRect(QRectF(r.left + 0.5, r.top + 0.5, r.width - 1, r.height - 1));
        }
    }

private:
    void add(Record record)
    {
        // Done before the push, while size() is still the new record's position and its name has
        // not been moved away.
        index_.emplace(record.name, records_.size());
        records_.push_back(std::move(record));
    }

    // Throws std::out_of_range for an unknown number; the reference holds only until the next add.
    Record &piece(int i) { return records_[index_.at("FShape" + std::to_string(i))]; }

    static int denominator(const Record &r)
    {
        int d = 1;
        std::from_chars(r.hint.data(), r.hint.data() + r.hint.size(), d);
        return d;
    }

    // The same guard as the game's: every denominator, L and N within 32 bits after the cut.
    bool reportable(int k)
    {
        constexpr std::int64_t limit = std::numeric_limits<int>::max();
        std::int64_t l = 1, n = 0;
        for (int i = 1; i <= count(); ++i) {
            const Record &r = piece(i);
            const bool selected = r.pen == 0xFFFFFF;
            if (!selected && !r.visible)
                continue;
            const std::int64_t d = std::int64_t(denominator(r)) * (selected ? k : 1);
            if (d > limit)
                return false;
            const std::int64_t next = std::lcm(l, d);
            if (next > limit)
                return false;
            // Brings n to the new common denominator, then adds the piece, a selected one as its k
            // parts. For two halves, the first selected and k = 3, n is 3 over 6, then 3 + 3 = 6
            // over 6.
            n = n * (next / l) + (selected ? k : r.tag) * (next / d);
            l = next;
            if (n > limit)
                return false;
        }
        return true;
    }

    std::vector<Record> records_;
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<std::string> lines_ = std::vector<std::string>(9);
    int units_ = 0;
    toolkit::Colour brush_ = 0x00FFFF;
};
