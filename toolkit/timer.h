#pragma once

#include "boundary.h"

#include "component.h"

#include <chrono>
#include <functional>

class QTimer;

namespace toolkit {

class Timer : public Component
{
public:
    explicit Timer(Form &owner);
    ~Timer() override;

    bool enabled() const { return enabled_; }
    // Switching on starts a full interval; setting the value it already has does nothing.
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    // A new interval on a running timer starts a full interval afresh; an unchanged one does nothing.
    void setInterval(int milliseconds);

    // A counting timer never wakes the program: the whole intervals elapsed since it was
    // switched on are delivered as ticks, all at once, when catchUp() is called.
    void setCounting(bool counting);
    void catchUp();

    void setOnTimer(std::function<void()> handler) { onTimer_ = std::move(handler); }
    // Delivers one tick now, as the clock would (tests drive time with it).
    void tick();
    // The clock itself, for tests that check when the next tick is due.
    QTimer *clock() const { return timer_; }

private:
    void restart();

    QTimer *timer_;
    std::function<void()> onTimer_;
    int interval_ = 1000;
    bool enabled_ = false;
    bool counting_ = false;
    std::chrono::steady_clock::time_point counted_; // the start of the interval under way
};

} // namespace toolkit
