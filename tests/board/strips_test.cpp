// The board panel, its unit strips, the unit-count field and the clearing of the board.

#include "boardtest.h"
#include "support/gamefixture.h"

#include <QFocusEvent>
#include <QTest>

#include <memory>

class StripsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture_ = std::make_unique<GameFixture>(); }
    void cleanup() { fixture_.reset(); }

    void firstBoardHasOneYellowStrip();
    void stripGeometry_data();
    void stripGeometry();
    void everyStripFitsInThePanel();
    void newBoardReplacesTheOld();
    void emptyBoardIsReplacedWithoutError();
    void emptyFieldCountsAsOne();
    void countThatIsNotAWholeNumberIsRefused_data();
    void countThatIsNotAWholeNumberIsRefused();
    void keyFilterAndWording_data();
    void keyFilterAndWording();
    void clearingWithoutBoardDoesNothing();
    void clearingDestroysHiddenPiecesToo();
    void newBoardLeavesTheReportAlone();

private:
    TForm1 &form() { return fixture_->form(); }
    std::unique_ptr<GameFixture> fixture_;
};

void StripsTest::firstBoardHasOneYellowStrip()
{
    form().BitBtn6->click(); // the field holds its initial "1"

    auto *panneau = form().find<toolkit::Panel>("FPanel1");
    QVERIFY(panneau);
    QCOMPARE(form().Dpanel, panneau);
    QCOMPARE(panneau->colour(), std::optional<toolkit::Colour>(0x0000FF));
    QCOMPARE(panneau->caption(), std::string());
    QCOMPARE(QRect(panneau->left(), panneau->top(), panneau->width(), panneau->height()), QRect(30, 75, 864, 420));
    QCOMPARE(form().nbShapes, 1);
    QCOMPARE(form().nbUnites, 1);
    QCOMPARE(form().couleurPiece, toolkit::Colour(0x00FFFF));

    toolkit::Shape *bande = piece(form(), 1);
    QVERIFY(bande);
    QCOMPARE(form().Dshape, bande);
    QCOMPARE(bande->parent(), static_cast<toolkit::ShapeHost *>(panneau));
    QCOMPARE(QRect(bande->left(), bande->top(), bande->width(), bande->height()), QRect(30, 35, 804, 350));
    QCOMPARE(bande->brushColour(), toolkit::Colour(0x00FFFF));
    QCOMPARE(bande->penColour(), toolkit::Colour(0));
    QCOMPARE(bande->hint(), std::string("1"));
    QCOMPARE(bande->tag(), 1);
    QVERIFY(!bande->showHint());
    QVERIFY(bande->visible());
    QVERIFY(bande->enabled());
    QVERIFY(bande->onMouseDown());
    QVERIFY(!piece(form(), 2));
}

void StripsTest::stripGeometry_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("h");
    QTest::addColumn<QList<int>>("tops");
    QTest::newRow("1") << 1 << 350 << QList<int>{35};
    QTest::newRow("2") << 2 << 175 << QList<int>{26, 217};
    QTest::newRow("3") << 3 << 116 << QList<int>{22, 150, 278};
    QTest::newRow("5") << 5 << 70 << QList<int>{18, 96, 174, 252, 330};
    QTest::newRow("6: sixth strip a step lower") << 6 << 58 << QList<int>{17, 82, 147, 212, 277, 349};
    QTest::newRow("10") << 10 << 35 << QList<int>{14, 53, 92, 131, 170, 213, 252, 291, 330, 369};
    QTest::newRow("11: eleventh strip three steps lower")
        << 11 << 31 << QList<int>{14, 49, 84, 119, 154, 193, 228, 263, 298, 333, 380};
    QTest::newRow("12") << 12 << 29 << QList<int>{13, 45, 77, 109, 141, 176, 208, 240, 272, 304, 345, 377};
}

void StripsTest::stripGeometry()
{
    QFETCH(int, n);
    QFETCH(int, h);
    QFETCH(QList<int>, tops);

    nouveauPlateau(form(), std::to_string(n));

    QCOMPARE(form().nbShapes, n);
    QCOMPARE(form().nbUnites, n);
    for (int i = 1; i <= n; ++i) {
        toolkit::Shape *bande = piece(form(), i);
        QVERIFY2(bande, qPrintable(QStringLiteral("strip %1").arg(i)));
        QCOMPARE(bande->top(), tops[i - 1]);
        QCOMPARE(bande->height(), h);
        QCOMPARE(bande->left(), 30);
        QCOMPARE(bande->width(), 804);
    }
    QVERIFY(!piece(form(), n + 1));
}

void StripsTest::everyStripFitsInThePanel()
{
    int plusBas = 0;
    int plusBasPour = 0;
    for (int n = 1; n <= 999; ++n) {
        form().LeNouveau(n);
        QCOMPARE(form().nbShapes, n);
        const toolkit::Shape *derniere = piece(form(), n);
        const int bas = derniere->top() + derniere->height();
        QVERIFY2(bas <= 420, qPrintable(QStringLiteral("n = %1 ends at %2").arg(n).arg(bas)));
        if (bas > plusBas) {
            plusBas = bas;
            plusBasPour = n;
        }
        if (n >= 351)
            QCOMPARE(derniere->height(), 0);
    }
    QCOMPARE(plusBas, 419);
    QCOMPARE(plusBasPour, 49);
}

void StripsTest::newBoardReplacesTheOld()
{
    nouveauPlateau(form(), "2");
    couper(form(), {1}, 3); // pieces 3 to 5, lime
    QCOMPARE(form().nbShapes, 5);
    QCOMPARE(form().couleurPiece, toolkit::Colour(0x00FF00));

    nouveauPlateau(form(), "2");

    QCOMPARE(form().find<toolkit::Panel>("FPanel1"), form().Dpanel);
    QCOMPARE(form().nbShapes, 2);
    QCOMPARE(form().couleurPiece, toolkit::Colour(0x00FFFF));
    for (int i : {1, 2}) {
        QVERIFY(piece(form(), i)->visible());
        QCOMPARE(piece(form(), i)->brushColour(), toolkit::Colour(0x00FFFF));
    }
    QVERIFY(!piece(form(), 3));
}

void StripsTest::emptyBoardIsReplacedWithoutError()
{
    nouveauPlateau(form(), "0");
    QVERIFY(form().find<toolkit::Panel>("FPanel1"));
    QCOMPARE(form().nbShapes, 0);
    QCOMPARE(form().nbUnites, 0);
    QVERIFY(!piece(form(), 1));

    nouveauPlateau(form(), "3");
    QCOMPARE(form().nbShapes, 3);
    QCOMPARE(form().nbUnites, 3);
    QVERIFY(fixture_->boxes().errors.empty());
    QVERIFY(fixture_->boxes().messages.empty());
}

void StripsTest::emptyFieldCountsAsOne()
{
    form().Eunite->setText("");
    QFocusEvent sortie(QEvent::FocusOut);
    QCoreApplication::sendEvent(form().Eunite->widget(), &sortie);
    QCOMPARE(form().Eunite->text(), std::string("1"));

    nouveauPlateau(form(), "");
    QCOMPARE(form().Eunite->text(), std::string("1"));
    QCOMPARE(form().nbShapes, 1);
}

void StripsTest::countThatIsNotAWholeNumberIsRefused_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("lone full stop") << ".";
    QTest::newRow("decimal") << "1.5";
    QTest::newRow("trailing full stop") << "12.";
    QTest::newRow("pasted word") << "abc";
    QTest::newRow("pasted negative") << "-5";
    QTest::newRow("pasted with a space") << " 5";
}

void StripsTest::countThatIsNotAWholeNumberIsRefused()
{
    QFETCH(QString, texte);
    nouveauPlateau(form(), "2");
    cliquer(form(), {2});
    toolkit::Panel *avant = form().Dpanel;

    nouveauPlateau(form(), texte.toStdString());

    QCOMPARE(fixture_->boxes().messages.size(), std::size_t(1));
    QVERIFY(fixture_->boxes().messages[0].find("nombre entier") != std::string::npos);
    QVERIFY(fixture_->boxes().errors.empty());
    QCOMPARE(form().Dpanel, avant);
    QCOMPARE(form().find<toolkit::Panel>("FPanel1"), avant);
    QCOMPARE(form().nbShapes, 2);
    QCOMPARE(form().nbUnites, 2);
    QCOMPARE(piece(form(), 2)->penColour(), toolkit::Colour(0xFFFFFF));
    QCOMPARE(form().Eunite->text(), texte.toStdString()); // left for the pupil to correct
}

void StripsTest::keyFilterAndWording_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("apres");
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QString>("bouton");
    const QString un = QStringLiteral("unité"), plusieurs = QStringLiteral("unités");
    const QString bande = QStringLiteral("Bande unité"), bandes = QStringLiteral("Bandes unité");
    QTest::newRow("letter ignored") << "1" << int(Qt::Key_A) << "1" << un << bande;
    QTest::newRow("minus ignored") << "1" << int(Qt::Key_Minus) << "1" << un << bande;
    QTest::newRow("full stop accepted") << "1" << int(Qt::Key_Period) << "1." << un << bande;
    QTest::newRow("digit on empty field") << "" << int(Qt::Key_5) << "5" << un << bande;
    QTest::newRow("digit after 0") << "0" << int(Qt::Key_7) << "07" << un << bande;
    QTest::newRow("second digit: wording lags") << "1" << int(Qt::Key_2) << "12" << un << bande;
    QTest::newRow("third digit: plural") << "12" << int(Qt::Key_3) << "123" << plusieurs << bandes;
    QTest::newRow("letter after 2 still words") << "2" << int(Qt::Key_X) << "2" << plusieurs << bandes;
    QTest::newRow("backspace on two digits: plural") << "12" << int(Qt::Key_Backspace) << "1" << plusieurs
                                                     << bandes;
    QTest::newRow("backspace on one digit") << "3" << int(Qt::Key_Backspace) << "" << plusieurs << bandes;
    QTest::newRow("fourth digit does not fit") << "123" << int(Qt::Key_4) << "123" << plusieurs << bandes;
}

void StripsTest::keyFilterAndWording()
{
    QFETCH(QString, avant);
    QFETCH(int, touche);
    QFETCH(QString, apres);
    QFETCH(QString, mot);
    QFETCH(QString, bouton);
    form().Eunite->setText(avant.toStdString());
    form().Lunite->setCaption("?"); // so that every row shows the handler's own wording
    form().BitBtn6->setCaption("?");

    QTest::keyClick(form().Eunite->widget(), Qt::Key(touche));

    QCOMPARE(QString::fromStdString(form().Eunite->text()), apres);
    QCOMPARE(QString::fromStdString(form().Lunite->caption()), mot);
    QCOMPARE(QString::fromStdString(form().BitBtn6->caption()), bouton);
}

void StripsTest::clearingWithoutBoardDoesNothing()
{
    form().nbUnites = 4;
    form().detruireTout();
    QCOMPARE(form().nbShapes, 0);
    QCOMPARE(form().nbUnites, 4);
    QVERIFY(!form().find<toolkit::Panel>("FPanel1"));
}

void StripsTest::clearingDestroysHiddenPiecesToo()
{
    nouveauPlateau(form(), "2");
    couper(form(), {1, 2}, 5); // pieces 1 and 2 hidden, 3 to 12 shown
    QCOMPARE(form().nbShapes, 12);

    form().detruireTout();

    QVERIFY(!form().find<toolkit::Panel>("FPanel1"));
    for (int i = 1; i <= 12; ++i)
        QVERIFY2(!piece(form(), i), qPrintable(QStringLiteral("piece %1 left").arg(i)));
    QCOMPARE(form().nbShapes, 0);
    QCOMPARE(form().nbUnites, 2);
    QCOMPARE(form().couleurPiece, toolkit::Colour(0x00FF00));

    form().detruireTout(); // a second clearing finds nothing to do
    QCOMPARE(form().nbShapes, 0);
}

void StripsTest::newBoardLeavesTheReportAlone()
{
    nouveauPlateau(form(), "1");
    couper(form(), {1}, 3);
    const std::vector<std::string> bilan = form().LiBilan->all();
    const std::string bouts = form().LBouts->caption();

    nouveauPlateau(form(), "5");

    QCOMPARE(form().LiBilan->all(), bilan);
    QCOMPARE(form().LBouts->caption(), bouts);
    QCOMPARE(form().Ldivid->caption(), std::string("1"));
    QCOMPARE(form().Ldiviz->caption(), std::string("1"));
    QCOMPARE(form().LiBilan->get(1), std::string("Nombre de morceaux :3"));
}

QTEST_MAIN(StripsTest)
#include "strips_test.moc"
