#pragma once

#include "answer.h"
#include "backend.h"
#include "board/board.h"
#include "game.h"
#include "move.h"
#include "pupils/directory.h"
#include "pupils/journal.h"
#include "pupils/session.h"
#include "random.h"
#include "surroundings.h"
#include "view.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The game as one object: the screens, the clock and score, the random source, the pupil
// playing and the pupils' folder, with one backend per activity for the rules of the one being
// played. The window gives it every input as a call and shows what it answers: the view, the
// pieces that changed, boxes to show, whether to quit. Which screen shows, how the clocks run
// and when a game is recorded are decided here, the same for every activity.
class GamePlay
{
public:
    // The game as the window opens: the folder listed (its interrupted saves resolved first),
    // no pupil chosen, the strips game. folder ends with '/'.
    GamePlay(std::string folder, Surroundings &surroundings, unsigned seed);
    ~GamePlay();

    const GameView &view() const { return view_; }
    const board::Board &board() const { return board_; }
    const Game &current() const { return game_; }
    const pupils::Session &pupil() const { return pupil_; }
    // The activity played, by its row of the table of activities, and its rules.
    std::size_t activity() const { return view_.activity; }
    const Backend &backend() const { return *backends_[view_.activity]; }
    const Backend &backend(std::size_t activity) const { return *backends_[activity]; }
    // The pupil's level in an activity, by its row.
    int activityLevel(std::size_t activity) const { return levels_[activity]; }

    // The class's time for a game, given before the first game; the welcome panel says it.
    void setTimeAllowance(TimeAllowance allowance);

    // A move on the game area, as the activity played takes it.
    Answer move(const Move &move);
    Answer newBoard(const std::string &unitCountText) { return move({Move::Kind::NewBoard, 0, unitCountText}); }
    void unitCountTyped(const std::string &textBeforeKey) { move({Move::Kind::UnitCountTyped, 0, textBeforeKey}); }
    Answer cut(int parts) { return move({Move::Kind::Cut, parts}); }
    Answer toggle(int piece) { return move({Move::Kind::Toggle, piece}); } // piece numbers from 1
    Answer selectAll() { return move({Move::Kind::SelectAll}); }
    Answer selectNone() { return move({Move::Kind::SelectNone}); }
    Answer eraseSelection() { return move({Move::Kind::Erase}); }
    Answer showReport() { return move({Move::Kind::Report}); }
    Answer moveMarker(int by) { return move({Move::Kind::MoveMarker, by}); }
    Answer placeMarker(int graduation) { return move({Move::Kind::PlaceMarker, graduation}); }
    void typeFraction(const std::string &text) { move({Move::Kind::Type, 0, text}); }
    Answer compare(char sign) { return move({Move::Kind::Compare, sign}); }

    // The game.
    Answer verify();
    void countTick();
    Answer clockStep();
    Answer pauseTick();
    Answer finish(); // "Terminer", in a game without clock

    // Pupils and screens.
    Answer registerPupil(const std::string &name);
    Answer choosePupil(const std::string &shownName);
    bool pupilChosen() const;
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

    // Another activity, once a pupil is chosen: from the welcome panel or the menu, any game
    // under way is left as "Changer de joueur" leaves it. activity is a row of the table.
    Answer chooseActivity(std::size_t activity);
    // "Aide": the task said again, then a cue, then the answer shown ("Montre-moi").
    Answer help();
    // The answer shown and said; pressed again ("À toi"), the same exercise is replayed.
    Answer showMe();
    // "Annuler": the last cut, erasure, marker move or sign taken back. "Recommencer": the
    // exercise as it was proposed. Neither costs nor gives a point.
    Answer undo();
    Answer startAgain();

    // After a box with a reply number closed: choice is its button, as Box::Kind tells.
    Answer replied(int reply, bool choice);

private:
    using Continuation = std::function<void(Answer &answer, bool choice)>;

    // What moves change on the stage, as "Annuler" puts it back.
    struct StageState
    {
        board::Board board;
        NumberLine line;
        char sign = 0;
        bool operator==(const StageState &) const = default;
    };
    StageState stageState() const;
    void restore(const StageState &state, Answer &answer);
    void freshHistory();
    void yourTurn(Answer &answer);

    Backend &rules() { return *backends_[view_.activity]; }
    Stage stage();
    int &level() { return levels_[view_.activity]; }
    bool answering() const { return view_.screen == Screen::Playing && !game_.judging; }

    void listFolder();
    void readClassActivities();
    bool closed(std::size_t activity, Answer &answer);
    void newGame();
    void setUpLevel();
    void propose(Answer &answer);
    void freshHelp();
    void switchTo(std::size_t activity, Answer &answer);
    void hideSelectionTools();
    void clearBoard(Answer &answer);
    void showPupil();
    std::string caption(const std::string &heading) const;
    void gaugeChanged();
    void endOfGame(Answer &answer);
    void gameOver(Answer &answer);
    bool underWay() const;
    void leaveGame(Answer &answer);
    bool record(Answer &answer, bool beforeQuitting);
    void journalGame(pupils::JournalEntry::End end);
    void keepGamePlayed();
    void readLevels(int levelLine);
    void ask(Answer &answer, Box::Kind kind, std::string text, Continuation then);
    void tell(Answer &answer, std::string text);
    void answerRegistration(Answer &answer, std::string text);
    void fail(Answer &answer, std::string text);
    bool hasFile(const std::string &name) const;

    Surroundings &surroundings_;
    board::Board board_;
    Game game_;
    Random random_;
    pupils::Session pupil_;
    pupils::Listing listing_;
    GameView view_;
    std::vector<std::unique_ptr<Backend>> backends_; // one per row of the table of activities
    std::vector<int> levels_; // the pupil's, one per row
    int ticks_ = 0; // of the tick counter since start-up, never reset
    std::chrono::local_seconds startedAt_{}; // of the game under way
    std::map<int, Continuation> waitingReplies_;
    int lastReply_ = 0;
    int helpStep_ = 0; // help steps given on the exercise waiting: 0, 1 or 2
    bool demonstrated_ = false; // the answer was shown: the exercise is replayed for no point
    StageState proposed_; // the exercise waiting, as proposed
    std::vector<StageState> history_; // the stage before each move "Annuler" takes back, the latest last
};

} // namespace engine
