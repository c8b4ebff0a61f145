#pragma once

#include "form1.h"

#include <vector>

// The controls of the layout that the window holds a member for, by name.
struct ControlRow
{
    const char *name;
    void (*bind)(TForm1 &form, const char *name);
};

const std::vector<ControlRow> &form1Controls();
