// Pieces through the toolkit (create on a showing panel, find each by name, hide every other
// one, paint once, destroy all) against the same work on plain records with a hash index.

#include "child.h"
#include "figures.h"
#include "record.h"
#include "suites.h"

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <cstdio>

#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

using namespace toolkit;

namespace {

constexpr int panelWidth = 864;
constexpr int panelHeight = 420;
constexpr int memoryPieces = 11000;

int leftOf(int i) { return 30 + (i % 200) * 4; }
int topOf(int i) { return 10 + (i / 200) % 400; }

// The floor: what the same work costs on a vector of records, painted once into an image.
double plainRecords(int count)
{
    return millisecondsOf([count] {
        std::vector<Record> records;
        std::unordered_map<std::string, std::size_t> index;
        for (int i = 1; i <= count; ++i) {
            records.push_back({"FShape" + std::to_string(i), "11", leftOf(i), topOf(i), 4, 5, 1, 0x00FF00, 0, true});
            index.emplace(records.back().name, records.size() - 1);
        }
        for (int i = 1; i <= count; ++i) {
            Record &record = records[index.at("FShape" + std::to_string(i))];
            if (i % 2 == 0)
                record.visible = false;
        }
        QImage surface(panelWidth, panelHeight, QImage::Format_RGB32);
        QPainter painter(&surface);
        for (const Record &record : records) {
            if (!record.visible)
                continue;
            painter.setPen(QColor(QRgb(record.pen)));
            painter.setBrush(QColor(QRgb(record.brush)));
            painter.drawRect(QRectF(record.left + 0.5, record.top + 0.5, record.width - 1, record.height - 1));
        }
        painter.end();
        for (const Record &record : records)
            index.erase(record.name);
        records.clear();
    });
}

class Board : public Form
{
public:
    Board()
    {
        build(FormSpec{.name = "Bench",
                       .caption = "Bench",
                       .left = 0,
                       .top = 0,
                       .width = 1064,
                       .height = 688,
                       .colour = 0xFFAEF9},
              {});
        show();
        // Painting needs a window the platform has exposed.
        while (!widget()->windowHandle() || !widget()->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
};

double toolkitPieces(Board &board, int count)
{
    return millisecondsOf([&board, count] {
        Panel *panel = board.createPanel();
        panel->setName("FPanel1");
        panel->setBounds(30, 75, panelWidth, panelHeight);
        for (int i = 1; i <= count; ++i) {
            Shape *shape = board.createShape();
            shape->setParent(board.find<Panel>("FPanel1"));
            shape->setName("FShape" + std::to_string(i));
            shape->setBrushColour(0x00FF00);
            shape->setHint("11");
            shape->setShowHint(true);
            shape->setTag(1);
            shape->setHeight(5);
            shape->setWidth(4);
            shape->setTop(topOf(i));
            shape->setLeft(leftOf(i));
            shape->setOnMouseDown([](Shape &, MouseButton, int, int) {});
        }
        for (int i = 1; i <= count; ++i) {
            Shape *shape = board.find<Shape>("FShape" + std::to_string(i));
            if (i % 2 == 0)
                shape->setVisible(false);
        }
        panel->widget()->repaint();
        board.destroy(panel);
        for (int i = 1; i <= count; ++i)
            board.destroy(board.find("FShape" + std::to_string(i)));
    });
}

long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// The peak memory of a child process that shows the window and holds what `which` names.
long peakOfChild(const char *which)
{
    Child child(QStringLiteral("--memory-child"), {QString::fromLatin1(which)});
    bool ok = false;
    const long peak = child.finish().trimmed().toLong(&ok);
    if (!ok || peak <= 0)
        throw BenchError(std::string("memory of ") + which + ": no peak read");
    return peak;
}

} // namespace

void benchPieces()
{
    constexpr int runs = 9;
    Board board;
    toolkitPieces(board, 1375); // warm up
    plainRecords(1375);
    for (int count : {1375, 2750, 5500, 11000}) {
        Samples floor, pieces;
        for (int run = 0; run < runs; ++run) { // in turn, so that a change of load falls on both
            floor.add(plainRecords(count));
            pieces.add(toolkitPieces(board, count));
        }
        printWithFloor("pieces_" + std::to_string(count), pieces, "ms", floor);
    }

    // Peak memory of 11,000 pieces, each in a fresh process, above the window alone.
    const long empty = peakOfChild("empty");
    const double recordKiB = double(peakOfChild("records") - empty) / memoryPieces;
    const double pieceKiB = double(peakOfChild("pieces") - empty) / memoryPieces;
    if (recordKiB <= 0 || pieceKiB <= 0)
        throw BenchError("memory: the pieces took no memory");
    printFigure("memory_per_record_floor", recordKiB, "KiB", recordKiB);
    printFigure("memory_per_piece", pieceKiB, "KiB", recordKiB);
}

int memoryChild(int argc, char **argv)
{
    toolkit::Application application(argc, argv);
    Board board;
    std::vector<Record> records;
    std::unordered_map<std::string, std::size_t> index;
    const std::string which = argv[2];
    if (which == "records") {
        for (int i = 1; i <= memoryPieces; ++i) {
            records.push_back({"FShape" + std::to_string(i), "11", leftOf(i), topOf(i), 4, 5, 1, 0x00FF00, 0, true});
            index.emplace(records.back().name, records.size() - 1);
        }
    } else if (which == "pieces") {
        Panel *panel = board.createPanel();
        panel->setBounds(30, 75, panelWidth, panelHeight);
        for (int i = 1; i <= memoryPieces; ++i) {
            Shape *shape = board.createShape();
            shape->setParent(panel);
            shape->setName("FShape" + std::to_string(i));
            shape->setHint("11");
            shape->setLeft(leftOf(i));
            shape->setTop(topOf(i));
            shape->setOnMouseDown([](Shape &, MouseButton, int, int) {});
        }
        panel->widget()->repaint();
    }
    std::printf("%ld\n", peakResidentKiB());
    return 0;
}
