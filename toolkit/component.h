#pragma once

#include "boundary.h"

#include <string>

namespace toolkit {

class Form;

// Anything a form owns and can find by name: controls, shapes, timers, menu items.
class Component
{
public:
    explicit Component(Form &owner);
    virtual ~Component();
    Component(const Component &) = delete;
    Component &operator=(const Component &) = delete;

    const std::string &name() const { return name_; }
    // Renaming moves the component in its owner's index; an empty name leaves it unindexed.
    void setName(std::string name);
    Form &owner() const { return owner_; }

private:
    Form &owner_;
    std::string name_;
};

} // namespace toolkit
