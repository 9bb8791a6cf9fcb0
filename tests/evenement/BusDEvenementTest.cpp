/*
 * Checks the delivery order of the event bus and what happens when its lists change while an event
 * is being posted. Listeners write their names in one shared journal, so a single comparison shows
 * who was called and in what order. Their optional actions add, remove or destroy listeners, post
 * again, throw or drop the bus from inside a posting. The last group of tests checks that entries
 * of destroyed listeners don't pile up.
 */
#include "evenement/BusDEvenement.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/AvecServices.hpp"

namespace {

// Writes its name into a shared journal and runs an optional action on each call.
class Ecouteur : public EcouteurDEvenement {
public:
    Ecouteur(std::string nom, std::vector<std::string>& journal) : nom_(std::move(nom)), journal_(journal) {}
    // The name is written before the action runs, so what a nested posting writes comes after it
    // in the journal.
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override {
        journal_.push_back(nom_);
        // The address is kept, not a copy, because the tests identify an event by its address.
        dernierEvenement = &evenement;
        // nombre() gives a null pointer when the payload holds no number; the last value then
        // stays as it was.
        if (const double* n = charge.nombre()) derniereValeur = *n;
        if (action) action();
    }
    std::function<void()> action;
    const Evenement* dernierEvenement = nullptr;
    double derniereValeur = 0;

private:
    std::string nom_;
    std::vector<std::string>& journal_;
};

class BusDEvenementTest : public AvecServices {
protected:
    void SetUp() override {
        AvecServices::SetUp();
        bus = &BusDEvenement::initialise();
    }

    // Not owned: it points to the shared instance and must not be used once that instance has been
    // stopped or replaced.
    BusDEvenement* bus = nullptr;
    // Declared before the listeners, which keep a reference to it: it is built before them and
    // destroyed after them.
    std::vector<std::string> journal;
    Ecouteur a{"A", journal}, b{"B", journal}, c{"C", journal}, d{"D", journal};
    const Evenement& retour = Evenement::RETOUR_DEMANDE;
};

// B is registered before A, so "B", "A" proves that registration decides the order. C listens to
// another event and stays silent.
TEST_F(BusDEvenementTest, DeliversInRegistrationOrderWithPayload) {
    bus->ajouteEcouteur(b, Evenement::LE_TEMPS_PASSE);
    bus->ajouteEcouteur(a, Evenement::LE_TEMPS_PASSE);
    bus->ajouteEcouteur(c, retour);
    bus->evenementSurvenu(Evenement::LE_TEMPS_PASSE, 0.25);
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(a.dernierEvenement, &Evenement::LE_TEMPS_PASSE);
    EXPECT_DOUBLE_EQ(a.derniereValeur, 0.25);
}

TEST_F(BusDEvenementTest, PostingWithoutListenersAndRemovingUnknownListenersDoNothing) {
    bus->evenementSurvenu(Evenement::JOUEUR_MORT);
    bus->supprimeEcouteur(a, Evenement::JOUEUR_MORT);
    bus->supprimeEcouteur(a);
    bus->ajouteEcouteur(b, retour);
    bus->supprimeEcouteur(a);
    bus->evenementSurvenu(retour);
    EXPECT_EQ(journal, (std::vector<std::string>{"B"}));
}

// The second registration of A neither duplicates it nor moves it behind B.
TEST_F(BusDEvenementTest, AddingTwiceKeepsOneEntryAtItsFirstPlace) {
    bus->ajouteEcouteur(a, retour);
    bus->ajouteEcouteur(b, retour);
    bus->ajouteEcouteur(a, retour);
    bus->evenementSurvenu(retour);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(bus->nombreDEcouteurs(retour), 2u);
}

TEST_F(BusDEvenementTest, RemovalWithoutEventLeavesEveryEvent) {
    bus->ajouteEcouteur(a, retour);
    bus->ajouteEcouteur(a, Evenement::JEU_QUITTE);
    bus->ajouteEcouteur(b, Evenement::JEU_QUITTE);
    bus->supprimeEcouteur(a);
    bus->evenementSurvenu(retour);
    bus->evenementSurvenu(Evenement::JEU_QUITTE);
    EXPECT_EQ(journal, (std::vector<std::string>{"B"}));
}

TEST_F(BusDEvenementTest, RemovalFromOneEventKeepsTheOthers) {
    bus->ajouteEcouteur(a, retour);
    bus->ajouteEcouteur(a, Evenement::JEU_QUITTE);
    bus->supprimeEcouteur(a, retour);
    bus->evenementSurvenu(retour);
    bus->evenementSurvenu(Evenement::JEU_QUITTE);
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
}

// The first posting gives A, B, C although A has just removed C; the removal shows in the second,
// which gives A, B. A listener must therefore be ready for one last call after its removal.
TEST_F(BusDEvenementTest, ListenerRemovedDuringAPostingIsStillCalledByIt) {
    bus->ajouteEcouteur(a, retour);
    bus->ajouteEcouteur(b, retour);
    bus->ajouteEcouteur(c, retour);
    a.action = [&] {
        bus->supprimeEcouteur(c, retour);
        // One use only, so the second posting runs without touching the list.
        a.action = nullptr;
    };
    bus->evenementSurvenu(retour);
    bus->evenementSurvenu(retour);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C", "A", "B"}));
}

// D joins the walk in progress, behind B, because nothing was removed during this posting. The
// next test shows how a removal changes that.
TEST_F(BusDEvenementTest, ListenerAddedDuringAPostingWithoutRemovalIsCalledAtItsEnd) {
    bus->ajouteEcouteur(a, retour);
    bus->ajouteEcouteur(b, retour);
    a.action = [&] {
        bus->ajouteEcouteur(d, retour);
        a.action = nullptr;
    };
    bus->evenementSurvenu(retour);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "D"}));
}

// One back press acts on one screen: the presenter handing over leaves every event first.
TEST_F(BusDEvenementTest, ListenerAddedAfterARemovalWaitsForTheNextPosting) {
    bus->ajouteEcouteur(a, retour);
    // The removal comes first, and that order is what makes D wait: D is absent from the first
    // posting and called in the second. A is still called there, since its removal during the
    // first posting takes no effect on that one.
    a.action = [&] {
        bus->supprimeEcouteur(a);
        bus->ajouteEcouteur(d, retour);
    };
    bus->evenementSurvenu(retour);
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
    bus->evenementSurvenu(retour);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "D"}));
}

// A is interrupted by the inner posting, so C and D come before B, the rest of the outer one.
TEST_F(BusDEvenementTest, NestedPostingIsDeliveredInFullFirst) {
    bus->ajouteEcouteur(a, retour);
    bus->ajouteEcouteur(b, retour);
    bus->ajouteEcouteur(c, Evenement::JEU_QUITTE);
    bus->ajouteEcouteur(d, Evenement::JEU_QUITTE);
    a.action = [&] { bus->evenementSurvenu(Evenement::JEU_QUITTE); };
    bus->evenementSurvenu(retour);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "C", "D", "B"}));
}

// The bus doesn't swallow the exception: B is not called, and the caller of evenementSurvenu
// receives it.
TEST_F(BusDEvenementTest, ErrorFromAListenerEndsTheWalkAndReachesThePoster) {
    bus->ajouteEcouteur(a, retour);
    bus->ajouteEcouteur(b, retour);
    a.action = [] { throw std::runtime_error("panne"); };
    EXPECT_THROW(bus->evenementSurvenu(retour), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
}

// A listener destroyed while listed, even in the middle of a posting, is skipped (ASan checks it).
TEST_F(BusDEvenementTest, DestroyedListenerIsNeverCalled) {
    auto perissable = std::make_unique<Ecouteur>("P", journal);
    bus->ajouteEcouteur(a, retour);
    bus->ajouteEcouteur(*perissable, retour);
    bus->ajouteEcouteur(b, retour);
    // Destroys P after the walk has begun and before its turn. Unlike a listener merely removed,
    // which is still called, a destroyed one must be skipped.
    a.action = [&] { perissable.reset(); };
    bus->evenementSurvenu(retour);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(bus->nombreDEcouteurs(retour), 2u);
}

// Level after level, listeners come and go: the lists keep the size of the live ones, for an
// event posted every frame as for one never posted.
TEST_F(BusDEvenementTest, TenThousandListenersLaunchedAndDroppedLeaveTheListsAtTheirLiveSize) {
    // Never posted in this test, so its list can't rely on a posting to be tidied.
    const Evenement& jamaisPoste = Evenement::JOUEUR_MORT;
    for (Ecouteur* e : {&a, &b, &c}) {
        bus->ajouteEcouteur(*e, Evenement::LE_TEMPS_PASSE);
        bus->ajouteEcouteur(*e, jamaisPoste);
    }
    constexpr int kNiveaux = 1000;
    constexpr int kParNiveau = 10;
    for (int niveau = 0; niveau < kNiveaux; ++niveau) {
        // Destroyed at the end of each turn of the loop without being removed from the bus, which
        // leaves the bus to notice the dead listeners.
        std::vector<std::unique_ptr<Ecouteur>> duNiveau;
        for (int i = 0; i < kParNiveau; ++i) {
            duNiveau.push_back(std::make_unique<Ecouteur>("n", journal));
            bus->ajouteEcouteur(*duNiveau.back(), Evenement::LE_TEMPS_PASSE);
            bus->ajouteEcouteur(*duNiveau.back(), jamaisPoste);
        }
        // At most 3 lasting listeners and 10 of the current level, 13 in all. If dead entries
        // stayed, the second level would already reach 23.
        ASSERT_LE(bus->nombreDInscrits(Evenement::LE_TEMPS_PASSE), 3u + kParNiveau) << niveau;
        ASSERT_LE(bus->nombreDInscrits(jamaisPoste), 3u + kParNiveau) << niveau;
        // Some levels end between two frames, others are dropped before any frame.
        if (niveau % 3 != 0) bus->evenementSurvenu(Evenement::LE_TEMPS_PASSE, 1.0 / 60);
        // Keeps only what the final posting writes, and stops the journal from growing over a
        // thousand levels.
        journal.clear();
    }
    bus->evenementSurvenu(Evenement::LE_TEMPS_PASSE, 1.0 / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(bus->nombreDInscrits(Evenement::LE_TEMPS_PASSE), 3u);
    bus->ajouteEcouteur(d, jamaisPoste);
    // The last level's ten listeners are dead by now and no posting has tidied this list, so
    // registering D must do it: 3 live listeners and D make 4.
    EXPECT_EQ(bus->nombreDInscrits(jamaisPoste), 4u);
}

// Entries are dropped once the outermost posting is over, so no walk loses its place.
TEST_F(BusDEvenementTest, ListenersDestroyedInsideNestedPostingsAreDroppedAfterTheOutermost) {
    auto perissable = std::make_unique<Ecouteur>("P", journal);
    auto autre = std::make_unique<Ecouteur>("Q", journal);
    bus->ajouteEcouteur(a, retour);
    bus->ajouteEcouteur(*perissable, retour);
    bus->ajouteEcouteur(b, retour);
    bus->ajouteEcouteur(c, Evenement::JEU_QUITTE);
    bus->ajouteEcouteur(*autre, Evenement::JEU_QUITTE);
    bus->ajouteEcouteur(d, Evenement::JEU_QUITTE);
    // P dies during the outer posting and Q during the inner one, so each list holds a dead entry
    // while a walk is under way.
    a.action = [&] {
        perissable.reset();
        bus->evenementSurvenu(Evenement::JEU_QUITTE);
        // nombreDInscrits counts dead entries as well, hence 3 with P already gone. Dropping P at
        // the end of the inner posting would shift B while the outer walk still relies on its
        // place.
        EXPECT_EQ(bus->nombreDInscrits(retour), 3u) << "the outer walk still goes by position";
    };
    c.action = [&] { autre.reset(); };
    bus->evenementSurvenu(retour);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "C", "D", "B"}));
    // Both lists are tidied by now, the inner event's too: A and B remain in one, C and D in the
    // other.
    EXPECT_EQ(bus->nombreDInscrits(retour), 2u);
    EXPECT_EQ(bus->nombreDInscrits(Evenement::JEU_QUITTE), 2u);
}

// The end of a run may come from a listener: the posting stops there (ASan checks it).
TEST_F(BusDEvenementTest, ABusDroppedByOneOfItsListenersEndsThePosting) {
    bus->ajouteEcouteur(a, retour);
    bus->ajouteEcouteur(b, retour);
    // Destroys the bus while its own evenementSurvenu is still running, so after the call returns
    // the walk must not touch the bus's lists again. B is never reached.
    a.action = [] { BusDEvenement::stoppe(); };
    bus->evenementSurvenu(retour);
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
    // Asked through the static accessor because the fixture's pointer no longer leads to a live
    // bus.
    EXPECT_EQ(BusDEvenement::instance(), nullptr);
}

// Written without the fixture, whose SetUp would create an instance. The first line clears
// whatever an earlier test may have left.
TEST(BusDEvenementInstance, IsNullUntilInitialisedAndCanBeReplaced) {
    BusDEvenement::definisInstance(nullptr);
    EXPECT_EQ(BusDEvenement::instance(), nullptr);
    BusDEvenement::initialise();
    BusDEvenement* premier = BusDEvenement::instance();
    ASSERT_NE(premier, nullptr);
    auto autre = std::make_unique<BusDEvenement>();
    // Taken before the move, which leaves autre null, so the installed instance can still be
    // recognised.
    BusDEvenement* adresse = autre.get();
    BusDEvenement::definisInstance(std::move(autre));
    EXPECT_EQ(BusDEvenement::instance(), adresse);
    BusDEvenement::definisInstance(nullptr);
}

}  // namespace
