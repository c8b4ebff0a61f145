// The class table of the fixture class: which files are pupils, the figures of each pupil,
// "may need help", the CSV bytes, and a folder read again after a file changed.

#include "fixtureclass.h"

#include "classview/classmodel.h"
#include "classview/classreading.h"
#include "classview/csvexport.h"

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
        QTest::addColumn<bool>("help");
        // Élève, niveau, parties, dernière partie, derniers points, meilleurs, moyenne des 5
        // dernières, passages de niveau, jours depuis, lignes illisibles.
        QTest::newRow("two promotions, then two games")
            << "Alice" << QStringList{"Alice", "3", "4", "10/12/2026", "6", "12", "8,0", "2", "5", "0"} << false;
        QTest::newRow("five games without a promotion, two unreadable lines")
            << "Bruno" << QStringList{"Bruno", "1", "5", "04/12/2026", "5", "8", "5,0", "0", "11", "2"} << true;
        QTest::newRow("US dates, level 11")
            << QStringLiteral("Chlo\u00e9")
            << QStringList{QStringLiteral("Chlo\u00e9"), "11", "2", "14/12/2026", "100", "100", "54,5", "1", "1", "0"}
            << false;
        QTest::newRow("new pupil") << "Dylan" << QStringList{"Dylan", "1", "0", "—", "—", "—", "—", "0", "—", "0"}
                                   << false;
        QTest::newRow("date that is no date")
            << QStringLiteral("=Zo\u00e9")
            << QStringList{QStringLiteral("=Zo\u00e9"), "2", "1", "mardi", "11", "11", "11,0", "1", "—", "0"} << false;
    }

    void figures()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, cells);
        QFETCH(bool, help);
        QCOMPARE(model_.rowCount(), 5);
        const int row = model_.row(name);
        QVERIFY(row >= 0);
        QStringList shown;
        for (int column = 0; column < ClassModel::ColumnCount; ++column)
            shown << model_.index(row, column).data().toString();
        QCOMPARE(shown, cells);
        QCOMPARE(model_.index(row, ClassModel::Average).data(Qt::BackgroundRole).isValid(), help);
        QCOMPARE(!model_.index(row, ClassModel::Name).data(Qt::ToolTipRole).toString().isEmpty(), help);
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
        const QByteArray expected
            = "\xEF\xBB\xBF"
              "\xC3\x89l\xC3\xA8ve;Niveau;Parties;Derni\xC3\xA8re partie;Derniers points;Meilleurs points;"
              "Moyenne des 5 derni\xC3\xA8res;Passages de niveau;Jours depuis;Lignes illisibles;"
              "Besoin d'aide\r\n"
              "'=Zo\xC3\xA9;2;1;mardi;11;11;11,0;1;;0;\r\n"
              "Alice;3;4;2026-12-10;6;12;8,0;2;5;0;\r\n"
              "Bruno;1;5;2026-12-04;5;8;5,0;0;11;2;oui\r\n"
              "Chlo\xC3\xA9;11;2;2026-12-14;100;100;54,5;1;1;0;\r\n"
              "Dylan;1;0;;;;;0;;0;\r\n";
        QCOMPARE(classCsv(model_, csvSeparator(QLocale())), expected);
    }

    void csvQuoting()
    {
        QCOMPARE(csvSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), QLatin1Char(','));
        writeBytes(folder_ + QStringLiteral("/Jean, \"Jo\""), pupilFile(1, {}));
        model_.setReading(readClassFolder(folder_), fixtureToday);
        QVERIFY(classCsv(model_, QLatin1Char(',')).contains("\r\n\"Jean, \"\"Jo\"\"\",1,0,"));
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

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_;
    ClassReading reading_;
    ClassModel model_;
};

QTEST_MAIN(ClassTableTest)
#include "classtable_test.moc"
