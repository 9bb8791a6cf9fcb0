/*
 * Plays a memory level card by card against a hand-driven clock: the initial reveal, the shuffle,
 * pairs found, and mismatches that send the cards back down. Tests hit a card and then advance
 * time, because a hit only starts the card turning and a pair is judged once its second card is
 * face up. Turning takes 0.5 s, and the hiding after a mismatch starts 0.5 s later. Results are
 * read from the card states, the event journal and the list the sound spies write in.
 */
#include "reglesDuJeu/typeDeNiveau/NiveauMemory.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monde/Monde.hpp"
#include "objet/AleasScriptes.hpp"
#include "objet/cible/CibleMemory.hpp"
#include "objet/etat/Etats.hpp"
#include "reglesDuJeu/AvecRegles.hpp"
#include "son/FabriqueDeSon.hpp"
#include "son/ReglagesDuSon.hpp"
#include "son/SonEspion.hpp"

namespace {

// A memory level of twelve cards, six pairs "paire0" to "paire5", the two cards of a pair side by
// side in file order, 200 units apart.
class NiveauMemoryTest : public AvecRegles {
protected:
    void SetUp() override {
        AvecRegles::SetUp();
        auto aleas = std::make_unique<AleasScriptes>();
        // Taken before the move hands ownership to GestionnaireDAleas; tests script the draws
        // through it.
        aleas_ = aleas.get();
        GestionnaireDAleas::definisInstance(std::move(aleas));
        FabriqueDeSon::definisInstance(std::make_unique<FabriqueDeSonsEspions>(&sons_));
        jongleur().demarre();
    }

    void lanceLeMemory(const std::string& modeDeJeu = "survie", const std::string& difficulte = "normal") {
        std::string cibles;
        for (int i = 0; i < 12; ++i) {
            if (i) cibles += ",";
            // i / 2 gives both cards of a pair one name: cards 6 and 7 are "paire3", at x 1200 and
            // 1400.
            cibles += R"({"nom": "paire)" + std::to_string(i / 2) +
                      R"(", "groupe": "memory", "type": "memory", "x": )" + std::to_string(i * 200) +
                      R"(, "y": 100, "largeur": 160, "hauteur": 220})";
        }
        DescriptionNiveau description = niveau("memory");
        description.avec(R"({"cibles": [)" + cibles + "]}");
        lance(description, modeDeJeu, difficulte);
        Monde::initialise(description);
        Monde::courant()->activeToi();
        // Refreshed at each launch, since it points into the rules just started. The cast throws
        // if the level is not a memory level.
        type_ = &dynamic_cast<NiveauMemory&>(ApplicateurDesReglesDuJeu::instance()->typeDeNiveau());
    }
    CibleMemory& carte(int index) const {
        // The index is a place in the world's current list, which the shuffle at NIVEAU_PRET may
        // reorder. Tests that take 2n and 2n+1 as a pair count on pairs still lying side by side.
        return dynamic_cast<CibleMemory&>(*Monde::courant()->touchables().at(index));
    }
    std::string etat(int index) const { return carte(index).etat().nom(); }
    // Past the initial reveal, every card face down and the level started.
    void apresLaRevelation() {
        // At normal this takes 0.5 + 4 + 0.5 = 5 s: turning up, lying open, turning down. The
        // journal is then emptied, so tests count from zero.
        poste(Evenement::NIVEAU_PRET);
        leTempsPasse(0.5);
        leTempsPasse(Configuration::instance().dureeCibleMemoryDevoileeEnInitialisation);
        leTempsPasse(0.5);
        ASSERT_EQ(journal_->combien(Evenement::LE_NIVEAU_COMMENCE), 1);
        journal_->lignes.clear();
    }
    // Hits the card and lets it come face up.
    void retourne(int index) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(carte(index).etat().propiceAuTouche()) << "card " << index << " in " << etat(index);
        carte(index).tuEsTouchee();
        leTempsPasse(0.5);
        ASSERT_EQ(etat(index), "dévoilée");
    }
    int devoilees() const {
        int n = 0;
        for (int i = 0; i < 12; ++i) n += etat(i) == "dévoilée";
        return n;
    }

    AleasScriptes* aleas_ = nullptr;
    NiveauMemory* type_ = nullptr;
    // Before the settings: the console stops the spies, which write here, when they go.
    std::vector<std::string> sons_;
    ReglagesDuSon reglages_;
};

TEST_F(NiveauMemoryTest, TheLevelStartsWhenTheFirstCardLiesDownAfterTheReveal) {
    struct Cas {
        const char* difficulte;
        double revelation;
    } const cas[] = {{"facile", 6}, {"normal", 4}, {"difficile", 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.difficulte);
        lanceLeMemory("timeAttack", c.difficulte);
        EXPECT_TRUE(type_->pauseOpaque());
        poste(Evenement::NIVEAU_PRET);
        EXPECT_EQ(journal_->combien(Evenement::LE_NIVEAU_COMMENCE), 0) << "not when it is ready";
        for (int i = 0; i < 12; ++i) EXPECT_EQ(etat(i), "transition initiale pour être dévoilée");
        leTempsPasse(0.5);
        // At normal the clock reads 4.49 s after this step, then 4.51, 5.00 and 5.02 s. The cards
        // begin to turn down in the step to 4.51, and the start comes only in the last one, when
        // they have had their full 0.5 s.
        leTempsPasse(c.revelation - 0.01);
        EXPECT_EQ(journal_->combien(Evenement::LE_NIVEAU_COMMENCE), 0);
        leTempsPasse(0.02);
        leTempsPasse(0.49);
        EXPECT_EQ(journal_->combien(Evenement::LE_NIVEAU_COMMENCE), 0);
        leTempsPasse(0.02);
        EXPECT_EQ(journal_->combien(Evenement::LE_NIVEAU_COMMENCE), 1) << "once, for twelve cards going down";
        EXPECT_EQ(type_->cartesADevoiler(), 12);
        // The rules are stopped and the journal emptied so that the next difficulty again expects
        // exactly one start.
        ApplicateurDesReglesDuJeu::stoppe();
        journal_->lignes.clear();
    }
}

TEST_F(NiveauMemoryTest, TheShuffleSwapsPlacesAndListEntriesInTwoPasses) {
    lanceLeMemory();
    std::vector<const Touchable*> avant(Monde::courant()->touchables().begin(), Monde::courant()->touchables().end());
    // First pass: 0<->11, then every other index with itself; second pass: 3<->5, then the same.
    aleas_->entiers = {11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 5, 4, 5, 6, 7, 8, 9, 10, 11};
    // This event runs the shuffle, so the draws must be in place before it.
    poste(Evenement::NIVEAU_PRET);
    const auto& apres = Monde::courant()->touchables();
    EXPECT_EQ(apres[0], avant[11]);
    EXPECT_EQ(apres[11], avant[0]);
    EXPECT_EQ(apres[0]->x(), 0) << "the entry at an index is the card at that index's place";
    EXPECT_EQ(apres[11]->x(), 2200);
    EXPECT_EQ(apres[3]->x(), 600);
    EXPECT_EQ(apres[3], avant[5]);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(apres[i]->x(), i * 200) << i;
}

TEST_F(NiveauMemoryTest, SixPairsEndTheLevelAndAMismatchAfterFourHidesAllTenCards) {
    lanceLeMemory();
    apresLaRevelation();
    for (int paire = 0; paire < 4; ++paire) {
        retourne(2 * paire);
        EXPECT_EQ(type_->premiereCarte(), &carte(2 * paire));
        retourne(2 * paire + 1);
    }
    EXPECT_EQ(journal_->combien(Evenement::CIBLES_MEMORY_IDENTIQUES_DEVOILEES), 4);
    EXPECT_EQ(type_->cartesADevoiler(), 4);
    // Cards 8 and 10 are "paire4" and "paire5"; with the eight cards already found, ten are face
    // up.
    retourne(8);
    retourne(10);
    EXPECT_EQ(journal_->combien(Evenement::CIBLES_MEMORY_DIFFERENTES_DEVOILEES), 1);
    EXPECT_EQ(devoilees(), 10);
    sons_.clear();
    leTempsPasse(0.5);
    EXPECT_EQ(devoilees(), 0) << "every face-up card goes down, found pairs included";
    EXPECT_TRUE(sons_.empty());
    leTempsPasse(0.2);
    EXPECT_EQ(sons_, (std::vector<std::string>{"echec.volume", "echec.joue"})) << "0.7 s after the mismatch";
    // Now 1.2 s after the mismatch: the hiding began at 0.5 s and turning down took 0.5 s more.
    leTempsPasse(0.5);
    EXPECT_EQ(type_->cartesADevoiler(), 12) << "the board starts over";

    for (int paire = 0; paire < 6; ++paire) {
        retourne(2 * paire);
        retourne(2 * paire + 1);
        EXPECT_EQ(journal_->combien(Evenement::NIVEAU_TERMINE), paire == 5 ? 1 : 0) << paire;
    }
}

TEST_F(NiveauMemoryTest, ACardHitWhileAMismatchWaitsStaysUpAndStartsTheNextPair) {
    lanceLeMemory();
    apresLaRevelation();
    retourne(0);
    retourne(2);
    leTempsPasse(0.2);
    // Counted from the mismatch, card 4 is hit at 0.2 s, the hiding runs at 0.5 s and card 4 is up
    // at 0.7 s.
    carte(4).tuEsTouchee();  // turning up when the hiding runs
    leTempsPasse(0.3);
    EXPECT_EQ(etat(0), "transition pour être cachee");
    EXPECT_EQ(etat(4), "transition pour être dévoilée") << "not face up yet when the others go down";
    leTempsPasse(0.2);
    EXPECT_EQ(etat(4), "dévoilée") << "so it stays up";
    EXPECT_EQ(type_->premiereCarte(), &carte(4));
    leTempsPasse(0.3);
    retourne(5);
    EXPECT_EQ(journal_->combien(Evenement::CIBLES_MEMORY_IDENTIQUES_DEVOILEES), 1);
}

TEST_F(NiveauMemoryTest, ACardIsNeverItsOwnPair) {
    lanceLeMemory();
    apresLaRevelation();
    // A card comes up as the first just before a pending hiding turns it down again.
    retourne(0);
    // With time 0 at this hit, card 4 is up at 0.5 s and mismatches card 0, card 2 is up at 0.75 s
    // as the new first, and the hiding due at 1.0 s catches all three.
    carte(4).tuEsTouchee();
    leTempsPasse(0.25);
    carte(2).tuEsTouchee();
    leTempsPasse(0.25);
    ASSERT_EQ(etat(4), "dévoilée");
    EXPECT_EQ(type_->premiereCarte(), nullptr) << "0 and 4 differ";
    leTempsPasse(0.25);
    ASSERT_EQ(etat(2), "dévoilée");
    EXPECT_EQ(type_->premiereCarte(), &carte(2));
    leTempsPasse(0.25);  // the hiding of 0 and 4 takes 2 down as well
    leTempsPasse(0.5);
    EXPECT_EQ(etat(2), "defaut pour cible memory");
    EXPECT_EQ(type_->premiereCarte(), nullptr) << "forgotten when it went down";
    journal_->lignes.clear();
    // Were card 2 still remembered as the first, coming up here would compare it with itself.
    retourne(2);
    EXPECT_EQ(journal_->combien(Evenement::CIBLES_MEMORY_IDENTIQUES_DEVOILEES), 0) << "the same card is no second card";
    EXPECT_EQ(type_->premiereCarte(), &carte(2));

    // Shown again by hand while it is the first, it still does not pair with itself.
    carte(2).definisEtat(Etats::cibleMemory.devoilee());
    EXPECT_EQ(journal_->combien(Evenement::CIBLES_MEMORY_IDENTIQUES_DEVOILEES), 0);
    EXPECT_EQ(journal_->combien(Evenement::CIBLES_MEMORY_DIFFERENTES_DEVOILEES), 0);
}

}  // namespace
