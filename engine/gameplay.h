#pragma once

#include "activity.h"
#include "activityexercise.h"
#include "answer.h"
#include "board/board.h"
#include "game.h"
#include "pupils/directory.h"
#include "pupils/journal.h"
#include "pupils/session.h"
#include "random.h"
#include "surroundings.h"
#include "view.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

// The game as one object: the board, the clock and score, the random source, the pupil
// playing and the pupils' folder. The window gives it every input as a call and shows what
// it answers: the view, the pieces that changed, boxes to show, whether to quit. Which screen
// shows, how the clocks run and when a game is recorded are decided here.
class GamePlay
{
public:
    // The game as the window opens: the folder listed (its interrupted saves resolved first),
    // no pupil chosen. folder ends with '/'.
    GamePlay(std::string folder, Surroundings &surroundings, unsigned seed);

    const GameView &view() const { return view_; }
    const board::Board &board() const { return board_; }
    const Game &current() const { return game_; }
    const pupils::Session &pupil() const { return pupil_; }

    // The class's time for a game, given before the first game; the welcome panel says it.
    void setTimeAllowance(TimeAllowance allowance);

    // The board.
    Answer newBoard(const std::string &unitCountText);
    void unitCountTyped(const std::string &textBeforeKey);
    Answer cut(int parts);
    Answer toggle(int piece); // piece numbers from 1
    Answer selectAll();
    Answer selectNone();
    Answer eraseSelection();
    Answer showReport();

    // The game.
    Answer verify();
    void countTick();
    Answer clockStep();
    Answer pauseTick();
    Answer finish(); // "Terminer", in a game without clock

    // Pupils and screens.
    Answer registerPupil(const std::string &name);
    Answer choosePupil(const std::string &shownName);
    Answer play(); // "Jouer"
    Answer start(); // "Commencer"
    Answer playAgain(); // "Continuer"
    Answer otherPupil(); // "Autre joueur"
    Answer learn();
    Answer changePupil();
    Answer changeLevel(int by);
    // Leaving the program: from the end panel, the menu, or the window's closing. The answer
    // quits unless a save failed twice and the user chose to go on.
    Answer quit();

    // The activities beside the strips game, once a pupil is chosen: from the welcome panel or
    // the menu, any game under way is left as "Changer de joueur" leaves it.
    Answer chooseActivity(Activity activity);
    Activity activity() const { return view_.activity; }
    int activityLevel(Activity activity) const;
    const ActivityExercise &activityExercise() const { return exercise_; }
    // The number line's marker, by the arrow keys or the mouse.
    Answer moveMarker(int by);
    Answer placeMarker(int graduation);
    // The fraction read at the mark, as typed so far.
    void typeFraction(const std::string &text);
    // "Aide": the task said again, then marks where to cut, then the answer shown ("Montre-moi").
    Answer help();
    Answer showMe();

    // After a box with a reply number closed: choice is its button, as Box::Kind tells.
    Answer replied(int reply, bool choice);

private:
    using Continuation = std::function<void(Answer &answer, bool choice)>;

    void listFolder();
    void newGame();
    void setUpLevel();
    void restartGame();
    void propose(Answer &answer);
    void hideSelectionTools();
    void showSelectionTools();
    void clearBoard(Answer &answer);
    void report();
    void showPupil();
    void gaugeChanged();
    void endOfGame(Answer &answer);
    void gameOver(Answer &answer);
    bool underWay() const;
    bool record(Answer &answer, bool beforeQuitting);
    void journalGame(pupils::JournalEntry::End end);
    void keepGamePlayed();
    void ask(Answer &answer, Box::Kind kind, std::string text, Continuation then);
    void tell(Answer &answer, std::string text);
    void answerRegistration(Answer &answer, std::string text);
    void fail(Answer &answer, std::string text);
    bool hasFile(const std::string &name) const;

    // The activities (engine/gameplayactivities.cpp).
    bool inActivity() const { return view_.activity != Activity::Strips; }
    int currentLevel() const { return inActivity() ? activityLevel(view_.activity) : game_.level; }
    void leaveActivity();
    void setUpActivity();
    void proposeActivity(Answer &answer);
    void setUpExercise(Answer &answer);
    Answer verifyActivity();
    void judged(Answer &answer, bool right, const std::string &text);
    void cutStripInto(int pieces);
    void keepFirstPieces(int count);
    void showAnswer(Answer &answer);
    void lineChanged(Answer &answer);
    int &levelOf(Activity activity);
    void keepActivityPlayed();
    void readActivityLevels();

    Surroundings &surroundings_;
    board::Board board_;
    Game game_;
    Random random_;
    pupils::Session pupil_;
    pupils::Listing listing_;
    GameView view_;
    int ticks_ = 0; // of the tick counter since start-up, never reset
    std::chrono::local_seconds startedAt_{}; // of the game under way
    std::map<int, Continuation> waitingReplies_;
    int lastReply_ = 0;
    ActivityExercise exercise_; // of the activity under way
    RecentExercises recentExercises_;
    enum class HelpStep { None, Restated, Cued };
    HelpStep helpStep_ = HelpStep::None;
    bool demonstrated_ = false; // the answer was shown: the exercise is replayed for no point
    int numberLineLevel_ = 1;
    int equalFractionsLevel_ = 1;
};

} // namespace engine
