#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A modal box the window must show. Ticks go on while it is open. A box with a reply number
// is answered with GamePlay::replied(reply, choice) once it closes: what follows it may
// depend on what the clocks did meanwhile.
struct Box
{
    enum class Kind {
        Message, // one OK button
        Error, // "Continuer" (true) or "Quitter le programme" (false)
        Retry, // before quitting: "Réessayer" (true) or "Quitter sans enregistrer" (false)
        Question, // "Oui" (true) or "Non" (false, the default: an accidental Return changes nothing)
    };
    Kind kind = Kind::Message;
    std::string text;
    int reply = 0;
};

// Pieces whose look changed, as indices first to last (inclusive) into the board's pieces.
struct PieceRange
{
    int first = 0;
    int last = -1;

    bool empty() const { return last < first; }
    void add(int from, int to);
};

// What the window must do after an input, beyond showing the game's view anew.
struct Answer
{
    std::vector<Box> boxes; // in order
    bool quit = false; // end the program once the boxes are shown
    PieceRange pieces;
    // Texts for the pupil's screen reader to say as they appear, in order: a new exercise's
    // instruction, a judgement, the result of a game, the outcome of a registration.
    std::vector<std::string> spoken;
};

} // namespace engine
