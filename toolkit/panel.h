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
    // What a screen reader reads after the panel's name when it reaches it: a value that
    // changes by itself, such as a score, changes with no event, so that it is never read out
    // while the pupil stays on the panel.
    void setAccessibleValue(const std::string &value);

private:
    std::string caption_;
};

} // namespace toolkit
