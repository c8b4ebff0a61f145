#pragma once

#include "activityexercise.h"
#include "backend.h"

namespace engine {

// "Fractions égales": show a fraction on a strip cut in other pieces, or cut the strip so that
// it can; at the last level, fractions greater than one on two strips.
class EqualFractionsBackend : public Backend
{
public:
    explicit EqualFractionsBackend(const core::ActivityRow &row)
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

    // What a level draws from.
    struct Level
    {
        int maxDenominator; // of the fraction asked, from 2
        bool cutToShow; // the "cut so that it can be shown" task is drawn
        bool showOnCut; // the "show it on a strip cut otherwise" task is drawn
        bool beyondOne; // fractions between 1 and 2, on two strips
    };
    static Level level(int level);
    static ActivityExercise drawOnce(int level, Random &random);

    // Strips are never cut in more than this, so a fraction of 6 is the largest that twice its
    // pieces still fit.
    static constexpr int maxPieces = 12;

private:
    ActivityExercise exercise_;
    RecentExercises recent_;
};

} // namespace engine
