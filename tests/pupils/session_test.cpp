// Which games wait for recording: only those of a pupil whose name can name a file of the
// pupils' directory. (Recording the waiting games is tested in saving_test.)

#include "coretest.h"

#include "pupils/session.h"

// Runs keepForRecording once per data row, on a fresh session with the same game, and checks only
// the waiting list: one entry or none.
class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void gamesWait_data();
    void gamesWait();
};

void SessionTest::gamesWait_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("waits");

    QTest::newRow("a pupil") << QByteArray("Léa") << true;
    QTest::newRow("no pupil chosen") << QByteArray("null") << false;
    QTest::newRow("slash") << QByteArray("../secret") << false;
    QTest::newRow("two dots") << QByteArray("..") << false;
    QTest::newRow("one dot") << QByteArray(".") << false;
    QTest::newRow("backslash") << QByteArray("a\\b") << false;
    // The explicit size keeps the NUL: é takes two bytes in UTF-8, so the five bytes are "Léa" and
    // the NUL, without the x. Without it the name would end at "Léa", which waits.
    QTest::newRow("NUL byte") << QByteArray("Léa\0x", 5) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("path of 256 bytes") << QByteArray(243, 'x') << false;
}

void SessionTest::gamesWait()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, waits);
    pupils::Session session;
    session.name = name.toStdString();

    pupils::keepForRecording(session, pupils::gameResult(3, 1, 12, "15/12/2026"));

    // A failed comparison returns here, so waiting[0] is never read from an empty list.
    QCOMPARE(session.waiting.size(), std::size_t(waits ? 1 : 0));
    if (waits) {
        QCOMPARE(session.waiting[0].name, session.name);
        // 12 points at level 3 promote to 4.
        QCOMPARE(session.waiting[0].result.levelAfter, 4);
        // Spells out the name, so another waiting row would need its own text.
        QCOMPARE(pupils::waitingGames(session), std::string("12 points de « Léa »"));
    }
}

QTEST_APPLESS_MAIN(SessionTest)
#include "session_test.moc"
