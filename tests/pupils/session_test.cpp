// Recording a game in the playing pupil's file: once per game, only in a file of the pupils'
// directory, and never half-way.

#include "coretest.h"
#include "fakewriter.h"

#include "pupils/session.h"

namespace {

const std::string result = "15/12/2026 -> Niveau 3 - Fractionner une unité : 12 point(s).";

pupils::Session lea()
{
    pupils::Session session;
    session.name = "Léa";
    session.lines = {"Ton niveau :", "3", "Tes résultats :", "12/03/2024 -> Niveau 3 - Fractionner une unité : 4 point(s)."};
    return session;
}

pupils::GameResult twelvePointsAtLevel3()
{
    return {3, 4, result};
}

} // namespace

class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void recordingWritesTheFileOnce();
    void nothingIsWritten_data();
    void nothingIsWritten();
    void aFailedWriteLeavesTheSessionAsItWas();
};

void SessionTest::recordingWritesTheFileOnce()
{
    pupils::Session session = lea();
    const std::vector<std::string> lines = session.lines;
    FakeWriter writer;

    QVERIFY(pupils::recordGame(session, writer, twelvePointsAtLevel3()));

    QCOMPARE(writer.written.size(), std::size_t(1));
    QCOMPARE(writer.written[0].path, std::string("Eleves/ORVEL/Léa"));
    QCOMPARE(QByteArray::fromStdString(writer.written[0].contents),
             "Ton niveau :\r\n4\r\nTes résultats :\r\n12/03/2024 -> Niveau 3 - Fractionner une unité : 4 point(s).\r\n"
                 + QByteArray::fromStdString(result) + "\r\n");
    QVERIFY(session.recorded);
    QCOMPARE(session.lines, lines);

    QVERIFY(!pupils::recordGame(session, writer, twelvePointsAtLevel3()));
    QCOMPARE(writer.written.size(), std::size_t(1));
}

// The game counts as recorded all the same, so that no later caller writes it.
void SessionTest::nothingIsWritten_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("recorded");

    QTest::newRow("no pupil chosen") << QByteArray("null") << false;
    QTest::newRow("recorded already") << QByteArray("Léa") << true;
    QTest::newRow("slash") << QByteArray("../secret") << false;
    QTest::newRow("two dots") << QByteArray("..") << false;
    QTest::newRow("one dot") << QByteArray(".") << false;
    QTest::newRow("backslash") << QByteArray("a\\b") << false;
    QTest::newRow("NUL byte") << QByteArray("Léa\0x", 5) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("path of 256 bytes") << QByteArray(243, 'x') << false;
}

void SessionTest::nothingIsWritten()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, recorded);
    pupils::Session session = lea();
    session.name = name.toStdString();
    session.recorded = recorded;
    FakeWriter writer;

    QVERIFY(!pupils::recordGame(session, writer, twelvePointsAtLevel3()));

    QVERIFY(writer.written.empty());
    QVERIFY(session.recorded);
}

void SessionTest::aFailedWriteLeavesTheSessionAsItWas()
{
    pupils::Session session = lea();
    FakeWriter writer("le disque est plein (No space left on device)");

    QCOMPARE(pupilErrorOf([&] { pupils::recordGame(session, writer, twelvePointsAtLevel3()); }),
             "La partie de « Léa » n'a pas pu être enregistrée : le disque est plein (No space left on device). "
             "Son fichier est resté comme avant.");

    const pupils::Session before = lea();
    QCOMPARE(session.folder, before.folder);
    QCOMPARE(session.name, before.name);
    QCOMPARE(session.lines, before.lines);
    QVERIFY(!session.recorded);
}

QTEST_APPLESS_MAIN(SessionTest)
#include "session_test.moc"
