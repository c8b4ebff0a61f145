/*
 * Shows a window over the screen whose button brings Form1 to the front at the top-left corner.
 * Form2 points to the window while it lives and is null otherwise.
 */
#include "form2.h"

#include "form1.h"
#include "form1layout.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2()
{
    toolkit::Handlers handlers;
    handlers.notify["FormCreate"] = [this](Component *sender) { FormCreate(sender); };
    handlers.notify["Button1Click"] = [this](Component *sender) { Button1Click(sender); };
    build(form2Layout(), handlers);
    Button1 = find<toolkit::Button>("Button1");
    Form2 = this;
    // Runs last, since FormCreate uses Button1, which is null until find has run.
    runCreate();
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

// The screen size is read once, here.
void TForm2::FormCreate(Component *)
{
    const int screenWidth = toolkit::Form::screenWidth();
    const int screenHeight = toolkit::Form::screenHeight();
    setBounds(left(), top(), screenWidth, screenHeight);
    setTop(0);
    setLeft(0);
    // On a 1920 × 1080 screen the button goes to 923, 527.
    Button1->setLeft(screenWidth / 2 - 37);
    Button1->setTop(screenHeight / 2 - 13);
    Button1->setEnabled(true);
}

void TForm2::Button1Click(Component *)
{
    if (!Form1)
        return;
    Form1->setTop(0);
    Form1->setLeft(0);
    Form1->bringToFront();
}
