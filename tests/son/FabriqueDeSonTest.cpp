/*
 * Exercises the sound factory's shared base class through a spy subclass, then the mute sound
 * returned when no name is given. The spy overrides just the creation step, so the names it
 * records show which requests got past the handling of empty names. The installed instance is
 * static state shared by all tests, so the test that sets it also clears it.
 */
#include "son/FabriqueDeSon.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "outils/Exceptions.hpp"
#include "son/AucunSon.hpp"
#include "son/SonEspion.hpp"

namespace {

// Makes a new spy sound for each name it is asked, and remembers the names.
class FabriqueEspion : public FabriqueDeSon {
public:
    std::shared_ptr<Son> creeSonPour(std::string_view nom) override {
        noms.emplace_back(nom);
        return std::make_shared<SonEspion>();
    }
    std::vector<std::string> noms;
};

TEST(FabriqueDeSonTest, SansNomOnObtientLeSonMuetPartage) {
    FabriqueEspion fabrique;
    EXPECT_EQ(fabrique.sonPour(""), FabriqueDeSon::aucunSon());
    EXPECT_EQ(fabrique.sonPour(std::nullopt), FabriqueDeSon::aucunSon());
    EXPECT_EQ(fabrique.sonPour(std::string()), FabriqueDeSon::aucunSon());
    // Empty names are answered before the creation step, so the spy has recorded nothing yet.
    EXPECT_TRUE(fabrique.noms.empty());
    EXPECT_NE(fabrique.sonPour("tir"), FabriqueDeSon::aucunSon());
}

TEST(FabriqueDeSonTest, LesSonsDuJeuSontDemandesANouveauParLeurNom) {
    FabriqueEspion fabrique;
    const auto premier = fabrique.tir();
    const auto second = fabrique.tir();
    fabrique.echec();
    fabrique.perteDeVie();
    fabrique.scoreCoupe();
    // Both sounds are still held here, so the second cannot have reused the first one's address.
    EXPECT_NE(premier, second);
    EXPECT_EQ(fabrique.noms, (std::vector<std::string>{"tir", "tir", "echec", "perteDeVie", "scoreCoupe"}));
}

TEST(FabriqueDeSonTest, LaBaseNeSaitCreerAucunSon) {
    FabriqueDeSon base;
    EXPECT_THROW(base.sonPour("tir"), ErreurAImplementer);
    EXPECT_EQ(base.sonPour(""), FabriqueDeSon::aucunSon());
}

TEST(FabriqueDeSonTest, LInstanceEstCelleQueLeDemarrageInstalle) {
    FabriqueDeSon::definisInstance(std::make_unique<FabriqueEspion>());
    ASSERT_NE(FabriqueDeSon::instance(), nullptr);
    EXPECT_NE(dynamic_cast<FabriqueEspion*>(FabriqueDeSon::instance()), nullptr);
    // Installing null drops the spy, so that no later test finds it.
    FabriqueDeSon::definisInstance(nullptr);
    EXPECT_EQ(FabriqueDeSon::instance(), nullptr);
}

TEST(AucunSonTest, ChaqueLectureTermineAussitotAvecLuiMeme) {
    AucunSon son;
    std::vector<Son::Lecture> terminees;
    (void)son.onTermine().connect([&](Son& quel, Son::Lecture lecture) {
        EXPECT_EQ(&quel, &son);
        terminees.push_back(lecture);
    });
    const auto premiere = son.joue();
    const auto bouclee = son.joue(true);
    son.pause();
    son.reprends();
    son.stoppe();
    son.volume(0.3);
    // Two plays give two ends, the looped one included; pausing, resuming, stopping and setting
    // the volume add none.
    EXPECT_EQ(terminees, (std::vector<Son::Lecture>{premiere, bouclee}));
    EXPECT_NE(premiere, bouclee);
    EXPECT_EQ(son.prochaineLecture(), bouclee + 1);
}

}  // namespace
