/*
 * Settles the settings, builds both windows, shows the first and hands over to application.run(),
 * whose result becomes the exit code. A problem with the folder, time or voice setting is reported
 * in a message and the program goes on.
 */
#include "form1.h"
#include "form2.h"
#include "settings/classfolder.h"
#include "settings/commandline.h"
#include "settings/timesetting.h"
#include "settings/voicesetting.h"
#include "toolkit/application.h"
#include "toolkit/dialogs.h"

#include <random>

int main(int argc, char **argv)
{
    // Some command lines are answered in full here, before an Application exists, and end the
    // program.
    CommandLine commandLine;
    if (const auto answered = commandLine.answerAlone(argc, argv))
        return *answered;
    toolkit::Application application(argc, argv);
    commandLine.process();
    application.setIcon(":/resources/icon.svg");
    application.setName("Fractions", "org.fractions.Fractions");

    // The teacher hears at once of a class folder that cannot hold the pupils' files.
    const ClassFolder folder = chooseClassFolder(commandLine.classFolder());
    if (const QString problem = classFolderProblem(folder.path); !problem.isEmpty())
        toolkit::showMessage(problem.toStdString());
    const TimeSetting time = chooseTimeAllowance(commandLine.timeAllowance());
    if (!time.refused.isEmpty())
        toolkit::showMessage(time.refused.toStdString());

    const VoiceSetting voice = chooseVoice(commandLine.voice());
    if (!voice.refused.isEmpty())
        toolkit::showMessage(voice.refused.toStdString());

    // The random device is read even when a seed is given, as value_or's argument is evaluated
    // first.
    const std::optional<unsigned> seed = commandLine.seed();
    TForm1 form1(folder.path.toStdString(), seed.value_or(std::random_device{}()));
    if (seed)
        form1.drawSeedSeries();
    form1.setTimeAllowance(time.allowance);
    form1.setVoice(voice.on);
    // Declared after form1, so destroyed before it.
    TForm2 form2;
    form1.fitScreen();
    form1.centreOnScreen();
    form1.show();
    application.closeOnTerminate(form1);
    return application.run();
}
