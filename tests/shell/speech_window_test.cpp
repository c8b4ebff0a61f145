// What a pupil who cannot see the window hears and finds: the window's title, the labelled
// fields, the game's news said through a notification (registrations, instructions,
// judgements, the result), the line under the name field, and Enter registering.

#include "shelltest.h"

#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QLineEdit>

#include <algorithm>
#include <memory>

using namespace shelltest;

namespace {

// What the notification said, in order, while a screen reader listened.
QStringList &announced()
{
    static QStringList texts;
    return texts;
}

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
        announced() << iface->text(QAccessible::Name);
}

} // namespace

class SpeechWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void titleSaysWhatTheWindowIs();
    void fieldsAreLabelled();
    void registrationIsShownAndSaid_data();
    void registrationIsShownAndSaid();
    void aGameIsSaid();
    void theReportIsAKeyAway();
    void nothingIsSaidWithoutAScreenReader();

private:
    TForm1 &form() { return fixture_->form(); }
    QAccessibleInterface *iface(toolkit::Control *control)
    {
        return QAccessible::queryAccessibleInterface(control->widget());
    }

    std::unique_ptr<GameFixture> fixture_;
};

void SpeechWindowTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(form().widget()));
    toolkit::setAccessibilityListener(listen);
    QAccessible::setActive(true);
}

void SpeechWindowTest::cleanup()
{
    fixture_.reset();
    toolkit::setAccessibilityListener(nullptr);
    QAccessible::setActive(false);
    announced().clear();
}

void SpeechWindowTest::titleSaysWhatTheWindowIs()
{
    QCOMPARE(form().widget()->windowTitle(), QStringLiteral("Fractions"));
    support::writePupil(form(), "Léa", 3);
    support::choose(form(), "Léa");
    const QString title = form().widget()->windowTitle();
    QVERIFY2(title.contains(QStringLiteral("Léa")) && title.contains(QStringLiteral("niveau 3")), qPrintable(title));
}

// A field is named for what goes in it, not by what it holds.
void SpeechWindowTest::fieldsAreLabelled()
{
    QCOMPARE(iface(form().Edit2)->text(QAccessible::Name), QStringLiteral("Nom du nouveau joueur"));
    QCOMPARE(iface(form().Eunite)->text(QAccessible::Name), QStringLiteral("Nombre de bandes unité"));
    QCOMPARE(iface(form().Panel1)->text(QAccessible::Name), QStringLiteral("Score"));
    // The report memo lies under the gauge: a screen reader finds nothing there.
    QAccessibleInterface *memo = iface(form().LiBilan);
    QVERIFY(memo->state().invisible);
    QCOMPARE(memo->text(QAccessible::Name), QString());
    QVERIFY(!memo->textInterface());
}

// Each way of asking, Enter in the field or the button: the line under the field and the
// screen reader tell the same outcome.
void SpeechWindowTest::registrationIsShownAndSaid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("created");

    QTest::newRow("new, Enter") << "Léa" << true << "Élève inscrit : Léa." << true;
    QTest::newRow("new, button") << "Léa" << false << "Élève inscrit : Léa." << true;
    QTest::newRow("already there") << "Tom" << true << "Ce nom existe déjà." << false;
    QTest::newRow("empty") << "" << true << "Écris d'abord ton nom." << false;
    QTest::newRow("out of the folder") << "../x" << true << "Ce nom ne peut pas contenir / ou \\." << false;
}

void SpeechWindowTest::registrationIsShownAndSaid()
{
    QFETCH(QString, name);
    QFETCH(bool, byEnter);
    QFETCH(QString, outcome);
    QFETCH(bool, created);
    support::writePupil(form(), "Tom", 1);
    QVERIFY(form().LInscrit->caption().empty());

    QWidget *field = form().Edit2->widget();
    static_cast<QLineEdit *>(field)->clear();
    field->setFocus();
    typeText(field, name);
    if (byEnter)
        QTest::keyClick(field, Qt::Key_Return);
    else
        clickOn(form(), form().Button5);

    QCOMPARE(QString::fromStdString(form().LInscrit->caption()), outcome);
    QVERIFY(form().LInscrit->visible());
    QCOMPARE(announced(), QStringList{outcome});
    if (!name.isEmpty())
        QCOMPARE(QFile::exists(pupilPath(*fixture_, name)), created || name == "Tom");
    const std::vector<std::string> &listed = form().game.view().pupilNames;
    QCOMPARE(std::count(listed.begin(), listed.end(), name.toStdString()), created ? 1 : 0);
    QVERIFY(fixture_->boxes().messages.empty() && fixture_->boxes().errors.empty());
}

// The instruction when the game starts, a wrong answer's judgement and reason as its box
// opens (a screen reader reads only a box's first line), the result once the end's box is
// closed; a box of one line is read from the box, not said twice.
void SpeechWindowTest::aGameIsSaid()
{
    QStringList heardAtBox;
    fixture_->boxes().whileOpen = [&heardAtBox](const std::string &) { heardAtBox = announced(); };
    support::startGame(form(), 1);
    const QString first = QString::fromStdString(form().Label1->caption()).trimmed();
    QCOMPARE(announced(), QStringList{first});

    form().BitBtn5->click(); // nothing on the board
    form().Eunite->setText("2");
    form().BitBtn6->click();
    form().BitBtn5->click(); // two strips: wrong
    QVERIFY(fixture_->boxes().messages.back().starts_with("Non !\r"));
    QCOMPARE(heardAtBox.size(), 2);
    QVERIFY2(heardAtBox.last().startsWith(QStringLiteral("Non ! ")), qPrintable(heardAtBox.last()));

    support::runOutTheClock(form());
    QCOMPARE(fixture_->boxes().messages.back(), std::string("C'est fini pour cette fois."));
    QCOMPARE(announced().size(), 3);
    // The end panel's message, then its focused button, which a screen reader does not read itself.
    QCOMPARE(announced().last(),
             QStringLiteral("Pas de point cette fois. Tu restes au niveau 1. Bouton « Continuer »"));
}

// R on the board says the report in short; other letters do nothing there.
void SpeechWindowTest::theReportIsAKeyAway()
{
    clickOn(form(), form().BitBtn12);
    clickOn(form(), form().BitBtn6);
    QWidget *board = form().Dpanel->widget();
    board->setFocus();
    QTRY_VERIFY(board->hasFocus());
    QCOMPARE(QAccessible::queryAccessibleInterface(board)->text(QAccessible::Description),
             QStringLiteral("Flèches : choisir un morceau. Espace : le sélectionner. R : le bilan."));
    QTest::keyClick(board, Qt::Key_X);
    QVERIFY(announced().isEmpty());
    QTest::keyClick(board, Qt::Key_R);
    QCOMPARE(announced(), QStringList{QStringLiteral("1 morceau. Tous identiques ! Fraction réduite : 1 sur 1.")});
}

// With no client listening, the notification is not shown to anyone: no event at all.
void SpeechWindowTest::nothingIsSaidWithoutAScreenReader()
{
    QAccessible::setActive(false);
    support::startGame(form(), 1);
    QVERIFY(announced().isEmpty());
}

QTEST_MAIN(SpeechWindowTest)
#include "speech_window_test.moc"
