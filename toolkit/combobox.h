#pragma once

#include "boundary.h"

#include "control.h"
#include "stringlist.h"

#include <functional>
#include <memory>
#include <string>

class QObject;

namespace toolkit {

// An editable combo box. Its change handler runs when the user types in its edit line or
// picks an item, never when the program sets its text.
class ComboBox : public Control, public Strings
{
public:
    ComboBox(Form &owner, QWidget *parent);
    ~ComboBox() override;

    std::string text() const;
    void setText(const std::string &text);
    void setItemHeight(int height);
    void setOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    void shown() override;
    std::function<void()> onChange_;
    bool endingEdit_ = false;
    std::unique_ptr<QObject> connections_;
};

} // namespace toolkit
