#include "lists.h"

#include "errors.h"
#include "qtsupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTimer>

namespace toolkit {

void Strings::add(std::string line)
{
    lines_.push_back(std::move(line));
    shown();
}

void Strings::put(int index, std::string line)
{
    if (index < 0)
        return;
    const auto at = std::size_t(index);
    if (lines_.size() <= at)
        lines_.resize(at + 1);
    lines_[at] = std::move(line);
    shown();
}

void Strings::clear()
{
    lines_.clear();
    shown();
}

namespace {

QStringList displayed(const std::vector<std::string> &lines)
{
    QStringList shown;
    shown.reserve(qsizetype(lines.size()));
    for (const std::string &line : lines)
        shown.append(QString::fromUtf8(line.data(), qsizetype(line.size())));
    return shown;
}

} // namespace

Memo::Memo(Form &owner, QWidget *parent)
    : Control(owner, new QPlainTextEdit(parent))
{
    auto *edit = static_cast<QPlainTextEdit *>(widget());
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
}

// A report writes several lines at once: the screen copy is rebuilt once, after the handler.
void Memo::shown()
{
    if (flushPending_)
        return;
    flushPending_ = true;
    QTimer::singleShot(0, widget(), [this] {
        flushPending_ = false;
        static_cast<QPlainTextEdit *>(widget())->setPlainText(displayed(all()).join(QLatin1Char('\n')));
    });
}

ListBox::ListBox(Form &owner, QWidget *parent)
    : Control(owner, new QListWidget(parent))
{ }

void ListBox::shown()
{
    auto *list = static_cast<QListWidget *>(widget());
    const int onScreen = list->count();
    if (count() == onScreen + 1) {
        list->addItem(QString::fromUtf8(get(onScreen).data(), qsizetype(get(onScreen).size())));
        return;
    }
    list->clear();
    list->addItems(displayed(all()));
}

namespace {

// Up and Down open the list of a closed combo box, where they then move; Return or Space picks.
class OpenListOnArrows : public QObject
{
public:
    explicit OpenListOnArrows(QComboBox *combo)
        : QObject(combo)
        , combo_(combo)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && key->modifiers() == Qt::NoModifier
                && combo_->count() > 0 && !combo_->view()->isVisible()) {
                combo_->showPopup();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox *combo_;
};

} // namespace

ComboBox::ComboBox(Form &owner, QWidget *parent)
    : Control(owner, new QComboBox(parent))
    , connections_(std::make_unique<QObject>())
{
    auto *combo = static_cast<QComboBox *>(widget());
    // Qt also reports an item as activated when editing ends (focus leaving the box, Return)
    // on a listed text. That is no pick: it is told apart by watching the edit line's
    // editingFinished around the combo box's own slot, which is connected in between.
    // The connections live as long as this control, not as long as the widget: a widget that
    // loses the focus while it is destroyed reports nothing.
    QObject *alive = connections_.get();
    auto *line = new QLineEdit(combo);
    QObject::connect(line, &QLineEdit::editingFinished, alive, [this] { endingEdit_ = true; });
    combo->setLineEdit(line);
    QObject::connect(line, &QLineEdit::editingFinished, alive, [this] { endingEdit_ = false; });
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    auto changed = [this] { runHandler(onChange_); };
    QObject::connect(line, &QLineEdit::textEdited, alive, changed);
    QObject::connect(combo, &QComboBox::activated, alive, [this, changed] {
        if (!endingEdit_)
            changed();
    });
    auto *arrows = new OpenListOnArrows(combo);
    combo->installEventFilter(arrows);
    line->installEventFilter(arrows);
}

ComboBox::~ComboBox() = default;

std::string ComboBox::text() const { return fromQString(static_cast<QComboBox *>(widget())->currentText()); }

void ComboBox::setText(const std::string &text)
{
    static_cast<QComboBox *>(widget())->setEditText(QString::fromStdString(text));
}

namespace {

// Gives every item of a list the same height.
class ItemHeight : public QStyledItemDelegate
{
public:
    ItemHeight(int height, QObject *parent)
        : QStyledItemDelegate(parent)
        , height_(height)
    { }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

} // namespace

void ComboBox::setItemHeight(int height)
{
    auto *combo = static_cast<QComboBox *>(widget());
    combo->setItemDelegate(new ItemHeight(height, combo));
}

void ComboBox::shown()
{
    auto *combo = static_cast<QComboBox *>(widget());
    const QString text = combo->currentText();
    const QSignalBlocker quiet(combo);
    if (count() == combo->count() + 1) {
        combo->addItem(displayed({get(count() - 1)}).constFirst());
        combo->setEditText(text);
        return;
    }
    combo->clear();
    combo->addItems(displayed(all()));
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

Image::Image(Form &owner, QWidget *parent)
    : Control(owner, new QLabel(parent))
{ }

void Image::setPicture(const std::string &resource)
{
    // Drawn at the screen's pixel density, so that a scalable picture stays sharp.
    auto *label = static_cast<QLabel *>(widget());
    const QString file = QString::fromStdString(resource);
    label->setPixmap(QIcon(file).pixmap(QImageReader(file).size(), label->devicePixelRatioF()));
}

} // namespace toolkit
