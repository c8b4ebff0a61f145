// The report of the board (LiBilan, LBouts, Ldivid, Ldiviz) and its arithmetic.

#include "boardtest.h"
#include "support/gamefixture.h"

#include <QLocale>
#include <QTest>

#include <memory>

class ReportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { fixture_ = std::make_unique<GameFixture>(); }
    void cleanup() { fixture_.reset(); }

    void ppcmAndPgcd_data();
    void ppcmAndPgcd();
    void report_data();
    void report();
    void firstReportFillsTheLinesAtTheirIndices();
    void emptyBoardKeepsTheRestOfThePreviousReport();
    void totalUsesTheLocaleDecimalSeparator();

private:
    TForm1 &form() { return fixture_->form(); }
    void jouer(const QString &recette);
    std::unique_ptr<GameFixture> fixture_;
};

// A board written as a short recipe: the number of unit strips, then steps separated by
// spaces: "3/2" selects piece 3 and cuts it in 2 ("2,3/5" selects several), "-2,4" selects
// and erases, "+7" keeps piece 7 alone (Tout, a click on 7, Effacer), "=" erases nothing.
void ReportTest::jouer(const QString &recette)
{
    const QStringList pas = recette.split(QLatin1Char(' '));
    nouveauPlateau(form(), pas.first().toStdString());
    auto numeros = [](const QString &liste) {
        std::vector<int> n;
        for (const QString &texte : liste.split(QLatin1Char(',')))
            n.push_back(texte.toInt());
        return n;
    };
    for (const QString &un : pas.mid(1)) {
        if (un == QLatin1String("=")) {
            form().BitEffacer->click();
        } else if (un.startsWith(QLatin1Char('+'))) {
            form().BitTout->click();
            cliquer(form(), {un.mid(1).toInt()});
            form().BitEffacer->click();
        } else if (un.startsWith(QLatin1Char('-'))) {
            for (int n : numeros(un.mid(1)))
                cliquer(form(), {n});
            form().BitEffacer->click();
        } else {
            const QStringList coupe = un.split(QLatin1Char('/'));
            for (int n : numeros(coupe[0]))
                cliquer(form(), {n});
            couper(form(), coupe[1].toInt());
        }
    }
}

void ReportTest::ppcmAndPgcd_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("ppcm");
    QTest::addColumn<int>("pgcd");
    QTest::newRow("1 and 5") << 1 << 5 << 5 << 1;
    QTest::newRow("4 and 6") << 4 << 6 << 12 << 2;
    QTest::newRow("6 and 4") << 6 << 4 << 12 << 2;
    QTest::newRow("6 and 6") << 6 << 6 << 6 << 6;
    QTest::newRow("3 and 1") << 3 << 1 << 3 << 1;
    QTest::newRow("7 and 11") << 7 << 11 << 77 << 1;
    QTest::newRow("11^8 and 10") << 214358881 << 10 << 2143588810 << 1;
    QTest::newRow("largest 32-bit values") << 2147483647 << 2147483647 << 2147483647 << 2147483647;
}

void ReportTest::ppcmAndPgcd()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, ppcm);
    QFETCH(int, pgcd);
    QCOMPARE(form().ppcm(a, b), ppcm);
    QCOMPARE(form().pgcd(a, b), pgcd);
    QCOMPARE(form().pgcd(-a, b), pgcd); // never negative
}

void ReportTest::report_data()
{
    QTest::addColumn<QString>("recette");
    QTest::addColumn<QStringList>("lignes"); // lines 1 to 8
    QTest::addColumn<int>("nbTailles");
    QTest::addColumn<QString>("numerateur");
    QTest::addColumn<QString>("denominateur");
    auto lignes = [](int morceaux, bool identiques, const char *total, int n, int l, int g) {
        const QString ml = QStringLiteral(" sur ");
        return QStringList{QStringLiteral("Nombre de morceaux :%1").arg(morceaux),
                           identiques ? QStringLiteral("Tous identiques !") : QStringLiteral("Pas tous identiques !"),
                           QString::fromUtf8(total),
                           QStringLiteral("sommeDividents : %1").arg(n),
                           QStringLiteral("ppcm : %1").arg(l),
                           QStringLiteral("Fraction : %1").arg(n) + ml + QString::number(l),
                           QStringLiteral("pgcd : %1").arg(g),
                           QStringLiteral("Fraction réduite : %1").arg(n / g) + ml + QString::number(l / g)};
    };
    QTest::newRow("two halves: exactly 1") << "1 1/2" << lignes(2, true, "Total :1", 2, 2, 2) << 1 << "1" << "1";
    QTest::newRow("five fifths: exactly 1") << "1 1/5" << lignes(5, true, "Total :1", 5, 5, 5) << 1 << "1" << "1";
    QTest::newRow("ten tenths: just above 1")
        << "1 1/2 2,3/5" << lignes(10, true, "Total : 1", 10, 10, 10) << 1 << "1" << "1";
    QTest::newRow("seven sevenths: 1.00002")
        << "1 1/7" << lignes(7, true, "Total : 1", 7, 7, 7) << 1 << "1" << "1";
    QTest::newRow("three thirds: 0.99999")
        << "1 1/3" << lignes(3, true, "Total :0.99999", 3, 3, 3) << 1 << "1" << "1";
    QTest::newRow("a half and three sixths")
        << "1 1/2 3/3" << lignes(4, false, "Total : 1", 6, 6, 6) << 2 << "1" << "1";
    QTest::newRow("three sixths: 0.50001")
        << "1 1/2 3/3 -2" << lignes(3, true, "Total :0.50001", 3, 6, 3) << 1 << "1" << "2";
    QTest::newRow("three strips, none cut") << "3 =" << lignes(3, true, "Total :3", 3, 1, 1) << 1 << "3" << "1";
    QTest::newRow("2-2-4: two runs")
        << "2 1/2 2/2 6/2 -4,8" << lignes(3, false, "Total :1.25", 5, 4, 1) << 2 << "5" << "4";
    QTest::newRow("2-4-2: three runs")
        << "2 1/2 3/2 2/2 -5,7" << lignes(3, false, "Total :1.25", 5, 4, 1) << 3 << "5" << "4";
    QTest::newRow("ten elevenths") << "1 1/11 -2" << lignes(10, true, "Total :0.9091", 10, 11, 1) << 1 << "10"
                                   << "11";
    QTest::newRow("1/64: a tie rounded to even")
        << "1 1/2 3/2 5/2 7/2 9/2 11/2 +13" << lignes(1, true, "Total :0.01562", 1, 64, 1) << 1 << "1" << "64";
    QTest::newRow("1/14641: plain decimals")
        << "1 1/11 12/11 23/11 34/11 +45" << lignes(1, true, "Total :0.00007", 1, 14641, 1) << 1 << "1"
        << "14641";
    QTest::newRow("1/161051: plain decimals")
        << "1 1/11 12/11 23/11 34/11 45/11 +56" << lignes(1, true, "Total :0.00001", 1, 161051, 1) << 1 << "1"
        << "161051";
}

void ReportTest::report()
{
    QFETCH(QString, recette);
    QFETCH(QStringList, lignes);
    QFETCH(int, nbTailles);
    QFETCH(QString, numerateur);
    QFETCH(QString, denominateur);

    jouer(recette);

    for (int i = 1; i <= 8; ++i)
        QCOMPARE(QString::fromStdString(form().LiBilan->get(i)), lignes[i - 1]);
    QCOMPARE(form().nbSelection, QString(lignes[0]).section(QLatin1Char(':'), 1).toInt());
    QCOMPARE(form().nbTailles, nbTailles);
    QCOMPARE(QString::fromStdString(form().LBouts->caption()),
             QStringLiteral("Nombre de morceaux\r") + lignes[0].section(QLatin1Char(':'), 1));
    QCOMPARE(QString::fromStdString(form().Ldivid->caption()), numerateur);
    QCOMPARE(QString::fromStdString(form().Ldiviz->caption()), denominateur);
    // Each number centred over the bar, by the width it took with its new caption.
    const toolkit::Label &barre = *form().Lbarre;
    QCOMPARE(form().Ldivid->left(), barre.left() + (barre.width() - form().Ldivid->width()) / 2);
    QCOMPARE(form().Ldiviz->left(), barre.left() + (barre.width() - form().Ldiviz->width()) / 2);
    QVERIFY(fixture_->boxes().messages.empty());
}

void ReportTest::firstReportFillsTheLinesAtTheirIndices()
{
    QCOMPARE(form().LiBilan->count(), 1);

    jouer(QStringLiteral("1 1/2"));

    QCOMPARE(form().LiBilan->count(), 9);
    QCOMPARE(form().LiBilan->get(0), std::string("LiBilan"));
    QCOMPARE(form().LiBilan->get(8), std::string("Fraction réduite : 1 sur 1"));
}

void ReportTest::emptyBoardKeepsTheRestOfThePreviousReport()
{
    jouer(QStringLiteral("1 1/11 -2"));
    const std::vector<std::string> avant = form().LiBilan->all();
    const QPoint divid(form().Ldivid->left(), form().Ldivid->top());
    const QPoint diviz(form().Ldiviz->left(), form().Ldiviz->top());

    form().BitTout->click();
    form().BitEffacer->click();

    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :0"));
    for (int i = 2; i <= 8; ++i)
        QCOMPARE(form().LiBilan->get(i), avant[std::size_t(i)]);
    QCOMPARE(form().LBouts->caption(), std::string("Nombre de morceaux\r0"));
    QCOMPARE(form().Ldivid->caption(), std::string("0"));
    QCOMPARE(form().Ldiviz->caption(), std::string("11"));
    QCOMPARE(QPoint(form().Ldivid->left(), form().Ldivid->top()), divid);
    QCOMPARE(QPoint(form().Ldiviz->left(), form().Ldiviz->top()), diviz);
}

void ReportTest::totalUsesTheLocaleDecimalSeparator()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    jouer(QStringLiteral("1 1/3"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(form().LiBilan->get(3), std::string("Total :0,99999"));
}

QTEST_MAIN(ReportTest)
#include "report_test.moc"
