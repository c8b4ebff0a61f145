#include "statuswords.h"

#include "french.h"

#include "pupils/classoverview.h"

namespace {

QString points(double value) { return frenchLocale().toString(value, 'f', 1); }

} // namespace

const QList<PupilStatus::Kind> &allStatuses()
{
    using Kind = PupilStatus::Kind;
    static const QList<Kind> kinds{Kind::Struggling, Kind::Inactive, Kind::NeverPlayed, Kind::Finished,
                                   Kind::Progressing};
    return kinds;
}

QString statusText(const PupilStatus &status)
{
    switch (status.kind) {
    case PupilStatus::Kind::Struggling:
        return QStringLiteral("en difficulté");
    case PupilStatus::Kind::Inactive:
        return QStringLiteral("inactif depuis %1")
            .arg(counted(status.daysInactive.value_or(0), QStringLiteral("jour"), QStringLiteral("jours")));
    case PupilStatus::Kind::NeverPlayed:
        return QStringLiteral("n'a pas encore joué");
    case PupilStatus::Kind::Finished:
        return QStringLiteral("a terminé les %1 niveaux").arg(engine::lastLevel);
    case PupilStatus::Kind::Progressing:
        return QStringLiteral("progresse");
    }
    return {};
}

QString statusName(PupilStatus::Kind kind)
{
    switch (kind) {
    case PupilStatus::Kind::Struggling:
        return QStringLiteral("En difficulté");
    case PupilStatus::Kind::Inactive:
        return QStringLiteral("Inactif");
    case PupilStatus::Kind::NeverPlayed:
        return QStringLiteral("N'a pas encore joué");
    case PupilStatus::Kind::Finished:
        return QStringLiteral("A terminé");
    case PupilStatus::Kind::Progressing:
        return QStringLiteral("Progresse");
    }
    return {};
}

QString statusReason(const PupilStatus &status)
{
    using namespace pupilstatus;
    const QString recent = status.recentAverage ? points(*status.recentAverage) : QString();
    switch (status.kind) {
    case PupilStatus::Kind::Struggling:
        if (status.falling)
            return typeset(
                QStringLiteral("Moyenne en baisse : %1 points sur les %2 dernières parties, contre %3 sur les "
                               "%2 précédentes.")
                    .arg(recent)
                    .arg(recentGames)
                    .arg(points(status.previousAverage.value_or(0))));
        return typeset(QStringLiteral("Moyenne de %1 points sur les dernières parties, bien en dessous des %2 points "
                                      "du passage de niveau.")
                           .arg(recent)
                           .arg(pupils::pointsToPass));
    case PupilStatus::Kind::Inactive:
        return typeset(
            QStringLiteral("Aucune partie depuis %1 (%2 au moins).")
                .arg(counted(status.daysInactive.value_or(0), QStringLiteral("jour"), QStringLiteral("jours")))
                .arg(counted(inactiveAfterDays, QStringLiteral("jour"), QStringLiteral("jours"))));
    case PupilStatus::Kind::NeverPlayed:
        return QStringLiteral("Aucune partie enregistrée.");
    case PupilStatus::Kind::Finished:
        return QStringLiteral("A passé le niveau %1, le dernier du jeu.").arg(engine::lastLevel);
    case PupilStatus::Kind::Progressing:
        if (!status.recentAverage)
            return QStringLiteral("Joue aux autres activités, pas encore aux bandes unité.");
        return typeset(QStringLiteral("Moyenne de %1 points sur les dernières parties.").arg(recent));
    }
    return {};
}

QString statusCount(PupilStatus::Kind kind, qsizetype count)
{
    const QString n = frenchLocale().toString(count);
    const bool many = count > 1;
    switch (kind) {
    case PupilStatus::Kind::Struggling:
        return n + QStringLiteral(" en difficulté");
    case PupilStatus::Kind::Inactive:
        return n + (many ? QStringLiteral(" inactifs") : QStringLiteral(" inactif"));
    case PupilStatus::Kind::NeverPlayed:
        return n + (many ? QStringLiteral(" n'ont pas encore joué") : QStringLiteral(" n'a pas encore joué"));
    case PupilStatus::Kind::Finished:
        return n + (many ? QStringLiteral(" ont terminé") : QStringLiteral(" a terminé"));
    case PupilStatus::Kind::Progressing:
        return n + (many ? QStringLiteral(" progressent") : QStringLiteral(" progresse"));
    }
    return {};
}

QColor statusColour(PupilStatus::Kind kind)
{
    switch (kind) {
    case PupilStatus::Kind::Struggling:
        return QColor(255, 200, 160);
    case PupilStatus::Kind::Inactive:
        return QColor(225, 225, 235);
    case PupilStatus::Kind::Finished:
        return QColor(205, 235, 205);
    default:
        return {};
    }
}
