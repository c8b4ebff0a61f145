#pragma once

#include "activityexercise.h"
#include "backend.h"

namespace engine {

// "La droite graduée": place a fraction on a number line, cutting it with the cut buttons and
// moving the marker, or read the fraction at a red point. Lines from 0 to 1, to 2, then to 3
// with fractions greater than one.
class NumberLineBackend : public Backend
{
public:
    explicit NumberLineBackend(const core::ActivityRow &row)
        : Backend(row)
    { }

    const ActivityExercise &exercise() const { return exercise_; }

    int stepInterval(int level) const override;
    void setUp(int level, Stage &stage) override;
    void restart(Stage &stage) override;
    void propose(int level, int ticks, Random &random, Stage &stage, Answer &answer) override;
    void move(const Move &move, bool answering, Stage &stage, Answer &answer) override;
    Judgement judge(Stage &stage) override;
    bool help(int step, Stage &stage, Answer &answer) override;
    std::string showAnswer(Stage &stage, Answer &answer) override;
    void replay(Stage &stage, Answer &answer) override;
    void restored(Stage &stage, Answer &answer) override;

    // What level draws from: the line's length in units and the largest denominator.
    struct Level
    {
        int units;
        int maxDenominator;
        bool beyondOne; // only fractions greater than one, never whole
    };
    static Level level(int level);
    static ActivityExercise drawOnce(int level, Random &random);

private:
    void lineChanged(Stage &stage, Answer &answer);

    ActivityExercise exercise_;
    RecentExercises recent_;
};

} // namespace engine
