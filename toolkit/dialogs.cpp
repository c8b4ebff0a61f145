/*
 * Routes each box and the end of the program through one shared set of hooks, falling back to a
 * real QMessageBox or to Qt's quit where the hook is empty. A real box is parented to the active
 * window, dressed alike, given its buttons and run until closed. The boxes with a choice then
 * compare the clicked button with the one that means true.
 */
#include "dialogs.h"

#include "qtsupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace toolkit {
namespace {

// The one set of hooks, built on first use with its members empty, which means real boxes.
DialogHooks &hooks()
{
    static DialogHooks installed;
    return installed;
}

// What every box shares: the program's name as its title, its icon and text, the text set
// larger than the desktop's default, as the boxes speak to young pupils.
void dress(QMessageBox &box, QMessageBox::Icon icon, const std::string &text)
{
    QFont font = box.font();
    font.setPixelSize(20);
    box.setFont(font);
    box.setIcon(icon);
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(toDisplay(text));
}

// QMessageBox::exec runs a nested event loop, so timers keep ticking while the box is open.
void realMessage(const std::string &text)
{
    QMessageBox box(QApplication::activeWindow());
    dress(box, QMessageBox::NoIcon, text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool realErrorBox(const std::string &text)
{
    QMessageBox box(QApplication::activeWindow());
    dress(box, QMessageBox::Warning, text);
    QPushButton *goOn = box.addButton(QStringLiteral("Continuer"), QMessageBox::AcceptRole);
    // No escape button is named, so Qt takes the only one with the reject role: Escape or closing
    // the window returns false, the answer to quit.
    box.addButton(QStringLiteral("Quitter le programme"), QMessageBox::RejectRole);
    box.setDefaultButton(goOn);
    box.exec();
    return box.clickedButton() == goOn;
}

bool realRetryBox(const std::string &text)
{
    QMessageBox box(QApplication::activeWindow());
    dress(box, QMessageBox::Question, text);
    QPushButton *retry = box.addButton(QStringLiteral("Réessayer"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Quitter sans enregistrer"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    // Closing the box or pressing Escape counts as trying again, so giving up the save takes a
    // choice of the other button.
    box.setEscapeButton(retry);
    box.exec();
    return box.clickedButton() == retry;
}

bool realQuestionBox(const std::string &text)
{
    QMessageBox box(QApplication::activeWindow());
    dress(box, QMessageBox::Question, text);
    QPushButton *yes = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace

void showMessage(const std::string &text)
{
    if (hooks().message)
        hooks().message(text);
    else
        realMessage(text);
}

bool showErrorBox(const std::string &text) { return hooks().error ? hooks().error(text) : realErrorBox(text); }

bool askToRetry(const std::string &text) { return hooks().retry ? hooks().retry(text) : realRetryBox(text); }

bool askYesNo(const std::string &text) { return hooks().question ? hooks().question(text) : realQuestionBox(text); }

void endApplication()
{
    if (hooks().endApplication)
        hooks().endApplication();
    else
        QCoreApplication::quit();
}

DialogHooks setDialogHooks(DialogHooks replacement)
{
    // Copied out before it is overwritten, so the caller can put it back with a second call.
    DialogHooks previous = hooks();
    hooks() = std::move(replacement);
    return previous;
}

} // namespace toolkit
