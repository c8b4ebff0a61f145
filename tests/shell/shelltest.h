#pragma once

// Helpers of the shell's tests: a pupil's file, the screen the window shows, and input
// delivered to the window as a user would give it.

#include "support/gamefixture.h"
#include "support/window.h"

#include "toolkit/button.h"
#include "toolkit/menu.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <string>

namespace shelltest {

inline QString pupilPath(const GameFixture &fixture, const QString &name)
{
    return QString::fromStdString(fixture.pupilsDirectory()) + name;
}

// Lines of a pupil's file, split at CR LF.
inline QStringList pupilFile(const GameFixture &fixture, const QString &name)
{
    QFile file(pupilPath(fixture, name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The recorded games: the lines after "Ton niveau :", the level and "Tes résultats :".
inline QStringList resultLines(const GameFixture &fixture, const QString &name)
{
    return pupilFile(fixture, name).mid(3);
}

inline void writePupil(const GameFixture &fixture, const QString &name, int level)
{
    QFile file(pupilPath(fixture, name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("Ton niveau :\r\n%1\r\nTes résultats :\r\n").arg(level).toUtf8());
}

// The screen shown, read from the visibilities as the game reads them. "idle" is the game area
// with no game running, as a level menu leaves it on the end-of-game screen.
inline QString screenOf(TForm1 &form)
{
    if (form.Entree->visible())
        return QStringLiteral("welcome");
    if (form.Fini->visible())
        return QStringLiteral("end of game");
    if (form.commence->visible())
        return QStringLiteral("ready");
    if (form.Timer2->enabled())
        return QStringLiteral("playing");
    if (!form.BitBtn5->visible())
        return QStringLiteral("learning");
    return QStringLiteral("idle");
}

// A left click at a point of the window, found by Qt as for a real mouse: whatever covers
// the point receives it.
inline void clickWindowAt(TForm1 &form, QPoint at)
{
    QTest::mouseClick(form.widget()->windowHandle(), Qt::LeftButton, {}, at);
}

inline void clickOn(TForm1 &form, toolkit::Control *control)
{
    QWidget *widget = control->widget();
    clickWindowAt(form, widget->mapTo(form.widget(), widget->rect().center()));
}

// Typed key by key into a widget, accented letters included (Latin-1 keys are their capital).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// A menu entry chosen: a command is triggered (its handler runs once the trigger has
// returned), a submenu title opened.
inline void choose(toolkit::MenuItem *item)
{
    if (item->submenu()) {
        item->click();
        return;
    }
    item->action()->trigger();
    QCoreApplication::sendPostedEvents();
}

// Delivers ticks of a running timer until it stops or `limit` ticks were given.
inline int tickWhileRunning(toolkit::Timer *timer, int limit)
{
    int ticks = 0;
    while (timer->enabled() && ticks < limit) {
        timer->tick();
        ++ticks;
    }
    return ticks;
}

} // namespace shelltest
