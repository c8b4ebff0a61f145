/*
 * Supplies the screen reader's name for number line widgets, asked of the surface at every query;
 * other kinds of text come from Qt's own class.
 */
#include "numberlineaccessible.h"

#include "numberlinesurface.h"
#include "numberlinewidget.h"
#include "qtsupport.h"

#include <QAccessibleWidget>

namespace toolkit {

namespace {

class NumberLineAccessible : public QAccessibleWidget
{
public:
    explicit NumberLineAccessible(NumberLineWidget *line)
        : QAccessibleWidget(line)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        return toDisplay(static_cast<NumberLineWidget *>(widget())->surface().accessibleName());
    }
};

QAccessibleInterface *numberLineFactory(const QString &, QObject *object)
{
    auto *line = dynamic_cast<NumberLineWidget *>(object);
    // Null tells Qt that this factory does not handle the object, so other widgets keep their
    // usual interface.
    return line ? new NumberLineAccessible(line) : nullptr;
}

} // namespace

void installNumberLineAccessibility()
{
    // The static's initialiser runs once, however many surfaces call this.
    static const bool installed = [] {
        QAccessible::installFactory(numberLineFactory);
        return true;
    }();
    (void)installed;
}

} // namespace toolkit
