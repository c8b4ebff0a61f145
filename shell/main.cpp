#include "form1.h"
#include "form2.h"
#include "toolkit/application.h"

int main(int argc, char **argv)
{
    toolkit::Application application(argc, argv);
    application.setIcon(":/resources/icon.png");
    application.setName("Fractions", "org.fractions.Fractions");
    TForm1 form1;
    TForm2 form2;
    form1.centreOnScreen();
    form1.show();
    application.closeOnTerminate(form1);
    return application.run();
}
