#pragma once

#include "toolkit/button.h"
#include "toolkit/form.h"

using toolkit::Component;

// The backdrop: a disabled, borderless window that covers the whole screen in one colour.
class TForm2 : public toolkit::Form
{
public:
    TForm2();
    ~TForm2() override;

    toolkit::Button *Button1 = nullptr;

    void FormCreate(Component *Sender);
    void Button1Click(Component *Sender);
};

extern TForm2 *Form2;
