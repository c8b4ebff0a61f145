#pragma once

#include "backend.h"
#include "comparison.h"

namespace engine {

// "Comparer des fractions": two fractions to compare with "<", "=" or ">", shown as strips one
// above the other at the first levels, then as numbers only.
class ComparisonBackend : public Backend
{
public:
    explicit ComparisonBackend(const core::ActivityRow &row)
        : Backend(row)
    { }

    const Comparison &comparison() const { return comparison_; }

    int stepInterval(int level) const override;
    void setUp(int level, Stage &stage) override;
    void propose(int level, int ticks, Random &random, Stage &stage, Answer &answer) override;
    void move(const Move &move, bool answering, Stage &stage, Answer &answer) override;
    std::optional<std::string> refusal(const Stage &stage) const override;
    Judgement judge(Stage &stage) override;
    bool help(int step, Stage &stage, Answer &answer) override;
    std::string showAnswer(Stage &stage, Answer &answer) override;
    void replay(Stage &stage, Answer &answer) override;

private:
    Comparison comparison_;
    bool asStrips_ = true;
};

} // namespace engine
