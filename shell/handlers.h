#pragma once

#include "form1.h"
#include "toolkit/layout.h"

#include <vector>

// Which event of which control (the window itself when empty) runs which handler.
struct HandlerRow
{
    const char *control;
    toolkit::Event event;
    const char *name;
    void (TForm1::*notify)(Component *) = nullptr;
    void (TForm1::*keyPress)(Component *, char32_t &) = nullptr;
    void (TForm1::*closeQuery)(Component *, bool &) = nullptr;
};

const std::vector<HandlerRow> &form1Handlers();
