#pragma once

#include "boundary.h"

#include <string>
#include <vector>

class QWidget;

namespace toolkit {

class Form;

// Says texts to the screen reader as they appear, wherever the focus is: a notification that
// takes no room on screen shows with the texts as its name, which screen readers read at once.
// Texts said by one handler go as one notification, so that none cuts another short.
class Announcer
{
public:
    explicit Announcer(Form &owner);

    void say(const std::vector<std::string> &texts);

private:
    QWidget *widget_;
};

} // namespace toolkit
