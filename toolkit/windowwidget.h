#pragma once

#include "boundary.h"

#include <QWidget>

namespace toolkit {

class Form;

// The top-level widget of a form: Enter presses the default button, Tab moves by the form's
// own order, closing runs the close handler.
class WindowWidget : public QWidget
{
public:
    explicit WindowWidget(Form &form);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Form &form_;
    bool painted_ = false;
};

} // namespace toolkit
