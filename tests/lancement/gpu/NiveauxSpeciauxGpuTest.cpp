// The four levels of moving, memory and musical targets, launched in the real game with the
// package's pictures: every object finds its pictures and plays its part. Frames of each level at
// its start and in play are kept in MOONPEBBLE_CAPTURES when it names a folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "harness/JeuSansEcran.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "monde/Monde.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "objet/Touchable.hpp"
#include "objet/cible/CibleMemory.hpp"
#include "objet/cible/CibleMouvante.hpp"
#include "objet/cible/CibleMusicale.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"

namespace {

struct Commencement : EcouteurDEvenement {
    int fois = 0;
    Commencement() { BusDEvenement::instance()->ajouteEcouteur(*this, Evenement::LE_NIVEAU_COMMENCE); }
    void evenementSurvenu(const Evenement&, const Charge&) override { ++fois; }
};

// The level with its rules in survival (at normal unless told), as the level presenter will launch it.
class NiveauxSpeciauxGpu : public testing::Test {
protected:
    void lance(const std::string& id, const std::string& difficulte = "normal") {
        jeu_.demarre();
        ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
        configuration.mode = "survie";
        configuration.difficulte = difficulte;
        const DescriptionNiveau description = ChargeurDeNiveau::instance().charge(id);
        ApplicateurDesReglesDuJeu::initialise(description, configuration);
        commencement_ = std::make_unique<Commencement>();
        jeu_.lanceNiveau(description);
    }
    void TearDown() override {
        jeu_.quitteNiveau();
        commencement_.reset();
    }
    template <class Sorte>
    std::vector<Sorte*> cibles() const {
        std::vector<Sorte*> trouvees;
        for (Touchable* t : Monde::courant()->touchables())
            if (auto* c = dynamic_cast<Sorte*>(t)) trouvees.push_back(c);
        return trouvees;
    }
    void shot(const std::string& nom) {
        jeu_.fais("shot " + nom);
        noms_.push_back(nom);
    }

    JeuSansEcran jeu_{{"--screen", "720x1280", "--seed", "3"}};
    std::unique_ptr<Commencement> commencement_;
    std::vector<std::string> noms_;
};

TEST_F(NiveauxSpeciauxGpu, DucksAndPenguinsWaitThenSwimAndWaddleBetweenTheirPositions) {
    for (const char* id : {"pecheAuxCanards", "pingouins"}) {
        SCOPED_TRACE(id);
        lance(id);
        const auto cibles = this->cibles<CibleMouvante>();
        ASSERT_EQ(cibles.size(), Monde::courant()->touchables().size()) << "every target moves";
        EXPECT_EQ(commencement_->fois, 1);
        shot(std::string(id) + "-debut.png");
        std::vector<double> departs;
        for (const CibleMouvante* c : cibles) departs.push_back(c->x());
        int ontBouge = 0;
        // 9 s: each waits 3 to 8 s, or turns first for under a second, then moves.
        jeu_.fais("wait 5");
        shot(std::string(id) + "-en-jeu.png");
        jeu_.fais("wait 4");
        for (std::size_t k = 0; k < cibles.size(); ++k) ontBouge += cibles[k]->x() != departs[k];
        EXPECT_GT(ontBouge, 0) << "within 9 s each waits 3 to 8 s, then moves";
        TearDown();
    }
    jeu_.garde(noms_);
}

TEST_F(NiveauxSpeciauxGpu, TheMemoryShowsItsCardsThenLaysThemDownAndAHitTurnsOneUp) {
    lance("memory");
    const auto cartes = cibles<CibleMemory>();
    ASSERT_EQ(cartes.size(), 12u);
    jeu_.fais("wait 1");
    shot("memory-debut.png");
    EXPECT_EQ(cartes[0]->etat().nom(), "dévoilée en initialisation");
    EXPECT_EQ(commencement_->fois, 0);
    jeu_.fais("wait 4.2");
    EXPECT_EQ(commencement_->fois, 1);
    cartes[3]->tuEsTouchee();
    cartes[8]->tuEsTouchee();
    jeu_.fais("wait 0.3");
    shot("memory-en-jeu.png");
    jeu_.fais("wait 0.3");
    EXPECT_EQ(cartes[3]->etat().nom(), "dévoilée");
    jeu_.garde(noms_);
}

TEST_F(NiveauxSpeciauxGpu, TheParrotsCarryTheirNotesAndSingWhenHit) {
    lance("perroquetsMusicaux");
    const auto perroquets = cibles<CibleMusicale>();
    ASSERT_EQ(perroquets.size(), 8u);
    std::vector<std::string> notes;
    for (const CibleMusicale* p : perroquets) notes.push_back(p->note().nom());
    EXPECT_EQ(notes, (std::vector<std::string>{"Cg", "D", "E", "F", "G", "A", "B", "Ca"}));
    jeu_.fais("wait 0.5");
    shot("perroquetsMusicaux-debut.png");
    perroquets[2]->tuEsTouchee();
    perroquets[5]->tuEsTouchee();
    jeu_.fais("wait 0.4");
    shot("perroquetsMusicaux-en-jeu.png");
    EXPECT_EQ(perroquets[2]->etat().nom(), "touchee");
    jeu_.garde(noms_);
}

// A move lasting d arrives on the frame where the level clock has run d since it began: the first
// penguin's 240 units take 2.4 s at easy (100 units a second), 1.846 s at normal (130) and 1.5 s
// at hard (160), so 144, 111 and 90 frames of 1/60 s, whatever the sum of those frames rounds to.
class DureeDUnDeplacement : public NiveauxSpeciauxGpu,
                            public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(DureeDUnDeplacement, AMoveArrivesOnTheFrameWhereItsTimeIsUp) {
    const auto [difficulte, imagesAttendues] = GetParam();
    lance("pingouins", difficulte);
    const CibleMouvante* pingouin = cibles<CibleMouvante>().at(0);
    ASSERT_EQ(pingouin->nom(), "pingouin1");
    int debut = -1;
    int images = -1;
    // It waits 3 to 8 s before its first move.
    for (int image = 0; image < 60 * 20 && images < 0; ++image) {
        jeu_.lecteur().advanceFrame();
        const bool enRoute = pingouin->etat().nom() == "deplacement";
        if (enRoute && debut < 0) debut = image;
        if (!enRoute && debut >= 0) images = image - debut;
    }
    EXPECT_EQ(images, imagesAttendues);
}

INSTANTIATE_TEST_SUITE_P(Difficultes, DureeDUnDeplacement,
                         testing::Values(std::make_pair("facile", 144), std::make_pair("normal", 111),
                                         std::make_pair("difficile", 90)),
                         [](const testing::TestParamInfo<std::pair<const char*, int>>& cas) {
                             return std::string(cas.param.first);
                         });

}  // namespace
