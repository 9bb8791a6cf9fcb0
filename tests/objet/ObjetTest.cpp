/*
 * Checks how a game object is built from its description and how it moves from state to state,
 * including timers, activation and position swaps. The tests give it EtatTrace states, whose
 * entries and exits go to the same journal as the lines written by the in-memory appearance, so
 * one list shows the exact order of a change. Time advances through leTempsPasse, which posts an
 * event on the bus, and the level clock must be started before timers count. The AvecObjets
 * fixture installs the appearance and timer factories, so objects are built after its SetUp.
 */
#include "objet/Objet.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "horloge/FabriqueDeChronometre.hpp"
#include "objet/AvecObjets.hpp"
#include "objet/etat/EtatDObjetTemporaire.hpp"
#include "objet/etat/Etats.hpp"
#include "outils/Exceptions.hpp"

namespace {

// A state that writes its entry and exit in the journal and may do more at either.
class EtatTrace : public EtatDObjetTemporaire {
public:
    // NAN means no duration. The journal is held by reference and must outlive the state.
    EtatTrace(std::string nom, std::vector<std::string>& journal, double duree = NAN)
        : EtatDObjetTemporaire(std::move(nom)), journal_(journal), duree_(duree) {}

    double duree() const override { return duree_; }
    // Builds the state that follows when the duration runs out; left empty, etatSuivant returns
    // null.
    std::function<std::unique_ptr<EtatDObjet>()> suivant;
    // Runs last in the entry, after the journal line, so a state change made here is journalled
    // after that line.
    std::function<void(EtatTrace&)> aLEntree;
    std::function<void()> aLaSortie;
    // Each is started, owned, at the entry: {duration, repeating}.
    std::vector<std::pair<double, bool>> chronometres;

    // Passing the timer to demarre makes the state its owner, which is why leaving the state stops
    // it; a timer started directly is not tied to the state.
    void demarreUnChronometre(double duree, bool repetable, std::function<void()> fonction) {
        demarre(FabriqueDeChronometre::instance()->creeChronometre(duree, std::move(fonction), repetable));
    }

protected:
    // The test uses isnan because NAN compares unequal even to itself. The base entry runs before
    // the journal line, so objet is already attached when the hook is called.
    void activeToi(Objet& objet) override {
        // Temporary only when a duration is given.
        if (std::isnan(duree_))
            EtatDObjet::activeToi(objet);
        else
            EtatDObjetTemporaire::activeToi(objet);
        journal_.push_back("entrée " + nom() + " (courant : " + objet.etat().nom() + ")");
        if (aLEntree) aLEntree(*this);
    }
    // Runs once the object has its new state, so "courant" names the successor during a change,
    // but this same state when the object is merely deactivated.
    void desactiveToi() override {
        journal_.push_back("sortie " + nom() + " (courant : " + objet()->etat().nom() + ")");
        if (aLaSortie) aLaSortie();
    }
    std::unique_ptr<EtatDObjet> etatSuivant() const override { return suivant ? suivant() : nullptr; }

private:
    std::vector<std::string>& journal_;
    double duree_;
};

class ObjetTest : public AvecObjets {
protected:
    std::shared_ptr<EtatTrace> etat(const std::string& nom, double duree = NAN) {
        return std::make_shared<EtatTrace>(nom, *journal, duree);
    }
};

}  // namespace

TEST_F(ObjetTest, BuiltFromItsDescriptionInDefaultStateNotEntered) {
    DescriptionObjet d = description("cible1", 10, 20, 100, 50);
    Objet objet(d);
    EXPECT_EQ(objet.nom(), "cible1");
    EXPECT_EQ(objet.groupe(), "test");
    EXPECT_EQ(objet.position(), (engine::Point{10, 20}));
    EXPECT_EQ(objet.largeur(), 100);
    EXPECT_TRUE(objet.etat().egalA(*Etats::defaut()));
    // The default state is never entered: the appearance was told nothing.
    EXPECT_TRUE(apparences->faites.at(0)->etats.empty());
    // Half the size is added to the corner: 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45. Centring on
    // (0, 0) subtracts the same halves, giving (-50, -25).
    EXPECT_EQ(objet.centre(), (engine::Point{60, 45}));
    objet.centreToiSur({0, 0});
    EXPECT_EQ(objet.position(), (engine::Point{-50, -25}));
}

TEST_F(ObjetTest, HitBoxFromTheDescriptionOrOverTheWholeObjectAtBuildSize) {
    struct Cas {
        const char* nom;
        bool sansHitBox;
        DescriptionObjet hitBox;
        engine::Rect attendu;  // with the object at (10, 20), 100 x 50
    };
    auto boite = [](double x, double y, double l, double h) {
        DescriptionObjet d;
        d.x = x, d.y = y, d.largeur = l, d.hauteur = h;
        return d;
    };
    std::vector<Cas> cas;
    cas.push_back({"missing", true, {}, {10, 20, 100, 50}});
    cas.push_back({"zero width", false, boite(5, 5, 0, 30), {10, 20, 100, 50}});
    cas.push_back({"zero height", false, boite(5, 5, 30, 0), {10, 20, 100, 50}});
    // The box is relative to the object's corner: 10 + 25 = 35 and 20 + 12.5 = 32.5.
    cas.push_back({"given", false, boite(25, 12.5, 50, 25), {35, 32.5, 50, 25}});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DescriptionObjet d = description("o", 10, 20, 100, 50);
        // A null box and a box with one zero side are separate cases, both falling back to the
        // whole object.
        d.hitBox = c.sansHitBox ? nullptr : std::make_unique<DescriptionObjet>(c.hitBox);
        Objet objet(d);
        const HitBox& h = objet.hitBox();
        EXPECT_EQ((engine::Rect{h.x(), h.y(), h.largeur(), h.hauteur()}), c.attendu);
        // It follows moves but keeps its size.
        objet.definisPosition({0, 0});
        objet.definisLargeur(400);
        // The object went from x = 10 to 0, so the box shifts by -10, while its width ignores the
        // object's new 400.
        EXPECT_EQ(h.x(), c.attendu.x - 10);
        EXPECT_EQ(h.largeur(), c.attendu.width);
    }
}

TEST_F(ObjetTest, AStateChangeMakesTheNewStateCurrentThenExitsThenEnters) {
    Objet objet(description("o", 0, 0, 10, 10));
    objet.definisEtat(etat("A"));
    // Drops the lines of A's own entry, so the comparison covers the next change alone.
    journal->clear();
    objet.definisEtat(etat("B"));
    EXPECT_EQ(*journal, (std::vector<std::string>{"sortie A (courant : B)", "o montre B", "entrée B (courant : B)"}));
    // The same label again runs the whole exit and entry.
    journal->clear();
    objet.definisEtat(etat("B"));
    EXPECT_EQ(*journal, (std::vector<std::string>{"sortie B (courant : B)", "o montre B", "entrée B (courant : B)"}));
    // A null state is refused with a logged message; the current state stays and is not left.
    objet.definisEtat(nullptr);
    EXPECT_EQ(objet.etat().nom(), "B");
    EXPECT_EQ(journalSurveille_.lis(), "moonpebble: Objet: « o » : changement vers un état nul refusé\n");
}

TEST_F(ObjetTest, AChangeFromInsideAnEntryRunsCompletelyAndTheLastStateEnteredIsCurrent) {
    Objet objet(description("o", 0, 0, 10, 10));
    objet.definisEtat(etat("A"));
    auto b = etat("B");
    // The change to C runs from start to end inside B's entry. When that entry returns, the outer
    // change must not make B current again.
    b->aLEntree = [this, &objet](EtatTrace&) { objet.definisEtat(etat("C")); };
    journal->clear();
    objet.definisEtat(b);
    b.reset();  // only the change keeps it now
    EXPECT_EQ(*journal, (std::vector<std::string>{"sortie A (courant : B)", "o montre B", "entrée B (courant : B)",
                                                  "sortie B (courant : C)", "o montre C", "entrée C (courant : C)"}));
    EXPECT_EQ(objet.etat().nom(), "C");
}

TEST_F(ObjetTest, TemporaryStateMovesOnAfterItsDurationOnTheLevelClockUnlessLeftEarlier) {
    for (bool quitteAvant : {false, true}) {
        SCOPED_TRACE(quitteAvant ? "left earlier" : "runs out");
        jongleur().demarre();
        Objet objet(description("o", 0, 0, 10, 10));
        auto transition = etat("transition", 0.5);
        transition->suivant = [this] { return std::make_unique<EtatTrace>("après", *journal); };
        objet.definisEtat(transition);
        // Gives up the test's share, so the object has to keep the state alive while its timer
        // runs.
        transition.reset();
        leTempsPasse(0.25);
        EXPECT_EQ(objet.etat().nom(), "transition");
        jongleur().pause();
        // This second falls in the pause and does not count: 0.25 before it and 0.25 after it make
        // up the 0.5 s duration.
        leTempsPasse(1);
        jongleur().reprends();
        if (quitteAvant) objet.definisEtat(etat("touché"));
        leTempsPasse(0.25);
        leTempsPasse(1);
        EXPECT_EQ(objet.etat().nom(), quitteAvant ? "touché" : "après");
        // The state whose timer made the change was still alive for its exit.
        if (!quitteAvant) {
            // The last three lines are the exit, "o montre après" and the entry of "après", hence
            // size - 3.
            EXPECT_EQ(journal->at(journal->size() - 3), "sortie transition (courant : après)");
        }
        // Both ways out leave no timer behind on the level clock.
        EXPECT_EQ(jongleur().size(), 0u);
    }
}

TEST_F(ObjetTest, OwnedTimersAreStoppedAtExitUnlessTheyFired) {
    jongleur().demarre();
    Objet objet(description("o", 0, 0, 10, 10));
    int unique = 0, repete = 0, nonPossede = 0;
    auto a = etat("A");
    a->aLEntree = [&](EtatTrace& e) {
        // The one-shot timer's own function leaves the state: it is not stopped a second time.
        e.demarreUnChronometre(1, false, [&] {
            ++unique;
            objet.definisEtat(etat("B"));
        });
        // Fires at 0.25, 0.5 and 0.75 s. Both timers are due at 1 s, where start order decides, so
        // swapping the two starts could change the count.
        e.demarreUnChronometre(0.25, true, [&] { ++repete; });
    };
    objet.definisEtat(a);
    a.reset();
    // Not owned: survives the exit.
    auto libre = FabriqueDeChronometre::instance()->creeChronometre(
        0.5, [&] { ++nonPossede; }, true);
    libre->demarre();
    // Ten steps of 0.25 s make 2.5 s, enough for five calls of the 0.5 s free timer.
    for (int i = 0; i < 10; ++i) leTempsPasse(0.25);
    EXPECT_EQ(unique, 1);
    // At 1 s the one-shot timer, started first, ends the state before the repeating one's fourth call.
    EXPECT_EQ(repete, 3);
    EXPECT_EQ(nonPossede, 5);
    EXPECT_EQ(objet.etat().nom(), "B");
    // The one left is the free timer, still repeating.
    EXPECT_EQ(jongleur().size(), 1u);
}

TEST_F(ObjetTest, ActivationPostsTheObjectAndDeactivationLeavesItsTimersRunning) {
    // Notes for each event whether its charge carries an element, since a listener needs it to
    // know which object changed.
    struct Ecoute : EcouteurDEvenement {
        std::vector<std::string> recu;
        void evenementSurvenu(const Evenement& e, const Charge& c) override {
            auto* element = c.objet<AvecApparence>();
            recu.push_back(e.nom() + (element ? " avec l'élément" : " sans élément"));
        }
    } ecoute;
    BusDEvenement::instance()->ajouteEcouteur(ecoute, Evenement::ELEMENT_ACTIVE);
    BusDEvenement::instance()->ajouteEcouteur(ecoute, Evenement::ELEMENT_DESACTIVE);
    jongleur().demarre();
    Objet objet(description("o", 0, 0, 10, 10));
    auto a = etat("A", 1);
    a->suivant = [this] { return std::make_unique<EtatTrace>("B", *journal); };
    objet.activeToi();
    objet.definisEtat(a);
    a.reset();
    journal->clear();
    // Runs the exit hook without changing state: A stays current and its 1 s timer goes on, which
    // is why B appears after the next step.
    objet.desactiveToi();
    EXPECT_EQ(journal->at(0), "sortie A (courant : A)");  // the hook only
    leTempsPasse(1);
    EXPECT_EQ(objet.etat().nom(), "B");
    EXPECT_EQ(ecoute.recu,
              (std::vector<std::string>{"élément activé avec l'élément", "élément désactivé avec l'élément"}));
}

TEST_F(ObjetTest, SwappingExchangesPositionsNotSizes) {
    Objet a(description("a", 0, 0, 10, 10));
    Objet b(description("b", 100, 200, 50, 50));
    a.intervertisToiAvec(b);
    EXPECT_EQ(a.position(), (engine::Point{100, 200}));
    EXPECT_EQ(b.position(), (engine::Point{0, 0}));
    EXPECT_EQ(a.largeur(), 10);
    // Swapping with itself must leave the position as it was, (100, 200).
    a.intervertisToiAvec(a);
    EXPECT_EQ(a.position(), (engine::Point{100, 200}));
}

TEST_F(ObjetTest, WithoutAnAppearanceFactoryNoObjectCanBeBuilt) {
    // Replaces the fixture's factory with the base class, which makes no appearances; the error
    // comes out of the object's constructor, so no half-built object remains.
    FabriqueDApparence::definisInstance(std::make_unique<FabriqueDApparence>());
    EXPECT_THROW(Objet objet(description("o", 0, 0, 1, 1)), ErreurAImplementer);
}
