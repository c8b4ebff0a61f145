#pragma once

#include "boundary.h"

#include "control.h"
#include "shapehost.h"

#include <string>

namespace toolkit {

enum class Bevel { None, Raised };

// A container control that also hosts shapes. Destroying a panel leaves its shapes alive
// (without a parent) until they are destroyed themselves.
class Panel : public Control, public ShapeHost
{
public:
    Panel(Form &owner, QWidget *parent);
    ~Panel() override;

    const std::string &caption() const { return caption_; }
    void setCaption(std::string caption);
    void setBevel(Bevel bevel);

private:
    std::string caption_;
};

} // namespace toolkit
