#include "combobox.h"

#include "errors.h"
#include "qtsupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>

namespace toolkit {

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

} // namespace toolkit
