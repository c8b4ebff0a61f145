#pragma once

#include "backend.h"
#include "exercise.h"
#include "levels.h"

namespace engine {

// The strips game: cut a strip into N identical pieces (activity 1, levels 1-5) or represent
// n / d of it (activity 2, levels 6-10), on a board the pupil makes, cuts and selects freely.
class StripsBackend : public Backend
{
public:
    explicit StripsBackend(const core::ActivityRow &row)
        : Backend(row)
    { }

    const Exercise &exercise() const { return exercise_; }
    const DrawMemory &memory() const { return memory_; }

    std::string heading() const override { return "Activités sur les fractions"; }
    int stepInterval(int level) const override { return levelRow(level).stepInterval; }
    int slowDownPerMistake() const override { return 250; }
    int recordedNumber(int level) const override { return levelRow(level).activity; }

    void setUp(int level, Stage &stage) override;
    void restart(Stage &stage) override;
    void propose(int level, int ticks, Random &random, Stage &stage, Answer &answer) override;
    void move(const Move &move, bool answering, Stage &stage, Answer &answer) override;
    std::optional<std::string> refusal(const Stage &stage) const override;
    Judgement judge(Stage &stage) override;

private:
    int activity_ = 1;
    Exercise exercise_;
    DrawMemory memory_;
};

} // namespace engine
