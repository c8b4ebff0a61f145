#pragma once

#include "boundary.h"

#include <QWidget>

namespace toolkit {

// A ring around the control that has the focus: two pixels of black outside two of white, so
// that it stands out on every colour. It lets the mouse through and covers nothing.
class FocusRing : public QWidget
{
public:
    static constexpr int margin = 4;

    explicit FocusRing(QWidget *parent);
    void surround(QWidget *target);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace toolkit
