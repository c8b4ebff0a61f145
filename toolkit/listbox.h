/*
 * Joins a Qt-backed control to a list of lines, redisplayed through shown().
 */
#pragma once

#include "boundary.h"

#include "control.h"
#include "stringlist.h"

namespace toolkit {

class ListBox : public Control, public Strings
{
public:
    ListBox(Form &owner, QWidget *parent);

private:
    void shown() override;
};

} // namespace toolkit
