#pragma once

#include "boundary.h"

#include "control.h"

#include <string>

namespace toolkit {

// A picture loaded from the program's resources.
class Image : public Control
{
public:
    Image(Form &owner, QWidget *parent);
    void setPicture(const std::string &resource);
};

} // namespace toolkit
