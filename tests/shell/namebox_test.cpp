// The name box loads a pupil at each keystroke in its edit line and at each pick from its
// list, once; focus leaving it, Return, or a text set by the program loads nothing.

#include "shelltest.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <memory>

using namespace shelltest;

namespace {

// A file whose level line is not a number: loading it fails with an error box.
void writeDamagedPupil(const GameFixture &fixture, const QString &name)
{
    QFile file(pupilPath(fixture, name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Ton niveau :\r\ndeux\r\nTes r\xc3\xa9sultats :\r\n");
}

QString levelShown(TForm1 &form)
{
    const QString caption = QString::fromStdString(form.caption());
    const qsizetype at = caption.lastIndexOf(QStringLiteral("niveau "));
    return at < 0 ? QString() : caption.mid(at + 7).chopped(1);
}

} // namespace

class NameBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void focusLeavingAfterAListedNameLoadsNothing();
    void aDamagedFileTypedGivesOneBox();
    void aPickFromTheListLoadsOnce();
    void textSetByTheProgramLoadsNothing();

private:
    TForm1 &form() { return fixture_->form(); }
    QWindow *window() { return form().widget()->windowHandle(); }
    QComboBox *combo() { return qobject_cast<QComboBox *>(form().ComboBox1->widget()); }
    void typeInNameBox(const QString &name);
    void registerPupil(const QString &name);

    std::unique_ptr<GameFixture> fixture_;
};

void NameBoxTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().show();
    QVERIFY(QTest::qWaitForWindowActive(form().widget()));
}

void NameBoxTest::cleanup() { fixture_.reset(); }

void NameBoxTest::registerPupil(const QString &name)
{
    QWidget *edit = form().Edit2->widget();
    QTest::mouseDClick(window(), Qt::LeftButton, {}, edit->mapTo(form().widget(), edit->rect().center()));
    typeText(edit, name);
    clickOn(form(), form().Button5); // "Inscrire" lists the pupil in the name box
    QVERIFY(combo()->findText(name) >= 0);
}

// Clicked into, emptied and typed letter by letter, as a pupil does.
void NameBoxTest::typeInNameBox(const QString &name)
{
    clickOn(form(), form().ComboBox1);
    QTRY_VERIFY(combo()->hasFocus());
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    for (const QChar c : name)
        QTest::keyClick(window(), c.toLatin1());
    QCOMPARE(form().ComboBox1->text(), name.toStdString());
}

void NameBoxTest::focusLeavingAfterAListedNameLoadsNothing()
{
    registerPupil(QStringLiteral("Lou"));
    writePupil(*fixture_, QStringLiteral("Lou"), 2);
    QCOMPARE(combo()->findText(QStringLiteral("Lou")), 0);

    typeInNameBox(QStringLiteral("Lou"));
    QCOMPARE(levelShown(form()), QStringLiteral("2"));

    writePupil(*fixture_, QStringLiteral("Lou"), 5); // changed on disk meanwhile
    QTest::keyClick(window(), Qt::Key_Return);
    clickOn(form(), form().Edit2); // the focus leaves the box
    QTRY_VERIFY(!combo()->hasFocus());
    QCOMPARE(levelShown(form()), QStringLiteral("2"));
    QVERIFY(fixture_->boxes().errors.empty());
}

void NameBoxTest::aDamagedFileTypedGivesOneBox()
{
    registerPupil(QStringLiteral("Zoe"));
    writeDamagedPupil(*fixture_, QStringLiteral("Zoe"));

    typeInNameBox(QStringLiteral("Zoe"));
    QCOMPARE(fixture_->boxes().errors.size(), std::size_t(1));
    QTest::keyClick(window(), Qt::Key_Tab);
    clickOn(form(), form().Edit2);
    QTRY_VERIFY(!combo()->hasFocus());
    QCOMPARE(fixture_->boxes().errors.size(), std::size_t(1));

    // Typed again: the emptied box and "Z", "Zo" name no file, "Zoe" names it: one box more.
    typeInNameBox(QStringLiteral("Zoe"));
    QCOMPARE(fixture_->boxes().errors.size(), std::size_t(2));
}

void NameBoxTest::aPickFromTheListLoadsOnce()
{
    registerPupil(QStringLiteral("Zoe"));
    writeDamagedPupil(*fixture_, QStringLiteral("Zoe"));

    clickOn(form(), form().ComboBox1);
    QTest::keyClick(window(), Qt::Key_Down); // opens the list
    QTRY_VERIFY(combo()->view()->isVisible());
    QTest::keyClick(combo()->view()->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!combo()->view()->isVisible());
    QCOMPARE(form().ComboBox1->text(), std::string("Zoe"));
    QCOMPARE(fixture_->boxes().errors.size(), std::size_t(1));

    clickOn(form(), form().Edit2);
    QTRY_VERIFY(!combo()->hasFocus());
    QCOMPARE(fixture_->boxes().errors.size(), std::size_t(1));
}

void NameBoxTest::textSetByTheProgramLoadsNothing()
{
    writeDamagedPupil(*fixture_, QStringLiteral("Zoe"));
    form().ComboBox1->setText("Zoe");
    form().ComboBox1->add("Zoe");
    clickOn(form(), form().ComboBox1);
    clickOn(form(), form().Edit2);
    QTRY_VERIFY(!combo()->hasFocus());
    QVERIFY(fixture_->boxes().errors.empty());
}

QTEST_MAIN(NameBoxTest)
#include "namebox_test.moc"
