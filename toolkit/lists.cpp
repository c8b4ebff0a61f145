#include "lists.h"

#include "errors.h"
#include "qtsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QIcon>
#include <QImageReader>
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
{
}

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

ComboBox::ComboBox(Form &owner, QWidget *parent)
    : Control(owner, new QComboBox(parent))
{
    auto *combo = static_cast<QComboBox *>(widget());
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    auto changed = [this] { runHandler(onChange_); };
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, changed);
    QObject::connect(combo, &QComboBox::activated, changed);
}

std::string ComboBox::text() const
{
    return fromQString(static_cast<QComboBox *>(widget())->currentText());
}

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
    {
    }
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
{
}

void Image::setPicture(const std::string &resource)
{
    // Drawn at the screen's pixel density, so that a scalable picture stays sharp.
    auto *label = static_cast<QLabel *>(widget());
    const QString file = QString::fromStdString(resource);
    label->setPixmap(QIcon(file).pixmap(QImageReader(file).size(), label->devicePixelRatioF()));
}

} // namespace toolkit
