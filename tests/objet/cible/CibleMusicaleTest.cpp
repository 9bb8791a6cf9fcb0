/*
 * Checks a musical target together with the note it owns, a label placed relative to the target. A
 * hit plays the target's sound, reports itself on the bus, and makes the target deaf to further
 * hits for one second. Sounds, events and appearances go to one journal, so the tests can check
 * their order as well as their presence.
 */
#include "objet/cible/CibleMusicale.hpp"

#include <gtest/gtest.h>

#include "configuration/Configuration.hpp"
#include "configuration/PaquetTemporaire.hpp"
#include "internationalisation/Messages.hpp"
#include "niveau/DescriptionCible.hpp"
#include "objet/cible/AvecUneCible.hpp"
#include "son/FabriqueDeSon.hpp"
#include "son/ReglagesDuSon.hpp"
#include "son/SonEspion.hpp"

namespace {

class CibleMusicaleTest : public AvecUneCible<CibleMusicale> {
protected:
    void SetUp() override {
        AvecObjets::SetUp();
        paquet_.ajouteLesTextes();
        Configuration::instance().fusionneAvec(Configuration::normal());
        FabriqueDeSon::definisInstance(std::make_unique<FabriqueDeSonsEspions>(journal.get()));
        ecoute({&Evenement::CIBLE_TOUCHEE, &Evenement::ELEMENT_ACTIVE});
        jongleur().demarre();
    }
    // Events are told apart by address. For a hit, the current state is written beside the name,
    // which proves that the state changes before the event is posted.
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override {
        if (&evenement == &Evenement::CIBLE_TOUCHEE) {
            EXPECT_EQ(charge.objet<Cible>(), cible_.get());
            journal->push_back(evenement.nom() + " in " + cible_->etat().nom());
        } else {
            // Activation is posted for the label as well as for the target, so what the event
            // carries is not compared with the target here.
            journal->push_back(evenement.nom());
        }
    }
    // The target "Cg" of the level file, at (10, 140).
    CibleMusicale& nouvelle() {
        DescriptionCible d;
        static_cast<DescriptionObjet&>(d) = description("cible1", 10, 140, 160, 206);
        d.type = "musicale";
        d.sonTouchee = "Cg";
        d.note.nom = "Cg";
        d.note.libelle = "note.C.texte";
        // The note's place is an offset from the target's corner: (10 + 70, 140 + 206) gives (80,
        // 346). The target is 206 high, so the label starts at its lower edge.
        d.note.x = 70;
        d.note.y = 206;
        return fabrique(d, "\"musicale\" makes a musical target");
    }

    ReglagesDuSon reglages_;
    PaquetTemporaire paquet_;
};

TEST_F(CibleMusicaleTest, ItsNoteIsNamedForTheSongAndShowsItsLabelUnderTheTarget) {
    CibleMusicale& cible = nouvelle();
    const Note& note = cible.note();
    EXPECT_EQ(note.nom(), "Cg");
    const auto& faites = apparences->faites;
    // Checked first because index 1 is read next: the target's appearance is made first, the
    // label's second.
    ASSERT_EQ(faites.size(), 2u);
    EXPECT_EQ(faites[1]->nom(), "texte " + Messages::pour("note.C.texte")) << "the label's localised text";
    EXPECT_EQ(note.x(), 80) << "70 right of the target's corner";
    EXPECT_EQ(note.y(), 346) << "206 down: just under the target";
    EXPECT_FALSE(faites[1]->touchable()) << "projectiles pass over the label";

    journal->clear();
    cible.activeToi();
    EXPECT_EQ(sansApparences(), (Lignes{"élément activé", "élément activé"})) << "the target, then its label over it";
    // The whole journal this time: the target shows its resting image after both activations have
    // been posted.
    EXPECT_EQ(*journal, (Lignes{"élément activé", "élément activé", "cible1 montre defaut pour cible musicale"}));
    EXPECT_TRUE(cible.etat().propiceAuTouche());
    EXPECT_EQ(note.etat().nom(), "défaut");
}

TEST_F(CibleMusicaleTest, AHitSoundsTheNoteReportsItAndRestsASecond) {
    CibleMusicale& cible = nouvelle();
    cible.activeToi();
    // Struck twice, to show that the rest leaves the target as it was and that the second hit
    // behaves like the first.
    for (int coup = 0; coup < 2; ++coup) {
        SCOPED_TRACE(coup);
        journal->clear();
        cible.tuEsTouchee();
        EXPECT_EQ(sansApparences(), (Lignes{"Cg.volume", "Cg.joue", "cible touchée in touchee"}))
            << "the note sounds at every hit, right or wrong, and the hit is reported from \"touchee\"";
        EXPECT_FALSE(cible.etat().propiceAuTouche()) << "a shot within the second is no hit on it";
        // 0.99 s and then 1.01 s bracket the second of rest.
        leTempsPasse(0.99);
        EXPECT_EQ(etat(), "touchee");
        leTempsPasse(0.02);
        EXPECT_EQ(etat(), "defaut pour cible musicale");
        EXPECT_TRUE(cible.etat().propiceAuTouche());
    }
}

}  // namespace
