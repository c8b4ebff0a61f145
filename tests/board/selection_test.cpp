// Selecting pieces by click, "Tout" and "Aucun", erasing the selection, and the selection tools.

#include "boardtest.h"
#include "support/gamefixture.h"

#include <QTest>

#include <memory>

namespace {
constexpr toolkit::Colour blanc = 0xFFFFFF, noir = 0, marque = 0x08F7AA, jaune = 0x00FFFF, vert = 0x00FF00;
}

class SelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture_ = std::make_unique<GameFixture>(); }
    void cleanup() { fixture_.reset(); }

    void mouseClickTogglesTheMark_data();
    void mouseClickTogglesTheMark();
    void toutSkipsHiddenPieces();
    void aucunDeselectsHiddenPiecesToo();
    void erasingHidesTheSelectedPieces();
    void erasingEverythingLeavesNoPiece();
    void erasingNothingStillReports();
    void withoutBoardTheButtonsChangeNothing();
    void selectionToolsShowAndHide();

private:
    TForm1 &form() { return fixture_->form(); }
    // A real press and release of the mouse over the middle of the piece.
    void cliquerSouris(int numero, Qt::MouseButton bouton)
    {
        const toolkit::Shape *p = piece(form(), numero);
        const QPoint milieu(p->left() + p->width() / 2, p->top() + p->height() / 2);
        QTest::mouseClick(form().Dpanel->widget(), bouton, {}, milieu);
    }
    std::unique_ptr<GameFixture> fixture_;
};

void SelectionTest::mouseClickTogglesTheMark_data()
{
    QTest::addColumn<Qt::MouseButton>("bouton");
    QTest::addColumn<bool>("plateauCoupe");
    QTest::addColumn<toolkit::Colour>("brosseApres");
    QTest::newRow("left button, board never cut: yellow again") << Qt::LeftButton << false << jaune;
    QTest::newRow("right button toggles too") << Qt::RightButton << false << jaune;
    QTest::newRow("middle button toggles too") << Qt::MiddleButton << false << jaune;
    QTest::newRow("after a cut elsewhere: a strip turns lime") << Qt::LeftButton << true << vert;
}

void SelectionTest::mouseClickTogglesTheMark()
{
    QFETCH(Qt::MouseButton, bouton);
    QFETCH(bool, plateauCoupe);
    QFETCH(toolkit::Colour, brosseApres);
    nouveauPlateau(form(), "2");
    if (plateauCoupe)
        couper(form(), {2}, 2);
    const std::vector<std::string> bilan = form().LiBilan->all();

    cliquerSouris(1, bouton);
    QCOMPARE(piece(form(), 1)->penColour(), blanc);
    QCOMPARE(piece(form(), 1)->brushColour(), marque);

    cliquerSouris(1, bouton);
    QCOMPARE(piece(form(), 1)->penColour(), noir);
    QCOMPARE(piece(form(), 1)->brushColour(), brosseApres);

    QCOMPARE(form().LiBilan->all(), bilan); // selecting never reports
}

void SelectionTest::toutSkipsHiddenPieces()
{
    nouveauPlateau(form(), "1");
    couper(form(), {1}, 2);
    const std::vector<std::string> bilan = form().LiBilan->all();

    form().BitTout->click();

    QVERIFY(!piece(form(), 1)->visible());
    QCOMPARE(piece(form(), 1)->penColour(), noir);
    for (int i : {2, 3}) {
        QCOMPARE(piece(form(), i)->penColour(), blanc);
        QCOMPARE(piece(form(), i)->brushColour(), marque);
    }
    QCOMPARE(form().LiBilan->all(), bilan);

    couper(form(), 3); // both halves are cut, the hidden strip is not
    QCOMPARE(form().nbShapes, 9);
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :6"));
}

void SelectionTest::aucunDeselectsHiddenPiecesToo()
{
    nouveauPlateau(form(), "1");
    couper(form(), {1}, 3);
    cliquer(form(), {2});
    form().BitEffacer->click(); // piece 2 hidden, with the selected brush
    QCOMPARE(piece(form(), 2)->brushColour(), marque);
    form().BitTout->click();

    form().BitAucun->click();

    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(piece(form(), i)->penColour(), noir);
        QCOMPARE(piece(form(), i)->brushColour(), vert);
    }
}

void SelectionTest::erasingHidesTheSelectedPieces()
{
    nouveauPlateau(form(), "1");
    couper(form(), {1}, 2);
    couper(form(), {3}, 3); // visible: 2 (a half), 4 to 6 (sixths)
    QCOMPARE(form().LiBilan->get(8), std::string("Fraction réduite : 1 sur 1"));

    cliquer(form(), {2});
    form().BitEffacer->click();

    QVERIFY(!piece(form(), 2)->visible());
    QCOMPARE(piece(form(), 2)->penColour(), noir);
    QCOMPARE(piece(form(), 2)->brushColour(), marque);
    for (int i : {4, 5, 6})
        QVERIFY(piece(form(), i)->visible());
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :3"));
    QCOMPARE(form().LiBilan->get(8), std::string("Fraction réduite : 1 sur 2"));
}

void SelectionTest::erasingEverythingLeavesNoPiece()
{
    nouveauPlateau(form(), "2");
    couper(form(), {1}, 5);

    form().BitTout->click();
    form().BitEffacer->click();

    for (int i = 1; i <= form().nbShapes; ++i)
        QVERIFY(!piece(form(), i)->visible());
    QCOMPARE(form().nbSelection, 0);
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :0"));
    QCOMPARE(form().LBouts->caption(), std::string("Nombre de morceaux\r0"));
    QCOMPARE(form().Ldivid->caption(), std::string("0"));
}

void SelectionTest::erasingNothingStillReports()
{
    nouveauPlateau(form(), "3");
    const std::vector<std::string> avant = decrire(form());

    form().BitEffacer->click();

    QCOMPARE(decrire(form()), avant);
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :3"));
    QCOMPARE(form().LiBilan->get(3), std::string("Total :3"));
    QCOMPARE(form().LiBilan->get(6), std::string("Fraction : 3 sur 1"));
    QCOMPARE(form().Ldivid->caption(), std::string("3"));
    QCOMPARE(form().Ldiviz->caption(), std::string("1"));
}

void SelectionTest::withoutBoardTheButtonsChangeNothing()
{
    form().BitTout->click();
    form().BitAucun->click();
    QCOMPARE(form().LiBilan->count(), 1);

    form().BitEffacer->click();

    QCOMPARE(form().nbShapes, 0);
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :0"));
    QVERIFY(fixture_->boxes().errors.empty());
}

void SelectionTest::selectionToolsShowAndHide()
{
    form().effacerSelec();
    QVERIFY(!form().BitEffacer->visible());
    QVERIFY(!form().Ldivid->visible());
    QVERIFY(!form().Ldiviz->visible());
    QVERIFY(form().LBouts->visible());
    QVERIFY(form().Lbarre->visible());

    form().LBouts->setVisible(false);
    form().afficherSelec();
    QVERIFY(form().BitEffacer->visible());
    QVERIFY(form().LBouts->visible());
    QVERIFY(form().Ldivid->visible());
    QVERIFY(form().Ldiviz->visible());
}

QTEST_MAIN(SelectionTest)
#include "selection_test.moc"
