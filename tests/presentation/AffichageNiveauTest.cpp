// The in-level display of a level played from the menus: the score and its floating changes,
// the brief pictures, the lives row, the time label and the announcements, all on the level's
// clock; and a display replaced by the pause screen that its animations never reach again.
#include <gtest/gtest.h>

#include <algorithm>

#include "HeadlessRuntime.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "engine/display/Image.hpp"
#include "evenement/BusDEvenement.hpp"
#include "horloge/Jongleur.hpp"
#include "internationalisation/Messages.hpp"
#include "monde/Monde.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "objet/projectile/Projectile.hpp"
#include "outils/AvecNotionDEspace.hpp"
#include "presentation/Menus.hpp"
#include "presentation/gpu/controle/PlaqueDeLibelle.hpp"
#include "presentation/gpu/screen/BaseScreen.hpp"
#include "presentation/gpu/screen/ScreenChoixNiveau.hpp"
#include "presentation/gpu/screen/ScreenNiveau.hpp"
#include "presentation/presentateur/PresentateurNiveau.hpp"
#include "reglesDuJeu/ModificationDePointsDeVie.hpp"
#include "reglesDuJeu/ModificationDeScore.hpp"

namespace {

using namespace menus;

// A hit box for the score changes that come from a target.
class Boite : public AvecNotionDEspace {
public:
    Boite(double x, double y) : x_(x), y_(y) {}
    double x() const override { return x_; }
    double y() const override { return y_; }
    double largeur() const override { return 100; }
    double hauteur() const override { return 100; }
    void definisX(double x) override { x_ = x; }
    void definisY(double y) override { y_ = y; }
    void definisLargeur(double) override {}
    void definisHauteur(double) override {}

private:
    double x_, y_;
};

bool estLaTexture(const engine::Image& image, const char* nom) {
    const engine::Texture t = Images::instance()->atlasDeNom("commun")->texture(nom);
    return image.texture().source() == t.source() && image.texture().pixelRegion() == t.pixelRegion();
}

class AffichageNiveau : public testing::Test {
protected:
    explicit AffichageNiveau(const std::vector<std::string>& arguments = {}) : jeu_(arguments) {}

    void SetUp() override {
        jeu_.demarre().fais("wait 0.1");
        jeu_.fais(kJouer).fais("wait 0.05").fais(colonne(1)).fais("wait 0.05").fais(colonne(0)).fais("wait 0.1");
        ASSERT_EQ(ecran(), "ChoixNiveau");
        for (engine::DisplayObject* c : ecranAffiche<ScreenChoixNiveau>().controles())
            if (typeid(*c) == typeid(engine::ui::Button)) {
                jeu_.fais(tapSur(*c));
                break;
            }
        jusquAuNiveau(jeu_);
        ASSERT_EQ(ecran(), "NiveauEnCours");
        presentateur_ = dynamic_cast<PresentateurNiveau*>(FabriquePresentation::instance()->presentateurAffiche());
        ASSERT_NE(presentateur_, nullptr);
    }

    VueNiveau& vue() { return *presentateur_->_vue; }
    ScreenNiveau& affichage() { return ecranAffiche<ScreenNiveau>(); }

    // The pictures and labels the screen holds besides its own controls.
    std::vector<engine::Image*> images() {
        std::vector<engine::Image*> i;
        for (std::size_t k = 0; k < affichage().numChildren(); ++k)
            if (auto* image = dynamic_cast<engine::Image*>(&affichage().childAt(k))) i.push_back(image);
        return i;
    }
    // Each on its plate.
    std::vector<engine::ui::Label*> libelles() {
        std::vector<engine::ui::Label*> l;
        for (std::size_t k = 0; k < affichage().numChildren(); ++k)
            if (auto* plaque = dynamic_cast<PlaqueDeLibelle*>(&affichage().childAt(k)))
                if (&plaque->libelle() != affichage().libelleScore() &&
                    &plaque->libelle() != affichage().libelleTemps())
                    l.push_back(&plaque->libelle());
        return l;
    }

    JeuSansEcran jeu_;
    PresentateurNiveau* presentateur_ = nullptr;
};

TEST_F(AffichageNiveau, ScoreChangesFloatAtTheHitAndHeavyLossesFlash) {
    const Boite boite(200, 600);
    struct Cas {
        double valeur, score;
        const AvecNotionDEspace* source;
        bool lourdePerte;
        const char* flottant;  // null: no floating change
        bool scoreCoupe;
    };
    const Cas cas[] = {
        {100, 100, &boite, false, "+100", false},
        // The asked change, not the score held at 0.
        {-100, 0, &boite, true, "-100", true},
        {-0.0, 0, &boite, false, "0", false},
        // Memory pairs, notes, the watcher: no place, no floating change.
        {250, 250, nullptr, false, nullptr, false},
        {-300, 0, nullptr, true, nullptr, true},
    };
    for (const Cas& c : cas) {
        jeu_.fais("wait 2.1");  // what an earlier case showed has gone
        ASSERT_TRUE(libelles().empty());
        // The level runs on: a life lost to the driver may flash its own picture meanwhile.
        const auto avant = images();
        ModificationDeScore m(c.valeur, c.score, c.source);
        m.lourdePerte = c.lourdePerte;
        vue().metsAJourScore(m);
        EXPECT_EQ(affichage().libelleScore()->text(),
                  Messages::pour("libelleScore.texte", static_cast<long long>(c.score)));
        const auto flottants = libelles();
        if (c.flottant) {
            ASSERT_EQ(flottants.size(), 1u) << c.valeur;
            EXPECT_EQ(flottants[0]->text(), c.flottant);
            EXPECT_EQ(flottants[0]->parent()->x(), 200);
            EXPECT_EQ(flottants[0]->parent()->y(), 600);
        } else {
            EXPECT_TRUE(flottants.empty()) << c.valeur;
        }
        std::vector<engine::Image*> eclairs;
        for (engine::Image* image : images())
            if (std::find(avant.begin(), avant.end(), image) == avant.end()) eclairs.push_back(image);
        ASSERT_EQ(eclairs.size(), c.scoreCoupe ? 1u : 0u) << c.valeur;
        if (c.scoreCoupe) {
            EXPECT_TRUE(estLaTexture(*eclairs[0], "scoreCoupe"));
        }
        if (c.flottant) {
            // It rises 20 and fades on the level clock, then goes.
            jeu_.fais("wait 0.5");
            EXPECT_NEAR(flottants[0]->parent()->y(), 590, 1.5);
            EXPECT_NEAR(flottants[0]->parent()->alpha(), 0.5, 0.05);
        }
    }
}

TEST_F(AffichageNiveau, LivesTimeAndAnnouncements) {
    vue().affichePointsDeVie();
    vue().metsAJourPointsDeVie(ModificationDePointsDeVie(-1, 2, 3));
    const engine::Container& ligne = *affichage().lignePointsDeVie();
    ASSERT_EQ(ligne.numChildren(), 3u);
    const char* attendues[] = {"vie", "vie", "viePerdue"};
    double x = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& image = dynamic_cast<const engine::Image&>(ligne.childAt(i));
        EXPECT_TRUE(estLaTexture(image, attendues[i])) << i;
        EXPECT_EQ(image.x(), x);
        x += image.width() + 2;
    }
    ASSERT_EQ(images().size(), 1u);
    EXPECT_TRUE(estLaTexture(*images()[0], "teteDeMort"));
    jeu_.fais("wait 2.1");
    // The presenter's own change 0 shows no skull.
    vue().metsAJourPointsDeVie(ModificationDePointsDeVie(0, 2, 3));
    EXPECT_TRUE(images().empty());

    vue().afficheTempsRestant();
    for (const auto& [secondes, texte] :
         std::vector<std::pair<double, std::string>>{{119.2, "120"}, {0.01, "1"}, {0, "0"}}) {
        vue().metsAJourTempsRestant(secondes);
        EXPECT_EQ(affichage().libelleTemps()->text(), Messages::pour("libelleTemps.texte", texte)) << secondes;
    }

    // Two announcements close together each fade and go on their own.
    vue().afficheAnnonce("Première");
    jeu_.fais("wait 1");
    vue().afficheAnnonce("Seconde");
    EXPECT_EQ(libelles().size(), 2u);
    EXPECT_EQ(affichage().annonce()->text(), "Seconde");
    jeu_.fais("wait 1.2");
    ASSERT_EQ(libelles().size(), 1u);
    EXPECT_EQ(libelles()[0]->text(), "Seconde");
    jeu_.fais("wait 1");
    EXPECT_TRUE(libelles().empty());
    EXPECT_EQ(affichage().annonce(), nullptr);
}

// Animations under way when the pause replaces the display stop with the level clock and never
// reach the screen that is gone (the sanitizer run watches the memory); values sent meanwhile go
// to no screen on display; the resume builds a display filled anew.
TEST_F(AffichageNiveau, AReplacedDisplayIsNeverReachedAgain) {
    const Boite boite(100, 500);
    ModificationDeScore m(-100, 0, &boite);
    m.lourdePerte = true;
    vue().metsAJourScore(m);
    vue().afficheAnnonce("Annonce");
    vue().metsAJourPointsDeVie(ModificationDePointsDeVie(-1, 2, 3));
    jeu_.fais(tapSur(*affichage().boutonPause())).fais("wait 0.05");
    ASSERT_EQ(ecran(), "Pause");
    EXPECT_TRUE(Jongleur::instance()->enPause());
    vue().metsAJourScore(ModificationDeScore(50, 50, &boite));
    vue().afficheAnnonce("Pendant la pause");
    vue().metsAJourTempsRestant(12);
    jeu_.fais("wait 3");
    EXPECT_EQ(ecran(), "Pause");

    jeu_.fais(tapSur(*ecranAffiche<BaseScreen>().controles().at(1))).fais("wait 0.05");
    ASSERT_EQ(ecran(), "NiveauEnCours");
    // Nothing carried over: score, buttons and lives from the rules, no announcement.
    EXPECT_EQ(libelles().size(), 0u);
    EXPECT_EQ(affichage().annonce(), nullptr);
    ASSERT_NE(affichage().lignePointsDeVie(), nullptr);
    EXPECT_EQ(affichage().lignePointsDeVie()->numChildren(), 3u);
    EXPECT_TRUE(affichage().boutonSortirCacherLancePierre()->visible());
    // The old tweens are dropped with their targets as the level clock runs them out.
    jeu_.fais("wait 2.5");
    EXPECT_EQ(ecran(), "NiveauEnCours");
}

// What reaches the bus of the touches.
class Gestes : public EcouteurDEvenement {
public:
    Gestes() {
        for (const Evenement* e : {&Evenement::TOUCHE_COMMENCE, &Evenement::TOUCHE_DEPLACE, &Evenement::TOUCHE_TERMINE})
            BusDEvenement::instance()->ajouteEcouteur(*this, *e);
    }
    ~Gestes() override {
        if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
    }
    void evenementSurvenu(const Evenement& evenement, const Charge&) override { vus.push_back(evenement.nom()); }
    std::vector<std::string> vus;
};

// One finger drags the projectile, another presses the hide button: the projectile's picture
// leaves the display under the first finger, and the rest of its gesture still reaches the bus;
// its moves change nothing, and its release hides the sight and fires nothing.
TEST_F(AffichageNiveau, ADragGoesOnToItsEndWhenTheSlingshotHidesUnderIt) {
    using enginetest::Finger;
    LancePierre& lancePierre = *Monde::courant()->lancePierre();
    for (int i = 0; i < 120 && !lancePierre.projectile(); ++i) jeu_.fais("wait 0.016");
    ASSERT_NE(lancePierre.projectile(), nullptr);
    const Projectile& projectile = *lancePierre.projectile();
    const double x = projectile.x() + projectile.largeur() / 2;
    const double y = projectile.y() + projectile.hauteur() / 2;
    Gestes gestes;

    enginetest::pushFingerAt(Finger::Down, 1, x, y);
    jeu_.fais("wait 0.016");
    enginetest::pushFingerAt(Finger::Move, 1, x - 20, y + 60);
    jeu_.fais("wait 0.016");
    EXPECT_TRUE(lancePierre.viseur().visible());
    EXPECT_EQ(gestes.vus, (std::vector<std::string>{"touche commencé", "touche deplacé"}));

    const engine::Rect bouton = affichage().boutonSortirCacherLancePierre()->boundsIn(nullptr);
    enginetest::pushFingerAt(Finger::Down, 2, bouton.x + bouton.width / 2, bouton.y + bouton.height / 2);
    jeu_.fais("wait 0.016");
    enginetest::pushFingerAt(Finger::Up, 2, bouton.x + bouton.width / 2, bouton.y + bouton.height / 2);
    jeu_.fais("wait 0.016");
    ASSERT_EQ(lancePierre.projectile(), nullptr) << "the slingshot hides and withdraws its projectile";

    enginetest::pushFingerAt(Finger::Move, 1, x + 30, y + 80);
    jeu_.fais("wait 0.016");
    enginetest::pushFingerAt(Finger::Up, 1, x + 30, y + 90);
    jeu_.fais("wait 0.016");
    EXPECT_EQ(gestes.vus,
              (std::vector<std::string>{"touche commencé", "touche deplacé", "touche deplacé", "touche terminé"}));
    EXPECT_FALSE(lancePierre.viseur().visible()) << "the release hides the sight";
    EXPECT_EQ(lancePierre.projectile(), nullptr) << "and fires nothing";
}

class AffichageNiveauParLangue : public AffichageNiveau, public testing::WithParamInterface<const char*> {
protected:
    AffichageNiveauParLangue() : AffichageNiveau({"--lang", GetParam()}) {}
};

// The widest texts of the display in each language keep a margin to the screen's edges: the
// whole time, a large score, every rule's announcement, and a change at each corner, all the way
// up its rise.
TEST_P(AffichageNiveauParLangue, EveryLabelKeepsItsMarginToTheEdges) {
    vue().afficheTempsRestant();
    vue().metsAJourTempsRestant(120);
    vue().metsAJourScore(ModificationDeScore(100, 99900, nullptr));
    for (const char* cle : {"regle.vert.texte", "regle.rouge.texte", "regle.droite.texte", "regle.gauche.texte"})
        vue().afficheAnnonce(Messages::pour(cle));
    for (const Boite& coin : {Boite(0, 0), Boite(700, 0), Boite(0, 1270), Boite(700, 1270)})
        vue().metsAJourScore(ModificationDeScore(-100, 99800, &coin));
    const auto verifie = [&](const char* quand) {
        std::size_t plaques = 0;
        for (std::size_t k = 0; k < affichage().numChildren(); ++k) {
            const auto* plaque = dynamic_cast<const PlaqueDeLibelle*>(&affichage().childAt(k));
            if (!plaque) continue;
            ++plaques;
            const engine::Rect b = plaque->boundsIn(nullptr);
            const std::string texte = plaque->libelle().text();
            EXPECT_GE(b.x, ScreenNiveau::MARGE) << texte << " " << quand;
            EXPECT_GE(b.y, ScreenNiveau::MARGE) << texte << " " << quand;
            EXPECT_LE(b.right(), 720 - ScreenNiveau::MARGE) << texte << " " << quand;
            EXPECT_LE(b.bottom(), 1280 - ScreenNiveau::MARGE) << texte << " " << quand;
        }
        EXPECT_EQ(plaques, 10u) << quand;  // score, time, four announcements, four changes
    };
    jeu_.fais("wait 0.016");
    verifie("at first");
    jeu_.fais("wait 0.9");
    verifie("risen");
}

INSTANTIATE_TEST_SUITE_P(Langues, AffichageNiveauParLangue, testing::Values("fr", "en", "es"));

}  // namespace
