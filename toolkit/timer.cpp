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

Timer::~Timer()
{
    delete timer_;
}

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

void Timer::restart()
{
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

void Timer::tick()
{
    runHandler(onTimer_);
}

} // namespace toolkit
