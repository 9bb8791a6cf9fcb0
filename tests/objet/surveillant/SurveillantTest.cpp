/*
 * Follows a watcher through its cycle: back turned, ready, turning, watching, turning back. Its
 * draws come from a script and its time from the level clock, so each phase and each jump to
 * another place can be foretold. The clock is started in SetUp, and the script must be filled
 * before the watcher draws from it.
 */
#include "objet/surveillant/Surveillant.hpp"

#include <gtest/gtest.h>

#include "configuration/Configuration.hpp"
#include "niveau/DescriptionSurveillant.hpp"
#include "objet/AleasScriptes.hpp"
#include "objet/AvecObjets.hpp"

namespace {

class SurveillantTest : public AvecObjets {
protected:
    void SetUp() override {
        AvecObjets::SetUp();
        Configuration::reinitialise();
        Configuration::instance().fusionneAvec(Configuration::difficile());
        // The manager takes ownership of the script; the raw pointer kept lets each test fill in
        // the draws.
        auto aleas = std::make_unique<AleasScriptes>();
        aleas_ = aleas.get();
        GestionnaireDAleas::definisInstance(std::move(aleas));
        jongleur().demarre();
    }
    void TearDown() override {
        surveillant_.reset();
        AvecObjets::TearDown();
    }
    // When called again, the new watcher is built before the old one is destroyed, and earlier
    // references then dangle.
    Surveillant& nouveau(std::vector<engine::Point> positions) {
        DescriptionSurveillant d;
        static_cast<DescriptionObjet&>(d) = description("surveillant", 71, 165, 100, 200);
        d.positions = std::move(positions);
        surveillant_ = std::make_unique<Surveillant>(d);
        return *surveillant_;
    }
    std::string etat() const { return surveillant_->etat().nom(); }

    AleasScriptes* aleas_ = nullptr;
    std::unique_ptr<Surveillant> surveillant_;
};

TEST_F(SurveillantTest, TurnsAroundToWatchAndBackOnTheLevelClock) {
    // The first real is the time spent with its back turned: 3.01 + 3 + 0.5 = 6.51 s just passes
    // 6.5. The integers choose among places with another x: from 71, index 1 of {279, 488} is 488;
    // from 488, index 0 of {71, 279} is 71.
    aleas_->reels = {6.5, 1};
    aleas_->entiers = {1, 0};
    Surveillant& surveillant = nouveau({{71, 165}, {279, 165}, {488, 165}});
    surveillant.activeToi();
    EXPECT_EQ(etat(), "surveillant de dos");
    leTempsPasse(3.01);
    EXPECT_EQ(surveillant.x(), 488) << "the second of the places of another x";
    leTempsPasse(3);
    EXPECT_EQ(surveillant.x(), 71);
    leTempsPasse(0.5);
    EXPECT_EQ(etat(), "prêt à surveiller");
    // Hard: 1 s ready, 0.5 s turning, 2 s watching, 0.5 s turning back.
    leTempsPasse(1);
    EXPECT_EQ(etat(), "transition pour surveiller");
    leTempsPasse(0.5);
    EXPECT_EQ(etat(), "en train de surveiller");
    // The watcher listens to the slingshot only during the watch: one listener now, none once it
    // turns back.
    EXPECT_EQ(BusDEvenement::instance()->nombreDEcouteurs(Evenement::LANCE_PIERRE_ETAT_MODIFIE), 1u);
    leTempsPasse(2);
    EXPECT_EQ(etat(), "transition pour surveillant defaut");
    EXPECT_EQ(BusDEvenement::instance()->nombreDEcouteurs(Evenement::LANCE_PIERRE_ETAT_MODIFIE), 0u);
    leTempsPasse(0.5);
    EXPECT_EQ(etat(), "surveillant de dos");
    EXPECT_EQ(surveillant.x(), 71) << "no jump while turning";
    jongleur().pause();
    leTempsPasse(30);
    EXPECT_EQ(etat(), "surveillant de dos");
}

TEST_F(SurveillantTest, NewPositionsHaveAnotherXOrThereIsNone) {
    EXPECT_EQ(nouveau({}).nouvellePosition(), (engine::Point{71, 165}));
    // Only x counts: both places share x = 71, so the watcher keeps its own place despite their
    // other heights.
    EXPECT_EQ(nouveau({{71, 10}, {71, 500}}).nouvellePosition(), (engine::Point{71, 165}));
    aleas_->entiers = {1};
    EXPECT_EQ(nouveau({{71, 165}, {279, 165}, {488, 165}}).nouvellePosition(), (engine::Point{488, 165}));
}

}  // namespace
