#pragma once

#include "boundary.h"

#include "control.h"
#include "stringlist.h"

namespace toolkit {

// A memo of several lines, read-only on screen.
class Memo : public Control, public Strings
{
public:
    Memo(Form &owner, QWidget *parent);

private:
    void shown() override;
    bool flushPending_ = false;
};

} // namespace toolkit
