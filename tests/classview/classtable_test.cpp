// The class table of the fixture class: which files are pupils, the figures, status and week
// of each pupil, the CSV bytes, a folder read again after a file changed; then French done
// right: the order of names, a search without accents, the filters, the typography, dates in
// French whatever the system's language, the journal read and look-alike names.

#include "fixtureclass.h"

#include "classview/classfilter.h"
#include "classview/classmodel.h"
#include "classview/classreading.h"
#include "classview/csvexport.h"
#include "classview/french.h"
#include "classview/statuswords.h"

#include <QBrush>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>

#include <memory>

class ClassTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        folder_ = dir_->path() + QStringLiteral("/ORVEL");
        writeFixtureClass(folder_);
        reading_ = readClassFolder(folder_);
        model_.setReading(reading_, fixtureToday);
    }

    void unrecognisedFiles()
    {
        QStringList listed;
        for (const PupilEntry &entry : std::as_const(reading_.entries)) {
            if (!entry.isPupil())
                listed << entry.name + QStringLiteral(": ") + entry.problem;
        }
        QCOMPARE(listed,
                 QStringList({
                     QStringLiteral("archives: dossier"),
                     QStringLiteral("notes.txt: pas un fichier d'élève"),
                     QStringLiteral("photo.png: pas un fichier d'élève"),
                 }));
    }

    void figures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("cells");
        // Élève, état, niveau, niveaux à la droite graduée et aux fractions égales, parties, dernière partie, derniers
        // points, meilleurs, moyenne des 5 dernières, passages de niveau, jours depuis, cette semaine, la semaine
        // dernière, lignes illisibles.
        QTest::newRow("two promotions, then two games last week")
            << "Alice"
            << QStringList{"Alice", "progresse", "3", "—", "—", "—", "4", "10/12/26", "6",
                           "12",    "8,0",       "2", "5", "—", "—", "—", "2",  "0"};
        QTest::newRow("five games without a promotion, averaging 5, two unreadable lines")
            << "Bruno"
            << QStringList{"Bruno", "progresse", "1",  "—", "—", "—", "5", "04/12/26", "5",
                           "8",     "5,0",       "0", "11", "—", "—", "—", "—", "2"};
        QTest::newRow("US dates, past the last level")
            << QStringLiteral("Chlo\u00e9")
            << QStringList{QStringLiteral("Chlo\u00e9"), "a terminé les 10 niveaux", "terminé", "—", "—", "—", "2",
                           "14/12/26", "100", "100", "54,5", "1", "1", "1 (+1)", "—", "—", "1",
                           "0"};
        QTest::newRow("new pupil") << "Dylan"
                                   << QStringList{"Dylan", "n'a pas encore joué", "1", "—", "—", "—", "0", "—", "—",
                                                  "—",     "—",                   "0", "—", "—", "—", "—", "—", "0"};
        // One game decides nothing, whatever its points.
        QTest::newRow("date that is no date")
            << QStringLiteral("=Zo\u00e9")
            << QStringList{QStringLiteral("=Zo\u00e9"), "trop peu de parties", "2", "—", "—", "—", "1", "—", "11", "11",
                           "11,0", "1", "—", "—", "—", "—", "—", "0"};
    }

    void figures()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, cells);
        QCOMPARE(model_.rowCount(), 5);
        const int row = model_.row(name);
        QVERIFY(row >= 0);
        QStringList shown;
        for (int column = 0; column < ClassModel::ColumnCount; ++column)
            shown << model_.index(row, column).data().toString();
        QCOMPARE(shown, cells);
        // The reason of the status is at hand on every cell of the row.
        QCOMPARE(model_.index(row, ClassModel::Level).data(Qt::ToolTipRole).toString(),
                 statusReason(model_.status(row), model_.week(row)));
    }

    // Games of "La droite graduée" and "Fractions égales" give the levels of their own columns and
    // tell that the pupil plays; the strips' figures never count them.
    void otherActivities_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("reason");
        QTest::newRow("every activity in the figures")
            << QStringLiteral("In\u00e8s")
            << QStringList{QStringLiteral("In\u00e8s"), "progresse", "3", "3", "1", "—", "5", "14/12/26", "15", "15",
                           "9,8", "3", "1", "1 (+1)", "—", "—", "1", "0"}
            << typeset(QStringLiteral("Moyenne de 9,8 points sur les 5 dernières parties. Cette semaine : 1 partie."));
        QTest::newRow("number line at level 2 only, one line hand-edited")
            << "Jules"
            << QStringList{"Jules", "progresse", "1", "2", "—", "—", "3", "14/12/26", "8",
                           "8",     "6,3",       "0", "1", "2", "—", "—", "1", "0"}
            << typeset(QStringLiteral("Moyenne de 6,3 points sur les 3 dernières parties. Cette semaine : 2 parties."));
        QTest::newRow("number line passed, equal fractions in the journal only")
            << "Kenza"
            << QStringList{"Kenza", "en difficulté", "2", "4", "1", "—", "5", "15/12/26", "0",
                           "10",    "3,2",           "1", "0", "1", "—", QStringLiteral("5\u00a0min"), "—", "0"}
            << typeset(QStringLiteral("Moyenne de 3,2 points sur les 5 dernières parties, bien en dessous des 10 points du passage de niveau. Cette semaine : 1 partie, 5\u00a0min de jeu."));
    }

    void otherActivities()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, cells);
        QFETCH(QString, reason);
        const QString folder = dir_->path() + QStringLiteral("/CE2");
        writeActivitiesClass(folder);
        ClassModel model;
        model.setReading(readClassFolder(folder), fixtureToday);
        const int row = model.row(name);
        QVERIFY(row >= 0);
        QStringList shown;
        for (int column = 0; column < ClassModel::ColumnCount; ++column)
            shown << model.index(row, column).data().toString();
        QCOMPARE(shown, cells);
        QCOMPARE(statusReason(model.status(row), model.week(row)), reason);
    }

    void otherActivitiesApartFromTheStrips()
    {
        const QString folder = dir_->path() + QStringLiteral("/CE2");
        writeActivitiesClass(folder);
        const ClassReading reading = readClassFolder(folder);
        ClassModel model;
        model.setReading(reading, fixtureToday);
        // No line of the new activities is unreadable, none is a strips game.
        for (const PupilEntry &entry : reading.entries) {
            QVERIFY(entry.history->unreadableLines.empty());
            for (const ResultLine &game : entry.history->games)
                QVERIFY(game.activity == 1 || game.activity == 2);
        }
        // Jules's number line games at level 2 do not put him at the strips' level 2.
        ClassFilter filter(&model);
        filter.sort(ClassModel::Name);
        filter.setLevel(2);
        QStringList atTwo;
        for (int row : filter.rows())
            atTwo << model.pupil(row).name;
        QCOMPARE(atTwo, QStringList({"Kenza"}));
        std::vector<int> levels;
        for (int row = 0; row < model.rowCount(); ++row)
            levels.push_back(model.level(row));
        QCOMPARE(pupilsPerLevel(levels, core::stripsGame().lastLevel).playing[0], 1);
        // Sorted by the number line's level: never played lowest, finished highest.
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setSortRole(ClassModel::SortRole);
        proxy.sort(ClassModel::activityColumn(2), Qt::AscendingOrder);
        QCOMPARE(proxy.index(0, ClassModel::Name).data().toString(), "Jules");
        proxy.sort(ClassModel::activityColumn(1), Qt::DescendingOrder);
        QCOMPARE(proxy.index(0, ClassModel::Name).data().toString(), "Kenza");
        // The export gives the levels whole, nothing for an activity never played; the games,
        // the last date and the status count every activity: Jules plays the number line only,
        // Kenza's last game is the journal's equal fractions game of 0 points.
        filter.setLevel(std::nullopt);
        const QByteArray csv = classCsv(model, filter.rows(), QLatin1Char(';'));
        QVERIFY(csv.contains("\r\nJules;progresse;1;2;;;3;2026-12-14;8;8;6,3;0;1;"));
        QVERIFY(csv.contains("\r\nKenza;en difficult\xC3\xA9;2;4;1;;5;2026-12-15;0;10;3,2;1;0;1 partie;"));
    }

    void sortedByValueNotText()
    {
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model_);
        proxy.setSortRole(ClassModel::SortRole);
        const auto namesIn = [&](int column, Qt::SortOrder order) {
            proxy.sort(column, order);
            QStringList names;
            for (int row = 0; row < proxy.rowCount(); ++row)
                names << proxy.index(row, ClassModel::Name).data().toString();
            return names;
        };
        // 100 is more than 11 and 6; a pupil without games comes last.
        QCOMPARE(namesIn(ClassModel::BestPoints, Qt::DescendingOrder),
                 QStringList({QStringLiteral("Chlo\u00e9"), "Alice", QStringLiteral("=Zo\u00e9"), "Bruno", "Dylan"}));
        // Dates by the calendar (04/12 before 10/12 before 14/12), unreadable ones first.
        const QStringList byDate = namesIn(ClassModel::LastDate, Qt::AscendingOrder);
        QCOMPARE(byDate.mid(2), QStringList({"Bruno", "Alice", QStringLiteral("Chlo\u00e9")}));
    }

    void csvBytes()
    {
        ClassFilter filter(&model_);
        filter.sort(ClassModel::Name);
        const QByteArray nbsp = "\xC2\xA0";
        const QByteArray guillemets = "\xC2\xAB" + nbsp;
        const QByteArray closing = nbsp + "\xC2\xBB";
        const QByteArray expected
            = "\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;\xC3\x89tat;Niveau \xC3\xA0 " + guillemets + "Les bandes unit\xC3\xA9"
            + closing + ";Niveau \xC3\xA0 " + guillemets + "La droite gradu\xC3\xA9\x65" + closing + ";Niveau \xC3\xA0 "
            + guillemets + "Fractions \xC3\xA9gales" + closing + ";Niveau \xC3\xA0 " + guillemets
            + "Comparer des fractions" + closing
            + ";Parties;Derni\xC3\xA8re partie;Derniers points;Meilleurs points;Moyenne des 5 derni\xC3\xA8res parties;"
              "Parties de 10 points ou plus;Jours depuis la derni\xC3\xA8re partie;Parties cette semaine (niveaux gagn\xC3\xA9s);Parties quitt\xC3\xA9\x65s "
              "cette semaine;Temps de jeu cette semaine;Parties la semaine derni\xC3\xA8re (niveaux gagn\xC3\xA9s);Lignes illisibles;Raison\r\n"
              "'=Zo\xC3\xA9;trop peu de parties;2;;;;1;;11;11;11,0;1;;;;;;0;1 partie"
            + nbsp + ": trop peu pour juger (3 parties au moins), moyenne de 11 points.\r\n"
              "Alice;progresse;3;;;;4;2026-12-10;6;12;8,0;2;5;;;;2 parties;0;Moyenne de 8 points sur les 4 "
              "derni\xC3\xA8res parties.\r\n"
              "Bruno;progresse;1;;;;5;2026-12-04;5;8;5,0;0;11;;;;;2;Moyenne de 5 points sur les 5 derni\xC3\xA8res "
              "parties.\r\n"
              "Chlo\xC3\xA9;a termin\xC3\xA9 les 10 niveaux;termin\xC3\xA9;;;;2;2026-12-14;100;100;54,5;1;1;"
              "1 partie, +1 niveau;;;1 partie;0;A pass\xC3\xA9 le niveau 10 des bandes unit\xC3\xA9, le dernier. Cette "
              "semaine"
            + nbsp + ": 1 partie.\r\n"
              "Dylan;n'a pas encore jou\xC3\xA9;1;;;;0;;;;;0;;;;;;0;Aucune partie enregistr\xC3\xA9"
              "e.\r\n";
        const QByteArray actual = classCsv(model_, filter.rows(), QLatin1Char(';'));
        QCOMPARE(actual.split('\n'), expected.split('\n'));
        // A filter is said on a line of its own, and only its rows follow.
        filter.setSearch(QStringLiteral("chlo"));
        const QByteArray filtered = classCsv(model_, filter.rows(), QLatin1Char(';'), filter.description());
        QVERIFY(filtered.startsWith("\xEF\xBB\xBF"
                                    "Filtre"
                                    + nbsp + ": nom contenant \xC2\xAB" + nbsp + "chlo" + nbsp
                                    + "\xC2\xBB\r\n\xC3\x89l\xC3\xA8ve;"));
        QCOMPARE(filtered.count("\r\n"), 3);
    }

    void csvQuoting()
    {
        QCOMPARE(csvSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), QLatin1Char(','));
        writeBytes(folder_ + QStringLiteral("/Jean, \"Jo\""), pupilFile(1, {}));
        model_.setReading(readClassFolder(folder_), fixtureToday);
        QVERIFY(classCsv(model_, {model_.row(QStringLiteral("Jean, \"Jo\""))}, QLatin1Char(','))
                    .contains("\r\n\"Jean, \"\"Jo\"\"\",n'a pas encore jou\xC3\xA9,1,,,,0,"));
    }

    void changedFilesReadAgain()
    {
        writeBytes(folder_ + QStringLiteral("/Dylan"), pupilFile(1, fractionner("14/12/2026", 1, 3)));
        QFile::remove(folder_ + QStringLiteral("/Alice"));
        writeBytes(folder_ + QStringLiteral("/Emma"), pupilFile(1, {}));
        const ClassReading again = readClassFolder(folder_, reading_);
        const auto entry = [&](const ClassReading &reading, const QString &name) {
            for (const PupilEntry &e : reading.entries) {
                if (e.name == name)
                    return e;
            }
            return PupilEntry();
        };
        QCOMPARE(entry(again, "Dylan").history->games.size(), std::size_t(1));
        QVERIFY(entry(again, "Emma").isPupil());
        QVERIFY(!entry(again, "Alice").isPupil());
        // An unchanged file is taken over, not read again.
        QCOMPARE(entry(again, "Bruno").history.get(), entry(reading_, "Bruno").history.get());
    }

    void missingFolder()
    {
        const ClassReading reading = readClassFolder(dir_->path() + QStringLiteral("/absent"));
        QVERIFY(!reading.folderFound);
        QVERIFY(reading.entries.isEmpty());
    }

    void frenchOrderSearchAndFilters()
    {
        const QString folder = dir_->path() + QStringLiteral("/CM1");
        writeFrenchClass(folder);
        ClassModel model;
        model.setReading(readClassFolder(folder), fixtureToday);
        ClassFilter filter(&model);
        filter.sort(ClassModel::Name);
        const auto shown = [&] {
            QStringList names;
            for (int row : filter.rows())
                names << model.pupil(row).name.normalized(QString::NormalizationForm_C);
            return names;
        };
        // The journal's folder is the game's own: no row, no unrecognised file.
        QCOMPARE(
            shown(),
            QStringList({QStringLiteral("\u00c9lo\u00efse"), QStringLiteral("L\u00e9a"), QStringLiteral("L\u00e9a"),
                         QStringLiteral("L\u00e9o"), "Lucas", QStringLiteral("Ma\u00eblle"),
                         QStringLiteral("Math\u00e9o"), QStringLiteral("Zo\u00e9")}));
        filter.setSearch(QStringLiteral("eloise"));
        QCOMPARE(shown(), QStringList({QStringLiteral("\u00c9lo\u00efse")}));
        filter.setSearch(QStringLiteral("LEA")); // both spellings of Léa
        QCOMPARE(shown(), QStringList({QStringLiteral("L\u00e9a"), QStringLiteral("L\u00e9a")}));
        filter.setSearch({});
        filter.setStatus(PupilStatus::Kind::NeverPlayed);
        QCOMPARE(shown(), QStringList({QStringLiteral("L\u00e9a")}));
        filter.setStatus(std::nullopt);
        filter.setLevel(2);
        QCOMPARE(shown(), QStringList({QStringLiteral("\u00c9lo\u00efse")}));
        filter.setStatus(PupilStatus::Kind::Progressing);
        QVERIFY(shown().isEmpty());
        QCOMPARE(filter.description(), QStringLiteral("progresse, niveau 2"));
    }

    void journalTellsTheGamesOfNoPoints()
    {
        const QString folder = dir_->path() + QStringLiteral("/CM1");
        writeFrenchClass(folder);
        ClassModel model;
        model.setReading(readClassFolder(folder), fixtureToday);
        const int eloise = model.row(QStringLiteral("\u00c9lo\u00efse"));
        QVERIFY(model.pupil(eloise).journal);
        QCOMPARE(model.text(eloise, ClassModel::Games), "4");
        QCOMPARE(model.text(eloise, ClassModel::LastPoints), "0");
        QCOMPARE(model.text(eloise, ClassModel::DaysSince), "0");
        QCOMPARE(model.text(eloise, ClassModel::Status), QStringLiteral("en difficulté"));
        QCOMPARE(model.text(eloise, ClassModel::ThisWeek), "2");
        QCOMPARE(model.exportText(eloise, ClassModel::LastWeek), "2 parties");
        QVERIFY(!model.pupil(model.row("Lucas")).journal);
        // A game of no points changes the journal alone: the pupil is read again all the same.
        const ClassReading first = readClassFolder(folder);
        QFile journal(folder + QStringLiteral("/.~journal/\u00c9lo\u00efse"));
        QVERIFY(journal.open(QIODevice::Append));
        journal.write(journalLine("2026-12-15", 2, 0));
        QVERIFY(journal.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        journal.close();
        model.setReading(readClassFolder(folder, first), fixtureToday);
        QCOMPARE(model.text(model.row(QStringLiteral("\u00c9lo\u00efse")), ClassModel::Games), "5");
    }

    void lookAlikeNamesFlagged()
    {
        const QString folder = dir_->path() + QStringLiteral("/CM1");
        writeFrenchClass(folder);
        ClassModel model;
        model.setReading(readClassFolder(folder), fixtureToday);
        const int composed = model.row(QStringLiteral("L\u00e9a"));
        QCOMPARE(model.lookAlikes(composed), QStringList({QStringLiteral("Le\u0301a")}));
        QVERIFY(model.index(composed, ClassModel::Name).data(Qt::ToolTipRole).toString().contains("Doublon possible"));
        QVERIFY(model.lookAlikes(model.row("Lucas")).isEmpty());
        QCOMPARE(model.lookAlikeRows(), 2);
    }

    void frenchWhateverTheSystemLanguage()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        model_.setReading(reading_, fixtureToday);
        const int alice = model_.row("Alice");
        QCOMPARE(model_.text(alice, ClassModel::LastDate), "10/12/26");
        QCOMPARE(model_.text(alice, ClassModel::Average), "8,0");
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }

    void typography_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typeset");
        QTest::newRow("colon") << "Filtre : Léa" << QStringLiteral("Filtre\u00a0: Léa");
        QTest::newRow("colon without space") << "Total: 3" << QStringLiteral("Total\u00a0: 3");
        QTest::newRow("time and path untouched") << "à 10:32, C:/eleves"
                                                 << "à 10:32, C:/eleves";
        QTest::newRow("question and exclamation") << "Vraiment ? Oui !" << QStringLiteral("Vraiment\u202f? Oui\u202f!");
        QTest::newRow("semicolon") << "un ; deux" << QStringLiteral("un\u202f; deux");
        QTest::newRow("guillemets") << "« Léa »" << QStringLiteral("«\u00a0Léa\u00a0»");
        QTest::newRow("guillemets without spaces") << "«Léa»" << QStringLiteral("«\u00a0Léa\u00a0»");
        QTest::newRow("already typeset") << QStringLiteral("Filtre\u00a0: «\u00a0Léa\u00a0»")
                                         << QStringLiteral("Filtre\u00a0: «\u00a0Léa\u00a0»");
    }

    void typography()
    {
        QFETCH(QString, text);
        QFETCH(QString, typeset);
        QCOMPARE(::typeset(text), typeset);
    }

    void plurals_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inactive");
        QTest::newRow("none") << 0 << "0 élève"
                              << "0 inactif";
        QTest::newRow("one") << 1 << "1 élève"
                             << "1 inactif";
        QTest::newRow("two") << 2 << "2 élèves"
                             << "2 inactifs";
        QTest::newRow("thousands grouped")
            << 1200 << QStringLiteral("1\u202f200 élèves") << QStringLiteral("1\u202f200 inactifs");
    }

    void plurals()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QFETCH(QString, inactive);
        QCOMPARE(counted(count, QStringLiteral("élève"), QStringLiteral("élèves")), text);
        QCOMPARE(statusCount(PupilStatus::Kind::Inactive, count), inactive);
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_;
    ClassReading reading_;
    ClassModel model_;
};

QTEST_MAIN(ClassTableTest)
#include "classtable_test.moc"
