/*
 * Delivers ticks to a handler, either from a running QTimer or, when counting, from the steady
 * clock on a call to catchUp(). A change of enabled, interval or counting goes through restart(),
 * which begins a new interval.
 */
#include "timer.h"

#include "errors.h"

#include <QTimer>

namespace toolkit {

Timer::Timer(Form &owner)
    : Component(owner)
    , timer_(new QTimer)
{
    // A game step is counted in whole intervals: no coarse rounding of when a tick comes.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, [this] { tick(); });
}

Timer::~Timer() { delete timer_; }

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restart();
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    restart();
}

void Timer::setCounting(bool counting)
{
    if (counting == counting_)
        return;
    counting_ = counting;
    restart();
}

void Timer::catchUp()
{
    if (!counting_ || !enabled_ || interval_ <= 0)
        return;
    const std::chrono::milliseconds interval(interval_);
    const auto due = (std::chrono::steady_clock::now() - counted_) / interval;
    // Advances by whole intervals, so the remainder is kept: 2500 ms at 1000 gives two ticks and
    // leaves 500. Done before the ticks, so that a new start set by the handler is not shifted.
    counted_ += due * interval;
    for (auto i = due; i > 0; --i)
        tick();
}

void Timer::restart()
{
    counted_ = std::chrono::steady_clock::now();
    if (enabled_ && interval_ > 0 && !counting_)
        timer_->start(interval_);
    else
        timer_->stop();
}

void Timer::tick() { runHandler(onTimer_); }

} // namespace toolkit
