#include "objet/cible/CibleMemory.hpp"

#include <gtest/gtest.h>

#include "configuration/Configuration.hpp"
#include "niveau/DescriptionCible.hpp"
#include "objet/AvecObjets.hpp"
#include "objet/cible/FabriqueDeCible.hpp"
#include "objet/etat/Etats.hpp"
#include "son/FabriqueDeSon.hpp"
#include "son/ReglagesDuSon.hpp"
#include "son/SonEspion.hpp"

namespace {

using Lignes = std::vector<std::string>;

class CibleMemoryTest : public AvecObjets, public EcouteurDEvenement {
protected:
    void SetUp() override {
        AvecObjets::SetUp();
        difficulte(Configuration::normal());
        FabriqueDeSon::definisInstance(std::make_unique<FabriqueDeSonsEspions>(journal.get()));
        for (const Evenement* e :
             {&Evenement::CIBLE_MEMORY_CACHEE, &Evenement::CIBLE_MEMORY_DEVOILEE, &Evenement::CIBLE_TOUCHEE})
            BusDEvenement::instance()->ajouteEcouteur(*this, *e);
        jongleur().demarre();
    }
    void TearDown() override {
        cible_.reset();
        AvecObjets::TearDown();
    }
    static void difficulte(const TableDeConfiguration& table) {
        Configuration::reinitialise();
        Configuration::instance().fusionneAvec(table);
    }
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override {
        EXPECT_EQ(charge.objet<Cible>(), cible_.get()) << "every card event carries the card";
        journal->push_back(evenement.nom());
    }
    CibleMemory& nouvelle() {
        DescriptionCible d;
        static_cast<DescriptionObjet&>(d) = description("asDePique", 16, 130, 160, 220);
        d.type = "memory";
        d.sonTouchee = "cibleTouchee1";
        auto cible = FabriqueDeCible::nouvelleCible(d);
        cible_.reset(dynamic_cast<CibleMemory*>(cible.get()));
        EXPECT_NE(cible_, nullptr) << "\"memory\" makes a memory card";
        cible.release();
        cible_->activeToi();
        journal->clear();
        return *cible_;
    }
    std::string etat() const { return cible_->etat().nom(); }
    // The journal's lines other than the appearance's.
    Lignes evenementsEtSons() const {
        Lignes lignes;
        for (const std::string& l : *journal)
            if (l.find(" montre ") == std::string::npos) lignes.push_back(l);
        return lignes;
    }

    ReglagesDuSon reglages_;
    std::unique_ptr<CibleMemory> cible_;
};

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
        leTempsPasse(c.face - 0.01);
        EXPECT_EQ(etat(), "dévoilée en initialisation");
        leTempsPasse(0.02);
        EXPECT_EQ(etat(), "transition pour être cachee");
        EXPECT_TRUE(evenementsEtSons().empty()) << "face up at the start posts nothing";
        leTempsPasse(0.5);
        EXPECT_EQ(etat(), "defaut pour cible memory");
        EXPECT_TRUE(carte.etat().propiceAuTouche());
        EXPECT_EQ(evenementsEtSons(), Lignes{"cible memory cachée"});
    }
}

TEST_F(CibleMemoryTest, AHitPlaysItsSoundTurnsItUpAndTellsWhenItIsFaceUp) {
    CibleMemory& carte = nouvelle();
    carte.definisEtat(Etats::cibleMemory.defaut());
    journal->clear();
    carte.tuEsTouchee();
    EXPECT_EQ(etat(), "transition pour être dévoilée");
    EXPECT_EQ(evenementsEtSons(), (Lignes{"cibleTouchee1.volume", "cibleTouchee1.joue"}))
        << "the sound, and no \"cible touchée\": the card pairs itself by its reveal";
    EXPECT_FALSE(carte.etat().propiceAuTouche()) << "a second shot while it turns is no hit";
    leTempsPasse(0.49);
    EXPECT_EQ(etat(), "transition pour être dévoilée");
    leTempsPasse(0.02);
    EXPECT_EQ(etat(), "dévoilée");
    EXPECT_FALSE(carte.etat().propiceAuTouche()) << "nor while it is face up";
    EXPECT_EQ(evenementsEtSons().back(), "cible memory dévoilée");
    leTempsPasse(30);
    EXPECT_EQ(etat(), "dévoilée") << "face up until the level type hides it";

    carte.definisEtat(Etats::cibleMemory.transitionPourEtreCachee());
    leTempsPasse(0.5);
    EXPECT_EQ(etat(), "defaut pour cible memory");
    EXPECT_EQ(evenementsEtSons().back(), "cible memory cachée") << "every return face down tells it";
    EXPECT_TRUE(carte.etat().propiceAuTouche());
}

}  // namespace
