/*
 * Turns a pupil's status, already worked out elsewhere, into French words and a colour. The status
 * kind drives a switch in most functions here: statusText() and statusReason() also use the
 * pupil's own figures, while statusName(), statusCount() and statusColour() need only the kind,
 * with a count for statusCount(). A new kind therefore has to be added to these switches and to
 * the list in allStatuses(). Numbers that reach the words through pointsText() and statusCount()
 * follow the French locale and the French plural.
 */
#include "statuswords.h"

#include "classmodel.h"
#include "french.h"

#include "core/activities.h"
#include "pupils/progression.h"

#include <cmath>

namespace {

QString days(int count) { return counted(count, QStringLiteral("jour"), QStringLiteral("jours")); }

QString games(int count) { return counted(count, QStringLiteral("partie"), QStringLiteral("parties")); }

} // namespace

QString pointsText(double points)
{
    // Rounded to a tenth before the test for a whole number, so that 9.96 becomes 10 and is
    // written without a decimal, while 9.94 gives "9,9".
    const double rounded = std::round(points * 10) / 10;
    const QString number = rounded == std::floor(rounded) ? frenchLocale().toString(qlonglong(rounded))
                                                          : frenchLocale().toString(rounded, 'f', 1);
    // In French the plural starts at 2, and the rounded value decides: 1.94 gives "1,9 point",
    // 1.96 gives "2 points".
    return number + (rounded < 2 ? QStringLiteral(" point") : QStringLiteral(" points"));
}

const QList<PupilStatus::Kind> &allStatuses()
{
    using Kind = PupilStatus::Kind;
    // Built on the first call and kept, so the returned reference stays valid. The compiler does
    // not report a kind left out of this list.
    static const QList<Kind> kinds{Kind::Struggling, Kind::Stagnating,  Kind::Inactive,   Kind::TooFewGames,
                                   Kind::NeverPlayed, Kind::Finished, Kind::Progressing};
    return kinds;
}

// In lower case, to follow other words, as after "État :" on the pupil's page.
QString statusText(const PupilStatus &status)
{
    // Without a default, a compiler that warns about unhandled kinds can point here when one is
    // added. The empty string at the end is for a value outside the enumeration.
    switch (status.kind) {
    case PupilStatus::Kind::Struggling:
        return QStringLiteral("en difficulté");
    case PupilStatus::Kind::Stagnating:
        return QStringLiteral("stagne");
    case PupilStatus::Kind::Inactive:
        return QStringLiteral("inactif depuis %1").arg(days(status.daysInactive.value_or(0)));
    case PupilStatus::Kind::TooFewGames:
        return QStringLiteral("trop peu de parties");
    case PupilStatus::Kind::NeverPlayed:
        return QStringLiteral("n'a pas encore joué");
    case PupilStatus::Kind::Finished:
        // The number of levels is that of the strips game, whatever else the pupil plays.
        return QStringLiteral("a terminé les %1 niveaux").arg(core::stripsGame().lastLevel);
    case PupilStatus::Kind::Progressing:
        return QStringLiteral("progresse");
    }
    return {};
}

// Starts with a capital and holds no figure of one pupil, so it can stand alone as the name of a
// whole group.
QString statusName(PupilStatus::Kind kind)
{
    switch (kind) {
    case PupilStatus::Kind::Struggling:
        return QStringLiteral("En difficulté");
    case PupilStatus::Kind::Stagnating:
        return QStringLiteral("Stagne");
    case PupilStatus::Kind::Inactive:
        return QStringLiteral("Inactif");
    case PupilStatus::Kind::TooFewGames:
        return QStringLiteral("Trop peu de parties");
    case PupilStatus::Kind::NeverPlayed:
        return QStringLiteral("N'a pas encore joué");
    case PupilStatus::Kind::Finished:
        return QStringLiteral("A terminé");
    case PupilStatus::Kind::Progressing:
        return QStringLiteral("Progresse");
    }
    return {};
}

namespace {

// Gives the sentence before typesetting; statusReason() adds the week to it and typesets the two
// together.
QString kindReason(const PupilStatus &status)
{
    using namespace pupilstatus;
    const QString recent = status.recentAverage ? pointsText(*status.recentAverage) : QString();
    // A pupil with fewer games than recentGames is described by the number really played, so the
    // sentence does not claim games that do not exist.
    const int judged = std::min(status.gamesPlayed, recentGames);
    switch (status.kind) {
    case PupilStatus::Kind::Struggling:
        // A falling average has its own sentence, comparing two runs of recentGames games. The
        // place %2 stands twice in it, and a single arg() fills both.
        if (status.falling)
            return QStringLiteral("Moyenne en baisse : %1 sur les %2 dernières parties, contre %3 sur les "
                                  "%2 précédentes.")
                .arg(recent)
                .arg(recentGames)
                .arg(pointsText(status.previousAverage.value_or(0)));
        return QStringLiteral("Moyenne de %1 sur les %2, bien en dessous des %3 points du passage de niveau.")
            .arg(recent, judged == 1 ? QStringLiteral("dernière partie")
                                     : QStringLiteral("%1 dernières parties").arg(judged))
            .arg(pupils::pointsToPass);
    // The start of the plateau is optional; a question mark takes the place of an unknown date.
    case PupilStatus::Kind::Stagnating:
        return QStringLiteral("%1 de suite au niveau %2 de « %3 » sans le passer, depuis le %4.")
            .arg(games(status.plateauLength))
            .arg(status.plateauLevel)
            .arg(activityTitle(status.plateauActivity),
                 status.plateauSince
                     ? frenchLocale().toString(toQDate(std::chrono::year_month_day(*status.plateauSince)),
                                               QLocale::ShortFormat)
                     : QStringLiteral("?"));
    case PupilStatus::Kind::Inactive:
        // The threshold is taken from inactiveAfterDays, not written into the sentence, so the
        // words follow a change to the constant.
        return QStringLiteral("Aucune partie depuis %1 (%2 au moins).")
            .arg(days(status.daysInactive.value_or(0)), days(inactiveAfterDays));
    case PupilStatus::Kind::TooFewGames:
        return QStringLiteral("%1 : trop peu pour juger (%2 au moins), moyenne de %3.")
            .arg(games(status.gamesPlayed), games(fewestGamesToJudge), recent);
    case PupilStatus::Kind::NeverPlayed:
        return QStringLiteral("Aucune partie enregistrée.");
    case PupilStatus::Kind::Finished:
        return QStringLiteral("A passé le niveau %1 des bandes unité, le dernier.").arg(core::stripsGame().lastLevel);
    case PupilStatus::Kind::Progressing:
        return QStringLiteral("Moyenne de %1 sur les %2 dernières parties.").arg(recent).arg(judged);
    }
    return {};
}

} // namespace

// Parts of the week at zero are left out, and with none left the "Cette semaine" sentence goes
// too. The others are joined with commas, in the order games, games left early, time played.
QString statusReason(const PupilStatus &status, const WeekFigures &week)
{
    QString reason = kindReason(status);
    QStringList weekParts;
    if (week.gamesThisWeek > 0)
        weekParts << games(week.gamesThisWeek);
    if (week.leftEarlyThisWeek > 0)
        weekParts << counted(week.leftEarlyThisWeek, QStringLiteral("quittée avant la fin"),
                             QStringLiteral("quittées avant la fin"));
    if (week.timeThisWeek.count() > 0)
        weekParts << durationText(week.timeThisWeek) + QStringLiteral(" de jeu");
    if (!weekParts.isEmpty())
        reason += QStringLiteral(" Cette semaine : ") + weekParts.join(QStringLiteral(", ")) + QLatin1Char('.');
    return typeset(reason);
}

QString statusCount(PupilStatus::Kind kind, qsizetype count)
{
    const QString n = frenchLocale().toString(count);
    // 0 and 1 take the singular, as French does: "0 inactif", "1 inactif", "2 inactifs". The kinds
    // whose words are the same in both numbers do not use it.
    const bool many = count > 1;
    switch (kind) {
    case PupilStatus::Kind::Struggling:
        return n + QStringLiteral(" en difficulté");
    case PupilStatus::Kind::Stagnating:
        return n + (many ? QStringLiteral(" stagnent") : QStringLiteral(" stagne"));
    case PupilStatus::Kind::Inactive:
        return n + (many ? QStringLiteral(" inactifs") : QStringLiteral(" inactif"));
    case PupilStatus::Kind::TooFewGames:
        return n + QStringLiteral(" avec trop peu de parties");
    case PupilStatus::Kind::NeverPlayed:
        return n + (many ? QStringLiteral(" n'ont pas encore joué") : QStringLiteral(" n'a pas encore joué"));
    case PupilStatus::Kind::Finished:
        return n + (many ? QStringLiteral(" ont terminé") : QStringLiteral(" a terminé"));
    case PupilStatus::Kind::Progressing:
        return n + (many ? QStringLiteral(" progressent") : QStringLiteral(" progresse"));
    }
    return {};
}

// Kinds not named here, such as progressing or never played, get an invalid colour, which means no
// colour of their own. A caller should test isValid() before painting with it.
QColor statusColour(PupilStatus::Kind kind)
{
    switch (kind) {
    case PupilStatus::Kind::Struggling:
        return QColor(255, 200, 160);
    case PupilStatus::Kind::Stagnating:
        return QColor(255, 235, 170);
    case PupilStatus::Kind::Inactive:
        return QColor(225, 225, 235);
    case PupilStatus::Kind::Finished:
        return QColor(205, 235, 205);
    default:
        return {};
    }
}
