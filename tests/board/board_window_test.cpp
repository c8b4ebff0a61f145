// The board as the window shows it: the red surface drawn from the game's pieces, the
// unit-count field, real clicks on pieces, and the boxes that refuse a count or a cut.

#include "support/gamefixture.h"
#include "windowboard.h"

#include <QFocusEvent>
#include <QTest>

#include <memory>

namespace colours = board::colours;

// Drives a real form in each test and compares three things that have to agree: the core board's
// pieces, what the surface's source hands out for drawing, and the colours read back from the
// widget.
class BoardWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and data row, so no board, selection or
    // message box carries over from the one before.
    void init() { fixture_ = std::make_unique<GameFixture>(); }
    void cleanup() { fixture_.reset(); }

    void firstBoardHasOneYellowStrip();
    void surfaceFollowsThePieces_data();
    void surfaceFollowsThePieces();
    void newBoardReplacesTheOld();
    void emptyBoardIsReplacedWithoutError();
    void emptyFieldCountsAsOne();
    void countThatIsNotAWholeNumberIsRefused_data();
    void countThatIsNotAWholeNumberIsRefused();
    void keyFilterAndWording_data();
    void keyFilterAndWording();
    void leavingTheGameClearsTheBoard();
    void mouseClickTogglesTheMark_data();
    void mouseClickTogglesTheMark();
    void selectionButtonsRedrawThePieces();
    void withoutBoardTheButtonsChangeNothing();
    void selectionToolsFollowTheActivity();
    void cutRefusedWhenTheReportCouldNotBeExact();

private:
    TForm1 &form() { return fixture_->form(); }
    const board::Board &board() { return form().game.board(); }
    toolkit::PieceLook drawn(int n) { return support::drawnPiece(form(), n); }
    // Pieces are numbered from 1 and the surface's source from 0, hence the shift; drawn() and
    // mouseClick() take the piece number as it is.
    std::string hint(int n) { return form().Dpanel->source()->hint(n - 1); }
    int count() { return form().Dpanel->source()->count(); }
    // A real press and release of the mouse over the middle of the piece.
    void mouseClick(int n, Qt::MouseButton button)
    {
        // The event goes to the widget, so finding piece n from a point on the surface is
        // exercised as well.
        QTest::mouseClick(form().Dpanel->widget(), button, {}, support::pieceMiddle(form(), n));
    }
    // Cuts the last piece in 11, times over.
    void cutLastBy11(int times)
    {
        // A cut adds its parts at the end, so the size is read again on every pass to name the
        // newest part: 1, then 12, then 23 on a board of one strip.
        for (int i = 0; i < times; ++i)
            support::cut(form(), {board().size()}, 11);
    }
    std::unique_ptr<GameFixture> fixture_;
};

void BoardWindowTest::firstBoardHasOneYellowStrip()
{
    form().BitBtn6->click(); // the field holds its initial "1"

    toolkit::BoardSurface *surface = form().Dpanel;
    QCOMPARE(form().find<toolkit::BoardSurface>("FPanel1"), surface);
    QVERIFY(surface->visible());
    // Toolkit colours keep red in the low byte: 0x0000FF is the red that reads back below as
    // QColor(255, 0, 0), and 0x00FFFF is yellow.
    QCOMPARE(surface->colour(), std::optional<toolkit::Colour>(0x0000FF));
    QCOMPARE(QRect(surface->left(), surface->top(), surface->width(), surface->height()), QRect(30, 75, 864, 420));
    QCOMPARE(board().size(), 1);
    QCOMPARE(board().unitStrips(), 1);
    QCOMPARE(board().deselectedBrush(), colours::strip);

    QCOMPARE(count(), 1);
    const toolkit::PieceLook strip = drawn(1);
    // Piece bounds are relative to the surface, with margins of 30 at the sides and 35 above and
    // below: 864 - 60 = 804 and 420 - 70 = 350.
    QCOMPARE(QRect(strip.left, strip.top, strip.width, strip.height), QRect(30, 35, 804, 350));
    QCOMPARE(strip.brush, toolkit::Colour(0x00FFFF));
    QCOMPARE(strip.pen, toolkit::Colour(0));
    QVERIFY(strip.shown);
    QCOMPARE(hint(1), std::string()); // a whole strip has no tooltip
    QCOMPARE(support::shownColour(form(), 1), toolkit::Colour(0x00FFFF));
    const QImage shown = surface->widget()->grab().toImage();
    QCOMPARE(shown.pixelColor(10, 10), QColor(255, 0, 0)); // the red board around it
    QCOMPARE(shown.pixelColor(30, 35), QColor(0, 0, 0)); // its black outline
}

void BoardWindowTest::surfaceFollowsThePieces_data()
{
    // A recipe gives the number of strips, then its steps: 3/3 cuts piece 3 in 3 and -8 erases
    // piece 8. In the last row the fifths are pieces 2 to 6 and the second cut adds 7 to 9, so 8
    // is the middle part and 9 can still be selected.
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QList<int>>("clicks"); // pieces selected at the end
    QTest::newRow("twelve strips, two selected") << "12" << QList<int>{3, 11};
    QTest::newRow("a strip cut in 11") << "1 1/11" << QList<int>{};
    QTest::newRow("two strips cut in 2, a half selected") << "2 1,2/2" << QList<int>{4};
    QTest::newRow("a fifth cut in 3, a part erased") << "1 1/5 3/3 -8" << QList<int>{2, 9};
}

void BoardWindowTest::surfaceFollowsThePieces()
{
    QFETCH(QString, recipe);
    QFETCH(QList<int>, clicks);

    boardtest::play(form(), recipe.toStdString());
    for (int n : clicks)
        support::click(form(), {n});

    QCOMPARE(count(), board().size());
    for (int i = 1; i <= board().size(); ++i) {
        const board::Piece &piece = board().piece(i);
        const toolkit::PieceLook look = drawn(i);
        QCOMPARE(QRect(look.left, look.top, look.width, look.height),
                 QRect(piece.left, piece.top, piece.width, piece.height));
        QCOMPARE(look.brush, toolkit::Colour(piece.brush));
        QCOMPARE(look.pen, toolkit::Colour(piece.pen()));
        QCOMPARE(look.shown, piece.shown);
        // Only a cut piece shows its denominator as a tooltip.
        QCOMPARE(hint(i), piece.denominator != 1 ? std::to_string(piece.denominator) : std::string());
        // A hidden piece has no colour of its own to find on the surface, and one of two pixels or
        // less has no room for its brush inside the outline.
        if (piece.shown && piece.width > 2 && piece.height > 2)
            QCOMPARE(support::shownColour(form(), i), toolkit::Colour(piece.brush));
    }
    // The loop above would also pass if neither the board nor the surface had marked the clicked
    // pieces, so the white pen is checked by its value.
    for (int n : clicks)
        QCOMPARE(drawn(n).pen, toolkit::Colour(0xFFFFFF));
}

void BoardWindowTest::newBoardReplacesTheOld()
{
    support::newBoard(form(), "2");
    support::cut(form(), {1}, 3); // pieces 3 to 5, lime
    QCOMPARE(count(), 5);

    support::newBoard(form(), "2");

    QCOMPARE(count(), 2);
    // The cut had switched the deselected brush to lime. A new board has to bring back the yellow
    // one, or its strips would turn lime when a selection is undone.
    QCOMPARE(board().deselectedBrush(), colours::strip);
    for (int i : {1, 2}) {
        QVERIFY(drawn(i).shown);
        QCOMPARE(drawn(i).brush, toolkit::Colour(0x00FFFF));
        QCOMPARE(hint(i), std::string());
        QCOMPARE(support::shownColour(form(), i), toolkit::Colour(0x00FFFF));
    }
}

void BoardWindowTest::emptyBoardIsReplacedWithoutError()
{
    // Zero is a valid count: it gives a visible board with no piece on it, unlike leaving the
    // game, which hides the surface.
    support::newBoard(form(), "0");
    QVERIFY(form().Dpanel->visible());
    QCOMPARE(board().size(), 0);
    QCOMPARE(board().unitStrips(), 0);
    QCOMPARE(count(), 0);

    support::newBoard(form(), "3");
    QCOMPARE(count(), 3);
    QCOMPARE(board().unitStrips(), 3);
    QVERIFY(fixture_->boxes().errors.empty());
    QVERIFY(fixture_->boxes().messages.empty());
}

void BoardWindowTest::emptyFieldCountsAsOne()
{
    form().Eunite->setText("");
    QFocusEvent leaving(QEvent::FocusOut);
    QCoreApplication::sendEvent(form().Eunite->widget(), &leaving);
    QCOMPARE(form().Eunite->text(), std::string("1"));

    // The same default has to hold when the board is asked for while the field is empty, without a
    // message box.
    support::newBoard(form(), "");
    QCOMPARE(form().Eunite->text(), std::string("1"));
    QCOMPARE(board().size(), 1);
    QVERIFY(fixture_->boxes().messages.empty());
}

void BoardWindowTest::countThatIsNotAWholeNumberIsRefused_data()
{
    // These texts reach the field without passing the key filter, so the check made when the board
    // is asked for is what has to refuse them, even for a leading space.
    QTest::addColumn<QString>("text");
    QTest::newRow("full stop let through by the key filter") << "12.";
    QTest::newRow("pasted negative") << "-5";
    QTest::newRow("pasted with a space") << " 5";
}

void BoardWindowTest::countThatIsNotAWholeNumberIsRefused()
{
    QFETCH(QString, text);
    // A board with a selected piece comes first, so that a refusal which replaced the board or
    // dropped the selection would be caught below.
    support::newBoard(form(), "2");
    support::click(form(), {2});

    support::newBoard(form(), text.toStdString());

    QCOMPARE(fixture_->boxes().messages.size(), std::size_t(1));
    QVERIFY(fixture_->boxes().messages[0].find("nombre entier") != std::string::npos);
    QVERIFY(fixture_->boxes().errors.empty());
    QVERIFY(form().Dpanel->visible());
    QCOMPARE(count(), 2);
    QCOMPARE(board().unitStrips(), 2);
    QCOMPARE(drawn(2).pen, toolkit::Colour(0xFFFFFF));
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
    // The wording follows the number in the field before the key takes effect: above 1 it is
    // plural, otherwise singular. So 1 then 2 gives 12 with singular words, and 12 then backspace
    // leaves 1 with plural ones. An ignored key refreshes the words as well.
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

// Leaving the game clears the board, hidden pieces too; the board's brush stays.
void BoardWindowTest::leavingTheGameClearsTheBoard()
{
    form().MenuItem6->click(); // with no board, nothing to clear
    QVERIFY(!form().Dpanel->visible());
    QVERIFY(!board().exists());

    support::startGame(form(), 1);
    support::newBoard(form(), "2");
    support::cut(form(), {1, 2}, 5); // pieces 1 and 2 hidden, 3 to 12 shown
    QCOMPARE(count(), 12);

    form().MenuItem6->click();

    QVERIFY(!form().Dpanel->visible());
    QVERIFY(!board().exists());
    QCOMPARE(count(), 0);
    // The strip count outlives the pieces too, so it cannot tell whether there is a board;
    // exists() does.
    QCOMPARE(board().unitStrips(), 2);
    QCOMPARE(board().deselectedBrush(), colours::cut);
}

void BoardWindowTest::mouseClickTogglesTheMark_data()
{
    // Deselecting paints with the board's current deselected brush, not with the colour the piece
    // had before. Once piece 2 has been cut that brush is lime, so strip 1 goes from yellow to the
    // selected colour and then to lime, though it was never cut itself.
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
    // Taken after the cut, which changes the report itself, so that the two clicks alone are
    // measured.
    const std::vector<std::string> report = form().LiBilan->all();

    mouseClick(1, button);
    QVERIFY(board().piece(1).selected);
    QCOMPARE(drawn(1).pen, toolkit::Colour(0xFFFFFF));
    QCOMPARE(support::shownColour(form(), 1), toolkit::Colour(0x08F7AA));

    mouseClick(1, button);
    QVERIFY(!board().piece(1).selected);
    QCOMPARE(drawn(1).pen, toolkit::Colour(0));
    QCOMPARE(support::shownColour(form(), 1), brushAfter);

    QCOMPARE(form().LiBilan->all(), report); // selecting never reports
}

void BoardWindowTest::selectionButtonsRedrawThePieces()
{
    boardtest::play(form(), "1 1/3 -2"); // piece 2 hidden, with the selected brush
    QVERIFY(!drawn(2).shown);
    QCOMPARE(drawn(2).brush, toolkit::Colour(0x08F7AA));
    const std::vector<std::string> report = form().LiBilan->all();

    // Select all takes the shown pieces: 3 and 4 get the white pen while the hidden strip 1 keeps
    // its black one.
    form().BitTout->click();
    for (int i : {3, 4}) {
        QCOMPARE(drawn(i).pen, toolkit::Colour(0xFFFFFF));
        QCOMPARE(support::shownColour(form(), i), toolkit::Colour(0x08F7AA));
    }
    QCOMPARE(drawn(1).pen, toolkit::Colour(0));

    form().BitAucun->click();
    // Deselecting covers all four pieces, hidden ones too. Without that, the erased piece 2 would
    // keep the selected brush it had above.
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(drawn(i).pen, toolkit::Colour(0));
        QCOMPARE(drawn(i).brush, toolkit::Colour(0x00FF00));
    }
    QCOMPARE(support::shownColour(form(), 3), toolkit::Colour(0x00FF00));
    QCOMPARE(form().LiBilan->all(), report); // neither button reports
}

void BoardWindowTest::withoutBoardTheButtonsChangeNothing()
{
    form().BitTout->click();
    form().BitAucun->click();
    // The two selection buttons leave the report at one line. Erasing comes after this check and
    // must end with a count of zero pieces, no visible surface and no error box.
    QCOMPARE(form().LiBilan->count(), 1);

    form().BitEffacer->click();

    QVERIFY(!form().Dpanel->visible());
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :0"));
    QVERIFY(fixture_->boxes().errors.empty());
}

// The erase button and the fraction show in the activity that represents fractions only.
void BoardWindowTest::selectionToolsFollowTheActivity()
{
    support::startGame(form(), 1);
    QVERIFY(!form().BitEffacer->visible());
    QVERIFY(!form().Ldivid->visible());
    QVERIFY(!form().Ldiviz->visible());
    QVERIFY(!form().LBouts->visible());
    QVERIFY(form().Lbarre->visible());

    form().MenuItem6->click();
    support::startGame(form(), 6);
    QVERIFY(form().BitEffacer->visible());
    QVERIFY(form().LBouts->visible());
    QVERIFY(form().Ldivid->visible());
    QVERIFY(form().Ldiviz->visible());
}

void BoardWindowTest::cutRefusedWhenTheReportCouldNotBeExact()
{
    support::newBoard(form(), "1");
    // Eight cuts leave 89 pieces, the last of them 1/11^8. Its denominator still fits, as
    // 214358881 is below 2147483647, but eleven times as much does not.
    cutLastBy11(8);
    QVERIFY(fixture_->boxes().messages.empty());
    QCOMPARE(hint(board().size()), std::string("214358881"));
    QCOMPARE(form().LiBilan->get(5), std::string("ppcm : 214358881"));
    support::click(form(), {board().size()});
    // board() returns a reference to the live board, so a copy is needed to compare with after the
    // click.
    const board::Board before = board();
    const std::vector<std::string> report = form().LiBilan->all();

    support::cutButton(form(), 11)->click(); // 11^9 is past 32 bits

    QCOMPARE(fixture_->boxes().messages.size(), std::size_t(1));
    QVERIFY(fixture_->boxes().messages[0].find("Impossible de couper") != std::string::npos);
    QVERIFY(fixture_->boxes().errors.empty());
    QVERIFY(board().pieces() == before.pieces()); // the selection mark included
    QCOMPARE(count(), before.size());
    QCOMPARE(drawn(before.size()).pen, toolkit::Colour(0xFFFFFF));
    QCOMPARE(form().LiBilan->all(), report);
}

// The tests create widgets, so this main has to set up an application object first. The moc
// include after it is needed because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(BoardWindowTest)
#include "board_window_test.moc"
