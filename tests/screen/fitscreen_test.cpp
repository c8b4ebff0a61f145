// On a screen smaller than the window (1024 × 768 here), the window is shown whole, scaled
// down, inside the screen, and still answers clicks where its controls are drawn.

#include "support/gamefixture.h"

#include "toolkit/button.h"
#include "toolkit/panel.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class FitScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture_ = std::make_unique<GameFixture>(); }
    void cleanup() { fixture_.reset(); }
    void screenIsSmall();
    void windowFitsWhole();
    void clicksReachTheControls();

private:
    TForm1 &form() { return fixture_->form(); }
    QGraphicsView *shownScaled();
    std::unique_ptr<GameFixture> fixture_;
};

QGraphicsView *FitScreenTest::shownScaled()
{
    form().fitScreen();
    form().centreOnScreen();
    form().show();
    return qobject_cast<QGraphicsView *>(form().shownWidget());
}

void FitScreenTest::screenIsSmall()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
    QVERIFY(form().width() > 1024); // else nothing here is tested
}

void FitScreenTest::windowFitsWhole()
{
    QGraphicsView *view = shownScaled();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(
        screen.contains(view->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(view->x()).arg(view->y()).arg(view->width()).arg(view->height())));
    // The layout keeps its size; all of it is drawn inside the view, with the same proportions.
    QCOMPARE(form().widget()->size(), QSize(1064, 688));
    const QRect drawn = view->mapFromScene(QRectF(form().widget()->rect())).boundingRect();
    QVERIFY(view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(drawn));
    QVERIFY(drawn.width() >= 1020);
    QCOMPARE(qRound(drawn.width() * 688.0 / 1064), drawn.height());
}

void FitScreenTest::clicksReachTheControls()
{
    QGraphicsView *view = shownScaled();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QWidget *button = form().BitBtn12->widget();
    QVERIFY(form().Entree->visible());
    const QPoint centre = button->mapTo(form().widget(), button->rect().center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(centre));
    QTRY_VERIFY(!form().Entree->visible());
}

QTEST_MAIN(FitScreenTest)
#include "fitscreen_test.moc"
