#pragma once

#include "activityjudging.h"
#include "answer.h"
#include "core/activities.h"
#include "move.h"
#include "random.h"
#include "stage.h"

#include <optional>
#include <string>

namespace engine {

// One activity's rules: its exercises, the moves it takes, its judging, help and answer shown.
// The game runs every activity through this interface alone and never asks which one runs. A
// backend answers in the Answer it is given (refusals as boxes, texts to say, pieces that
// changed) and in the stage it is lent; it never calls the game back.
class Backend
{
public:
    explicit Backend(const core::ActivityRow &row)
        : row_(row)
    { }
    virtual ~Backend() = default;
    Backend(const Backend &) = delete;
    Backend &operator=(const Backend &) = delete;

    const core::ActivityRow &row() const { return row_; }

    // The caption's first words while it is played.
    virtual std::string heading() const { return std::string(row_.title); }
    // ms per step of the game clock at a level, before the class's time allowance.
    virtual int stepInterval(int level) const = 0;
    // ms added to each later step after a wrong answer.
    virtual int slowDownPerMistake() const { return 0; }
    // The number a game at this level records in its result line and journal entry.
    virtual int recordedNumber(int /*level*/) const { return row_.firstNumber; }

    // The game area for a game at this level, waiting for "Commencer"; level within 1 to the
    // row's last level.
    virtual void setUp(int level, Stage &stage) = 0;
    // A fresh game at the same level: no recent exercise.
    virtual void restart(Stage & /*stage*/) { }
    // The next exercise: ticks is the count of 456 ms ticks since start-up.
    virtual void propose(int level, int ticks, Random &random, Stage &stage, Answer &answer) = 0;
    // A move; answering is false outside a game under way or while an answer is judged.
    virtual void move(const Move &move, bool answering, Stage &stage, Answer &answer) = 0;
    // Why there is nothing to judge yet, if so: the pupil is told and nothing is judged.
    virtual std::optional<std::string> refusal(const Stage & /*stage*/) const { return std::nullopt; }
    // The answer on the stage judged: the whole text of its box, for a right answer as for a
    // wrong one.
    virtual Judgement judge(Stage &stage) = 0;
    // Help step 1 (the task said again) or 2 (a cue): false when the activity has no such step.
    virtual bool help(int /*step*/, Stage & /*stage*/, Answer & /*answer*/) { return false; }
    // The answer shown on the stage, beside the pupil's attempt where the look has room for it;
    // what is said of it, in words.
    virtual std::string showAnswer(Stage & /*stage*/, Answer & /*answer*/) { return {}; }
    // The stage's board, line and sign put back as they were before some moves: what the view
    // tells of them brought up to date.
    virtual void restored(Stage & /*stage*/, Answer & /*answer*/) { }
    // The exercise on the stage as it was proposed.
    virtual void replay(Stage & /*stage*/, Answer & /*answer*/) { }
    // Nothing of it shows any longer: another activity comes.
    virtual void leave(Stage & /*stage*/) { }

private:
    const core::ActivityRow &row_;
};

} // namespace engine
