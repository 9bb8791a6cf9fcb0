/*
 * Checks how an object's state is turned into what is drawn for it. The state's label gives a
 * word, the word and the object's name give a texture name such as o_lance, and the state's
 * duration and frame rate help decide between a still picture and a clip, and how the clip plays.
 * Most tests build states with chosen values and small atlases holding just the names a case
 * needs, then look at the graphic, its clip and the juggler. The last test takes its states from
 * Etats instead, so the registries' own labels are tried too.
 */
#include "affichage/gpu/graphisme/CorrespondanceEtatGraphisme.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessRuntime.hpp"
#include "affichage/gpu/graphisme/GraphismeAtlasAnime.hpp"
#include "engine/display/TextureAtlas.hpp"
#include "engine/platform/Runtime.hpp"
#include "horloge/AvecHorlogeDeNiveau.hpp"
#include "objet/etat/EtatDObjet.hpp"
#include "objet/etat/Etats.hpp"

namespace {

// A state with a chosen label, duration and frame rate, so that a case can vary them independently
// of the registries in Etats.
class EtatAvec : public EtatDObjet {
public:
    EtatAvec(std::string nom, double duree, double fps) : EtatDObjet(std::move(nom)), duree_(duree), fps_(fps) {}
    double duree() const override { return duree_; }
    double fps() const override { return fps_; }

private:
    double duree_, fps_;
};

class CorrespondanceEtatGraphismeTest : public AvecHorlogeDeNiveau {
protected:
    // An atlas of 1 x 1 regions of the names, in this order.
    engine::TextureAtlas atlas(const std::vector<std::string>& noms) {
        // The regions all cover the same pixel of one plain texture: the tests look at names, not
        // at the picture.
        engine::TextureAtlas a(engine::Texture(engine::TextureSource::solid(runtime.renderer(), 64, 64)), "test.png");
        for (const auto& nom : noms) a.addRegion(nom, {0, 0, 1, 1});
        return a;
    }
    engine::Runtime runtime{enginetest::headless(4, 4)};
};

// Stands for a duration or a frame rate the state does not set.
constexpr double N = NAN;

}  // namespace

TEST_F(CorrespondanceEtatGraphismeTest, StateWordsAndKinds) {
    // Fixe is a still without a clip, UneFois a clip that stops at its end, Boucle a clip that
    // starts over.
    enum Genre { Fixe, UneFois, Boucle };
    struct Cas {
        const char* libelle;
        double duree;
        double fps;
        const char* image;  // the texture, or the frames' prefix
        Genre genre;
        double cadence;  // of the clip: frames a second
    };
    // The atlas holds 10 frames of each animated word, so "once over 0.5 s" plays at 20.
    const std::vector<Cas> cas = {
        {"lancé", N, N, "o_lance", Boucle, 12},
        {"lancé terminé", N, N, "o_lanceTermine", Boucle, 12},
        {"transition pour bonus", 0.5, N, "o_transitionPourBonus", UneFois, 20},
        {"transition initiale pour être dévoilée", 0.5, N, "o_transitionPourEtreDevoilee", UneFois, 20},
        {"dévoilée", N, N, "o_devoilee", Boucle, 12},
        {"dévoilée en initialisation", N, N, "o_devoilee", Boucle, 12},
        {"bonus", N, N, "o_bonus", Fixe, 0},
        {"cible standard bonus touché", N, N, "o_bonusTouche", Fixe, 0},
        {"cible mouvante bonus touche", 1, N, "o_bonusTouche", UneFois, 10},
        {"cible standard en train de surveiller", 0.5, N, "o_enTrainDeSurveiller", UneFois, 20},
        {"en train de surveiller", N, N, "o_enTrainDeSurveiller", Fixe, 0},
        {"surveillant de dos", N, 3, "o_deDos", Boucle, 3},
        {"sur place", N, 2, "o_surPlace", Boucle, 2},
        {"deplacement", N, N, "o_deplacement", Fixe, 0},
        {"touchee", 1, N, "o_touchee", UneFois, 10},
        {"défaut", N, 1, "o_defaut", Boucle, 1},
        {"sorti", N, N, "o_defaut", Boucle, 12},
        {"prêt à être lancé", N, N, "o_defaut", Boucle, 12},
    };
    std::vector<std::string> noms;
    // Frames are numbered on four digits, from o_lance0001 to o_lance0010.
    for (const char* mot : {"lance", "lanceTermine", "transitionPourBonus", "transitionPourEtreDevoilee", "devoilee",
                            "bonusTouche", "enTrainDeSurveiller", "deDos", "surPlace", "touchee", "defaut"})
        for (int i = 1; i <= 10; ++i)
            noms.push_back(std::string("o_") + mot + (i < 10 ? "000" : "00") + std::to_string(i));
    const engine::TextureAtlas anime = atlas(noms);
    const engine::TextureAtlas fixe = atlas({"o_bonus", "o_bonusTouche", "o_enTrainDeSurveiller", "o_deplacement"});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.libelle);
        EtatAvec etat(c.libelle, c.duree, c.fps);
        std::unique_ptr<GraphismeAtlas> g = CorrespondanceEtatGraphisme::pour(etat, "o");
        EXPECT_EQ(g->image(), c.image);
        g->initialiseToi(c.genre == Fixe ? fixe : anime);
        auto* graphismeAnime = dynamic_cast<GraphismeAtlasAnime*>(g.get());
        ASSERT_EQ(graphismeAnime != nullptr, c.genre != Fixe);
        ASSERT_NE(g->objetAffiche(), nullptr);
        if (!graphismeAnime) continue;
        engine::MovieClip* clip = graphismeAnime->clip();
        // Ten and not twenty for o_lance: the frames of o_lanceTermine in the same atlas start
        // with the same letters and must be left out.
        EXPECT_EQ(clip->numFrames(), 10u);
        EXPECT_DOUBLE_EQ(clip->fps(), c.cadence);
        EXPECT_EQ(clip->loop(), c.genre == Boucle);
        EXPECT_TRUE(jongleur().contains(*clip));
        g->desactiveToi();
        // The clip is read again here, so desactiveToi() has to take it off the juggler without
        // destroying it.
        EXPECT_FALSE(jongleur().contains(*clip));
    }
}

TEST_F(CorrespondanceEtatGraphismeTest, FramesInAscendingOrderIgnoringCaseAndNotTakenFromALongerWord) {
    struct Cas {
        const char* nom;
        const char* libelle;
        std::vector<std::string> atlas;
        std::vector<std::string> images;
    };
    // Each atlas is given out of order or with an intruder, and images is the exact list expected.
    // Plain byte order would put defautB and defautC before defauta, since capitals come first.
    const std::vector<Cas> cas = {
        {"digits",
         "défaut",
         {"cible1_defaut0010", "cible1_defaut0002", "cible1_defaut0001"},
         {"cible1_defaut0001", "cible1_defaut0002", "cible1_defaut0010"}},
        {"letters of mixed case",
         "défaut",
         {"cible1_defautB", "cible1_defauta", "cible1_defautC"},
         {"cible1_defauta", "cible1_defautB", "cible1_defautC"}},
        {"the prefix keeps its case", "défaut", {"Cible1_defaut0001", "cible1_defaut0001"}, {"cible1_defaut0001"}},
        {"thrown, not the landed frames",
         "lancé",
         {"projectileBille_lance0001", "projectileBille_lanceTermine0001", "projectileBille_lance0002",
          "projectileBille_lanceTermine0002"},
         {"projectileBille_lance0001", "projectileBille_lance0002"}},
        {"thrown frames ending in letters",
         "lancé",
         {"projectileBille_lanceB", "projectileBille_lancea", "projectileBille_lanceTermineA"},
         {"projectileBille_lancea", "projectileBille_lanceB"}},
        {"landed",
         "lancé terminé",
         {"projectileBille_lance0001", "projectileBille_lanceTermine0001"},
         {"projectileBille_lanceTermine0001"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EtatAvec etat(c.libelle, N, N);
        const std::string& premiere = c.images.front();
        // The object's name is what precedes the underscore: cible1_defaut0001 gives cible1. So
        // images must not be empty, and its first name must hold an underscore.
        auto g = CorrespondanceEtatGraphisme::pour(etat, premiere.substr(0, premiere.find('_')));
        auto* anime = dynamic_cast<GraphismeAtlasAnime*>(g.get());
        ASSERT_NE(anime, nullptr);
        EXPECT_EQ(anime->nomsDesImages(atlas(c.atlas)), c.images);
    }
}

TEST_F(CorrespondanceEtatGraphismeTest, AStillPictureIsTheTextureOfExactlyItsNameOrNothing) {
    EtatAvec bonus("bonus", N, N);
    auto g = CorrespondanceEtatGraphisme::pour(bonus, "cible1");
    g->initialiseToi(atlas({"cible1_bonusTouche", "cible1_bonus"}));
    ASSERT_NE(g->objetAffiche(), nullptr);
    EXPECT_EQ(journalSurveille_.lis(), "");
    // Missing pictures show nothing rather than fail, with a word on the log.
    auto sans = CorrespondanceEtatGraphisme::pour(bonus, "cible2");
    // cible2_bonusTouche begins with the wanted cible2_bonus, yet a still needs the whole name to
    // match, so it must not be taken.
    sans->initialiseToi(atlas({"cible2_bonusTouche"}));
    EXPECT_EQ(sans->objetAffiche(), nullptr);
    auto anime = CorrespondanceEtatGraphisme::pour(*Etats::defaut(), "cible2");
    anime->initialiseToi(atlas({"cible2_bonusTouche"}));
    EXPECT_EQ(anime->objetAffiche(), nullptr);
    const std::string lignes = journalSurveille_.lis();
    EXPECT_NE(lignes.find("« cible2_bonus »"), std::string::npos) << lignes;
    EXPECT_NE(lignes.find("« cible2_defaut »"), std::string::npos) << lignes;
}

TEST_F(CorrespondanceEtatGraphismeTest, AClipPlayedOnceOverItsDurationEndsOnItsLastFrame) {
    // The juggler has to be started first, since it is the time events on the bus that make the
    // clip advance.
    jongleur().demarre();
    EtatAvec transition("transition pour bonus", 0.5, N);
    auto g = CorrespondanceEtatGraphisme::pour(transition, "c");
    std::vector<std::string> noms;
    for (int i = 0; i < 10; ++i) noms.push_back("c_transitionPourBonus0" + std::to_string(i));
    g->initialiseToi(atlas(noms));
    auto* clip = static_cast<GraphismeAtlasAnime&>(*g).clip();
    // Ten frames over 0.5 s last 0.05 s each, so six steps lead to frame 6, counted from 0.
    for (int i = 0; i < 6; ++i) BusDEvenement::instance()->evenementSurvenu(Evenement::LE_TEMPS_PASSE, Charge(0.05));
    EXPECT_EQ(clip->currentFrame(), 6u);
    // Another second makes 1.3 s in all, well past the end; a looping clip would be back on frame
    // 6 instead of resting on 9.
    for (int i = 0; i < 20; ++i) BusDEvenement::instance()->evenementSurvenu(Evenement::LE_TEMPS_PASSE, Charge(0.05));
    EXPECT_EQ(clip->currentFrame(), 9u);
}

// Needs no fixture, as only the label is looked up. The suite name has to differ from the
// fixture's, because GoogleTest refuses TEST and TEST_F in one suite.
TEST(CorrespondanceEtatGraphisme, TheRegistriesStatesFindTheirWords) {
    struct Cas {
        std::unique_ptr<EtatDObjet> etat;
        const char* mot;
    };
    // A plain array, because std::vector would copy the rows out of its initializer list and a
    // unique_ptr cannot be copied.
    Cas cas[] = {
        {Etats::projectile.lance(), "lance"},
        {Etats::projectile.lanceTermine(), "lanceTermine"},
        {Etats::projectile.pretAEtreLance(), "defaut"},
        {Etats::projectile.disparu(), "defaut"},
        {Etats::lancePierre.sorti(), "defaut"},
        {Etats::lancePierre.enTrainDEtreCache(), "defaut"},
        {Etats::cibleStandard.defaut(), "defaut"},
        {Etats::cibleStandard.transitionPourBonus(), "transitionPourBonus"},
        {Etats::cibleStandard.transitionMalusVersDefaut(), "transitionMalusVersDefaut"},
        {Etats::cibleStandard.bonus(), "bonus"},
        {Etats::cibleStandard.malusTouche(), "malusTouche"},
        {Etats::cibleStandard.transitionEnTrainDeSurveillerVersDefaut(), "transitionEnTrainDeSurveillerVersDefaut"},
        {Etats::cibleStandard.enTrainDeSurveiller(), "enTrainDeSurveiller"},
        {Etats::cibleMemory.transitionPourEtreDevoileeEnInitialisation(), "transitionPourEtreDevoilee"},
        {Etats::cibleMemory.devoileeEnInitialisation(), "devoilee"},
        {Etats::cibleMemory.transitionPourEtreCachee(), "transitionPourEtreCachee"},
        {Etats::cibleMouvante.surPlace(), "surPlace"},
        {Etats::cibleMouvante.changementDeDirection(), "changementDeDirection"},
        {Etats::cibleMouvante.bonusTouche(), "bonusTouche"},
        {Etats::surveillant.deDos(), "deDos"},
        {Etats::surveillant.pretASurveiller(), "pretASurveiller"},
        {Etats::surveillant.transitionPourSurveiller(), "transitionPourSurveiller"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CorrespondanceEtatGraphisme::correspondancePour(c.etat->nom()).mot, c.mot) << c.etat->nom();
}
