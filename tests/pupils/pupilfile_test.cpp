// Loading a pupil chosen on the welcome panel, "Jouer", and the main window's creation.

#include "pupiltest.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

// Drives the main window as a pupil would: a test writes files on disk, picks or types a name on
// the welcome panel, then compares the widgets with the state kept in form().game. The fixture is
// built before each test and each data row and destroyed after it, so no loaded pupil carries
// over. Error messages are read from the fixture's boxes instead of being looked for on screen.
// The tests work on real widgets and key events, so they need the application object that
// QTEST_MAIN creates.
class PupilFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture = std::make_unique<GameFixture>(); }
    void cleanup() { fixture.reset(); }

    void creationListsThePupilsAndChoosesNone();
    void loading_data();
    void loading();
    void aNameWithoutFileLoadsNothing_data();
    void aNameWithoutFileLoadsNothing();
    void typingLoadsAtEveryKeystroke();
    void playNeedsAPupilWithAFile();

private:
    // The reference lasts only as long as the fixture, which cleanup destroys, so it must not be
    // kept from one test to the next.
    TForm1 &form() { return fixture->form(); }
    std::string pupils() const { return fixture->pupilsDirectory(); }
    std::unique_ptr<GameFixture> fixture;
};

void PupilFileTest::creationListsThePupilsAndChoosesNone()
{
    // Before a choice is made the name is the word "null", not an empty string.
    QCOMPARE(bytes(form().game.pupil().name), "null");
    QVERIFY(QDir(QString::fromStdString(pupils())).exists());
    QCOMPARE(bytes(form().ComboBox1->text()), "Qui joue ?");
    QCOMPARE(form().ComboBox1->count(), 0);
    // At creation the list box shows folder entries; once a pupil is chosen, the same box shows
    // the lines of the file.
    QCOMPARE(items(*form().ListBox1), QByteArrayList({".", ".."}));
    QCOMPARE(bytes(form().Label3->caption()),
             "Nombre de niveaux disponibles : 8 \rPassage au niveau suivant : 10 points minimum.");
    QVERIFY(!form().BitBtn1->enabled());
}

// Before each load no pupil was loaded: the level is 1, "Jouer" is disabled and the caption is
// the window's first. How lines are split and the level read is the pupil file's own test; here
// the welcome panel shows it.
void PupilFileTest::loading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<int>("level");

    const QByteArray results = "Tes résultats :";
    const QByteArray game = "12/03/2024 -> Niveau 1 - Fractionner une unité : 3 point(s).";
    QTest::newRow("new pupil") << newPupilFile << true << QByteArrayList{"Ton niveau :", "1", results} << 1;
    // The line is shown with its blanks, as it stands in the file; only the reading of the level
    // ignores them.
    QTest::newRow("spaces around the level")
        << QByteArray("Ton niveau :\r\n 7\t \r\n") << true << QByteArrayList{"Ton niveau :", " 7\t "} << 7;
    QTest::newRow("CR only") << "Ton niveau :\r3\r" + results + "\r" + game + "\r" << true
                             << QByteArrayList{"Ton niveau :", "3", results, game} << 3;
    // The byte \xe9 alone is not valid UTF-8, so the line survives only if its bytes are kept
    // without conversion.
    const QByteArray windows1252 = "12/03/2024 -> Niveau 2 - Fractionner une unit\xe9 : 4 point(s).";
    QTest::newRow("Windows-1252 line") << "Ton niveau :\r\n2\r\nTes r\xe9sultats :\r\n" + windows1252 + "\r\n"
                                       << true << QByteArrayList{"Ton niveau :", "2", "Tes r\xe9sultats :", windows1252}
                                       << 2;

    // The level expected after a failed load is 1, the value the window had before it.
    QTest::newRow("letters on line 2") << "Ton niveau :\r\ndeux\r\n" + results + "\r\n"
                                       << false << QByteArrayList{} << 1;
    QTest::newRow("empty file") << QByteArray() << false << QByteArrayList{} << 1;
}

void PupilFileTest::loading()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, loads);
    QFETCH(QByteArrayList, lines);
    QFETCH(int, level);

    writeBytes(pupils() + "Léa", file);
    // Taken before the choice, because a failed load must leave the caption as it was.
    const QByteArray captionBefore = bytes(form().caption());
    choose(form(), "Léa");

    // The name changes even when the file is damaged; the lines stay empty and "Jouer" stays
    // disabled.
    QCOMPARE(bytes(form().game.pupil().name), "Léa");
    QCOMPARE(items(*form().ListBox1), lines);
    QCOMPARE(items(form().game.pupil().lines), lines);
    QCOMPARE(form().game.current().level, level);
    QCOMPARE(form().BitBtn1->enabled(), loads);
    if (loads) {
        QVERIFY(fixture->boxes().errors.empty());
        const QByteArray caption = " Identifier une quantité en constellation. Tu es Léa et tu joues au niveau ";
        QCOMPARE(bytes(form().caption()), caption + QByteArray::number(level) + ".");
    } else {
        // Exactly one message is expected. The check also protects front() below, which needs a
        // non-empty list.
        QCOMPARE(fixture->boxes().errors.size(), std::size_t(1));
        const QByteArray error = bytes(fixture->boxes().errors.front());
        // Only the pupil's name and the word "niveau" are looked for, so the rest of the message
        // can be reworded without touching this test.
        QVERIFY2(error.contains("« Léa »") && error.contains("niveau"), error);
        QCOMPARE(bytes(form().caption()), captionBefore);
    }
}

// Names that lead out of the pupils' directory, or to something that is not a file, load
// nothing even when the path they form exists.
void PupilFileTest::aNameWithoutFileLoadsNothing_data()
{
    // A final slash asks for a folder, an empty string for nothing, and other values for a file
    // with a new pupil's contents.
    QTest::addColumn<QString>("existing"); // relative to the working directory
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("unknown name") << QString() << QByteArray("Inconnu");
    // From Eleves/ORVEL/, "../secret" leads to Eleves/secret, a valid pupil file, so it is the
    // name that must stop the load, not a missing file.
    QTest::newRow("slash out of the directory") << "Eleves/secret" << QByteArray("../secret");
    QTest::newRow("folder") << "Eleves/ORVEL/Classe/" << QByteArray("Classe");
    // "Eleves/ORVEL/" is 13 bytes long, and 13 + 243 = 256. The file really exists, so only the
    // length of the path can explain that nothing loads.
    QTest::newRow("path of 256 bytes") << "Eleves/ORVEL/" + QString(243, 'x') << QByteArray(243, 'x');
}

void PupilFileTest::aNameWithoutFileLoadsNothing()
{
    QFETCH(QString, existing);
    QFETCH(QByteArray, name);

    if (existing.endsWith('/'))
        QVERIFY(QDir().mkpath(existing));
    else if (!existing.isEmpty())
        writeBytes(existing.toStdString(), newPupilFile);
    writeBytes(pupils() + "Léa", "Ton niveau :\r\n4\r\n");
    // Léa is loaded first so that there is something to lose: the second choice must clear the
    // lines but leave level 4 in place.
    choose(form(), "Léa");

    choose(form(), name.toStdString());

    QCOMPARE(bytes(form().game.pupil().name), name);
    QCOMPARE(form().ListBox1->count(), 0);
    QVERIFY(form().game.pupil().lines.empty());
    QCOMPARE(form().game.current().level, 4);
    QVERIFY(form().BitBtn1->enabled()); // left as the last load set it
    QVERIFY(fixture->boxes().errors.empty());
}

void PupilFileTest::typingLoadsAtEveryKeystroke()
{
    writeBytes(pupils() + "Cl", "Ton niveau :\r\n3\r\n");
    QVERIFY(QDir().mkpath("Eleves/ORVEL/Classe"));
    auto *edit = static_cast<QComboBox *>(form().ComboBox1->widget())->lineEdit();
    // The box starts with "Qui joue ?", and typed letters would otherwise be added to that text.
    edit->clear();

    QTest::keyClicks(edit, "Cl");
    QCOMPARE(bytes(form().game.pupil().name), "Cl");
    QCOMPARE(items(*form().ListBox1), QByteArrayList({"Ton niveau :", "3"}));

    // The text passes through "Cla", "Clas" and "Class" before "Classe". None of them has a file,
    // and the folder is not one either, so the lines go, level 3 stays, and no message may appear
    // while someone is still typing.
    QTest::keyClicks(edit, "asse");
    QCOMPARE(bytes(form().game.pupil().name), "Classe");
    QCOMPARE(form().ListBox1->count(), 0);
    QCOMPARE(form().game.current().level, 3);
    QVERIFY(fixture->boxes().errors.empty());
}

void PupilFileTest::playNeedsAPupilWithAFile()
{
    writeBytes(pupils() + "Léa", newPupilFile);
    choose(form(), "Léa");
    // "Jouer" was enabled by Léa and stays so for an unknown name, so the click itself has to
    // notice that there is no file.
    choose(form(), "Inconnu");
    form().BitBtn1->click();

    QVERIFY(!form().commence->visible()); // no game is set up: the welcome screen stays
    QVERIFY(form().BitBtn5->visible());
    QVERIFY(!form().BitBtn6->enabled());
    QCOMPARE(bytes(form().Label1->caption()), "Consigne.");
    QVERIFY(form().Entree->visible());

    // The refused click must not block the window: choosing Léa again and clicking starts the
    // game.
    choose(form(), "Léa");
    form().BitBtn1->click();

    QVERIFY(!form().Entree->visible());
    QVERIFY(form().commence->visible());
    QVERIFY(!form().BitBtn1->enabled());
}

QTEST_MAIN(PupilFileTest)
#include "pupilfile_test.moc"
