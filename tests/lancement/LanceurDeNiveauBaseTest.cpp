/*
 * Checks the part of launching a level that does not depend on the display, with a launcher that
 * counts elements instead of drawing them. The calls follow a fixed path: prepareLancement, lance,
 * demarre, pause and reprends, then quitte. lance builds the world and its global helpers and
 * counts the play, or refuses and leaves nothing behind. The tests look at those global instances,
 * the saved progression and the log to see what each step set up or took down.
 */
#include "lancement/LanceurDeNiveauBase.hpp"

#include <gtest/gtest.h>

#include "commandeUtilisateur/EcouteurDImpactDeTir.hpp"
#include "commandeUtilisateur/EcouteurDeCommandeUtilisateur.hpp"
#include "engine/Log.hpp"
#include "monde/Monde.hpp"
#include "objet/etat/Etats.hpp"
#include "reglesDuJeu/AvecRegles.hpp"

namespace {

// Counts what it would show; may miss some pictures.
class LanceurDEssai : public LanceurDeNiveauBase {
public:
    // Anything put here makes the next lance refuse the level.
    std::vector<std::string> manquantes;
    // Net count: up when an element appears, down when one goes.
    int montres = 0;
    int vidages = 0;

protected:
    std::vector<std::string> imagesManquantes(const DescriptionNiveau&) const override { return manquantes; }
    void elementActive(AvecApparence&) override { ++montres; }
    void elementDesactive(AvecApparence&) override { --montres; }
    void apresQuitte() override { ++vidages; }
};

class LanceurDeNiveauBaseTest : public AvecRegles {
protected:
    DescriptionNiveau niveauAvecCibles() {
        DescriptionNiveau d = niveau("standard");
        d.decor = "bus";
        DescriptionCible cible;
        // Assigns the DescriptionObjet part alone, so the fields DescriptionCible adds are
        // untouched; groupe is set afterwards.
        static_cast<DescriptionObjet&>(cible) = description("garcon1", 10, 20, 30, 40);
        cible.groupe = "bus";
        // Twice the same target: two objects in the world, but a single group of pictures to load.
        d.cibles = std::vector<DescriptionCible>{cible, cible};
        DescriptionSurveillant surveillant;
        static_cast<DescriptionObjet&>(surveillant) = description("surveillant", 300, 100, 50, 50);
        surveillant.groupe = "bus2";
        d.surveillant = surveillant;
        return d;
    }
    ConfigurationDuJeu& configuration(const char* mode = "survie") {
        ConfigurationDuJeu& c = ConfigurationDuJeu::instance();
        c.mode = mode;
        // Selects the counters read as Progression::instance().normal in the tests.
        c.difficulte = "normal";
        return c;
    }
};

TEST_F(LanceurDeNiveauBaseTest, ALaunchCountsThePlayThenBuildsAStillLevelAndTheQuitSavesIt) {
    LanceurDEssai lanceur;
    bool pret = false;
    const DescriptionNiveau niveau = niveauAvecCibles();
    lanceur.prepareLancement(niveau, [&] { pret = true; });
    ASSERT_TRUE(pret);
    ASSERT_TRUE(lanceur.lance(niveau, configuration()));
    // Counted by lance already, before demarre is called.
    EXPECT_EQ(Progression::instance().normal.compteursJoue.at("bus"), 1);
    EXPECT_EQ(lanceur.montres, 4) << "the decor, the watcher and two targets";
    ASSERT_NE(ApplicateurDesReglesDuJeu::instance(), nullptr);
    ASSERT_NE(EcouteurDeCommandeUtilisateur::instance(), nullptr);
    ASSERT_NE(EcouteurDImpactDeTir::instance(), nullptr);
    ASSERT_EQ(Monde::courant()->touchables().size(), 2u);

    // Nothing moves before demarre.
    const std::string avant = Monde::courant()->touchables()[0]->etat().nom();
    // Lets time pass between lance and demarre: a target that was already running could change
    // state here.
    leTempsPasse(30);
    EXPECT_EQ(Monde::courant()->touchables()[0]->etat().nom(), avant);
    lanceur.demarre();
    lanceur.pause();
    lanceur.reprends();
    EXPECT_TRUE(EcouteurDeCommandeUtilisateur::instance() && !EcouteurDeCommandeUtilisateur::instance()->enPause());

    lanceur.quitte();
    EXPECT_EQ(ApplicateurDesReglesDuJeu::instance(), nullptr);
    EXPECT_EQ(EcouteurDeCommandeUtilisateur::instance(), nullptr);
    EXPECT_EQ(EcouteurDImpactDeTir::instance(), nullptr);
    // Had the launcher still been listening, taking the four elements away would have brought this
    // back to 0.
    EXPECT_EQ(lanceur.montres, 4) << "no one listens while the world is taken down";
    EXPECT_EQ(lanceur.vidages, 1);
    // Drops the progression in memory before the store is reopened, so the count below has to come
    // from disk.
    Progression::stoppe();
    sauvegarde_.nouvelleExecution();
    EXPECT_EQ(Progression::instance().normal.compteursJoue.at("bus"), 1) << "saved at the quit";
}

TEST_F(LanceurDeNiveauBaseTest, ALevelMissingPicturesIsRefusedWithOneLineAndNothingSetUp) {
    std::vector<std::string> lignes;
    // The handler refers to the local lignes, so the previous one is kept and put back before
    // lignes goes away.
    auto ancien = engine::log::setHandler([&](const engine::log::Entry& e) {
        if (e.level == engine::log::Level::Error) lignes.emplace_back(e.message);
    });
    LanceurDEssai lanceur;
    const DescriptionNiveau niveau = niveauAvecCibles();
    // The watcher's group comes first, and "bus", shared by both targets, is listed once.
    EXPECT_EQ(LanceurDeNiveauBase::groupesNecessaires(niveau), (std::vector<std::string>{"bus2", "bus"}));
    lanceur.manquantes = {"bus2.png", "bus2.xml"};
    // An empty callback is accepted when nobody waits for the end of the loading.
    lanceur.prepareLancement(niveau, {});
    EXPECT_FALSE(lanceur.lance(niveau, configuration()));
    engine::log::setHandler(ancien);

    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_NE(lignes[0].find("bus2.png bus2.xml"), std::string::npos) << lignes[0];
    EXPECT_EQ(Progression::instance().normal.compteursJoue.at("bus"), 0);
    EXPECT_EQ(ApplicateurDesReglesDuJeu::instance(), nullptr);
    EXPECT_EQ(lanceur.montres, 0);

    // A broken level (an unknown type) is refused the same way, with what was set up undone.
    lignes.clear();
    // This time messages of every level are kept, so the single line expected below is the whole
    // log.
    ancien = engine::log::setHandler([&](const engine::log::Entry& e) { lignes.emplace_back(e.message); });
    lanceur.manquantes.clear();
    // Works on a copy because niveau is const.
    DescriptionNiveau casse = niveau;
    casse.reglesDuJeu->type = "inconnu";
    EXPECT_FALSE(lanceur.lance(casse, configuration()));
    engine::log::setHandler(ancien);
    EXPECT_EQ(lignes.size(), 1u);
    EXPECT_EQ(Progression::instance().normal.compteursJoue.at("bus"), 0) << "a world that fails is not a play";
    EXPECT_EQ(EcouteurDeCommandeUtilisateur::instance(), nullptr);
    // The launcher's own listeners must be off the bus after a failed launch, or they would add to
    // this count.
    EXPECT_EQ(BusDEvenement::instance()->nombreDEcouteurs(Evenement::ELEMENT_ACTIVE), 1u) << "only the test's journal";
}

}  // namespace
