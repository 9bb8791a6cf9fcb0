/*
 * Checks a timed movement of an object, driven by the level clock that leTempsPasse advances. The
 * fixture starts the clock and vers() prepares a movement, which does nothing until deplace() is
 * called. Progress then reaches the object through its setters, recorded in a journal, and the
 * arrival is counted in arrivees.
 */
#include "deplacement/gpu/DeplacementGpu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objet/AvecObjets.hpp"
#include "objet/Objet.hpp"

namespace {

// Writes each set coordinate in the journal: moves go through the object's own setters.
class ObjetSuivi : public Objet {
public:
    ObjetSuivi(const DescriptionObjet& d, std::vector<std::string>& journal) : Objet(d), journal_(journal) {}
    void definisX(double x) override {
        journal_.push_back("x");
        Objet::definisX(x);
    }
    void definisY(double y) override {
        journal_.push_back("y");
        Objet::definisY(y);
    }

private:
    std::vector<std::string>& journal_;
};

class DeplacementGpuTest : public AvecObjets {
protected:
    void SetUp() override {
        AvecObjets::SetUp();
        objet = std::make_unique<ObjetSuivi>(description("o", 0, 0, 10, 10), *journal);
        // Drops whatever was written during setup, so the journal holds the test's own moves.
        journal->clear();
        jongleur().demarre();
    }
    // Returns a movement that is ready but not started. It refers to objet, which the fixture owns
    // and which outlives the movement held by the test body.
    std::unique_ptr<DeplacementGpu> vers(engine::Point cible, double duree) {
        auto d = std::make_unique<DeplacementGpu>(*objet, [this] { ++arrivees; });
        d->positionAAtteindre(cible);
        d->duree(duree);
        return d;
    }
    std::unique_ptr<ObjetSuivi> objet;
    int arrivees = 0;
};

}  // namespace

TEST_F(DeplacementGpuTest, StraightAndLinearThroughTheObjectsSettersThenExactlyOnTheTarget) {
    objet->definisPosition({100, 1000});
    journal->clear();
    auto d = vers({400, 600}, 1);
    d->deplace();
    EXPECT_TRUE(journal->empty()) << "nothing moves inside deplace";
    leTempsPasse(0.25);
    EXPECT_EQ(*journal, (std::vector<std::string>{"x", "y"}));
    // A quarter of the way: 100 + 300 x 0.25 = 175 and 1000 - 400 x 0.25 = 900.
    EXPECT_DOUBLE_EQ(objet->x(), 175);
    EXPECT_DOUBLE_EQ(objet->y(), 900);
    jongleur().pause();
    // These 5 seconds fall in a pause and must not count, though they exceed the whole duration.
    leTempsPasse(5);
    EXPECT_DOUBLE_EQ(objet->x(), 175);
    jongleur().reprends();
    // With the 0.25 already run, these steps reach 1.15, past the duration of 1: the object must
    // stop exactly on the target, without overshooting.
    leTempsPasse(0.3);
    leTempsPasse(0.3);
    leTempsPasse(0.3);
    EXPECT_EQ(objet->position(), (engine::Point{400, 600}));
    EXPECT_EQ(arrivees, 1);
    leTempsPasse(1);
    EXPECT_EQ(arrivees, 1);
    EXPECT_EQ(jongleur().size(), 0u);
}

TEST_F(DeplacementGpuTest, StoppedHalfWayItStaysThereAndNeverCallsBack) {
    auto d = vers({100, 0}, 1);
    d->deplace();
    leTempsPasse(0.5);
    d->stoppe();
    leTempsPasse(1);
    EXPECT_DOUBLE_EQ(objet->x(), 50);
    EXPECT_EQ(arrivees, 0);
    d->stoppe();  // again: nothing
    // Stopping a movement that was never started must be harmless too.
    auto jamais = vers({1, 1}, 1);
    jamais->stoppe();
}

// Even with no duration, deplace() neither moves the object nor calls back on the spot; both wait
// for the clock. The callback is fixed at the start, so the one given afterwards must never run.
TEST_F(DeplacementGpuTest, ADurationOfZeroArrivesOnTheNextAdvanceAndALateCallbackIsIgnored) {
    auto d = vers({30, 40}, 0);
    d->deplace();
    d->deplacementTermine([] { FAIL() << "set after the start"; });
    EXPECT_EQ(arrivees, 0);
    leTempsPasse(1 / 60.0);
    EXPECT_EQ(objet->position(), (engine::Point{30, 40}));
    EXPECT_EQ(arrivees, 1);
}

// The movement still occupies the clock for its 0.5 seconds, then leaves it, with the object
// untouched.
TEST_F(DeplacementGpuTest, WithoutTargetOrCallbackItOnlyRunsItsTime) {
    DeplacementGpu silencieux(*objet);
    silencieux.duree(0.5);
    silencieux.deplace();
    leTempsPasse(1);
    EXPECT_EQ(objet->position(), (engine::Point{0, 0}));
    EXPECT_EQ(jongleur().size(), 0u);
}

TEST_F(DeplacementGpuTest, NotStartedBeforeTheLevelClockIs) {
    // Replaces the clock that SetUp had started.
    Jongleur::initialise();  // launched, not started
    auto d = vers({100, 0}, 1);
    d->deplace();
    leTempsPasse(0.5);
    EXPECT_EQ(objet->x(), 0);
    jongleur().demarre();
    // Only this half second counts: 100 x 0.5 = 50. Had the one before the start counted as well,
    // the object would be at 100.
    leTempsPasse(0.5);
    EXPECT_DOUBLE_EQ(objet->x(), 50);
}
