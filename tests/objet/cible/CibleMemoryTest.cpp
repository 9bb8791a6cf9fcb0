/*
 * Drives a memory card through its states by letting scripted time pass, and reads what it does
 * from a journal shared by sounds and bus events. The first test follows the reveal at the start
 * of a level, whose length depends on the difficulty; the second follows a hit, which leaves the
 * card face up until something else hides it. In both, the card accepts hits only while it lies
 * face down at rest.
 */
#include "objet/cible/CibleMemory.hpp"

#include <gtest/gtest.h>

#include "configuration/Configuration.hpp"
#include "niveau/DescriptionCible.hpp"
#include "objet/cible/AvecUneCible.hpp"
#include "objet/etat/Etats.hpp"
#include "son/FabriqueDeSon.hpp"
#include "son/ReglagesDuSon.hpp"
#include "son/SonEspion.hpp"

namespace {

class CibleMemoryTest : public AvecUneCible<CibleMemory> {
protected:
    // The base set-up comes first because the spy sound factory is given the journal. Normal is
    // the default difficulty; a test may replace it before making its card.
    void SetUp() override {
        AvecObjets::SetUp();
        difficulte(Configuration::normal());
        FabriqueDeSon::definisInstance(std::make_unique<FabriqueDeSonsEspions>(journal.get()));
        ecoute({&Evenement::CIBLE_MEMORY_CACHEE, &Evenement::CIBLE_MEMORY_DEVOILEE, &Evenement::CIBLE_TOUCHEE});
        jongleur().demarre();
    }
    // The check relies on cible_, which is filled once the factory has returned: an event posted
    // while the card is being built would fail it.
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override {
        EXPECT_EQ(charge.objet<Cible>(), cible_.get()) << "every card event carries the card";
        journal->push_back(evenement.nom());
    }
    // The journal is emptied after activation, so a test sees only what happens from then on.
    CibleMemory& nouvelle() {
        DescriptionCible d;
        static_cast<DescriptionObjet&>(d) = description("asDePique", 16, 130, 160, 220);
        d.type = "memory";
        d.sonTouchee = "cibleTouchee1";
        CibleMemory& carte = fabrique(d, "\"memory\" makes a memory card");
        carte.activeToi();
        journal->clear();
        return carte;
    }

    ReglagesDuSon reglages_;
};

// The reveal is a half-second turn, a face-up time set by the difficulty, then a half-second turn
// back.
TEST_F(CibleMemoryTest, TheInitialRevealShowsTheFaceThenLaysItDownWithoutMakingAPair) {
    struct Cas {
        const char* nom;
        TableDeConfiguration (*table)();
        double face;
    } const cas[] = {{"easy", Configuration::facile, 6},
                     {"normal", Configuration::normal, 4},
                     {"hard", Configuration::difficile, 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        difficulte(c.table());
        CibleMemory& carte = nouvelle();
        EXPECT_EQ(etat(), "défaut");
        EXPECT_FALSE(carte.etat().propiceAuTouche()) << "no hit before the reveal";
        carte.definisEtat(Etats::cibleMemory.transitionPourEtreDevoileeEnInitialisation());
        EXPECT_EQ(etat(), "transition initiale pour être dévoilée");
        leTempsPasse(0.5);
        EXPECT_EQ(etat(), "dévoilée en initialisation");
        EXPECT_FALSE(carte.etat().propiceAuTouche());
        // The two steps fall on either side of the limit. At easy, 5.99 s leaves the card face up
        // and 6.01 s has it turning back.
        leTempsPasse(c.face - 0.01);
        EXPECT_EQ(etat(), "dévoilée en initialisation");
        leTempsPasse(0.02);
        EXPECT_EQ(etat(), "transition pour être cachee");
        EXPECT_TRUE(sansApparences().empty()) << "face up at the start posts nothing";
        leTempsPasse(0.5);
        EXPECT_EQ(etat(), "defaut pour cible memory");
        EXPECT_TRUE(carte.etat().propiceAuTouche());
        EXPECT_EQ(sansApparences(), Lignes{"cible memory cachée"});
    }
}

TEST_F(CibleMemoryTest, AHitPlaysItsSoundTurnsItUpAndTellsWhenItIsFaceUp) {
    CibleMemory& carte = nouvelle();
    carte.definisEtat(Etats::cibleMemory.defaut());
    // Emptied after the state is set by hand, so that the comparison below holds just what the hit
    // itself writes.
    journal->clear();
    carte.tuEsTouchee();
    EXPECT_EQ(etat(), "transition pour être dévoilée");
    EXPECT_EQ(sansApparences(), (Lignes{"cibleTouchee1.volume", "cibleTouchee1.joue"}))
        << "the sound, and no \"cible touchée\": the card pairs itself by its reveal";
    EXPECT_FALSE(carte.etat().propiceAuTouche()) << "a second shot while it turns is no hit";
    // 0.49 s and then 0.51 s in all bracket the half-second turn.
    leTempsPasse(0.49);
    EXPECT_EQ(etat(), "transition pour être dévoilée");
    leTempsPasse(0.02);
    EXPECT_EQ(etat(), "dévoilée");
    EXPECT_FALSE(carte.etat().propiceAuTouche()) << "nor while it is face up";
    EXPECT_EQ(sansApparences().back(), "cible memory dévoilée");
    // Far longer than the longest face-up time of the initial reveal, 6 s, to show that no timer
    // lays the card down after a hit.
    leTempsPasse(30);
    EXPECT_EQ(etat(), "dévoilée") << "face up until the level type hides it";

    carte.definisEtat(Etats::cibleMemory.transitionPourEtreCachee());
    leTempsPasse(0.5);
    EXPECT_EQ(etat(), "defaut pour cible memory");
    EXPECT_EQ(sansApparences().back(), "cible memory cachée") << "every return face down tells it";
    EXPECT_TRUE(carte.etat().propiceAuTouche());
}

}  // namespace
