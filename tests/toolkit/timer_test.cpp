// A counting timer: it never runs a clock, and delivers the whole intervals elapsed since it
// was switched on when asked, so that a window left open does not wake the machine.

#include "toolkit/form.h"
#include "toolkit/timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using namespace toolkit;

class TimerTest : public QObject
{
    Q_OBJECT

private slots:
    void countingTimerTicksOnlyWhenAsked();
    void countingTimerSwitchedOffDeliversNothing();
};

void TimerTest::countingTimerTicksOnlyWhenAsked()
{
    Form form;
    Timer timer(form);
    int ticks = 0;
    timer.setOnTimer([&] { ++ticks; });
    timer.setInterval(20);
    timer.setCounting(true);
    QElapsedTimer sinceBefore; // started before the timer, it reads at least its elapsed time
    sinceBefore.start();
    timer.setEnabled(true);
    QElapsedTimer sinceAfter; // started after, at most
    sinceAfter.start();
    QVERIFY(timer.enabled());
    QVERIFY(!timer.clock()->isActive());

    QTRY_VERIFY(sinceAfter.elapsed() >= 130);
    QCOMPARE(ticks, 0); // nothing happens until asked
    const qint64 atLeast = sinceAfter.elapsed() / 20;
    timer.catchUp();
    const qint64 atMost = sinceBefore.elapsed() / 20;
    QVERIFY2(ticks >= atLeast && ticks <= atMost, qPrintable(QString::number(ticks)));

    // The intervals delivered are not delivered again.
    const int delivered = ticks;
    timer.catchUp();
    QVERIFY(ticks <= sinceBefore.elapsed() / 20);
    QVERIFY(ticks - delivered <= 1);
    QVERIFY(!timer.clock()->isActive());
}

void TimerTest::countingTimerSwitchedOffDeliversNothing()
{
    Form form;
    Timer timer(form);
    int ticks = 0;
    timer.setOnTimer([&] { ++ticks; });
    timer.setInterval(1);
    timer.setCounting(true);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY(clock.elapsed() >= 5);
    timer.catchUp(); // never switched on
    QCOMPARE(ticks, 0);

    timer.setEnabled(true);
    timer.setCounting(false); // an ordinary timer again: its clock runs
    QVERIFY(timer.clock()->isActive());
    timer.catchUp();
    QCOMPARE(ticks, 0);
    timer.tick(); // a tick by hand still runs the handler
    QCOMPARE(ticks, 1);
}

QTEST_MAIN(TimerTest)
#include "timer_test.moc"
