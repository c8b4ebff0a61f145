#include "gameplay.h"

#include "activitylevels.h"

#include "board/tally.h"
#include "board/unitcount.h"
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

void PieceRange::add(int from, int to)
{
    if (to < from)
        return;
    if (empty()) {
        first = from;
        last = to;
        return;
    }
    first = std::min(first, from);
    last = std::max(last, to);
}

GamePlay::GamePlay(std::string folder, Surroundings &surroundings, unsigned seed)
    : surroundings_(surroundings)
    , random_(seed)
{
    pupil_.folder = std::move(folder);
    listFolder();
    view_.levelsNotice = levelsNotice;
}

void GamePlay::setTimeAllowance(TimeAllowance allowance)
{
    game_.allowance = allowance;
    view_.timeNotice = timeAllowanceNotice(allowance);
    view_.levelsNotice = levelsNotice + (view_.timeNotice.empty() ? "" : "\r" + view_.timeNotice);
}

// --- The board -------------------------------------------------------------------------------

Answer GamePlay::newBoard(const std::string &unitCountText)
{
    Answer answer;
    // Pasting bypasses the key filter, and the filter lets a full stop through.
    const std::optional<int> n = board::unitCount(unitCountText.empty() ? "1" : unitCountText);
    if (!n) {
        tell(answer, "Le nombre de bandes doit être un nombre entier, de 0 à 999.");
        return answer;
    }
    const int before = board_.size();
    board_.reset(*n, board::Board::surfaceWidth);
    answer.pieces.add(0, std::max(before, board_.size()) - 1);
    return answer;
}

// The text before this key is read, so the wording lags one key behind.
void GamePlay::unitCountTyped(const std::string &textBeforeKey)
{
    view_.singularStrips = board::singularUnitCount(textBeforeKey);
}

Answer GamePlay::cut(int parts)
{
    Answer answer;
    if (view_.activity == Activity::NumberLine) {
        // The cut buttons cut the line being placed on; a line to read is cut already.
        if (view_.screen != Screen::Playing || exercise_.task != ActivityExercise::Task::PlacePoint || game_.judging)
            return answer;
        if (!view_.line.canCut(parts)) {
            tell(answer, "Impossible de couper : les graduations seraient trop serrées.");
            return answer;
        }
        view_.line.cut(parts);
        lineChanged(answer);
        return answer;
    }
    if (!board_.canCut(parts)) {
        tell(answer, "Impossible de couper : les morceaux deviendraient trop petits pour être comptés.");
        return answer;
    }
    const int before = board_.size();
    board_.cut(parts);
    answer.pieces.add(0, board_.size() - 1);
    if (before == board_.size())
        answer.pieces = {};
    report();
    return answer;
}

Answer GamePlay::toggle(int piece)
{
    Answer answer;
    if (piece < 1 || piece > board_.size() || !board_.piece(piece).shown)
        return answer;
    board_.toggle(piece);
    answer.pieces.add(piece - 1, piece - 1);
    return answer;
}

Answer GamePlay::selectAll()
{
    Answer answer;
    board_.selectAll();
    answer.pieces.add(0, board_.size() - 1);
    return answer;
}

Answer GamePlay::selectNone()
{
    Answer answer;
    board_.selectNone();
    answer.pieces.add(0, board_.size() - 1);
    return answer;
}

Answer GamePlay::eraseSelection()
{
    Answer answer;
    board_.eraseSelection();
    answer.pieces.add(0, board_.size() - 1);
    report();
    return answer;
}

// The report, also said in short: the count of pieces, whether they are identical, and the
// reduced fraction.
Answer GamePlay::showReport()
{
    Answer answer;
    report();
    std::string said = view_.reportLines[1];
    if (view_.shownNumerator != 0) // some piece shown
        said += ". " + view_.reportLines[2] + " " + view_.reportLines[8] + ".";
    answer.spoken.push_back(said);
    return answer;
}

void GamePlay::report()
{
    const board::Report counted = board::report(board_);
    for (const board::ReportLine &line :
         board::reportLines(counted, board_.unitStrips(), surroundings_.decimalSeparator())) {
        const auto at = std::size_t(line.index);
        if (view_.reportLines.size() <= at)
            view_.reportLines.resize(at + 1);
        view_.reportLines[at] = line.text;
    }
    ++view_.reportRevision;
    view_.pieceCount = "Nombre de morceaux\r" + std::to_string(counted.tally.shown);
    if (counted.tally.shown == 0) {
        view_.shownNumerator = 0;
        return;
    }
    view_.shownNumerator = counted.reducedNumerator();
    view_.shownDenominator = counted.reducedDenominator();
}

void GamePlay::clearBoard(Answer &answer)
{
    if (!board_.exists())
        return;
    answer.pieces.add(0, board_.size() - 1);
    board_.clear();
}

void GamePlay::hideSelectionTools() { view_.reportShown = false; }

void GamePlay::showSelectionTools()
{
    view_.reportShown = true;
    view_.counterShown = true;
}

// --- The game --------------------------------------------------------------------------------

void GamePlay::restartGame()
{
    game_.restart();
    view_.caption = " Activités sur les fractions. Tu es " + pupils::shownName(pupil_.name) + " et tu joues au niveau "
        + std::to_string(game_.level) + ".";
    gaugeChanged();
    if (game_.activity == 2)
        showSelectionTools();
}

void GamePlay::setUpLevel()
{
    if (inActivity()) {
        setUpActivity();
        return;
    }
    hideSelectionTools();
    view_.counterShown = false;
    const Level &level = game_.setUp();
    view_.gameClock.interval = game_.stepInterval;
    if (level.counterShown)
        view_.counterShown = true;
    restartGame();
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

void GamePlay::propose(Answer &answer)
{
    if (inActivity()) {
        proposeActivity(answer);
        return;
    }
    game_.propose(ticks_, random_);
    view_.instruction = game_.exercise.instruction;
    view_.answerJudged = false;
    answer.spoken.push_back(view_.instruction);
}

void GamePlay::gaugeChanged()
{
    view_.progression = game_.gaugeProgress();
    view_.score = game_.score;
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

Answer GamePlay::verify()
{
    Answer answer;
    if (view_.screen != Screen::Playing)
        return answer;
    if (inActivity())
        return verifyActivity();
    if (board_.size() == 0) {
        tell(answer, "Tu n'as rien fait !");
        return answer;
    }
    if (game_.judging)
        return answer;
    view_.answerJudged = true;
    const Verdict verdict
        = game_.judge(board::tally(board_), board_.unitStrips(), view_.shownNumerator, view_.shownDenominator);
    // The clock ticks on under the box: when the game ends there, nothing follows.
    const int gameJudged = game_.gamesEnded;
    if (verdict.right) {
        gaugeChanged();
        answer.spoken.push_back("C'est bien !");
        ask(answer, Box::Kind::Message, "C'est bien !", [this, gameJudged](Answer &, bool) {
            if (game_.gamesEnded != gameJudged)
                return;
            view_.pauseClock = {true, Game::pauseTickInterval};
        });
    } else {
        const std::string judgement = "Non !\r" + verdict.reason;
        answer.spoken.push_back(judgement);
        ask(answer, Box::Kind::Message, judgement, [this, gameJudged](Answer &, bool) {
            if (game_.gamesEnded != gameJudged)
                return;
            game_.mistake();
            view_.gameClock.interval = game_.stepInterval;
        });
    }
    return answer;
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
    game_.finish();
    endOfGame(answer);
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
        view_.endMessage = "Pas de point cette fois.\rTu restes au niveau " + std::to_string(currentLevel()) + ".";
    record(answer, false);
    answer.spoken.push_back(view_.endMessage);
}

// --- Pupils and screens -----------------------------------------------------------------------

void GamePlay::listFolder()
{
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
    readActivityLevels();
    if (!hasFile(pupil_.name))
        return answer;
    try {
        pupils::PupilFile file = pupils::loadPupil(pupil_.folder, pupil_.name, surroundings_.lock());
        game_.level = file.level;
        pupil_.lines = std::move(file.lines);
        readActivityLevels();
        showPupil();
    } catch (const pupils::PupilError &error) {
        fail(answer, error.what());
    }
    return answer;
}

void GamePlay::showPupil()
{
    view_.pupilLines = pupil_.lines;
    ++view_.pupilLinesRevision;
    view_.playEnabled = true;
    view_.caption = " Identifier une quantité en constellation. Tu es " + pupils::shownName(pupil_.name)
        + " et tu joues au niveau " + std::to_string(game_.level) + ".";
}

Answer GamePlay::play()
{
    Answer answer;
    if (view_.screen != Screen::Welcome)
        return answer;
    leaveActivity();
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
    if (view_.screen == Screen::Welcome) {
        leaveActivity();
        view_.screen = Screen::Learning;
        view_.verifyShown = false;
        view_.stripsEnabled = true;
        view_.instruction = "Mode apprentissage.";
    }
    return {};
}

// On the end panel, it only retries a game whose save failed ("Autre joueur" leads back).
Answer GamePlay::changePupil()
{
    Answer answer;
    if (view_.screen == Screen::GameOver) {
        record(answer, false);
        return answer;
    }
    if (view_.screen == Screen::Playing)
        journalGame(pupils::JournalEntry::End::LeftEarly);
    clearBoard(answer);
    hideSelectionTools();
    view_.gameClock.running = false;
    view_.pauseClock.running = false;
    view_.verifyEnabled = false;
    view_.finishShown = false;
    keepGamePlayed();
    record(answer, false);
    view_.screen = Screen::Welcome;
    return answer;
}

// The game under way is recorded and a game of the other level is set up, within 1 to 10; on
// the welcome panel, with no pupil or past the last level, nothing happens.
Answer GamePlay::changeLevel(int by)
{
    Answer answer;
    if (view_.screen == Screen::Welcome || pupil_.name == "null")
        return answer;
    const int target = currentLevel() + by;
    if (target < firstLevel || target > (inActivity() ? activityLevels : lastLevel))
        return answer;
    if (view_.screen == Screen::Playing)
        journalGame(pupils::JournalEntry::End::LeftEarly);
    clearBoard(answer);
    hideSelectionTools();
    view_.verifyEnabled = false;
    keepGamePlayed();
    record(answer, false);
    (inActivity() ? levelOf(view_.activity) : game_.level) += by;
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
void GamePlay::keepGamePlayed()
{
    if (game_.score == 0)
        return;
    if (inActivity()) {
        keepActivityPlayed();
        return;
    }
    const pupils::GameResult result
        = pupils::gameResult(game_.level, game_.activity, game_.score, surroundings_.today());
    pupils::keepForRecording(pupil_, result);
    game_.level = result.levelAfter;
    game_.score = 0;
    view_.endMessage = pupils::endOfGameMessage(result);
}

// Every game waiting is recorded, each in its own pupil's file. A save that fails keeps the
// games waiting for the next try and says why. Before quitting, the user chooses between
// trying again and quitting without them: true when the program may end now.
bool GamePlay::record(Answer &answer, bool beforeQuitting)
{
    keepGamePlayed();
    try {
        if (pupils::recordWaiting(pupil_, surroundings_.writer(), surroundings_.lock()))
            showPupil(); // the welcome panel shows the file as stored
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
    const int activity = inActivity() ? int(view_.activity) : game_.activity;
    const pupils::JournalEntry entry{now, currentLevel(), activity, game_.score, now - startedAt_, end};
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
