// The window played from the keyboard: keys in the unit-count field.

#include "shelltest.h"

#include <QLineEdit>

#include <memory>

using namespace shelltest;

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editingKeysWorkInTheUnitField();
    void onlyTypedCharactersAreFiltered();

private:
    TForm1 &form() { return fixture_->form(); }
    QWindow *window() { return form().widget()->windowHandle(); }

    std::unique_ptr<GameFixture> fixture_;
};

void KeyboardTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().show();
    QVERIFY(QTest::qWaitForWindowActive(form().widget()));
}

void KeyboardTest::cleanup()
{
    fixture_.reset();
}

void KeyboardTest::editingKeysWorkInTheUnitField()
{
    clickOn(form(), form().BitBtn12); // learning mode: the game area
    clickOn(form(), form().Eunite);
    QTRY_VERIFY(form().Eunite->widget()->hasFocus());
    QTest::keyClick(window(), Qt::Key_End);
    QTest::keyClick(window(), Qt::Key_2);
    QCOMPARE(form().Eunite->text(), std::string("12"));

    QTest::keyClick(window(), Qt::Key_Home);
    QTest::keyClick(window(), Qt::Key_Delete);
    QCOMPARE(form().Eunite->text(), std::string("2"));
    QTest::keyClick(window(), Qt::Key_End);
    QTest::keyClick(window(), Qt::Key_Backspace);
    QCOMPARE(form().Eunite->text(), std::string());

    QTest::keyClick(window(), Qt::Key_Tab);
    QVERIFY(!form().Eunite->widget()->hasFocus());
    QCOMPARE(form().Eunite->text(), std::string("1")); // filled in as the focus left
    QTest::keyClick(window(), Qt::Key_Backtab);
    QVERIFY(form().Eunite->widget()->hasFocus());
}

void KeyboardTest::onlyTypedCharactersAreFiltered()
{
    clickOn(form(), form().BitBtn12);
    clickOn(form(), form().Eunite);
    QTRY_VERIFY(form().Eunite->widget()->hasFocus());
    QTest::keyClick(window(), Qt::Key_End);
    QTest::keyClick(window(), Qt::Key_A);
    QTest::keyClick(window(), Qt::Key_Minus);
    QTest::keyClick(window(), Qt::Key_5);
    QCOMPARE(form().Eunite->text(), std::string("15"));
    QCOMPARE(form().Lunite->caption(), std::string("unité")); // the wording lags one key behind
    QTest::keyClick(window(), Qt::Key_Left);
    QTest::keyClick(window(), Qt::Key_Period);
    QCOMPARE(form().Eunite->text(), std::string("1.5"));
    QCOMPARE(form().Lunite->caption(), std::string("unités"));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
