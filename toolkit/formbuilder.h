#pragma once

#include "boundary.h"

#include "layout.h"

class QWidget;

namespace toolkit {

class Form;
struct Handlers;

// Makes a window from its layout table: its controls, menus and timers, their events bound to
// the window's handlers by name, and the tab order of its controls.
class FormBuilder
{
public:
    explicit FormBuilder(Form &form)
        : form_(form)
    { }

    void build(const FormSpec &layout, const Handlers &handlers);

private:
    void buildControl(const ControlSpec &row);
    void buildMenu(const MenuSpec &row, bool hasEntries);
    void bind(const EventSpec &row, const Handlers &handlers);
    void chainTabOrder(const FormSpec &layout);
    QWidget *parentWidget(const char *parentName) const;

    Form &form_;
};

} // namespace toolkit
