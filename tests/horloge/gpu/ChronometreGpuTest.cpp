/*
 * Drives a countdown timer with hand-posted time events and checks when its function runs and how
 * much time it reports as left. The helper posts elapsed seconds on the bus, the Jongleur clock
 * listens there, and a started timer advances only while that clock runs. One test replays a table
 * of step lists; the others cover duration changes, replacing the function, destruction during
 * expiry, restarts and refused durations. Nothing waits for real time, so results depend only on
 * the frame lengths posted.
 */
#include "horloge/gpu/ChronometreGpu.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "evenement/BusDEvenement.hpp"
#include "harness/JournalSurveille.hpp"
#include "horloge/AvecHorlogeDeNiveau.hpp"
#include "horloge/Jongleur.hpp"

namespace {

void leTempsPasse(double secondes) {
    BusDEvenement::instance()->evenementSurvenu(Evenement::LE_TEMPS_PASSE, Charge(secondes));
}

using ChronometreGpuTest = AvecHorlogeDeNiveau;

enum class Action { Image, Pause, Reprise, StoppeChrono, DemarreHorloge, StoppeHorloge };

// One step of a scenario, done `fois` times, then the expected totals.
struct Pas {
    Action action;
    // Read only by Image; the other actions carry 0 here.
    double secondes;
    int fois;
    // Running total since the scenario began, not the calls made during this step alone.
    int appels;
    double restant;
};

struct Scenario {
    const char* nom;
    double duree;
    bool repetable;
    int stoppeAuAppel;  // the expiry function stops its own timer at this call (0: never)
    // When false, the timer is started on a clock that is not running yet, and must keep its full
    // duration until DemarreHorloge.
    bool horlogeDemarree;
    std::vector<Pas> pas;
};

}  // namespace

TEST_F(ChronometreGpuTest, Scenarios) {
    using enum Action;
    // Frame lengths are exact binary fractions, so their sums land exactly on the expiry. For the
    // 3 s repeating row: five frames of 0.5 s leave 0.5, the sixth makes call 1 and rearms to 3,
    // six more make call 2, and eighteen more (9 s) bring the total to 5.
    const std::vector<Scenario> scenarios = {
        {"0.5 s on frames of 0.25 s",
         0.5,
         false,
         0,
         true,
         {{Image, 0.25, 1, 0, 0.25}, {Image, 0.25, 1, 1, 0}, {Image, 0.25, 3, 1, 0}}},
        {"paused for ten frames",
         0.5,
         false,
         0,
         true,
         {{Image, 0.25, 1, 0, 0.25},
          {Pause, 0, 1, 0, 0.25},
          {Image, 0.25, 10, 0, 0.25},
          {Reprise, 0, 1, 0, 0.25},
          {Image, 0.25, 1, 1, 0}}},
        {"repeating 3 s, once every 3 s of clock time",
         3,
         true,
         0,
         true,
         {{Image, 0.5, 5, 0, 0.5}, {Image, 0.5, 1, 1, 3}, {Image, 0.5, 6, 2, 3}, {Image, 0.5, 18, 5, 3}}},
        {"repeating 3 s, stopped from inside its own function",
         3,
         true,
         2,
         true,
         {{Image, 1, 3, 1, 3}, {Image, 1, 3, 2, 0}, {Image, 1, 12, 2, 0}}},
        {"repeating, paused between two expiries",
         1,
         true,
         0,
         true,
         {{Image, 0.5, 3, 1, 0.5},
          {Pause, 0, 1, 1, 0.5},
          {Image, 5, 4, 1, 0.5},
          {Reprise, 0, 1, 1, 0.5},
          {Image, 0.5, 1, 2, 1}}},
        {"stopped while pending",
         1,
         false,
         0,
         true,
         {{Image, 0.25, 1, 0, 0.75}, {StoppeChrono, 0, 1, 0, 0.75}, {Image, 0.25, 8, 0, 0.75}}},
        {"repeating, stopped while pending",
         1,
         true,
         0,
         true,
         {{Image, 0.5, 3, 1, 0.5}, {StoppeChrono, 0, 1, 1, 0.5}, {Image, 0.5, 8, 1, 0.5}}},
        {"on a stopped clock",
         0.5,
         true,
         0,
         true,
         {{Image, 0.25, 1, 0, 0.25}, {StoppeHorloge, 0, 1, 0, 0.25}, {Image, 0.25, 8, 0, 0.25}}},
        {"started before its clock",
         0.5,
         false,
         0,
         false,
         {{Image, 0.25, 4, 0, 0.5}, {DemarreHorloge, 0, 1, 0, 0.5}, {Image, 0.25, 1, 0, 0.25}, {Image, 0.25, 1, 1, 0}}},
    };

    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.nom);
        // The clock is set up again for each scenario, because one may leave it stopped and the
        // last row needs a clock that has not been started.
        Jongleur::initialise();
        if (s.horlogeDemarree) Jongleur::instance()->demarre();
        int appels = 0;
        // The function is built before the timer it has to stop, so it reaches it through this
        // pointer. The pointer is filled before demarre(), hence before any frame can run the
        // function.
        ChronometreGpu* soi = nullptr;
        ChronometreGpu chrono(
            s.duree,
            [&] {
                // The count goes up before the comparison, so it is at least 1 here and a
                // stoppeAuAppel of 0 never matches. With 2, the second expiry stops the timer: the
                // remaining time then stays at 0 instead of going back to 3.
                if (++appels == s.stoppeAuAppel) soi->stoppe();
            },
            s.repetable);
        soi = &chrono;
        EXPECT_DOUBLE_EQ(chrono.tempsRestant(), s.duree);
        chrono.demarre();
        EXPECT_DOUBLE_EQ(chrono.tempsRestant(), s.duree);

        int numero = 0;
        for (const Pas& p : s.pas) {
            ++numero;
            for (int i = 0; i < p.fois; ++i) {
                switch (p.action) {
                    case Image: leTempsPasse(p.secondes); break;
                    case Pause: Jongleur::instance()->pause(); break;
                    case Reprise: Jongleur::instance()->reprends(); break;
                    case StoppeChrono: chrono.stoppe(); break;
                    case DemarreHorloge: Jongleur::instance()->demarre(); break;
                    case StoppeHorloge: Jongleur::stoppe(); break;
                }
            }
            EXPECT_EQ(appels, p.appels) << "step " << numero;
            EXPECT_NEAR(chrono.tempsRestant(), p.restant, 1e-9) << "step " << numero;
        }
        // Takes this pass's clock off the bus, so that the next scenario's frames are not
        // delivered to it as well.
        BusDEvenement::instance()->supprimeEcouteur(*Jongleur::instance());
    }
}

TEST_F(ChronometreGpuTest, TheDurationSetCountsFromTheNextStart) {
    Jongleur::instance()->demarre();
    int appels = 0;
    ChronometreGpu chrono(0.5, [&] { ++appels; });
    // On a timer that is not running, the new duration replaces the constructor's 0.5 and shows in
    // tempsRestant() at once.
    chrono.temps(2);
    EXPECT_DOUBLE_EQ(chrono.tempsRestant(), 2);
    chrono.demarre();
    leTempsPasse(1.5);
    EXPECT_EQ(appels, 0);
    chrono.temps(0.25);  // the pending countdown keeps its length
    // 2 s less the 1.5 s already played; the 0.25 just set has no part in it yet.
    EXPECT_DOUBLE_EQ(chrono.tempsRestant(), 0.5);
    leTempsPasse(0.5);
    EXPECT_EQ(appels, 1);
    chrono.demarre();
    // The 0.25 set during the previous countdown takes effect at this start.
    EXPECT_DOUBLE_EQ(chrono.tempsRestant(), 0.25);
    EXPECT_FALSE(chrono.repetable());
}

TEST_F(ChronometreGpuTest, CallsTheFunctionItHoldsAtExpiry) {
    Jongleur::instance()->demarre();
    std::vector<char> journal;
    ChronometreGpu* soi = nullptr;
    ChronometreGpu chrono(
        1, [&] { journal.push_back('a'); }, true);
    soi = &chrono;
    chrono.demarre();
    // Set after demarre(), yet 'a' must never reach the journal: the timer looks up its function
    // at expiry, not at start.
    chrono.tempsEcoule([&] {
        journal.push_back('b');
        // Read from inside its own call, the function is the one running.
        EXPECT_TRUE(static_cast<bool>(soi->tempsEcoule()));
        // Replaced from inside: the next period calls the new one.
        soi->tempsEcoule([&] { journal.push_back('c'); });
    });
    // Three periods of 1 s: the first runs 'b', which puts 'c' in its place, and the next two run
    // 'c'.
    for (int i = 0; i < 3; ++i) leTempsPasse(1);
    EXPECT_EQ(journal, (std::vector<char>{'b', 'c', 'c'}));
    EXPECT_TRUE(static_cast<bool>(chrono.tempsEcoule()));
}

// Under the address sanitizer this catches any use of the destroyed timer: an object state that
// ends in its timer's function destroys the timer there, and may start the next state's timer.
TEST_F(ChronometreGpuTest, ExpiryMayDestroyItsTimerAndStartAnother) {
    Jongleur::instance()->demarre();
    std::vector<char> journal;
    std::unique_ptr<ChronometreGpu> suivant;
    // Built without a function because the one it gets must capture this very variable. It
    // repeats, so an expiry that went on after the destruction would try to rearm a timer that is
    // gone.
    auto chrono = std::make_unique<ChronometreGpu>(0.5, nullptr, true);
    chrono->tempsEcoule([&] {
        journal.push_back('a');
        // The lines after this one still go through the function's captures, so the running
        // function has to outlive the timer that called it.
        chrono.reset();
        suivant = std::make_unique<ChronometreGpu>(0.5, [&] { journal.push_back('b'); });
        suivant->demarre();
    });
    chrono->demarre();
    // The first frame ends the first timer and the second frame ends its successor. The last two
    // must add nothing, since one timer is destroyed and the other does not repeat.
    for (int i = 0; i < 4; ++i) leTempsPasse(0.5);
    EXPECT_EQ(chrono, nullptr);
    EXPECT_EQ(journal, (std::vector<char>{'a', 'b'}));
}

TEST_F(ChronometreGpuTest, StoppingWhatNeverRanOrHasEndedDoesNothing) {
    Jongleur::instance()->demarre();
    int appels = 0;
    ChronometreGpu jamais(1, [&] { ++appels; });
    jamais.stoppe();
    EXPECT_DOUBLE_EQ(jamais.tempsRestant(), 1);

    ChronometreGpu fini(0.5, [&] { ++appels; });
    fini.demarre();
    leTempsPasse(0.5);
    fini.stoppe();
    // Both timers share the counter, so 1 also shows that the one never started did not fire.
    EXPECT_EQ(appels, 1);
    EXPECT_DOUBLE_EQ(fini.tempsRestant(), 0);
    // And it can start again afterwards.
    fini.demarre();
    leTempsPasse(0.5);
    EXPECT_EQ(appels, 2);
}

TEST_F(ChronometreGpuTest, RefusesToStartWithABadDuration) {
    struct Cas {
        const char* nom;
        double duree;
        const char* message;
    };
    // NaN has its own row because every ordered comparison with it is false: a plain "less than
    // zero" check would let it through.
    const Cas cas[] = {
        {"duration not a number yet", std::nan(""), "durée invalide"},
        {"negative duration", -1, "durée invalide"},
    };
    Jongleur::instance()->demarre();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        int appels = 0;
        ChronometreGpu chrono(c.duree, [&] { ++appels; });
        // Opened after the constructor, so the message looked for has to come from demarre().
        JournalSurveille captureDuJournal;
        chrono.demarre();
        EXPECT_NE(captureDuJournal.lis().find(c.message), std::string::npos);
        leTempsPasse(1);
        EXPECT_EQ(appels, 0);
        // A refused timer is not left registered with the clock.
        EXPECT_EQ(Jongleur::instance()->size(), 0u);
    }
}
