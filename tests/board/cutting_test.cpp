// Cutting selected pieces into parts, and the refusal of cuts the report could not count.

#include "boardtest.h"
#include "support/gamefixture.h"

#include <QTest>

#include <memory>

class CuttingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture_ = std::make_unique<GameFixture>(); }
    void cleanup() { fixture_.reset(); }

    void partsTileTheStrip_data();
    void partsTileTheStrip();
    void cuttingAPartAgain();
    void twoStripsAreCutInNumberOrder();
    void twoHalvesAreCutInNumberOrder();
    void nothingSelectedStillReports();
    void partsWithoutWidthStillCount();
    void cutRefusedWhenTheReportCouldNotBeExact_data();
    void cutRefusedWhenTheReportCouldNotBeExact();
    void eightCutsBy11AreStillReported();

private:
    TForm1 &form() { return fixture_->form(); }
    // Cuts the last piece made by 11, times times over: 1/11, 1/121, ... of the strip.
    void couperEnChaine(int fois)
    {
        for (int i = 0; i < fois; ++i)
            couper(form(), {form().nbShapes}, 11);
    }
    std::unique_ptr<GameFixture> fixture_;
};

void CuttingTest::partsTileTheStrip_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("lefts");
    QTest::newRow("2") << 2 << QList<int>{402, 402} << QList<int>{30, 432};
    QTest::newRow("3") << 3 << QList<int>{268, 268, 268} << QList<int>{30, 298, 566};
    QTest::newRow("5") << 5 << QList<int>{161, 161, 161, 161, 160} << QList<int>{30, 191, 352, 513, 674};
    QTest::newRow("7") << 7 << QList<int>{115, 115, 115, 115, 115, 115, 114}
                       << QList<int>{30, 145, 260, 375, 490, 605, 720};
    QTest::newRow("11") << 11 << QList<int>{74, 73, 73, 73, 73, 73, 73, 73, 73, 73, 73}
                        << QList<int>{30, 104, 177, 250, 323, 396, 469, 542, 615, 688, 761};
}

void CuttingTest::partsTileTheStrip()
{
    QFETCH(int, k);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, lefts);
    nouveauPlateau(form(), "1");

    couper(form(), {1}, k);

    QCOMPARE(form().nbShapes, 1 + k);
    QCOMPARE(form().nbParts, 1);
    QCOMPARE(form().couleurPiece, toolkit::Colour(0x00FF00));
    QVERIFY(!piece(form(), 1)->visible());
    QCOMPARE(piece(form(), 1)->penColour(), toolkit::Colour(0));
    for (int j = 0; j < k; ++j) {
        const toolkit::Shape *part = piece(form(), 2 + j);
        QVERIFY(part);
        QCOMPARE(part->width(), widths[j]);
        QCOMPARE(part->left(), lefts[j]);
        QCOMPARE(part->top(), 35);
        QCOMPARE(part->height(), 350);
        QCOMPARE(part->hint(), std::to_string(k));
        QVERIFY(part->showHint());
        QCOMPARE(part->tag(), 1);
        QCOMPARE(part->brushColour(), toolkit::Colour(0x00FF00));
        QCOMPARE(part->penColour(), toolkit::Colour(0));
        QVERIFY(part->visible());
        QVERIFY(part->onMouseDown());
        QCOMPARE(part->parent(), static_cast<toolkit::ShapeHost *>(form().Dpanel));
    }
    QCOMPARE(form().Dshape, piece(form(), 1 + k));
    QCOMPARE(form().LiBilan->get(1), "Nombre de morceaux :" + std::to_string(k));
    QCOMPARE(form().LiBilan->get(2), std::string("Tous identiques !"));
    QCOMPARE(form().LiBilan->get(8), std::string("Fraction réduite : 1 sur 1"));
}

void CuttingTest::cuttingAPartAgain()
{
    nouveauPlateau(form(), "1");
    couper(form(), {1}, 5);

    couper(form(), {3}, 3);

    QCOMPARE(form().nbShapes, 9);
    QCOMPARE(form().nbParts, 5);
    QVERIFY(!piece(form(), 1)->visible());
    QVERIFY(!piece(form(), 3)->visible());
    const QList<int> widths{54, 54, 53}, lefts{191, 245, 299};
    for (int j = 0; j < 3; ++j) {
        QCOMPARE(piece(form(), 7 + j)->hint(), std::string("15"));
        QCOMPARE(piece(form(), 7 + j)->width(), widths[j]);
        QCOMPARE(piece(form(), 7 + j)->left(), lefts[j]);
    }
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :7"));
}

void CuttingTest::twoStripsAreCutInNumberOrder()
{
    nouveauPlateau(form(), "2");

    couper(form(), {1, 2}, 2);

    QCOMPARE(form().nbShapes, 6);
    const QList<int> tops{26, 26, 217, 217}, lefts{30, 432, 30, 432};
    for (int j = 0; j < 4; ++j) {
        QCOMPARE(piece(form(), 3 + j)->top(), tops[j]);
        QCOMPARE(piece(form(), 3 + j)->left(), lefts[j]);
        QCOMPARE(piece(form(), 3 + j)->height(), 175);
    }
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(piece(form(), i)->penColour(), toolkit::Colour(0)); // nothing is left selected
}

void CuttingTest::twoHalvesAreCutInNumberOrder()
{
    nouveauPlateau(form(), "1");
    couper(form(), {1}, 2);

    couper(form(), {3, 2}, 3); // the order of the clicks does not matter

    QCOMPARE(form().nbShapes, 9);
    const QList<int> lefts{30, 164, 298, 432, 566, 700};
    for (int j = 0; j < 6; ++j) {
        QCOMPARE(piece(form(), 4 + j)->left(), lefts[j]);
        QCOMPARE(piece(form(), 4 + j)->hint(), std::string("6"));
    }
}

void CuttingTest::nothingSelectedStillReports()
{
    nouveauPlateau(form(), "2");
    const std::vector<std::string> avant = decrire(form());

    couper(form(), 3);

    QCOMPARE(decrire(form()), avant);
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :2"));
    QCOMPARE(form().LiBilan->get(8), std::string("Fraction réduite : 2 sur 1"));
    QCOMPARE(form().Ldivid->caption(), std::string("2"));

    nouveauPlateau(form(), "0");
    couper(form(), 5);
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :0"));
    QCOMPARE(form().Ldivid->caption(), std::string("0"));
}

void CuttingTest::partsWithoutWidthStillCount()
{
    nouveauPlateau(form(), "1");
    piece(form(), 1)->setWidth(3);

    couper(form(), {1}, 5);

    const QList<int> widths{1, 1, 1, 0, 0}, lefts{30, 31, 32, 33, 33};
    for (int j = 0; j < 5; ++j) {
        QCOMPARE(piece(form(), 2 + j)->width(), widths[j]);
        QCOMPARE(piece(form(), 2 + j)->left(), lefts[j]);
    }
    form().BitTout->click();
    for (int j = 0; j < 5; ++j)
        QCOMPARE(piece(form(), 2 + j)->penColour(), toolkit::Colour(0xFFFFFF));
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :5"));
}

void CuttingTest::cutRefusedWhenTheReportCouldNotBeExact_data()
{
    QTest::addColumn<int>("cas");
    QTest::newRow("ninth cut by 11: a denominator past 32 bits") << 0;
    QTest::newRow("eleven strips: the summed numerator past 32 bits") << 1;
    QTest::newRow("two small pieces: their common multiple past 32 bits") << 2;
}

void CuttingTest::cutRefusedWhenTheReportCouldNotBeExact()
{
    QFETCH(int, cas);
    int k = 11;
    switch (cas) {
    case 0: // 11^9 = 2357947691
        nouveauPlateau(form(), "1");
        couperEnChaine(8);
        cliquer(form(), {form().nbShapes});
        break;
    case 1: // 11 strips and 11^8 as common denominator: N = 11^9
        nouveauPlateau(form(), "11");
        couperEnChaine(7);
        cliquer(form(), {form().nbShapes});
        break;
    case 2: { // 1/11^8 and 1/66 on the board: the cut by 5 makes L = 30 × 11^8
        nouveauPlateau(form(), "1");
        couperEnChaine(8);
        const int dernier = form().nbShapes;
        form().BitTout->click();
        cliquer(form(), {2, dernier}); // keep a 1/11 and the last 1/11^8
        form().BitEffacer->click();
        couper(form(), {2}, 2);
        couper(form(), {dernier + 1}, 3);
        QCOMPARE(form().LiBilan->get(5), std::string("ppcm : 1286153286"));
        cliquer(form(), {dernier + 3});
        k = 5;
        break;
    }
    }
    QVERIFY(fixture_->boxes().messages.empty());
    const std::vector<std::string> plateau = decrire(form());
    const std::vector<std::string> bilan = form().LiBilan->all();
    const int nbParts = form().nbParts;

    couper(form(), k);

    QCOMPARE(fixture_->boxes().messages.size(), std::size_t(1));
    QVERIFY(fixture_->boxes().messages[0].find("Impossible de couper") != std::string::npos);
    QVERIFY(fixture_->boxes().errors.empty());
    QCOMPARE(decrire(form()), plateau); // the selection mark included
    QCOMPARE(form().LiBilan->all(), bilan);
    QCOMPARE(form().nbParts, nbParts);
}

void CuttingTest::eightCutsBy11AreStillReported()
{
    nouveauPlateau(form(), "1");
    couperEnChaine(8);

    QVERIFY(fixture_->boxes().messages.empty());
    QCOMPARE(form().nbShapes, 1 + 8 * 11);
    QCOMPARE(piece(form(), form().nbShapes)->hint(), std::string("214358881"));
    QCOMPARE(form().LiBilan->get(5), std::string("ppcm : 214358881"));
    QCOMPARE(form().LiBilan->get(4), std::string("sommeDividents : 214358881"));
    QCOMPARE(form().LiBilan->get(8), std::string("Fraction réduite : 1 sur 1"));
}

QTEST_MAIN(CuttingTest)
#include "cutting_test.moc"
