#pragma once

#include "backend.h"
#include "stripsgame.h"

namespace engine {

// The strips game: cut a strip into N identical pieces (activity 1, levels 1-5) or represent
// n / d of it (activity 2, levels 6-10), on a board the pupil makes, cuts and selects freely.
class StripsBackend : public Backend
{
public:
    explicit StripsBackend(const core::ActivityRow &row)
        : Backend(row)
    { }

    // Its rules: the level, the exercise waiting and the draw's memory. Its clock and score are
    // the game's own.
    const StripsGame &rules() const { return rules_; }

    std::string heading() const override { return "Activités sur les fractions"; }
    int stepInterval(int level) const override { return levelRow(level).stepInterval; }
    int slowDownPerMistake() const override { return StripsGame::slowDownPerMistake; }
    int recordedNumber(int level) const override { return levelRow(level).activity; }

    void setUp(int level, Stage &stage) override;
    void restart(Stage &stage) override;
    void propose(int level, int ticks, Random &random, Stage &stage, Answer &answer) override;
    void move(const Move &move, bool answering, Stage &stage, Answer &answer) override;
    std::optional<std::string> refusal(const Stage &stage) const override;
    Judgement judge(Stage &stage) override;

private:
    StripsGame rules_;
};

} // namespace engine
