// Reading aloud for pupils who read little: the class's voice setting and "Écouter".

#include "shell/form1.h"

void TForm1::setVoice(bool readNews, const std::string &engine)
{
    BitEcouter->setHint("La voix se prépare.");
    speaker_.start(readNews, engine, [this] {
        BitEcouter->setEnabled(speaker_.available());
        BitEcouter->setHint(speaker_.available() ? "Lit la consigne à voix haute (F2)."
                                                 : "Aucune voix n'est installée sur cet ordinateur.");
    });
}

// The instruction, and the help shown under it. A screen reader, which reads the window
// already, says them instead of the voice.
void TForm1::BitEcouterClick(Component *)
{
    std::vector<std::string> texts{game.view().instruction};
    if (LAide->visible())
        texts.push_back(game.view().helpText);
    if (!speaker_.read(texts))
        announcer_.say(texts);
}
