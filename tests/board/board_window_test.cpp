// The board as the window shows it: the red panel, a shape per piece, the unit-count field and
// the boxes that refuse a count or a cut.

#include "support/gamefixture.h"
#include "windowboard.h"

#include <QFocusEvent>
#include <QTest>

#include <memory>

namespace colours = board::colours;

class BoardWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture_ = std::make_unique<GameFixture>(); }
    void cleanup() { fixture_.reset(); }

    void firstBoardHasOneYellowStrip();
    void shapesFollowThePieces_data();
    void shapesFollowThePieces();
    void newBoardReplacesTheOld();
    void emptyBoardIsReplacedWithoutError();
    void emptyFieldCountsAsOne();
    void countThatIsNotAWholeNumberIsRefused_data();
    void countThatIsNotAWholeNumberIsRefused();
    void keyFilterAndWording_data();
    void keyFilterAndWording();
    void clearingWithoutBoardDoesNothing();
    void clearingDestroysHiddenPiecesToo();
    void mouseClickTogglesTheMark_data();
    void mouseClickTogglesTheMark();
    void selectionButtonsRedrawTheShapes();
    void withoutBoardTheButtonsChangeNothing();
    void selectionToolsShowAndHide();
    void cutRefusedWhenTheReportCouldNotBeExact();

private:
    TForm1 &form() { return fixture_->form(); }
    toolkit::Shape *shape(int n) { return support::pieceShape(form(), n); }
    // A real press and release of the mouse over the middle of the piece.
    void mouseClick(int n, Qt::MouseButton button)
    {
        const toolkit::Shape *p = shape(n);
        const QPoint middle(p->left() + p->width() / 2, p->top() + p->height() / 2);
        QTest::mouseClick(form().Dpanel->widget(), button, {}, middle);
    }
    // Cuts the last piece in 11, times over.
    void cutLastBy11(int times)
    {
        for (int i = 0; i < times; ++i)
            support::cut(form(), {form().board.size()}, 11);
    }
    std::unique_ptr<GameFixture> fixture_;
};

void BoardWindowTest::firstBoardHasOneYellowStrip()
{
    form().BitBtn6->click(); // the field holds its initial "1"

    auto *panel = form().find<toolkit::Panel>("FPanel1");
    QVERIFY(panel);
    QCOMPARE(form().Dpanel, panel);
    QCOMPARE(panel->colour(), std::optional<toolkit::Colour>(0x0000FF));
    QCOMPARE(panel->caption(), std::string());
    QCOMPARE(QRect(panel->left(), panel->top(), panel->width(), panel->height()), QRect(30, 75, 864, 420));
    QCOMPARE(form().board.size(), 1);
    QCOMPARE(form().board.unitStrips(), 1);
    QCOMPARE(form().board.deselectedBrush(), colours::strip);

    QCOMPARE(form().pieceShapes().size(), std::size_t(1));
    toolkit::Shape *strip = shape(1);
    QCOMPARE(strip->parent(), static_cast<toolkit::ShapeHost *>(panel));
    QCOMPARE(QRect(strip->left(), strip->top(), strip->width(), strip->height()), QRect(30, 35, 804, 350));
    QCOMPARE(strip->brushColour(), toolkit::Colour(0x00FFFF));
    QCOMPARE(strip->penColour(), toolkit::Colour(0));
    QCOMPARE(strip->hint(), std::string("1"));
    QCOMPARE(strip->tag(), 1);
    QVERIFY(!strip->showHint());
    QVERIFY(strip->visible());
    QVERIFY(strip->enabled());
    QVERIFY(strip->onMouseDown());
}

void BoardWindowTest::shapesFollowThePieces_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QList<int>>("clicks"); // pieces selected at the end
    QTest::newRow("twelve strips, two selected") << "12" << QList<int>{3, 11};
    QTest::newRow("a strip cut in 11") << "1 1/11" << QList<int>{};
    QTest::newRow("two strips cut in 2, a half selected") << "2 1,2/2" << QList<int>{4};
    QTest::newRow("a fifth cut in 3, a part erased") << "1 1/5 3/3 -8" << QList<int>{2, 9};
}

void BoardWindowTest::shapesFollowThePieces()
{
    QFETCH(QString, recipe);
    QFETCH(QList<int>, clicks);

    boardtest::play(form(), recipe.toStdString());
    for (int n : clicks)
        support::click(form(), {n});

    QCOMPARE(int(form().pieceShapes().size()), form().board.size());
    for (int i = 1; i <= form().board.size(); ++i) {
        const board::Piece &piece = form().board.piece(i);
        const toolkit::Shape *drawn = shape(i);
        QCOMPARE(QRect(drawn->left(), drawn->top(), drawn->width(), drawn->height()),
                 QRect(piece.left, piece.top, piece.width, piece.height));
        QCOMPARE(drawn->brushColour(), toolkit::Colour(piece.brush));
        QCOMPARE(drawn->penColour(), toolkit::Colour(piece.pen()));
        QCOMPARE(drawn->visible(), piece.shown);
        QCOMPARE(drawn->hint(), std::to_string(piece.denominator));
        QCOMPARE(drawn->showHint(), piece.denominator != 1); // only a cut piece shows its tooltip
        QCOMPARE(drawn->tag(), i);
        QCOMPARE(drawn->parent(), static_cast<toolkit::ShapeHost *>(form().Dpanel));
        QVERIFY(drawn->onMouseDown());
    }
    for (int n : clicks)
        QCOMPARE(shape(n)->penColour(), toolkit::Colour(0xFFFFFF));
}

void BoardWindowTest::newBoardReplacesTheOld()
{
    support::newBoard(form(), "2");
    support::cut(form(), {1}, 3); // pieces 3 to 5, lime
    QCOMPARE(form().pieceShapes().size(), std::size_t(5));

    support::newBoard(form(), "2");

    QCOMPARE(form().find<toolkit::Panel>("FPanel1"), form().Dpanel);
    QCOMPARE(form().pieceShapes().size(), std::size_t(2));
    QCOMPARE(form().board.deselectedBrush(), colours::strip);
    for (int i : {1, 2}) {
        QVERIFY(shape(i)->visible());
        QCOMPARE(shape(i)->brushColour(), toolkit::Colour(0x00FFFF));
        QCOMPARE(shape(i)->hint(), std::string("1"));
        QVERIFY(!shape(i)->showHint());
    }
}

void BoardWindowTest::emptyBoardIsReplacedWithoutError()
{
    support::newBoard(form(), "0");
    QVERIFY(form().find<toolkit::Panel>("FPanel1"));
    QCOMPARE(form().board.size(), 0);
    QCOMPARE(form().board.unitStrips(), 0);
    QVERIFY(form().pieceShapes().empty());

    support::newBoard(form(), "3");
    QCOMPARE(form().pieceShapes().size(), std::size_t(3));
    QCOMPARE(form().board.unitStrips(), 3);
    QVERIFY(fixture_->boxes().errors.empty());
    QVERIFY(fixture_->boxes().messages.empty());
}

void BoardWindowTest::emptyFieldCountsAsOne()
{
    form().Eunite->setText("");
    QFocusEvent leaving(QEvent::FocusOut);
    QCoreApplication::sendEvent(form().Eunite->widget(), &leaving);
    QCOMPARE(form().Eunite->text(), std::string("1"));

    support::newBoard(form(), "");
    QCOMPARE(form().Eunite->text(), std::string("1"));
    QCOMPARE(form().board.size(), 1);
    QVERIFY(fixture_->boxes().messages.empty());
}

void BoardWindowTest::countThatIsNotAWholeNumberIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("full stop let through by the key filter") << "12.";
    QTest::newRow("pasted negative") << "-5";
    QTest::newRow("pasted with a space") << " 5";
}

void BoardWindowTest::countThatIsNotAWholeNumberIsRefused()
{
    QFETCH(QString, text);
    support::newBoard(form(), "2");
    support::click(form(), {2});
    toolkit::Panel *before = form().Dpanel;

    support::newBoard(form(), text.toStdString());

    QCOMPARE(fixture_->boxes().messages.size(), std::size_t(1));
    QVERIFY(fixture_->boxes().messages[0].find("nombre entier") != std::string::npos);
    QVERIFY(fixture_->boxes().errors.empty());
    QCOMPARE(form().Dpanel, before);
    QCOMPARE(form().find<toolkit::Panel>("FPanel1"), before);
    QCOMPARE(form().pieceShapes().size(), std::size_t(2));
    QCOMPARE(form().board.unitStrips(), 2);
    QCOMPARE(shape(2)->penColour(), toolkit::Colour(0xFFFFFF));
    QCOMPARE(form().Eunite->text(), text.toStdString()); // left for the pupil to correct
}

void BoardWindowTest::keyFilterAndWording_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("button");
    const QString one = QStringLiteral("unité"), many = QStringLiteral("unités");
    const QString strip = QStringLiteral("Bande unité"), strips = QStringLiteral("Bandes unité");
    QTest::newRow("letter ignored") << "1" << int(Qt::Key_A) << "1" << one << strip;
    QTest::newRow("minus ignored") << "1" << int(Qt::Key_Minus) << "1" << one << strip;
    QTest::newRow("full stop accepted") << "1" << int(Qt::Key_Period) << "1." << one << strip;
    QTest::newRow("digit on empty field") << "" << int(Qt::Key_5) << "5" << one << strip;
    QTest::newRow("digit after 0") << "0" << int(Qt::Key_7) << "07" << one << strip;
    QTest::newRow("second digit: wording lags") << "1" << int(Qt::Key_2) << "12" << one << strip;
    QTest::newRow("third digit: plural") << "12" << int(Qt::Key_3) << "123" << many << strips;
    QTest::newRow("letter after 2 still words") << "2" << int(Qt::Key_X) << "2" << many << strips;
    QTest::newRow("backspace on two digits: plural") << "12" << int(Qt::Key_Backspace) << "1" << many << strips;
    QTest::newRow("backspace on one digit") << "3" << int(Qt::Key_Backspace) << "" << many << strips;
    QTest::newRow("fourth digit does not fit") << "123" << int(Qt::Key_4) << "123" << many << strips;
}

void BoardWindowTest::keyFilterAndWording()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(QString, word);
    QFETCH(QString, button);
    form().Eunite->setText(before.toStdString());
    form().Lunite->setCaption("?"); // so that every row shows the handler's own wording
    form().BitBtn6->setCaption("?");

    QTest::keyClick(form().Eunite->widget(), Qt::Key(key));

    QCOMPARE(QString::fromStdString(form().Eunite->text()), after);
    QCOMPARE(QString::fromStdString(form().Lunite->caption()), word);
    QCOMPARE(QString::fromStdString(form().BitBtn6->caption()), button);
}

void BoardWindowTest::clearingWithoutBoardDoesNothing()
{
    form().detruireTout();
    QVERIFY(!form().Dpanel);
    QVERIFY(!form().find<toolkit::Panel>("FPanel1"));
    QVERIFY(form().pieceShapes().empty());
    QVERIFY(!form().board.exists());
}

void BoardWindowTest::clearingDestroysHiddenPiecesToo()
{
    support::newBoard(form(), "2");
    support::cut(form(), {1, 2}, 5); // pieces 1 and 2 hidden, 3 to 12 shown
    QCOMPARE(form().pieceShapes().size(), std::size_t(12));

    form().detruireTout();

    QVERIFY(!form().Dpanel);
    QVERIFY(!form().find<toolkit::Panel>("FPanel1"));
    QVERIFY(form().pieceShapes().empty());
    QCOMPARE(form().board.size(), 0);
    QCOMPARE(form().board.unitStrips(), 2);
    QCOMPARE(form().board.deselectedBrush(), colours::cut);

    form().detruireTout(); // a second clearing finds nothing to do
    QVERIFY(form().pieceShapes().empty());
}

void BoardWindowTest::mouseClickTogglesTheMark_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("boardCut");
    QTest::addColumn<toolkit::Colour>("brushAfter");
    QTest::newRow("left button, board never cut: yellow again") << Qt::LeftButton << false << toolkit::Colour(0x00FFFF);
    QTest::newRow("right button toggles too") << Qt::RightButton << false << toolkit::Colour(0x00FFFF);
    QTest::newRow("middle button toggles too") << Qt::MiddleButton << false << toolkit::Colour(0x00FFFF);
    QTest::newRow("after a cut elsewhere: a strip turns lime") << Qt::LeftButton << true << toolkit::Colour(0x00FF00);
}

void BoardWindowTest::mouseClickTogglesTheMark()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, boardCut);
    QFETCH(toolkit::Colour, brushAfter);
    support::newBoard(form(), "2");
    if (boardCut)
        support::cut(form(), {2}, 2);
    const std::vector<std::string> report = form().LiBilan->all();

    mouseClick(1, button);
    QVERIFY(form().board.piece(1).selected);
    QCOMPARE(shape(1)->penColour(), toolkit::Colour(0xFFFFFF));
    QCOMPARE(shape(1)->brushColour(), toolkit::Colour(0x08F7AA));

    mouseClick(1, button);
    QVERIFY(!form().board.piece(1).selected);
    QCOMPARE(shape(1)->penColour(), toolkit::Colour(0));
    QCOMPARE(shape(1)->brushColour(), brushAfter);

    QCOMPARE(form().LiBilan->all(), report); // selecting never reports
}

void BoardWindowTest::selectionButtonsRedrawTheShapes()
{
    boardtest::play(form(), "1 1/3 -2"); // piece 2 hidden, with the selected brush
    QVERIFY(!shape(2)->visible());
    QCOMPARE(shape(2)->brushColour(), toolkit::Colour(0x08F7AA));
    const std::vector<std::string> report = form().LiBilan->all();

    form().BitTout->click();
    for (int i : {3, 4}) {
        QCOMPARE(shape(i)->penColour(), toolkit::Colour(0xFFFFFF));
        QCOMPARE(shape(i)->brushColour(), toolkit::Colour(0x08F7AA));
    }
    QCOMPARE(shape(1)->penColour(), toolkit::Colour(0));

    form().BitAucun->click();
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(shape(i)->penColour(), toolkit::Colour(0));
        QCOMPARE(shape(i)->brushColour(), toolkit::Colour(0x00FF00));
    }
    QCOMPARE(form().LiBilan->all(), report); // neither button reports
}

void BoardWindowTest::withoutBoardTheButtonsChangeNothing()
{
    form().BitTout->click();
    form().BitAucun->click();
    QCOMPARE(form().LiBilan->count(), 1);

    form().BitEffacer->click();

    QVERIFY(form().pieceShapes().empty());
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :0"));
    QVERIFY(fixture_->boxes().errors.empty());
}

void BoardWindowTest::selectionToolsShowAndHide()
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

void BoardWindowTest::cutRefusedWhenTheReportCouldNotBeExact()
{
    support::newBoard(form(), "1");
    cutLastBy11(8);
    QVERIFY(fixture_->boxes().messages.empty());
    QCOMPARE(shape(form().board.size())->hint(), std::string("214358881"));
    QVERIFY(shape(form().board.size())->showHint());
    QCOMPARE(form().LiBilan->get(5), std::string("ppcm : 214358881"));
    support::click(form(), {form().board.size()});
    const board::Board before = form().board;
    const std::vector<std::string> report = form().LiBilan->all();

    support::cutButton(form(), 11)->click(); // 11^9 is past 32 bits

    QCOMPARE(fixture_->boxes().messages.size(), std::size_t(1));
    QVERIFY(fixture_->boxes().messages[0].find("Impossible de couper") != std::string::npos);
    QVERIFY(fixture_->boxes().errors.empty());
    QVERIFY(form().board.pieces() == before.pieces()); // the selection mark included
    QCOMPARE(form().pieceShapes().size(), std::size_t(before.size()));
    QCOMPARE(shape(before.size())->penColour(), toolkit::Colour(0xFFFFFF));
    QCOMPARE(form().LiBilan->all(), report);
}

QTEST_MAIN(BoardWindowTest)
#include "board_window_test.moc"
