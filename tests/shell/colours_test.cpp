// Colours as the window shows them: a control without a colour of its own is drawn opaque in
// the style's colours whatever its panel's colour; a label without one lets its parent show.

#include "shelltest.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace shelltest;

namespace {

// Colours of the layout are $BBGGRR.
QColor rgb(toolkit::Colour colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

QColor shownAt(TForm1 &form, toolkit::Control *control, QPoint at)
{
    const QImage screen = form.widget()->grab().toImage();
    return screen.pixelColor(control->widget()->mapTo(form.widget(), at));
}

// The same point of a button as the style draws it with its own colours, on no panel.
QColor styleButtonAt(toolkit::Control *like, QPoint at)
{
    QWidget host;
    host.resize(like->widget()->size());
    QPushButton button(&host);
    button.setGeometry(like->widget()->rect());
    button.setEnabled(like->widget()->isEnabled());
    return host.grab().toImage().pixelColor(at);
}

// WCAG's relative luminance of a colour, and the contrast of two.
double luminance(const QColor &colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class ColoursTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsWithoutColourOnColouredPanels_data();
    void buttonsWithoutColourOnColouredPanels();
    void panelWithoutColourIsFilled();
    void labelWithoutColourIsTransparent();
    void endMessageIsReadable();

private:
    TForm1 &form() { return fixture_->form(); }
    std::unique_ptr<GameFixture> fixture_;
};

void ColoursTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(form().widget()));
}

void ColoursTest::cleanup() { fixture_.reset(); }

void ColoursTest::buttonsWithoutColourOnColouredPanels_data()
{
    QTest::addColumn<QString>("panel");
    QTest::newRow("BitBtn5") << "Panel2"; // "Vérifier" on yellow
    QTest::newRow("BitBtn2") << "Fini"; // "Continuer" on green
    QTest::newRow("BitBtn4") << "Fini"; // "Quitter"
    QTest::newRow("Button5") << "Entree"; // "Inscrire" on pale blue
}

void ColoursTest::buttonsWithoutColourOnColouredPanels()
{
    QFETCH(QString, panel);
    auto *button = form().find<toolkit::Button>(QTest::currentDataTag());
    auto *parent = form().find<toolkit::Panel>(panel.toStdString());
    form().Entree->setVisible(panel == QStringLiteral("Entree"));
    form().Fini->setVisible(panel == QStringLiteral("Fini"));
    button->setEnabled(true);
    QVERIFY(parent->colour());

    const QPoint face(button->width() / 2, 4); // above the caption
    const QColor shown = shownAt(form(), button, face);
    QCOMPARE(shown, styleButtonAt(button, face));
    QVERIFY(shown != rgb(*parent->colour()));
}

void ColoursTest::panelWithoutColourIsFilled()
{
    form().Entree->setVisible(false);
    QVERIFY(!form().Panel1->colour());
    // Above the gauge: the memo beneath the panel does not show through.
    QCOMPARE(shownAt(form(), form().Panel1, QPoint(3, 2)),
             QApplication::palette(form().Panel1->widget()).color(QPalette::Window));
}

void ColoursTest::labelWithoutColourIsTransparent()
{
    QVERIFY(!form().Label3->colour());
    QCOMPARE(shownAt(form(), form().Label3, QPoint(0, 0)), rgb(form().Shape2->brushColour()));
}

// The level reached, on the end panel: at least 4.5:1, as text must be for young readers.
void ColoursTest::endMessageIsReadable()
{
    form().Entree->setVisible(false);
    form().Fini->setVisible(true);
    QWidget *message = form().Label4->widget();
    const QColor text = message->palette().color(message->foregroundRole());
    const QColor panel = shownAt(form(), form().Fini, QPoint(4, 4));
    QCOMPARE(panel, rgb(*form().Fini->colour()));
    QVERIFY2(contrast(text, panel) >= 4.5, qPrintable(QString::number(contrast(text, panel))));
}

QTEST_MAIN(ColoursTest)
#include "colours_test.moc"
