// A series given by its seed (--graine): the same seed draws the same exercises on every run,
// however long the pupil takes; another seed, another series.

#include "shelltest.h"

#include <memory>
#include <string>
#include <vector>

class SeedTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture_ = std::make_unique<GameFixture>(); }
    void cleanup() { fixture_.reset(); }
    void sameSeedSameSeries();
    void otherSeedOtherSeries();

private:
    std::vector<std::string> series(unsigned seed, int ticksBetween);
    std::unique_ptr<GameFixture> fixture_;
};

// The instructions of a game at level 1, its first six exercises answered right, the tick
// counter run for a while before each answer; then the first one of the number line.
std::vector<std::string> SeedTest::series(unsigned seed, int ticksBetween)
{
    TForm1 form(fixture_->pupilsDirectory(), seed);
    form.drawSeedSeries();
    support::startGame(form, 1);
    std::vector<std::string> asked;
    for (int exercise = 0; exercise < 6; ++exercise) {
        asked.push_back(form.Label1->caption());
        for (int tick = 0; tick < ticksBetween; ++tick)
            form.Timer1->tick();
        support::scorePoints(form, 1);
    }
    support::runOutTheClock(form);
    form.BitBtn3->click();
    support::choose(form, "Léa");
    form.find<toolkit::Button>("BitDroite")->click();
    form.commence->click();
    asked.push_back(form.Label1->caption());
    return asked;
}

void SeedTest::sameSeedSameSeries()
{
    const std::vector<std::string> first = series(2024, 0);
    QCOMPARE(first.size(), std::size_t(7));
    QCOMPARE(series(2024, 0), first);
    QCOMPARE(series(2024, 7), first); // a pupil who takes longer
}

void SeedTest::otherSeedOtherSeries() { QVERIFY(series(2024, 0) != series(2025, 0)); }

QTEST_MAIN(SeedTest)
#include "seed_test.moc"
