#pragma once

#include "fraction.h"
#include "board/report.h"
#include "numberline.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The screens of the game window.
enum class Screen {
    Welcome, // the pupils' panel
    Ready, // a game set up, waiting for "Commencer"
    Playing, // the clock runs (or an answer is being judged)
    Learning, // the board without clock, judging or score
    GameOver, // the end-of-game panel
};

// How the game area looks: the window has one face for each.
enum class Look {
    Strips, // the strip board with its cut buttons, selection tools and report
    NumberLine, // the number line, cut with the cut buttons, with its marker or a point to read
    Comparison, // two fractions to compare with "<", "=" or ">"
};

// Two fractions to compare, shown as strips one above the other, or as numbers only.
struct ComparisonView
{
    enum class Shown { Strips, Numbers };
    Shown shown = Shown::Numbers;
    Fraction left;
    Fraction right;
    char sign = 0; // '<', '=' or '>' once chosen
};

// How a window clock should run.
struct ClockState
{
    bool running = false;
    int interval = 0; // ms
    bool operator==(const ClockState &) const = default;
};

// Everything the game window shows of the game, besides the board's pieces. Lists the window
// rebuilds as a whole come with a revision number that changes whenever they do.
struct GameView
{
    Screen screen = Screen::Welcome;
    std::string caption = "Fractions"; // the window's title

    std::string instruction = "Travail sur le fractionnement. La consigne : ...";
    bool answerJudged = false; // the instruction's colour: waiting, or judged

    bool verifyShown = true;
    bool verifyEnabled = false;
    bool stripsEnabled = false; // the unit-strip button
    bool playEnabled = false; // "Jouer"
    bool singularStrips = true; // "Bande unité" / "unité", or their plurals

    bool reportShown = true; // the fraction and the erase button
    bool counterShown = true; // the count of pieces
    std::string pieceCount = "Nombre de morceaux";
    int shownNumerator = 1; // the reduced fraction of the pieces, as last reported
    int shownDenominator = 1;
    std::vector<std::string> reportLines{"LiBilan"};
    int reportRevision = 0;

    int progression = 0; // the gauge's fill, 0 to 100: clock steps, or points without clock
    bool finishShown = false; // "Terminer", while a game without clock is under way
    int score = 0;
    std::string gaugeValue; // the score and the time, as a screen reader says the gauge
    int gaugeRevision = 0; // the gauge is drawn anew when it changes

    std::string endMessage = "Tu passes";
    std::string levelsNotice; // with the time allowance when it is not the normal one
    std::string timeNotice; // the time allowance, empty when normal

    std::vector<std::string> pupilLines; // the welcome panel's list: folders, or the pupil's file
    int pupilLinesRevision = 0;
    std::vector<std::string> pupilNames; // the names to choose from, under "Qui joue ?"
    int pupilNamesRevision = 0;
    std::string registrationMessage; // the line under the name field: what the last registration did

    // The activity played, as its row in the table of activities, its look, and what each look
    // shows: the number line (with the point to read, -1 for none), the fraction typed, the two
    // fractions compared, and the steps of help.
    std::size_t activity = 0;
    std::vector<bool> activitiesOpen; // by row: false where the teacher closed it for the class
    Look look = Look::Strips;
    NumberLine line;
    int readMark = -1;
    std::string markerPosition; // what a screen reader says of the marker, or of the point
    bool typedShown = false; // the field where the answer is typed
    std::string typed;
    ComparisonView comparison;
    bool helpShown = false; // "Aide", "Montre-moi", "Annuler" and "Recommencer"
    bool showMeEnabled = false;
    bool answerShown = false; // the answer stays shown until the pupil's turn: "À toi" replaces "Montre-moi"
    std::optional<Fraction> lineAnswer; // the answer drawn beside the pupil's marker, or by the point
    bool undoEnabled = false; // a move to take back
    bool cutsEnabled = true; // the cut buttons act: off where the line is given or nothing is cut
    int givenUnits = 0; // the unit strips or the line's units the exercise gives; 0: the pupil's count
    std::string helpText;
    int cueDivisions = 0; // marks where to cut, as parts of a unit; 0 for none
    int alikePieces = 0; // pieces of another size than 1/alikePieces are outlined; 0 for none

    ClockState tickCounter{true, 456}; // counts ticks that every draw mixes in
    ClockState gameClock{false, 1000};
    ClockState pauseClock{false, 250}; // the pause after a right answer
};

} // namespace engine
