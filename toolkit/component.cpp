/*
 * A component stores its new name first, then passes its owner the old one.
 */
#include "component.h"

#include "form.h"

namespace toolkit {

Component::Component(Form &owner)
    : owner_(owner)
{ }

Component::~Component() = default;

void Component::setName(std::string name)
{
    std::string oldName = std::move(name_);
    name_ = std::move(name);
    owner_.rename(*this, oldName);
}

} // namespace toolkit
