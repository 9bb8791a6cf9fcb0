/*
 * Drives the GPU appearances on tiny atlases and bitmaps, checking which picture they show, the
 * box they report and how they follow the level clock. A test that needs pictures writes its
 * files, loads them with charge, then builds an appearance directly or through an Objet. Tests of
 * clips and fades start jongleur() first and move it on with leTempsPasse, so every expected frame
 * or alpha follows from the seconds passed.
 */
#include "affichage/gpu/apparence/ApparenceGpu.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "affichage/Direction.hpp"
#include "affichage/gpu/AvecAtlasDeTest.hpp"
#include "affichage/gpu/apparence/ApparenceAtlasGpu.hpp"
#include "affichage/gpu/apparence/ApparenceBitmapGpu.hpp"
#include "affichage/gpu/apparence/ApparenceQuad.hpp"
#include "affichage/gpu/apparence/ApparenceTexte.hpp"
#include "affichage/gpu/apparence/FabriqueDApparenceGpu.hpp"
#include "configuration/Configuration.hpp"
#include "engine/animation/MovieClip.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TextureAtlas.hpp"
#include "objet/Objet.hpp"
#include "objet/etat/Etats.hpp"

namespace {

class ApparenceGpuTest : public AvecAtlasDeTest {
protected:
    void SetUp() override {
        AvecAtlasDeTest::SetUp();
        // Must be in place before a test builds an Objet: the tests cast objet.apparence() to
        // ApparenceGpu with an unchecked static_cast, which is valid only if this factory made it.
        FabriqueDApparence::definisInstance(std::make_unique<FabriqueDApparenceGpu>());
    }
    static engine::Rect boite(const Apparence& a) { return {a.x(), a.y(), a.largeur(), a.hauteur()}; }
};

// Adds nothing but a label: the label alone selects the picture, as "bonus" selects cible1_bonus.
class EtatNomme : public EtatDObjet {
public:
    using EtatDObjet::EtatDObjet;
};

// A state of some label that lasts its duration.
class EtatDuree : public EtatDObjet {
public:
    EtatDuree(std::string_view nom, double duree) : EtatDObjet(nom), duree_(duree) {}
    // The duration sets the pace of the state's clip, whose frames are spread over it.
    double duree() const override { return duree_; }

private:
    double duree_;
};

// Only std::invalid_argument is turned into text; another exception escapes and fails the test.
// When nothing is thrown, the returned text matches no expected message, so the comparison fails
// too.
std::string messageDe(const std::function<void()>& fais) {
    try {
        fais();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "(aucune erreur)";
}

}  // namespace

TEST_F(ApparenceGpuTest, TheAtlasIsTheFirstOfTheGroupsThreeThatHoldsTheObject) {
    // The group's first atlas lacks figurant1, so the search has to go on to the second one.
    ecrisAtlas("ballons", {{"cible1_defaut0001", 10, 10}});
    ecrisAtlas("ballons2", {{"figurant1_defaut0001", 20, 10}});
    // No file is written for ballons3; a name without files does not hold up the batch.
    charge({"ballons", "ballons2", "ballons3"});
    ApparenceAtlasGpu figurant("figurant1", "ballons");
    EXPECT_EQ(figurant.atlas().imagePath(), "ballons2.png");
    EXPECT_EQ(figurant.largeur(), 20);  // its default picture at once
    EXPECT_EQ(messageDe([] { ApparenceAtlasGpu("inconnu", "ballons"); }),
              "Impossible de trouver l'atlas inconnu pour ballons");
    // An atlas that is not loaded gives the same message, not the cache's own.
    EXPECT_EQ(messageDe([] { ApparenceAtlasGpu("cible1", "autre"); }),
              "Impossible de trouver l'atlas cible1 pour autre");
}

// Before its object enters a state, an atlas appearance shows what the default state would: its
// frames at the default rate.
TEST_F(ApparenceGpuTest, ItsFirstPictureIsTheDefaultStates) {
    ecrisAtlas("g", {{"cible1_defaut0001", 10, 10}, {"cible1_defaut0002", 10, 10}, {"cible1_defaut0003", 10, 10}});
    charge({"g"});
    // Set before either appearance is built, so that both clips can take this rate.
    Configuration::instance().fpsParDefaut = 7;
    // The picture shown is the container's first child. The dynamic_cast gives null for a still
    // image, hence the null checks before the clips are read.
    const auto clipDe = [](const ApparenceGpu& a) {
        auto& conteneur = static_cast<engine::Container&>(a.displayObject());
        return dynamic_cast<const engine::MovieClip*>(&conteneur.childAt(0));
    };
    ApparenceAtlasGpu creee("cible1", "g");
    ApparenceAtlasGpu entree("cible1", "g");
    // Only this appearance is told of a state; the other keeps what its constructor gave it, and
    // the two are then compared.
    entree.etatModifie(*Etats::defaut());
    const engine::MovieClip* premier = clipDe(creee);
    const engine::MovieClip* parDefaut = clipDe(entree);
    ASSERT_NE(premier, nullptr);
    ASSERT_NE(parDefaut, nullptr);
    EXPECT_EQ(premier->numFrames(), 3u);
    EXPECT_EQ(premier->numFrames(), parDefaut->numFrames());
    EXPECT_EQ(premier->fps(), 7);
    EXPECT_EQ(premier->fps(), parDefaut->fps());
}

TEST_F(ApparenceGpuTest, APictureOfAnotherSizeKeepsTheScaleAndNotTheHitBox) {
    // The description stretches the 50 x 20 picture to 100 x 40, a scale of 2 both ways. The 100 x
    // 20 bonus picture under the same scale gives 200 x 40, while the hit box keeps the described
    // width of 100.
    ecrisAtlas("g", {{"cible1_defaut0001", 50, 20}, {"cible1_bonus", 100, 20}});
    charge({"g"});
    DescriptionObjet d = description("cible1", 10, 10, 100, 40);
    d.groupe = "g";
    Objet objet(d);
    EXPECT_EQ(boite(objet.apparence()), (engine::Rect{10, 10, 100, 40}));
    objet.definisEtat(std::make_shared<EtatNomme>("bonus"));
    EXPECT_EQ(boite(objet.apparence()), (engine::Rect{10, 10, 200, 40}));
    EXPECT_EQ(objet.hitBox().largeur(), 100);
    // Only one picture at a time in the container.
    auto& conteneur = static_cast<engine::Container&>(static_cast<ApparenceGpu&>(objet.apparence()).displayObject());
    EXPECT_EQ(conteneur.numChildren(), 1u);
}

TEST_F(ApparenceGpuTest, AStateThatComesBackShowsItsClipAgainFromItsFirstFrameAtItsOwnPace) {
    // The state's label "transition pour bonus" finds these frames by its words joined as
    // transitionPourBonus.
    ecrisAtlas("g", {{"cible1_defaut0001", 10, 10},
                     {"cible1_transitionPourBonus0001", 10, 10},
                     {"cible1_transitionPourBonus0002", 10, 10},
                     {"cible1_transitionPourBonus0003", 10, 10},
                     {"cible1_transitionPourBonus0004", 10, 10}});
    charge({"g"});
    DescriptionObjet d = description("cible1", 0, 0, 10, 10);
    d.groupe = "g";
    Objet objet(d);
    auto& conteneur = static_cast<engine::Container&>(static_cast<ApparenceGpu&>(objet.apparence()).displayObject());
    // Looks the child up at each call, because a change of state swaps the picture in the
    // container.
    const auto clip = [&] { return dynamic_cast<engine::MovieClip*>(&conteneur.childAt(0)); };
    jongleur().demarre();

    objet.definisEtat(std::make_shared<EtatDuree>("transition pour bonus", 0.4));
    engine::MovieClip* premier = clip();
    ASSERT_NE(premier, nullptr);
    EXPECT_DOUBLE_EQ(premier->fps(), 10) << "four frames over 0.4 s";
    // 0.25 s at 10 frames a second is 2.5 frames, so the clip stands on index 2.
    leTempsPasse(0.25);
    EXPECT_EQ(premier->currentFrame(), 2u);

    objet.definisEtat(std::make_shared<EtatNomme>("autre"));
    EXPECT_EQ(premier->juggler(), nullptr) << "a picture not shown is off the level clock";
    // A new state object with the same label: the clip is found again by label, not by object.
    // Four frames over 2 s give 2 frames a second.
    objet.definisEtat(std::make_shared<EtatDuree>("transition pour bonus", 2));
    EXPECT_EQ(clip(), premier) << "the picture made for the state is shown again";
    EXPECT_EQ(premier->currentFrame(), 0u);
    EXPECT_DOUBLE_EQ(premier->fps(), 2) << "at the pace of the state now shown";
    EXPECT_EQ(premier->juggler(), &jongleur());
    // 0.6 s at 2 frames a second is 1.2 frames, so index 1; counting on from the earlier index 2
    // would give another result.
    leTempsPasse(0.6);
    EXPECT_EQ(premier->currentFrame(), 1u);
    EXPECT_EQ(conteneur.numChildren(), 1u);
}

TEST_F(ApparenceGpuTest, MirroringKeepsTheBox) {
    ecrisAtlas("g", {{"cible2_defaut0001", 40, 20}});
    charge({"g"});
    ApparenceAtlasGpu a("cible2", "g");
    a.definisX(100);
    a.definisY(50);
    // Doubles the scale across only; the height stays 20, as the expected boxes show.
    a.definisLargeur(80);
    const engine::Rect avant = boite(a);
    a.definisDirection(Direction::gauche());
    EXPECT_EQ(boite(a), avant);
    const engine::DisplayObject& objet = a.displayObject();
    // Measures the box really drawn, from the matrix, instead of trusting the reported position
    // and size. A negative scale without a matching pivot would draw from x 20 to 100 and still
    // report x 100.
    auto surLaRacine = [&] { return objet.transformationMatrix().transformRect(objet.boundsIn(&objet)); };
    EXPECT_EQ(surLaRacine(), (engine::Rect{100, 50, 80, 20}));
    EXPECT_EQ(&a.direction(), &Direction::gauche());
    // Asking for the direction already held must neither flip the picture back nor move it.
    a.definisDirection(Direction::gauche());
    EXPECT_EQ(surLaRacine(), (engine::Rect{100, 50, 80, 20}));
    // Written after mirroring, a width keeps the picture mirrored.
    a.definisLargeur(80);
    EXPECT_EQ(&a.direction(), &Direction::gauche());
    // Turning back must leave no trace of the mirroring: the pivot returns to 0 and the scale is
    // positive again.
    a.definisDirection(Direction::droite());
    EXPECT_EQ(boite(a), avant);
    EXPECT_EQ(objet.pivotX(), 0);
    EXPECT_GT(objet.scaleX(), 0);
}

TEST_F(ApparenceGpuTest, AFadeRunsOnTheLevelClockAndCallsBackOnce) {
    ApparenceQuad a("FF0000");
    jongleur().demarre();
    int fins = 0;
    // Alpha falls evenly from 1 to 0 over 0.5 s, so it is 0.5 after 0.25 s.
    a.faisEffetDisparition(0.5, [&] { ++fins; });
    leTempsPasse(0.25);
    EXPECT_NEAR(a.displayObject().alpha(), 0.5, 1e-9);
    // While the clock is paused a whole second leaves the fade where it was.
    jongleur().pause();
    leTempsPasse(1);
    EXPECT_NEAR(a.displayObject().alpha(), 0.5, 1e-9);
    jongleur().reprends();
    leTempsPasse(0.25);
    // Goes past the end of the fade, since the exact end may be missed by rounding; the callback
    // must still have run only once.
    leTempsPasse(0.25);
    EXPECT_EQ(a.displayObject().alpha(), 0);
    EXPECT_EQ(fins, 1);
    a.remiseAZero();
    EXPECT_EQ(a.displayObject().alpha(), 1);
}

TEST_F(ApparenceGpuTest, ATextOfZeroByZeroShowsItsWholeTextOnOneLine) {
    ApparenceTexte a("do ré mi");
    // The appearance reports the zero size it was given, yet its text field still lays out the
    // whole text.
    a.definisLargeur(0);
    a.definisHauteur(0);
    EXPECT_EQ(a.largeur(), 0);
    EXPECT_EQ(a.hauteur(), 0);
    const auto& champ = static_cast<const engine::TextField&>(a.displayObject());
    EXPECT_EQ(champ.lineCount(), 1u);
    EXPECT_GT(champ.textBounds().width, 30);
    EXPECT_EQ(champ.fontSize(), 30);
    EXPECT_EQ(champ.color(), 0xFFFFFFu);
}

TEST_F(ApparenceGpuTest, AnElasticTurnedAboutItsTopCentreKeepsItOnItsPosition) {
    // The quad's own geometry is one unit square, scaled here to 6 x 120, so its top centre is the
    // local point (0.5, 0).
    ApparenceQuad a("7E5835");
    a.definisX(162);
    a.definisY(1046);
    a.definisLargeur(6);
    a.definisHauteur(120);
    for (double angle : {0.0, 0.5, 2.0, 4.0}) {
        // The pivot is given in displayed units, 3 of a width of 6, and read back as 0.5 in the
        // quad's units. The position then names the pivot point, even at angle 0, and not the left
        // corner.
        a.definisRotation({angle, 3, 0});
        const engine::Point hautMilieu = a.displayObject().transformationMatrix().apply({0.5, 0});
        EXPECT_NEAR(hautMilieu.x, 162, 1e-9) << angle;
        EXPECT_NEAR(hautMilieu.y, 1046, 1e-9) << angle;
        EXPECT_DOUBLE_EQ(a.rotation().angle, angle);
        EXPECT_DOUBLE_EQ(a.rotation().pivotX, 0.5);
    }
    EXPECT_FALSE(a.displayObject().touchable());
}

TEST_F(ApparenceGpuTest, TheDecorIsThePlainBitmapOfItsName) {
    ecrisBitmap("bus", 72, 128);
    charge({"bus"});
    ApparenceBitmapGpu decor("bus");
    EXPECT_EQ(decor.largeur(), 72);
    // The loaded picture is 72 x 128; writing a size stretches it tenfold without moving it from
    // the origin.
    decor.definisLargeur(720);
    decor.definisHauteur(1280);
    EXPECT_EQ(boite(decor), (engine::Rect{0, 0, 720, 1280}));
}
