// At two device pixels to each logical pixel, the gauge and the logo are drawn with every
// device pixel, not enlarged from images at the logical size.

#include "support/gamefixture.h"

#include "toolkit/canvas.h"
#include "toolkit/label.h"
#include "toolkit/image.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

class SharpnessTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture_ = std::make_unique<GameFixture>(); }
    void cleanup() { fixture_.reset(); }
    void screenIsDense();
    void gaugeHasDevicePixels();
    void logoHasDevicePixels();

private:
    TForm1 &form() { return fixture_->form(); }
    std::unique_ptr<GameFixture> fixture_;
};

void SharpnessTest::screenIsDense() { QCOMPARE(qGuiApp->devicePixelRatio(), 2.0); }

void SharpnessTest::gaugeHasDevicePixels()
{
    toolkit::Label &gauge = *form().gauge;
    toolkit::Canvas &canvas = gauge.canvas();
    canvas.setBrushColour(0x0000FF); // 0xBBGGRR: red
    canvas.setPenWidth(0);
    canvas.rectangle(0, 0, 1, 1); // one logical pixel: four device pixels
    const QImage &image = canvas.image();
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image.size(), QSize(gauge.width() * 2, gauge.height() * 2));
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::red));
    QVERIFY(image.pixelColor(2, 2) != QColor(Qt::red));
}

void SharpnessTest::logoHasDevicePixels()
{
    const auto *logo = qobject_cast<QLabel *>(form().Image2->widget());
    QVERIFY(logo);
    const QPixmap picture = logo->pixmap();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(126, 126));
    QCOMPARE(picture.size(), QSize(252, 252));
}

QTEST_MAIN(SharpnessTest)
#include "sharpness_test.moc"
