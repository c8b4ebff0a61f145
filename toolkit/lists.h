#pragma once

#include "boundary.h"

#include "control.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QObject;

namespace toolkit {

// Lines or items, indexed from 0. Texts are kept byte for byte as given (even when they are
// not valid UTF-8); only what is shown on screen is decoded.
class Strings
{
public:
    int count() const { return static_cast<int>(lines_.size()); }
    const std::string &get(int index) const { return lines_.at(static_cast<std::size_t>(index)); }
    void add(std::string line);
    // Replaces the text at index; a list too short first gets empty lines at its end.
    void put(int index, std::string line);
    void clear();
    const std::vector<std::string> &all() const { return lines_; }

protected:
    virtual void shown() = 0; // the on-screen copy must be brought up to date

private:
    std::vector<std::string> lines_;
};

// A memo of several lines, read-only on screen.
class Memo : public Control, public Strings
{
public:
    Memo(Form &owner, QWidget *parent);

private:
    void shown() override;
    bool flushPending_ = false;
};

class ListBox : public Control, public Strings
{
public:
    ListBox(Form &owner, QWidget *parent);

private:
    void shown() override;
};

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

// A picture loaded from the program's resources.
class Image : public Control
{
public:
    Image(Form &owner, QWidget *parent);
    void setPicture(const std::string &resource);
};

} // namespace toolkit
