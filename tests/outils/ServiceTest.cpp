/*
 * Checks how a service lives: it is set up by initialise, definisInstance or its first use, then
 * stopped alone by stoppe or with the others by Services::stoppeTout. The small services below
 * write a line to one shared journal when their stop hook runs or when they are destroyed, so a
 * test compares a whole sequence in one go. The fixture empties that journal before each test
 * body. The last test uses the real game instead of these services and looks at what remains once
 * the game object is gone.
 */
#include "outils/Service.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "affichage/FabriqueDApparence.hpp"
#include "application/Application.hpp"
#include "commandeUtilisateur/EcouteurDImpactDeTir.hpp"
#include "commandeUtilisateur/EcouteurDeCommandeUtilisateur.hpp"
#include "deplacement/FabriqueDeDeplacement.hpp"
#include "evenement/BusDEvenement.hpp"
#include "execution/ExecutionDuJeu.hpp"
#include "harness/AvecServices.hpp"
#include "harness/JeuSansEcran.hpp"
#include "horloge/Jongleur.hpp"
#include "monde/Monde.hpp"
#include "outils/Services.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"
#include "son/FabriqueDeSon.hpp"

namespace {

// What the services of these tests did, in order.
std::vector<std::string>& journal() {
    // Built at the first call and kept for the whole run, so lines from one test stay until
    // something clears them.
    static std::vector<std::string> lignes;
    return lignes;
}

struct Premier : Service<Premier> {
    ~Premier() { journal().push_back("Premier"); }
};

// With Presence::Toujours, instance() makes the service when none is held, so no test calls
// initialise on it.
struct Second : Service<Second, Presence::Toujours> {
    ~Second() { journal().push_back("Second"); }
};

// The number tells one instance from the next in the journal. The hook and the destructor write
// separate lines, which shows that the hook runs while the object still exists.
struct Troisieme : Service<Troisieme> {
    explicit Troisieme(int valeur) : n(valeur) {}
    ~Troisieme() { journal().push_back("Troisieme " + std::to_string(n)); }
    void quandStoppe() { journal().push_back("Troisieme s'arrete"); }
    int n;
};

// Its teardown asks for a service made at first use, which was already gone.
struct Rappelant : Service<Rappelant> {
    ~Rappelant() {
        journal().push_back("Rappelant");
        Second::instance();
    }
};

// With NOMMEE_APRES_STOPPE, stoppe runs the hook but leaves the object alive and reachable through
// instance().
struct Horloge : Service<Horloge> {
    static constexpr bool NOMMEE_APRES_STOPPE = true;
    void quandStoppe() { journal().push_back("Horloge s'arrete"); }
    ~Horloge() { journal().push_back("Horloge"); }
};

class ServiceTest : public AvecServices {
protected:
    void SetUp() override {
        AvecServices::SetUp();
        journal().clear();
    }
};

TEST_F(ServiceTest, TheTeardownGoesInTheReverseOrderOfSetUp) {
    Premier::initialise();
    Second::instance();  // a service made at first use is set up then
    Troisieme::initialise(1);
    EXPECT_EQ(Services::nombre(), 3u);

    Services::stoppeTout();
    EXPECT_EQ(journal(), (std::vector<std::string>{"Troisieme s'arrete", "Troisieme 1", "Second", "Premier"}));
    // Second is left out of these checks: its instance() would make a new one, and the count below
    // would no longer be 0.
    EXPECT_EQ(Premier::instance(), nullptr);
    EXPECT_EQ(Troisieme::instance(), nullptr);
    EXPECT_EQ(Services::nombre(), 0u);
}

TEST_F(ServiceTest, AServiceSetUpAgainCountsFromItsLatestSetUp) {
    Troisieme::initialise(1);
    Premier::initialise();
    // Troisieme was first in; stopping it and setting it up again moves it behind Premier, so it
    // now goes before Premier.
    Troisieme::stoppe();
    Troisieme::initialise(2);
    // An instance handed over counts as a set-up too: Second is the latest, so it is the first to
    // go.
    Second::definisInstance(std::make_unique<Second>());
    journal().clear();

    Services::stoppeTout();
    EXPECT_EQ(journal(), (std::vector<std::string>{"Second", "Troisieme s'arrete", "Troisieme 2", "Premier"}));
}

TEST_F(ServiceTest, StoppeRunsTheHookOnceAndReleasesTheInstance) {
    Troisieme::initialise(1);
    Troisieme::stoppe();
    // Nothing is held any more, so this second call adds no line to the journal.
    Troisieme::stoppe();
    EXPECT_EQ(journal(), (std::vector<std::string>{"Troisieme s'arrete", "Troisieme 1"}));
    EXPECT_EQ(Troisieme::instance(), nullptr);
    EXPECT_EQ(Services::nombre(), 0u);

    // One made at first use comes back, new, at the next use.
    Second::instance();
    Second::stoppe();
    EXPECT_EQ(Services::nombre(), 0u);
    Second::instance();
    EXPECT_EQ(Services::nombre(), 1u);
}

TEST_F(ServiceTest, AServiceKeptNamedAfterStoppeIsReleasedByTheNextSetUpOrTheTeardown) {
    Horloge& premiere = Horloge::initialise();
    Horloge::stoppe();
    // Only the address is compared. The next initialise destroys this object, so premiere must not
    // be used after it.
    EXPECT_EQ(Horloge::instance(), &premiere);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Horloge s'arrete"}));

    Horloge::initialise();
    // The kept object is destroyed without a second hook line, because its hook already ran in
    // stoppe.
    EXPECT_EQ(journal(), (std::vector<std::string>{"Horloge s'arrete", "Horloge"}));
    Services::stoppeTout();
    EXPECT_EQ(journal(), (std::vector<std::string>{"Horloge s'arrete", "Horloge", "Horloge s'arrete", "Horloge"}));
}

TEST_F(ServiceTest, DefinisInstanceStopsTheOneItReplaces) {
    Troisieme::initialise(1);
    Troisieme::definisInstance(std::make_unique<Troisieme>(2));
    EXPECT_EQ(journal(), (std::vector<std::string>{"Troisieme s'arrete", "Troisieme 1"}));
    EXPECT_EQ(Troisieme::instance()->n, 2);
    // A null pointer stops the current service and puts nothing in its place, so the count falls
    // to 0.
    Troisieme::definisInstance(nullptr);
    EXPECT_EQ(Troisieme::instance(), nullptr);
    EXPECT_EQ(Services::nombre(), 0u);
}

TEST_F(ServiceTest, ServicesThatATeardownBringsBackAreReleasedToo) {
    Rappelant::initialise();
    Second::instance();
    Services::stoppeTout();
    // The first Second goes first, as the latest set up. Rappelant's destructor then makes
    // another, and stoppeTout carries on until that one is released as well.
    EXPECT_EQ(journal(), (std::vector<std::string>{"Second", "Rappelant", "Second"}));
    EXPECT_EQ(Services::nombre(), 0u);
}

#ifndef NDEBUG
TEST_F(ServiceTest, ASecondLiveInstanceIsAFault) {
    // In this style the child process runs the test binary afresh up to the death statement,
    // instead of going on from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Premier::initialise();
            Premier::initialise();
        },
        "second live instance");
}
#endif

// The real game sets its services up as it starts; one call drops them all.
TEST(ServicesDuJeu, ARunSetsItsServicesUpAndOneCallDropsThemAll) {
    {
        // The block destroys the game before the checks that follow it.
        JeuSansEcran jeu;
        jeu.demarre();
        jeu.lanceNiveau("bus");
        EXPECT_NE(BusDEvenement::instance(), nullptr);
        EXPECT_NE(ApplicateurDesReglesDuJeu::instance(), nullptr);
        EXPECT_NE(EcouteurDeCommandeUtilisateur::instance(), nullptr);
        EXPECT_NE(EcouteurDImpactDeTir::instance(), nullptr);
        EXPECT_NE(Monde::courant(), nullptr);
        EXPECT_NE(Progression::siCreee(), nullptr);
        EXPECT_GT(Services::nombre(), 15u);
    }
    EXPECT_EQ(Services::nombre(), 0u);
    EXPECT_EQ(BusDEvenement::instance(), nullptr);
    EXPECT_EQ(Jongleur::instance(), nullptr);
    EXPECT_EQ(Monde::courant(), nullptr);
    EXPECT_EQ(Progression::siCreee(), nullptr);
    EXPECT_EQ(FabriquePresentation::instance(), nullptr);
    EXPECT_EQ(FabriqueDApparence::instance(), nullptr);
    EXPECT_EQ(FabriqueDeDeplacement::instance(), nullptr);
    EXPECT_EQ(FabriqueDeSon::instance(), nullptr);
    EXPECT_EQ(Application::instance(), nullptr);
}

}  // namespace
