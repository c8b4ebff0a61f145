/*
 * Exposes a board's pieces as accessible children and tells clients what changed about them.
 * Interfaces are made on demand, registered with Qt, and found again through the ids the board
 * keeps by piece index. Changes are compared with the piece states stored on the board, gathered
 * in its news, and sent by one queued call after the running handler. Small batches give events
 * for each piece, while large ones give a single reorder event. The reading order behind child
 * numbers and names is cached against the board's change counter.
 */
#include "boardaccessible.h"

#include "boardsurface.h"
#include "boardwidget.h"
#include "piecesource.h"
#include "qtsupport.h"

#include <QAccessibleWidget>
#include <QWindow>

#include <algorithm>

namespace toolkit {
namespace {

// Beyond this many pieces changed by one handler, one event tells that the board's children
// changed, rather than events for each piece.
constexpr int fewPieces = 32;

const PieceSource *sourceOf(const BoardWidget &board) { return board.surface().source(); }

// Bits of one stored state: 0 is hidden, 1 shown, 3 shown and checked. A hidden piece has no
// checked bit, so checking it while hidden is no change.
constexpr std::uint8_t shownState = 1, checkedState = 2;

std::uint8_t statesOf(const PieceSource *source, int index)
{
    if (!source || index >= source->count() || !source->look(index).shown)
        return 0;
    return shownState | (source->checked(index) ? checkedState : 0);
}

// Tests both ends of the range, because interfaces and ids can hold an index that a smaller count
// has left behind.
bool isShown(const BoardWidget &board, int index)
{
    const PieceSource *source = sourceOf(board);
    return source && index >= 0 && index < source->count() && source->look(index).shown;
}

// Top to bottom, then left to right, as the keyboard's cursor reads. A screen reader walks the
// children one by one: the order is made again only after the pieces changed, so that walking
// a board of ten thousand pieces stays linear.
const BoardWidget::ReadingOrder &readingOrder(BoardWidget &board)
{
    BoardWidget::ReadingOrder &order = board.reading;
    // The counter alone would not do: a board whose order was not yet made could match it by
    // chance, hence the separate flag.
    if (order.made && order.madeAt == board.changes)
        return order;
    order.pieces.clear();
    const PieceSource *source = sourceOf(board);
    const int count = source ? source->count() : 0;
    std::vector<std::pair<std::pair<int, int>, int>> keyed;
    for (int i = 0; i < count; ++i)
        if (const PieceLook look = source->look(i); look.shown)
            keyed.push_back({{look.top, look.left}, i});
    // Stable, so pieces at the same top and left stay in index order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // The inverse of the pieces list, with -1 for hidden pieces. If piece 0 is at top 10, left 5,
    // piece 1 is hidden and piece 2 is at top 10, left 0, then pieces is {2, 0} and places is {1,
    // -1, 0}.
    order.places.assign(std::size_t(count), -1);
    for (const auto &[key, index] : keyed) {
        order.places[std::size_t(index)] = int(order.pieces.size());
        order.pieces.push_back(index);
    }
    order.madeAt = board.changes;
    order.made = true;
    return order;
}

// One piece, seen from assistive technology: a check box, checked while the piece is selected,
// named by the source and pressed like a mouse down on it. It remembers what assistive
// technology was last told of it, so that only real changes are told.
class PieceAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // The name is computed from the board and the index, so both members must stay declared before
    // toldName_.
    PieceAccessible(BoardWidget &board, int index)
        : board_(board)
        , index_(index)
        , toldName_(name())
    { }

    int index() const { return index_; }
    const BoardWidget &board() const { return board_; }

    bool isValid() const override { return true; }
    // A piece has no QObject behind it; Qt finds its interface by the id registered in pieceFor.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return board_.window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(&board_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? name() : QString(); }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        // A hidden or departed piece has an empty rectangle, and its look is not asked for, since
        // the index may lie past the count.
        if (!isShown(board_, index_))
            return {};
        const PieceLook look = sourceOf(board_)->look(index_);
        return QRect(board_.mapToGlobal(QPoint(look.left, look.top)), QSize(look.width, look.height));
    }

    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !board_.isVisible() || !isShown(board_, index_);
        state.disabled = !board_.isEnabled();
        state.checkable = true;
        state.checked = checked();
        state.focusable = pressable();
        // At most one piece is focused: the one under the board's cursor, and just while the board
        // itself has the focus.
        state.focused = board_.hasFocus() && board_.surface().cursor() == index_;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return pressable() ? QStringList{pressAction()} : QStringList{}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    void doAction(const QString &action) override
    {
        // Checked again here, because a client may act on a list of actions it read before the
        // piece was hidden or the board disabled.
        if (action == pressAction() && pressable())
            board_.surface().press(index_);
    }

    // Whether the name changed since assistive technology was last told. After many changes
    // at once, it reads every name again: the next change is measured from there.
    bool nameChanged()
    {
        if (!toldKnown_)
            told();
        return name() != toldName_;
    }
    void told()
    {
        toldName_ = name();
        toldKnown_ = true;
    }
    void rereadByClient() { toldKnown_ = false; }

private:
    bool checked() const { return isShown(board_, index_) && sourceOf(board_)->checked(index_); }
    QString name() const
    {
        // Must come before the lookup below: a hidden piece has place -1, and an index past the
        // count has no place at all.
        if (!isShown(board_, index_))
            return {};
        const BoardWidget::ReadingOrder &order = readingOrder(board_);
        // The source gets the piece's position counted from 1 and the number of shown pieces. The
        // first of two shown pieces is passed 1 and 2.
        return toDisplay(
            sourceOf(board_)->accessibleName(index_, order.places[std::size_t(index_)] + 1, int(order.pieces.size())));
    }
    bool pressable() const { return board_.isEnabled() && isShown(board_, index_); }

    BoardWidget &board_;
    int index_;
    QString toldName_;
    bool toldKnown_ = true;
};

// Finds an interface without making one. An id that Qt no longer knows is dropped from the map on
// the way, so a later pieceFor registers a new one.
PieceAccessible *knownPiece(BoardWidget &board, int index)
{
    auto known = board.pieceIds.find(index);
    if (known == board.pieceIds.end())
        return nullptr;
    if (auto *iface = QAccessible::accessibleInterface(known->second))
        return static_cast<PieceAccessible *>(iface);
    board.pieceIds.erase(known);
    return nullptr;
}

// Makes the interface when it is first needed, so pieces no client asked about cost nothing. Once
// registered, it belongs to Qt and is deleted through its id in forgetPiece.
PieceAccessible *pieceFor(BoardWidget &board, int index)
{
    if (PieceAccessible *known = knownPiece(board, index))
        return known;
    auto *iface = new PieceAccessible(board, index);
    board.pieceIds[index] = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

void forgetPiece(BoardWidget &board, int index)
{
    auto known = board.pieceIds.find(index);
    if (known == board.pieceIds.end())
        return;
    const QAccessible::Id id = known->second;
    // Erased before the event goes out, so that code called back by it cannot find an id that is
    // about to be deleted.
    board.pieceIds.erase(known);
    if (QAccessibleInterface *iface = QAccessible::accessibleInterface(id)) {
        QAccessibleEvent gone(iface, QAccessible::ObjectDestroyed);
        // Goes to Qt alone, not to the toolkit's own listener, which learns of a hidden piece from
        // the hide event.
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(id);
    }
}

// The board: its children are its shown pieces, in drawing order.
class BoardAccessible : public QAccessibleWidget
{
public:
    explicit BoardAccessible(BoardWidget *board)
        : QAccessibleWidget(board, QAccessible::Pane)
    { }

    // Child numbers follow the reading order, not the piece indices; child and indexOfChild use
    // the same order and so agree.
    int childCount() const override { return int(readingOrder(board()).pieces.size()); }

    QAccessibleInterface *child(int index) const override
    {
        const std::vector<int> &pieces = readingOrder(board()).pieces;
        return index >= 0 && index < int(pieces.size()) ? pieceFor(board(), pieces[std::size_t(index)]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *piece = dynamic_cast<const PieceAccessible *>(child);
        // Another board's piece can have the same index, so the board is compared as well.
        if (!piece || &piece->board() != &board())
            return -1;
        const std::vector<int> &places = readingOrder(board()).places;
        // The bound covers a piece whose index was cut off by a smaller count; a hidden piece
        // gives -1 through its place.
        return piece->index() < int(places.size()) ? places[std::size_t(piece->index())] : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Clients pass screen coordinates, while the surface looks pieces up in the board's own.
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        const int piece = board().surface().pieceAt(at.x(), at.y());
        return piece >= 0 ? pieceFor(board(), piece) : nullptr;
    }

    // The piece under the keyboard's cursor, while the board has the focus.
    QAccessibleInterface *focusChild() const override
    {
        if (widget()->hasFocus())
            if (const int cursor = board().surface().cursor(); cursor >= 0)
                return pieceFor(board(), cursor);
        return QAccessibleWidget::focusChild();
    }

private:
    BoardWidget &board() const { return *static_cast<BoardWidget *>(widget()); }
};

QAccessibleInterface *boardFactory(const QString &, QObject *object)
{
    auto *board = dynamic_cast<BoardWidget *>(object);
    return board ? new BoardAccessible(board) : nullptr;
}

// Sends two events, the showing or hiding and the change of the invisible state. In the second,
// the set bit says which state changed, not its new value, so it is the same both ways.
void tellShownOrHidden(PieceAccessible &piece, bool shown)
{
    QAccessibleEvent event(&piece, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    tellAssistive(event);
    QAccessible::State states;
    states.invisible = true;
    QAccessibleStateChangeEvent state(&piece, states);
    tellAssistive(state);
}

// One piece changed: shown, hidden, checked or renamed. True when the board's children changed.
bool tellPiece(BoardWidget &board, int index, std::uint8_t before)
{
    const std::uint8_t now = statesOf(sourceOf(board), index);
    if ((before & shownState) != (now & shownState)) {
        const bool shown = now & shownState;
        // Made even for a piece that is going, because the hide event needs an interface to refer
        // to. It can be forgotten only after that event is sent.
        PieceAccessible *piece = pieceFor(board, index);
        tellShownOrHidden(*piece, shown);
        if (shown)
            piece->told();
        else
            forgetPiece(board, index);
        return true;
    }
    // Hidden before and after: there is nothing to tell, but an interface a client may have
    // obtained meanwhile is dropped.
    if (!(now & shownState)) {
        forgetPiece(board, index);
        return false;
    }
    // Exclusive or leaves the bits that differ: from 3 to 1 it gives 2, so the checked state is
    // told.
    if ((before ^ now) & checkedState) {
        QAccessible::State states;
        states.checked = true;
        QAccessibleStateChangeEvent state(pieceFor(board, index), states);
        tellAssistive(state);
    }
    // Looks up without creating: a piece with no interface has had no name told, so there is
    // nothing to correct.
    if (PieceAccessible *piece = knownPiece(board, index); piece && piece->nameChanged()) {
        QAccessibleEvent renamed(piece, QAccessible::NameChanged);
        tellAssistive(renamed);
        piece->told();
    }
    return false;
}

void sendNews(BoardWidget &board)
{
    BoardWidget::AccessibilityNews news = std::move(board.news);
    // Moving leaves the plain flags as they were. Without this reset, pending would stay true and
    // no later batch would be queued. Resetting before any event is sent also lets changes made
    // during the sending start a batch of their own.
    board.news = {};
    // The client may have left between the gathering and this queued call.
    if (!assistiveListening())
        return;
    bool childrenChanged = news.many;
    if (news.many) {
        // Assistive technology reads the children again: the pieces it knew are forgotten if
        // they left, and silently brought up to date otherwise.
        std::vector<int> known;
        // The indices are copied first, because the calls below may erase entries from the map
        // being walked.
        for (const auto &[index, id] : board.pieceIds)
            known.push_back(index);
        for (int index : known) {
            if (!isShown(board, index))
                forgetPiece(board, index);
            else if (PieceAccessible *piece = knownPiece(board, index))
                piece->rereadByClient();
        }
    } else {
        for (const auto &[index, before] : news.pieces)
            childrenChanged = tellPiece(board, index, before) || childrenChanged;
    }
    if (childrenChanged) {
        QAccessibleEvent reorder(&board, QAccessible::ObjectReorder);
        tellAssistive(reorder);
    }
    // Comes last, so that the focus is reported on the children as they now stand.
    if (news.cursorLost)
        noteBoardCursorMoved(board);
}

} // namespace

void installBoardAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(boardFactory);
        watchAssistiveClients();
        return true;
    }();
    (void)installed;
}

void noteBoardChange(BoardWidget &board, int first, int last, bool cursorLost)
{
    const PieceSource *source = sourceOf(board);
    const int count = source ? source->count() : 0;
    std::vector<std::uint8_t> &states = board.pieceStates;
    const int known = int(states.size());
    // A negative first selects the whole board, whatever last says, and goes straight to the
    // single reorder event.
    const bool every = first < 0;
    if (every) {
        first = 0;
        last = count - 1;
    }
    first = std::max(first, 0);
    last = std::min(last, count - 1);
    // Pieces gone with a smaller count changed too, whether told or not.
    const int changed = std::max(0, last - first + 1) + std::max(0, known - count);
    const bool listening = assistiveListening();
    BoardWidget::AccessibilityNews &news = board.news;
    // A piece noted twice counts twice here, so the limit can be reached with fewer different
    // pieces. Once many is set, the list stays empty until the batch is sent.
    if (listening && !news.many && (every || int(news.pieces.size()) + changed > fewPieces)) {
        news.many = true;
        news.pieces.clear();
    }
    // Keeps the state from before the first change in the batch. A piece hidden and shown again by
    // the same handler then compares as still shown, and no show or hide event is sent.
    auto note = [&](int index) {
        const std::uint8_t before = std::size_t(index) < states.size() ? states[std::size_t(index)] : 0;
        if (listening && !news.many && std::none_of(news.pieces.begin(), news.pieces.end(), [index](const auto &piece) {
                return piece.first == index;
            }))
            news.pieces.emplace_back(index, before);
    };
    // The departed pieces must be noted before the resize, which discards their old states.
    for (int index = count; index < known; ++index)
        note(index);
    // States are kept up even when nobody listens, so a client that arrives later is told
    // differences from the real board.
    states.resize(std::size_t(count), 0);
    for (int index = first; index <= last; ++index) {
        // Reads the old state, so it has to run before the line that overwrites it.
        note(index);
        states[std::size_t(index)] = statesOf(source, index);
    }
    if (!listening) {
        // Nobody is told, but no interface may outlive its piece's place on the board.
        std::vector<int> gone;
        for (const auto &[index, id] : board.pieceIds)
            if (!isShown(board, index))
                gone.push_back(index);
        for (int index : gone)
            forgetPiece(board, index);
        return;
    }
    news.cursorLost = news.cursorLost || cursorLost;
    // One queued call serves the whole batch. The board is its context object, so Qt drops the
    // call if the board is destroyed first.
    if (!news.pending) {
        news.pending = true;
        QMetaObject::invokeMethod(
            &board, [&board] { sendNews(board); }, Qt::QueuedConnection);
    }
}

// Does nothing while the board lacks the focus, since a focus event would then draw the client
// away from the control that has it.
void noteBoardCursorMoved(BoardWidget &board)
{
    if (!assistiveListening() || !board.hasFocus())
        return;
    const int cursor = board.surface().cursor();
    if (cursor < 0)
        return;
    QAccessibleEvent focus(pieceFor(board, cursor), QAccessible::Focus);
    tellAssistive(focus);
}

void forgetBoardPieces(BoardWidget &board)
{
    // Copied first, as forgetPiece erases from the map.
    std::vector<int> known;
    for (const auto &[index, id] : board.pieceIds)
        known.push_back(index);
    for (int index : known)
        forgetPiece(board, index);
}

} // namespace toolkit
