/*
 * Checks the level clock: it advances by the seconds posted on the bus, once started, and neither
 * while paused nor after being stopped. The fixture gives each test a fresh bus and clock, and
 * most tests post time events and then look at the elapsed time or count the calls that fired.
 * Since initialise() replaces the shared clock, tests fetch it again through the instance instead
 * of keeping an old pointer to it.
 */
#include "horloge/Jongleur.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/DelayedCall.hpp"
#include "evenement/BusDEvenement.hpp"
#include "harness/JournalSurveille.hpp"
#include "horloge/AvecHorlogeDeNiveau.hpp"

namespace {

// The default payload is empty, which for a time event is a bad payload.
void poste(const Evenement& evenement, const Charge& charge = {}) {
    BusDEvenement::instance()->evenementSurvenu(evenement, charge);
}

using JongleurTest = AvecHorlogeDeNiveau;

}  // namespace

TEST_F(JongleurTest, EachInitialiseGivesANewClockNotPausedAndNotAdvanced) {
    Jongleur* premier = Jongleur::instance();
    premier->demarre();
    premier->pause();
    poste(Evenement::LE_TEMPS_PASSE, 1.0);

    // The first clock was left started and paused, so any state carried over to the new one would
    // show in the checks below.
    Jongleur::initialise();
    ASSERT_NE(Jongleur::instance(), nullptr);
    EXPECT_FALSE(jongleur().enPause());
    EXPECT_FALSE(jongleur().arrete());
    EXPECT_DOUBLE_EQ(jongleur().elapsedTime(), 0);
    EXPECT_EQ(jongleur().size(), 0u);
    // Not on the bus until it is started.
    poste(Evenement::LE_TEMPS_PASSE, 1.0);
    EXPECT_DOUBLE_EQ(jongleur().elapsedTime(), 0);
}

TEST_F(JongleurTest, AdvancesOnlyOnLeTempsPasseByItsSeconds) {
    struct Cas {
        const char* nom;
        const Evenement& evenement;
        Charge charge;
        double avance;
    };
    const Cas cas[] = {
        {"le temps passe", Evenement::LE_TEMPS_PASSE, Charge(0.25), 0.25},
        {"another event with a number", Evenement::SCORE_MODIFIE, Charge(0.25), 0},
        {"a touch", Evenement::TOUCHE_COMMENCE, Charge(engine::Point{1, 2}), 0},
        {"le temps passe without seconds", Evenement::LE_TEMPS_PASSE, Charge(), 0},
        {"le temps passe with a text", Evenement::LE_TEMPS_PASSE, Charge("0.25"), 0},
    };
    jongleur().demarre();
    jongleur().demarre();  // twice: still one advance per posting
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The clock is shared by all the cases, so each one is measured as a difference.
        const double avant = jongleur().elapsedTime();
        JournalSurveille captureDuJournal;
        poste(c.evenement, c.charge);
        // Reading the lines marks them as expected; otherwise the cases with a bad payload would
        // fail the watch.
        captureDuJournal.lis();
        EXPECT_DOUBLE_EQ(jongleur().elapsedTime() - avant, c.avance);
    }
}

TEST_F(JongleurTest, BadPayloadIsReportedOnceOnStderr) {
    jongleur().demarre();
    JournalSurveille captureDuJournal;
    poste(Evenement::LE_TEMPS_PASSE);
    poste(Evenement::LE_TEMPS_PASSE);
    const std::string erreurs = captureDuJournal.lis();
    EXPECT_NE(erreurs.find("le temps passe"), std::string::npos);
    // The first and last occurrences are at the same place, so two bad postings gave a single
    // report.
    EXPECT_EQ(erreurs.find("le temps passe"), erreurs.rfind("le temps passe"));
}

TEST_F(JongleurTest, PausedClockDropsTheTimeOfItsFramesAndGoesOnWhereItStood) {
    jongleur().demarre();
    int appels = 0;
    engine::DelayedCall appel([&] { ++appels; }, 1.0);
    jongleur().add(appel);

    poste(Evenement::LE_TEMPS_PASSE, 0.75);
    jongleur().pause();
    // Ten frames of 0.5 s and the direct 3 s are 8 s dropped for good, not saved up for the
    // resume.
    for (int i = 0; i < 10; ++i) poste(Evenement::LE_TEMPS_PASSE, 0.5);
    jongleur().advanceTime(3.0);  // directly, too
    EXPECT_EQ(appels, 0);
    EXPECT_DOUBLE_EQ(appel.currentTime(), 0.75);

    jongleur().reprends();
    // 0.75 + 0.2 stays short of the 1 s delay; the next 0.05 reaches it.
    poste(Evenement::LE_TEMPS_PASSE, 0.2);
    EXPECT_EQ(appels, 0);
    poste(Evenement::LE_TEMPS_PASSE, 0.05);
    EXPECT_EQ(appels, 1);
    EXPECT_DOUBLE_EQ(jongleur().elapsedTime(), 1.0);
}

TEST_F(JongleurTest, StoppedClockRunsNothingAndLeavesTheBus) {
    jongleur().demarre();
    int appels = 0;
    engine::DelayedCall avant([&] { ++appels; }, 0.5);
    jongleur().add(avant);
    jongleur().delayCall([&] { ++appels; }, 0.5);
    // Kept to check that stopping leaves the same clock in place instead of clearing the instance.
    Jongleur* arrete = Jongleur::instance();

    Jongleur::stoppe();

    EXPECT_EQ(Jongleur::instance(), arrete);
    EXPECT_TRUE(arrete->arrete());
    EXPECT_EQ(arrete->size(), 0u);
    EXPECT_EQ(BusDEvenement::instance()->nombreDEcouteurs(Evenement::LE_TEMPS_PASSE), 0u);
    // The level's teardown may still remove from, or add to, the stopped clock.
    arrete->remove(avant);
    engine::DelayedCall apres([&] { ++appels; }, 0.5);
    arrete->add(apres);
    poste(Evenement::LE_TEMPS_PASSE, 1.0);
    arrete->advanceTime(1.0);
    EXPECT_EQ(appels, 0);
    Jongleur::stoppe();  // twice: harmless
}

TEST_F(JongleurTest, NextClockMayBeMadeFromInsideTheOldOnesAdvance) {
    jongleur().demarre();
    int appels = 0;
    jongleur().delayCall(
        [&] {
            Jongleur::stoppe();
            Jongleur::initialise();
            Jongleur::instance()->demarre();
            Jongleur::instance()->delayCall([&] { ++appels; }, 0.5);
        },
        0.5);
    // Due at the same moment but added later: if the old clock went on after being stopped, the
    // count would jump by 100.
    engine::DelayedCall ensuite([&] { appels += 100; }, 0.5);
    jongleur().add(ensuite);

    poste(Evenement::LE_TEMPS_PASSE, 0.5);
    // Still zero, so the new clock did not take the 0.5 s of the posting during which it was made;
    // the next posting fires its call.
    EXPECT_EQ(appels, 0);
    poste(Evenement::LE_TEMPS_PASSE, 0.5);
    EXPECT_EQ(appels, 1);
}

TEST(JongleurSansBus, StartingWithoutABusIsReported) {
    // A plain test, because the fixture would put a bus in place.
    BusDEvenement::definisInstance(nullptr);
    Jongleur::initialise();
    JournalSurveille captureDuJournal;
    Jongleur::instance()->demarre();
    EXPECT_NE(captureDuJournal.lis().find("bus"), std::string::npos);
    Jongleur::stoppe();
}
