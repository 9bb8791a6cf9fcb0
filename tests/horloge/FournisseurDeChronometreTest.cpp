/*
 * Checks which duration and repetition each named timer is made with, without letting any time
 * pass. A recording factory stands in for the real back end, so the provider's calls end in
 * objects whose fields the tests read. The fixture installs that factory before each test; the
 * tests then merge or edit the shared Configuration, ask the provider for a timer and compare.
 */
#include "horloge/FournisseurDeChronometre.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "configuration/Configuration.hpp"
#include "harness/AvecServices.hpp"
#include "horloge/FabriqueDeChronometre.hpp"
#include "outils/Exceptions.hpp"

namespace {

// Keeps what it was asked to make.
class ChronometreNote : public Chronometre {
public:
    ChronometreNote(double secondes, std::function<void()> f, bool repetable)
        : duree(secondes), fonction(std::move(f)), repete(repetable) {}
    // Only notes the call: nothing counts down here, so the function runs only when a test calls
    // it.
    void demarre() override { demarre_ = true; }
    void stoppe() override {}
    bool repetable() const override { return repete; }
    void temps(double s) override { duree = s; }
    const std::function<void()>& tempsEcoule() const override { return fonction; }
    void tempsEcoule(std::function<void()> f) override { fonction = std::move(f); }
    // The whole duration, as no time is ever taken off; tests can thus read it through the base
    // interface.
    double tempsRestant() const override { return duree; }

    double duree;
    std::function<void()> fonction;
    bool repete;
    bool demarre_ = false;
};

class FabriqueNotee : public FabriqueDeChronometre {
public:
    std::unique_ptr<Chronometre> creeChronometre(double duree, std::function<void()> f, bool repetable) const override {
        return std::make_unique<ChronometreNote>(duree, std::move(f), repetable);
    }
};

class FournisseurDeChronometreTest : public AvecServices {
protected:
    // Installed anew for each test, since one of them replaces it with null and with the base
    // factory.
    void SetUp() override {
        AvecServices::SetUp();
        FabriqueDeChronometre::definisInstance(std::make_unique<FabriqueNotee>());
    }
};

using Fabrication = std::function<std::unique_ptr<Chronometre>(const FournisseurDeChronometre&, std::function<void()>)>;

}  // namespace

TEST_F(FournisseurDeChronometreTest, EveryNamedTimerHasItsDurationAndRepetition) {
    // Needed for the 0.3 s change of direction below, which is not a number until a difficulty is
    // merged.
    Configuration::instance().fusionneAvec(Configuration::normal());
    struct Cas {
        const char* nom;
        Fabrication fabrique;
        double duree;
        bool repetable;
    };
    using F = const FournisseurDeChronometre&;
    using E = std::function<void()>;
    // Rows that pass a number (4.5, 60, 3.25, 7.5) expect it back unchanged; the others expect a
    // duration the caller does not give. Only the first timer repeats.
    const Cas cas[] = {
        {"deplacementDeSurveillant", [](F f, E e) { return f.deplacementDeSurveillant(e); }, 3, true},
        {"surveillance", [](F f, E e) { return f.surveillance(4.5, e); }, 4.5, false},
        {"dureeNiveau", [](F f, E e) { return f.dureeNiveau(60, e); }, 60, false},
        {"dureeCibleMemoryDevoilee", [](F f, E e) { return f.dureeCibleMemoryDevoilee(e); }, 0.5, false},
        {"renouvellementDeProjectile", [](F f, E e) { return f.renouvellementDeProjectile(e); }, 0.5, false},
        {"deplacementDeCibleMouvante", [](F f, E e) { return f.deplacementDeCibleMouvante(3.25, e); }, 3.25, false},
        {"dureeAvantChangementDeDirectionPourCibleMouvante",
         [](F f, E e) { return f.dureeAvantChangementDeDirectionPourCibleMouvante(e); }, 0.3, false},
        {"changementDeRegle", [](F f, E e) { return f.changementDeRegle(7.5, e); }, 7.5, false},
        {"delaisSonEchec", [](F f, E e) { return f.delaisSonEchec(e); }, 0.7, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        int appels = 0;
        auto chrono = c.fabrique(FournisseurDeChronometre::instance(), [&] { ++appels; });
        // The cast reaches the recorded fields, and a null result would mean the timer did not
        // come from the recording factory.
        auto* note = dynamic_cast<ChronometreNote*>(chrono.get());
        ASSERT_NE(note, nullptr);
        EXPECT_DOUBLE_EQ(note->duree, c.duree);
        EXPECT_EQ(note->repete, c.repetable);
        // The provider hands the timer over stopped: starting it is left to the caller.
        EXPECT_FALSE(note->demarre_);
        // Calling the recorded function by hand shows that the caller's own function was passed
        // on, and that it had not run before.
        note->fonction();
        EXPECT_EQ(appels, 1);
    }
}

TEST_F(FournisseurDeChronometreTest, ConfiguredDurationsAreReadWhenTheTimerIsMade) {
    Configuration& configuration = Configuration::instance();
    configuration.delaisSonEchec = 1.5;
    // Made while the setting is 1.5, this timer must keep 1.5 after the setting becomes 2.5; only
    // the second one sees the new value.
    auto premier = FournisseurDeChronometre::instance().delaisSonEchec([] {});
    configuration.delaisSonEchec = 2.5;
    auto second = FournisseurDeChronometre::instance().delaisSonEchec([] {});
    EXPECT_DOUBLE_EQ(premier->tempsRestant(), 1.5);
    EXPECT_DOUBLE_EQ(second->tempsRestant(), 2.5);

    // Before any difficulty was merged, the difficulty's duration is not a number.
    Configuration::reinitialise();
    // Tested with isnan because a NaN is equal to nothing, itself included.
    EXPECT_TRUE(std::isnan(
        FournisseurDeChronometre::instance().dureeAvantChangementDeDirectionPourCibleMouvante([] {})->tempsRestant()));
    Configuration::instance().fusionneAvec(Configuration::difficile());
    EXPECT_DOUBLE_EQ(
        FournisseurDeChronometre::instance().dureeAvantChangementDeDirectionPourCibleMouvante([] {})->tempsRestant(),
        0.2);
}

TEST_F(FournisseurDeChronometreTest, WithoutATimerBackEndMakingOneRaisesAImplementer) {
    // No factory at all and a factory without a back end must both end in the same exception.
    FabriqueDeChronometre::definisInstance(nullptr);
    EXPECT_THROW(FournisseurDeChronometre::instance().renouvellementDeProjectile([] {}), ErreurAImplementer);
    FabriqueDeChronometre::definisInstance(std::make_unique<FabriqueDeChronometre>());
    EXPECT_THROW(FournisseurDeChronometre::instance().dureeNiveau(10, [] {}), ErreurAImplementer);
}

TEST_F(FournisseurDeChronometreTest, InstanceIsMadeAtFirstUseAndReplaceable) {
    FournisseurDeChronometre& premier = FournisseurDeChronometre::instance();
    EXPECT_EQ(&FournisseurDeChronometre::instance(), &premier);
    auto autre = std::make_unique<FournisseurDeChronometre>();
    // The address is taken before the move, which leaves the unique_ptr null.
    FournisseurDeChronometre* attendu = autre.get();
    FournisseurDeChronometre::definisInstance(std::move(autre));
    EXPECT_EQ(&FournisseurDeChronometre::instance(), attendu);
}
