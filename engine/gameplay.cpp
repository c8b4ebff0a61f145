#include "gameplay.h"

#include "backends.h"
#include "boardmoves.h"
#include "pupils/activitylevel.h"
#include "pupils/classactivities.h"
#include "pupils/interrupted.h"
#include "pupils/pupilerror.h"
#include "pupils/pupilpath.h"
#include "pupils/shownname.h"

#include <algorithm>

namespace engine {

namespace {

const std::string namePrompt = "Inscrire nouveau joueur ici."; // the name field's first text

const std::string levelsNotice = "Nombre de niveaux disponibles : 8 \rPassage au niveau suivant : "
    + std::to_string(pupils::pointsToPass) + " points minimum.";

} // namespace

GamePlay::GamePlay(std::string folder, Surroundings &surroundings, unsigned seed)
    : surroundings_(surroundings)
    , random_(seed)
    , backends_(makeBackends())
    , levels_(backends_.size(), 1)
{
    pupil_.folder = std::move(folder);
    listFolder();
    view_.levelsNotice = levelsNotice;
}

GamePlay::~GamePlay() = default;

void GamePlay::setTimeAllowance(TimeAllowance allowance)
{
    game_.allowance = allowance;
    view_.timeNotice = timeAllowanceNotice(allowance);
    view_.levelsNotice = levelsNotice + (view_.timeNotice.empty() ? "" : "\r" + view_.timeNotice);
}

Stage GamePlay::stage() { return {board_, view_, surroundings_.decimalSeparator()}; }

namespace {

// The moves "Annuler" takes back: a selection alone is not one.
bool takenBack(Move::Kind kind)
{
    switch (kind) {
    case Move::Kind::NewBoard:
    case Move::Kind::Cut:
    case Move::Kind::Erase:
    case Move::Kind::MoveMarker:
    case Move::Kind::PlaceMarker:
    case Move::Kind::Compare:
        return true;
    default:
        return false;
    }
}

} // namespace

Answer GamePlay::move(const Move &move)
{
    Answer answer;
    Stage on = stage();
    const bool undoable = answering() && takenBack(move.kind);
    std::optional<StageState> before;
    if (undoable)
        before = stageState();
    rules().move(move, answering(), on, answer);
    if (before && !(*before == stageState())) {
        history_.push_back(std::move(*before));
        view_.undoEnabled = true;
    }
    return answer;
}

GamePlay::StageState GamePlay::stageState() const { return {board_, view_.line, view_.comparison.sign}; }

void GamePlay::restore(const StageState &state, Answer &answer)
{
    const int before = board_.size();
    board_ = state.board;
    view_.line = state.line;
    view_.comparison.sign = state.sign;
    if (std::max(before, board_.size()) > 0)
        answer.pieces.add(0, std::max(before, board_.size()) - 1);
    Stage on = stage();
    rules().restored(on, answer);
}

// The stage as it stands is the exercise as proposed, with nothing to take back.
void GamePlay::freshHistory()
{
    proposed_ = stageState();
    history_.clear();
    view_.undoEnabled = false;
}

Answer GamePlay::undo()
{
    Answer answer;
    if (!answering() || history_.empty())
        return answer;
    const StageState last = std::move(history_.back());
    history_.pop_back();
    view_.undoEnabled = !history_.empty();
    answer.spoken.push_back("Annulé.");
    restore(last, answer);
    return answer;
}

Answer GamePlay::startAgain()
{
    Answer answer;
    if (!answering())
        return answer;
    answer.spoken.push_back("L'exercice recommence.");
    restore(proposed_, answer);
    history_.clear();
    view_.undoEnabled = false;
    return answer;
}

void GamePlay::clearBoard(Answer &answer)
{
    Stage on = stage();
    engine::clearBoard(on, answer);
}

void GamePlay::hideSelectionTools() { view_.reportShown = false; }

// --- The game --------------------------------------------------------------------------------

// " Activités sur les fractions. Tu es Léa et tu joues au niveau 3."
std::string GamePlay::caption(const std::string &heading) const
{
    return " " + heading + ". Tu es " + pupils::shownName(pupil_.name) + " et tu joues au niveau "
        + std::to_string(game_.level) + ".";
}

// The game area as the activity sets it up for the level, brought within its levels; the clock
// at its pace and the gauge empty.
void GamePlay::setUpLevel()
{
    Backend &activity = rules();
    level() = std::clamp(level(), 1, activity.row().lastLevel);
    game_.level = level();
    game_.activity = activity.recordedNumber(game_.level);
    hideSelectionTools();
    view_.counterShown = false;
    view_.typedShown = false;
    view_.helpShown = false;
    freshHelp();
    Stage on = stage();
    activity.setUp(game_.level, on);
    game_.setUp(activity.stepInterval(game_.level));
    activity.restart(on);
    freshHistory();
    view_.gameClock.interval = game_.stepInterval;
    view_.caption = caption(activity.heading());
    gaugeChanged();
}

// A new game waits for "Commencer" once the games waiting are recorded, or have been tried.
void GamePlay::newGame()
{
    view_.gameClock.running = false;
    view_.finishShown = false;
    setUpLevel();
    view_.screen = Screen::Ready;
    view_.verifyShown = true;
    view_.playEnabled = false;
}

// The ticks owed by the window's counting clock are brought in first: every draw mixes them in.
void GamePlay::propose(Answer &answer)
{
    surroundings_.catchUpTicks();
    demonstrated_ = false;
    game_.judging = false;
    freshHelp();
    view_.answerJudged = false;
    Stage on = stage();
    rules().propose(game_.level, ticks_, random_, on, answer);
    freshHistory();
}

// No help given yet on the exercise waiting.
void GamePlay::freshHelp()
{
    helpStep_ = 0;
    view_.showMeEnabled = false;
    view_.answerShown = false;
    view_.lineAnswer.reset();
    view_.helpText.clear();
    view_.cueDivisions = 0;
    view_.alikePieces = 0;
}

// "3 points, 40 % du temps écoulé"; without clock the points alone.
void GamePlay::gaugeChanged()
{
    view_.progression = game_.gaugeProgress();
    view_.score = game_.score;
    view_.gaugeValue = std::to_string(game_.score) + (game_.score > 1 ? " points" : " point");
    if (game_.timed())
        view_.gaugeValue += ", " + std::to_string(game_.progression * 100 / Game::stepsPerGame) + " % du temps écoulé";
    ++view_.gaugeRevision;
}

Answer GamePlay::start()
{
    Answer answer;
    if (view_.screen != Screen::Ready)
        return answer;
    setUpLevel();
    view_.screen = Screen::Playing;
    view_.verifyEnabled = true;
    view_.stripsEnabled = true;
    view_.gameClock.running = game_.timed();
    view_.finishShown = !game_.timed();
    view_.pauseClock.running = false;
    startedAt_ = surroundings_.now();
    propose(answer);
    return answer;
}

// A right answer scores, unless the answer was shown, and the next exercise follows a short
// pause; after a wrong one the clock slows as the activity says and the pupil tries again. The
// clock ticks on under the box: when the game ends there, nothing follows.
Answer GamePlay::verify()
{
    Answer answer;
    if (view_.screen != Screen::Playing)
        return answer;
    Stage on = stage();
    if (const std::optional<std::string> refused = rules().refusal(on)) {
        tell(answer, *refused);
        return answer;
    }
    if (game_.judging)
        return answer;
    view_.answerJudged = true;
    game_.judging = true;
    const Judgement judgement = rules().judge(on);
    const int gameJudged = game_.gamesEnded;
    if (!judgement.right) {
        answer.spoken.push_back(judgement.text);
        ask(answer, Box::Kind::Message, judgement.text, [this, gameJudged](Answer &, bool) {
            if (game_.gamesEnded != gameJudged)
                return;
            game_.mistake(rules().slowDownPerMistake());
            view_.gameClock.interval = game_.stepInterval;
        });
        return answer;
    }
    std::string said = judgement.text;
    if (demonstrated_) {
        said += "\rPas de point cette fois : tu avais vu la réponse.";
        game_.pauseElapsed = 0;
    } else {
        game_.scored();
        gaugeChanged();
    }
    answer.spoken.push_back(said);
    ask(answer, Box::Kind::Message, said, [this, gameJudged](Answer &, bool) {
        if (game_.gamesEnded == gameJudged)
            view_.pauseClock = {true, Game::pauseTickInterval};
    });
    return answer;
}

Answer GamePlay::help()
{
    Answer answer;
    if (view_.screen != Screen::Playing || !view_.helpShown || game_.judging)
        return answer;
    if (helpStep_ == 2)
        return showMe();
    Stage on = stage();
    if (!rules().help(helpStep_ + 1, on, answer))
        return answer;
    if (++helpStep_ == 2)
        view_.showMeEnabled = true;
    answer.spoken.push_back(view_.helpText);
    return answer;
}

// The answer shown where it is and said, no box over it; it stays until the pupil presses "À
// toi" (the button in its place), then the exercise starts again, for no point. Nothing is judged
// meanwhile; the clock runs on.
Answer GamePlay::showMe()
{
    Answer answer;
    if (view_.screen != Screen::Playing || !view_.helpShown)
        return answer;
    if (view_.answerShown) {
        yourTurn(answer);
        return answer;
    }
    if (game_.judging)
        return answer;
    demonstrated_ = true;
    game_.judging = true;
    Stage on = stage();
    const std::string shown = rules().showAnswer(on, answer);
    view_.answerShown = true;
    view_.undoEnabled = false;
    view_.helpText = shown + "\rQuand tu as bien regardé, appuie sur « À toi » : tu refais l'exercice, sans point.";
    answer.spoken.push_back(view_.helpText);
    return answer;
}

void GamePlay::yourTurn(Answer &answer)
{
    game_.judging = false;
    freshHelp();
    Stage again = stage();
    rules().replay(again, answer);
    freshHistory();
    view_.answerJudged = false;
    view_.helpText = "À toi !";
    answer.spoken.insert(answer.spoken.begin(), view_.helpText); // before the line said anew
}

void GamePlay::countTick() { ++ticks_; }

Answer GamePlay::pauseTick()
{
    Answer answer;
    if (!view_.pauseClock.running)
        return answer;
    if (game_.pauseTick()) {
        view_.pauseClock.running = false;
        propose(answer);
    }
    return answer;
}

Answer GamePlay::clockStep()
{
    Answer answer;
    if (!view_.gameClock.running)
        return answer;
    const Game::Step step = game_.step();
    gaugeChanged();
    if (step == Game::Step::Over)
        endOfGame(answer);
    return answer;
}

// Only a game without clock, under way, is ended by the pupil.
Answer GamePlay::finish()
{
    Answer answer;
    if (view_.screen != Screen::Playing || !view_.finishShown)
        return answer;
    // Asked first: the button lies near the others, and a game ended cannot be taken back.
    ask(answer, Box::Kind::Question, "Terminer la partie ?", [this](Answer &after, bool yes) {
        if (!yes || view_.screen != Screen::Playing || !view_.finishShown)
            return;
        game_.finish();
        endOfGame(after);
    });
    return answer;
}

// The game stops at once; the end panel and the recording follow the box, as one path for a
// clock run out and a game the pupil ended.
void GamePlay::endOfGame(Answer &answer)
{
    view_.gameClock.running = false;
    view_.pauseClock.running = false; // an exercise pending after a right answer is never proposed
    view_.verifyEnabled = false;
    view_.finishShown = false;
    ask(answer, Box::Kind::Message, "C'est fini pour cette fois.", [this](Answer &after, bool) { gameOver(after); });
}

// Between "Commencer" and the end of the game; once over, its box may still be open.
bool GamePlay::underWay() const { return view_.screen == Screen::Playing && view_.verifyEnabled; }

void GamePlay::gameOver(Answer &answer)
{
    journalGame(pupils::JournalEntry::End::TimeUp);
    view_.screen = Screen::GameOver;
    clearBoard(answer);
    hideSelectionTools();
    // A game without points records nothing: the panel says so rather than an older result.
    if (game_.score == 0)
        view_.endMessage = "Pas de point cette fois.\rTu restes au niveau " + std::to_string(game_.level) + ".";
    record(answer, false);
    answer.spoken.push_back(view_.endMessage);
}

// --- Pupils and screens -----------------------------------------------------------------------

// The activities the teacher opened for the class, read again whenever the pupils are listed or
// one is chosen, so that a change shows without restarting the game.
void GamePlay::readClassActivities()
{
    const pupils::ClassActivities open = pupils::readClassActivities(pupil_.folder);
    view_.activitiesOpen.assign(backends_.size(), true);
    for (std::size_t row = 0; row < backends_.size(); ++row)
        view_.activitiesOpen[row] = open.isOpen(row);
}

// A closed activity is not played; the pupil is told why.
bool GamePlay::closed(std::size_t activity, Answer &answer)
{
    if (view_.activitiesOpen[activity])
        return false;
    tell(answer, "L'activité « " + std::string(backends_[activity]->row().title) + " » est fermée par l'enseignant.");
    return true;
}

void GamePlay::listFolder()
{
    readClassActivities();
    pupils::resolveInterruptedSaves(pupil_.folder, surroundings_.lock());
    listing_ = pupils::listDirectory(pupil_.folder);
    view_.pupilNames.clear();
    ++view_.pupilNamesRevision;
    if (!listing_.readable)
        return;
    // The directory's own entries come first, as folders.
    view_.pupilLines.push_back(".");
    view_.pupilLines.push_back("..");
    for (const std::string &folder : listing_.folders)
        view_.pupilLines.push_back(folder);
    ++view_.pupilLinesRevision;
    for (const pupils::ListedPupil &listed : listing_.pupils)
        view_.pupilNames.push_back(listed.shown);
}

bool GamePlay::hasFile(const std::string &name) const { return pupils::hasPupilFile(pupil_.folder, name); }

Answer GamePlay::registerPupil(const std::string &name)
{
    Answer answer;
    switch (pupils::registration(pupil_.folder, name, namePrompt)) {
    case pupils::Registration::Empty:
        answerRegistration(answer, "Écris d'abord ton nom.");
        return answer;
    case pupils::Registration::Slash:
        answerRegistration(answer, "Ce nom ne peut pas contenir / ou \\.");
        return answer;
    case pupils::Registration::Unusable:
        answerRegistration(answer, "Ce nom n'est pas possible. Choisis un autre nom.");
        return answer;
    case pupils::Registration::Taken:
        answerRegistration(answer, "Ce nom existe déjà.");
        return answer;
    case pupils::Registration::TooLong:
        answerRegistration(answer, "Ce nom est trop long.");
        fail(answer, "Le nom « " + name + " » est trop long pour un nom d'élève. Choisis un nom plus court.");
        return answer;
    case pupils::Registration::Accepted:
        break;
    }
    try {
        pupils::registerPupil(surroundings_.writer(), surroundings_.lock(), pupil_.folder, name);
        listFolder();
        answerRegistration(answer, "Élève inscrit : " + pupils::shownName(name) + ".");
    } catch (const pupils::PupilError &error) {
        answerRegistration(answer, "L'inscription n'a pas pu se faire.");
        fail(answer, error.what());
    }
    return answer;
}

// The outcome of a registration, on the line under the name field and to the screen reader.
void GamePlay::answerRegistration(Answer &answer, std::string text)
{
    view_.registrationMessage = text;
    answer.spoken.push_back(std::move(text));
}

// The names are shown as text; the pupil is the file whose name shows so, byte for byte.
Answer GamePlay::choosePupil(const std::string &shownName)
{
    Answer answer;
    const std::string name = listing_.fileName(shownName);
    // Games waiting go to the files of the pupils who won them before another pupil is loaded.
    if (hasFile(name))
        record(answer, false);
    view_.pupilLines.clear();
    ++view_.pupilLinesRevision;
    pupil_.lines.clear();
    pupil_.name = name;
    readClassActivities();
    readLevels(levels_[0]);
    if (!hasFile(pupil_.name))
        return answer;
    try {
        pupils::PupilFile file = pupils::loadPupil(pupil_.folder, pupil_.name, surroundings_.lock());
        pupil_.lines = std::move(file.lines);
        readLevels(file.level);
        showPupil();
        view_.caption = " Identifier une quantité en constellation. Tu es " + pupils::shownName(pupil_.name)
            + " et tu joues au niveau " + std::to_string(levels_[0]) + ".";
    } catch (const pupils::PupilError &error) {
        fail(answer, error.what());
    }
    return answer;
}

// Whether a pupil with a file plays: the activities and the level menus wait for one.
bool GamePlay::pupilChosen() const { return !pupil_.name.empty() && pupil_.name != "null"; }

// The level of the activities kept on the file's level line is levelLine; the others' are read
// back from their result lines.
void GamePlay::readLevels(int levelLine)
{
    for (std::size_t i = 0; i < backends_.size(); ++i) {
        const core::ActivityRow &row = backends_[i]->row();
        levels_[i] = row.onLevelLine ? levelLine
                                     : pupils::activityLevel(pupil_.lines, row.firstNumber, row.lastLevel);
    }
    game_.level = levels_[view_.activity];
}

void GamePlay::showPupil()
{
    view_.pupilLines = pupil_.lines;
    ++view_.pupilLinesRevision;
    view_.playEnabled = true;
}

// Another activity takes the game area: nothing of the one before shows.
void GamePlay::switchTo(std::size_t activity, Answer &answer)
{
    Stage on = stage();
    rules().leave(on);
    view_.activity = activity;
    view_.look = Look::Strips;
    view_.typedShown = false;
    view_.helpShown = false;
    view_.cutsEnabled = true;
    view_.givenUnits = 0;
    freshHelp();
    clearBoard(answer);
}

Answer GamePlay::play()
{
    Answer answer;
    if (view_.screen != Screen::Welcome || closed(0, answer))
        return answer;
    switchTo(0, answer);
    view_.verifyShown = true;
    view_.stripsEnabled = false;
    view_.instruction = "Consigne.";
    if (hasFile(pupil_.name)) {
        record(answer, false);
        newGame();
    }
    hideSelectionTools();
    return answer;
}

Answer GamePlay::playAgain()
{
    Answer answer;
    if (view_.screen != Screen::GameOver)
        return answer;
    record(answer, false);
    newGame();
    return answer;
}

Answer GamePlay::otherPupil()
{
    Answer answer;
    if (view_.screen != Screen::GameOver)
        return answer;
    record(answer, false);
    view_.screen = Screen::Welcome;
    return answer;
}

// The board and the report with no clock, no judging and no score.
Answer GamePlay::learn()
{
    Answer answer;
    if (view_.screen == Screen::Welcome) {
        switchTo(0, answer);
        view_.screen = Screen::Learning;
        view_.verifyShown = false;
        view_.stripsEnabled = true;
        view_.instruction = "Mode apprentissage.";
    }
    return answer;
}

// The game under way is left early: it goes to the journal, its points wait for recording, and
// the game area empties.
void GamePlay::leaveGame(Answer &answer)
{
    if (view_.screen == Screen::Playing)
        journalGame(pupils::JournalEntry::End::LeftEarly);
    clearBoard(answer);
    hideSelectionTools();
    view_.pauseClock.running = false;
    view_.verifyEnabled = false;
    keepGamePlayed();
    record(answer, false);
}

// On the end panel, it only retries a game whose save failed ("Autre joueur" leads back).
Answer GamePlay::changePupil()
{
    Answer answer;
    if (view_.screen == Screen::GameOver) {
        record(answer, false);
        return answer;
    }
    view_.gameClock.running = false;
    view_.finishShown = false;
    leaveGame(answer);
    view_.screen = Screen::Welcome;
    return answer;
}

// The game under way is recorded and a game of the other level is set up, within the
// activity's levels; on the welcome panel, with no pupil or past the last level, nothing happens.
Answer GamePlay::changeLevel(int by)
{
    Answer answer;
    if (view_.screen == Screen::Welcome || !pupilChosen())
        return answer;
    const int target = game_.level + by;
    if (target < 1 || target > rules().row().lastLevel)
        return answer;
    leaveGame(answer);
    level() += by;
    newGame();
    return answer;
}

Answer GamePlay::chooseActivity(std::size_t activity)
{
    Answer answer;
    if (activity >= backends_.size() || !hasFile(pupil_.name) || closed(activity, answer))
        return answer;
    const std::string left = underWay() ? "La partie de « " + std::string(rules().row().title) + " » s'arrête. " : "";
    answer.spoken.push_back(left + "Nouvelle activité : « " + std::string(backends_[activity]->row().title) + " ».");
    leaveGame(answer);
    switchTo(activity, answer);
    newGame();
    return answer;
}

Answer GamePlay::quit()
{
    Answer answer;
    if (underWay())
        journalGame(pupils::JournalEntry::End::LeftEarly);
    keepGamePlayed();
    answer.quit = record(answer, true);
    return answer;
}

// --- Recording --------------------------------------------------------------------------------

// The points of the game under way become a game waiting for its pupil, raising the level once.
// A level on the file's level line is recorded with the game; the others are read back from the
// result lines, within the activity's levels.
void GamePlay::keepGamePlayed()
{
    if (game_.score == 0)
        return;
    const core::ActivityRow &row = rules().row();
    int &played = level();
    const pupils::GameResult result
        = pupils::gameResult(played, game_.activity, game_.score, surroundings_.today());
    game_.score = 0;
    if (row.onLevelLine) {
        pupils::keepForRecording(pupil_, result);
    } else {
        pupils::GameResult waiting = result;
        waiting.levelAfter = 0;
        pupils::keepForRecording(pupil_, waiting);
    }
    if (!row.onLevelLine && result.promoted() && played == row.lastLevel) {
        view_.endMessage = "Bravo !\rTu as réussi le dernier niveau.";
        return;
    }
    played = result.levelAfter;
    game_.level = played;
    view_.endMessage = pupils::endOfGameMessage(result);
}

// Every game waiting is recorded, each in its own pupil's file. A save that fails keeps the
// games waiting for the next try and says why. Before quitting, the user chooses between
// trying again and quitting without them: true when the program may end now.
bool GamePlay::record(Answer &answer, bool beforeQuitting)
{
    keepGamePlayed();
    try {
        if (pupils::recordWaiting(pupil_, surroundings_.writer(), surroundings_.lock())) {
            showPupil(); // the welcome panel shows the file as stored
            view_.caption = caption(rules().heading()); // the level the game recorded
        }
        return true;
    } catch (const pupils::PupilError &error) {
        if (!beforeQuitting) {
            tell(answer, error.what());
            return false;
        }
        const std::string question = std::string(error.what())
            + "\r\rSi tu quittes maintenant, ces points seront perdus : " + pupils::waitingGames(pupil_) + ".";
        ask(answer, Box::Kind::Retry, question, [this](Answer &after, bool retry) {
            if (!retry) {
                pupil_.waiting.clear(); // given up by the user's own choice
                after.quit = true;
                return;
            }
            try {
                if (pupils::recordWaiting(pupil_, surroundings_.writer(), surroundings_.lock()))
                    showPupil();
                after.quit = true;
            } catch (const pupils::PupilError &again) {
                fail(after, again.what());
            }
        });
        return false;
    }
}

// Every game played, with 0 points too, goes to the pupil's journal for the teacher. The
// pupil's file is the record of the games: a journal that cannot be written is left as it is.
void GamePlay::journalGame(pupils::JournalEntry::End end)
{
    if (!hasFile(pupil_.name))
        return;
    const std::chrono::local_seconds now = surroundings_.now();
    const pupils::JournalEntry entry{now, game_.level, game_.activity, game_.score, now - startedAt_, end};
    try {
        pupils::recordInJournal(surroundings_.writer(), surroundings_.lock(), pupil_.folder, pupil_.name, entry);
    } catch (const pupils::PupilError &) { }
}

// --- Boxes ----------------------------------------------------------------------------------

void GamePlay::tell(Answer &answer, std::string text) { answer.boxes.push_back({Box::Kind::Message, std::move(text)}); }

// An error box: going on is the default; its other button ends the program.
void GamePlay::fail(Answer &answer, std::string text)
{
    ask(answer, Box::Kind::Error, std::move(text), [](Answer &after, bool goOn) { after.quit = !goOn; });
}

void GamePlay::ask(Answer &answer, Box::Kind kind, std::string text, Continuation then)
{
    const int reply = ++lastReply_;
    waitingReplies_.emplace(reply, std::move(then));
    answer.boxes.push_back({kind, std::move(text), reply});
}

Answer GamePlay::replied(int reply, bool choice)
{
    Answer answer;
    const auto waiting = waitingReplies_.find(reply);
    if (waiting == waitingReplies_.end())
        return answer;
    const Continuation then = std::move(waiting->second);
    waitingReplies_.erase(waiting);
    then(answer, choice);
    return answer;
}

} // namespace engine
