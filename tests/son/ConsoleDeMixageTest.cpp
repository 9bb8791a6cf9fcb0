/*
 * Drives the mixing console with spy sounds, which record the calls they receive and let a test
 * end a given play by hand. A play enters the console's list through joueBruitage or joueMusique
 * and leaves it when it ends or when its sound is stopped; only the end runs the completion given
 * with an effect. The tests follow that list, the order of the calls and the number of
 * completions, including completions that call the console again. The console comes from
 * instance() rather than from the fixture, so sounds left in play within a test count in its later
 * checks.
 */
#include "son/ConsoleDeMixage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/AvecServices.hpp"
#include "son/FabriqueDeSon.hpp"
#include "son/ReglagesDuSon.hpp"
#include "son/SonEspion.hpp"

namespace {

class ConsoleDeMixageTest : public AvecServices {
protected:
    // Sets both switches at once; a test calls it before playing, because the volume is taken from
    // the settings when a play starts.
    static void reglages(bool bruitages, bool musique) { ReglagesDuSon::definis(bruitages, musique); }
    ReglagesDuSon reglages_;
    // A reference, not a copy: the tests act on the console that instance() returns. The settings
    // object above is built anew with the fixture of each test.
    ConsoleDeMixage& console = ConsoleDeMixage::instance();
};

struct CasDeReglages {
    bool bruitages;
    bool musique;
    double volumeBruitage;
    double volumeMusique;
};

TEST_F(ConsoleDeMixageTest, LesReglagesDonnentLeVolumeMaisLeSonJoueToujours) {
    // The two switches act separately. An effect plays at 1.0 and music at 0.5 when switched on,
    // and a switch turned off gives 0.0 to its own kind only.
    const CasDeReglages cas[] = {
        {true, true, 1.0, 0.5},
        {false, true, 0.0, 0.5},
        {true, false, 1.0, 0.0},
        {false, false, 0.0, 0.0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "bruitages " << c.bruitages << ", musique " << c.musique);
        reglages(c.bruitages, c.musique);
        std::vector<std::string> journal;
        auto bruitage = std::make_shared<SonEspion>(&journal, "bruitage");
        auto musique = std::make_shared<SonEspion>(&journal, "musique");
        console.joueBruitage(bruitage);
        console.joueMusique(musique);
        // Volume first, then the play: a switched-off sound still plays, silent.
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"bruitage.volume", "bruitage.joue", "musique.volume", "musique.joue"}));
        // Comparing the whole vector also proves that the volume was set exactly once.
        EXPECT_EQ(bruitage->volumes, std::vector<double>{c.volumeBruitage});
        EXPECT_EQ(musique->volumes, std::vector<double>{c.volumeMusique});
        // An effect is played once, while music is asked to loop.
        EXPECT_EQ(bruitage->boucles, std::vector<bool>{false});
        EXPECT_EQ(musique->boucles, std::vector<bool>{true});
        EXPECT_EQ(console.sonsEnJeu(), (std::vector<std::shared_ptr<Son>>{bruitage, musique}));

        // A switch changed later leaves the sounds in play as they were.
        reglages(!c.bruitages, !c.musique);
        // Both switches were just reversed, so a console that applied changes at once would have
        // set a second volume and made the size 2.
        EXPECT_EQ(bruitage->volumes.size(), 1u);
        EXPECT_EQ(musique->volumes.size(), 1u);
        // Empties the list for the next case, whose check of sonsEnJeu() expects its own two
        // sounds and no others.
        console.stoppe(bruitage);
        console.stoppe(musique);
    }
}

TEST_F(ConsoleDeMixageTest, UnBruitageMuetTermineASonHeureNaturelle) {
    reglages(false, false);
    auto son = std::make_shared<SonEspion>();
    int terminaisons = 0;
    console.joueBruitage(son, [&] { ++terminaisons; });
    // The play is silent but still lasts: its completion waits for the end that the spy signals
    // below, so whatever is chained to the sound keeps its timing.
    EXPECT_EQ(terminaisons, 0);
    EXPECT_EQ(console.nombreDeSonsEnJeu(), 1u);
    son->finis(son->lectures.at(0));
    EXPECT_EQ(terminaisons, 1);
    EXPECT_EQ(console.nombreDeSonsEnJeu(), 0u);
    // One end, one completion: a later play's end does not run it again.
    son->finis(son->lectures.at(0));
    EXPECT_EQ(terminaisons, 1);
}

TEST_F(ConsoleDeMixageTest, AucunSonTermineAvantQueJoueBruitageRende) {
    auto musique = std::make_shared<SonEspion>();
    console.joueMusique(musique);
    bool dansLaListe = true;
    int terminaisons = 0;
    console.joueBruitage(FabriqueDeSon::aucunSon(), [&] {
        ++terminaisons;
        // Two sounds are expected, the music and the silent one whose completion is running. The
        // flag starts as true, so it proves something only together with the count of 1 checked
        // below, which shows that this code ran.
        dansLaListe = console.nombreDeSonsEnJeu() == 2;
    });
    // Already 1 when joueBruitage returns, so a caller must have what its completion uses ready
    // before the call.
    EXPECT_EQ(terminaisons, 1);
    // The completion runs while the sound is still listed; it leaves right after.
    EXPECT_TRUE(dansLaListe);
    EXPECT_EQ(console.sonsEnJeu(), std::vector<std::shared_ptr<Son>>{musique});

    // No sound at all counts as the silent one.
    console.joueBruitage(nullptr, [&] { ++terminaisons; });
    EXPECT_EQ(terminaisons, 2);
    EXPECT_EQ(console.nombreDeSonsEnJeu(), 1u);
}

TEST_F(ConsoleDeMixageTest, UnSonJoueDeuxFoisGardeDeuxTerminaisons) {
    auto son = std::make_shared<SonEspion>();
    std::vector<int> terminees;
    console.joueBruitage(son, [&] { terminees.push_back(1); });
    console.joueBruitage(son, [&] { terminees.push_back(2); });
    // Checked first because both plays are picked by index below. Each call makes a play of its
    // own, even though the sound is the same object.
    ASSERT_EQ(son->lectures.size(), 2u);
    EXPECT_EQ(console.nombreDeSonsEnJeu(), 2u);

    // The first play's end completes the first play only; the second stays in play.
    son->finis(son->lectures[0]);
    EXPECT_EQ(terminees, std::vector<int>{1});
    // The list holds one entry per play, so the same sound is still there once after one of its
    // two plays has ended.
    EXPECT_EQ(console.sonsEnJeu(), std::vector<std::shared_ptr<Son>>{son});
    son->finis(son->lectures[1]);
    EXPECT_EQ(terminees, (std::vector<int>{1, 2}));
    EXPECT_EQ(console.nombreDeSonsEnJeu(), 0u);
}

TEST_F(ConsoleDeMixageTest, PauseEtRepriseTouchentChaqueSonEnJeuDansLOrdre) {
    std::vector<std::string> journal;
    auto fini = std::make_shared<SonEspion>(&journal, "fini");
    auto effet = std::make_shared<SonEspion>(&journal, "effet");
    auto musique = std::make_shared<SonEspion>(&journal, "musique");
    console.joueBruitage(fini);
    console.joueBruitage(effet);
    console.joueMusique(musique);
    // Ends one sound before the pause, to show that pause and resume pass over a sound that has
    // left the list.
    fini->finis(fini->lectures.at(0));
    // Drops the volume and play lines of the three starts, so that only the pause and the resume
    // are compared.
    journal.clear();
    console.pause();
    console.reprends();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"effet.pause", "musique.pause", "effet.reprends", "musique.reprends"}));
    console.stoppe(effet);
    console.stoppe(musique);
}

TEST_F(ConsoleDeMixageTest, StoppeOublieToutesLesLecturesDuSonSansTerminaison) {
    auto musique = std::make_shared<SonEspion>();
    auto autre = std::make_shared<SonEspion>();
    console.joueMusique(musique);
    console.joueMusique(autre);
    console.joueMusique(musique);
    int terminaisons = 0;
    console.joueBruitage(musique, [&] { ++terminaisons; });
    // Stopping goes by sound, not by play: of the four plays in the list, the three of musique
    // leave together and autre alone remains.
    console.stoppe(musique);
    EXPECT_EQ(console.sonsEnJeu(), std::vector<std::shared_ptr<Son>>{autre});
    // A back-end that still signals the effect's end after the stop runs no completion.
    musique->finis(musique->lectures.at(2));
    EXPECT_EQ(terminaisons, 0);
    EXPECT_EQ(console.nombreDeSonsEnJeu(), 1u);
}

TEST_F(ConsoleDeMixageTest, UneTerminaisonPeutRejouerOuStopperSansDeranger) {
    auto son = std::make_shared<SonEspion>();
    auto musique = std::make_shared<SonEspion>();
    console.joueMusique(musique);
    int secondes = 0;
    // A chain: the end of one play starts the next play of the same sound.
    console.joueBruitage(son, [&] {
        // Changes the list while the end of the first play is being handled. The list goes from
        // music, first play to music, first play, second play, then loses the music, so the first
        // play moves from position 1 to 0. A position remembered from before the completion would
        // remove the wrong entry.
        console.joueBruitage(son, [&] { ++secondes; });
        console.stoppe(musique);
    });
    son->finis(son->lectures.at(0));
    // The first play has left and the second, started from inside its completion, must not have
    // left with it.
    EXPECT_EQ(console.sonsEnJeu(), std::vector<std::shared_ptr<Son>>{son});
    son->finis(son->lectures.at(1));
    EXPECT_EQ(secondes, 1);
    EXPECT_EQ(console.nombreDeSonsEnJeu(), 0u);
}

TEST_F(ConsoleDeMixageTest, LaConsoleGardeEnVieUnBruitageQueNulNeTientPlus) {
    // Watches the sound without keeping it alive, so that the test can tell when the last owner
    // lets go.
    std::weak_ptr<SonEspion> suivi;
    bool termine = false;
    {
        auto son = std::make_shared<SonEspion>();
        suivi = son;
        console.joueBruitage(son, [&] { termine = true; });
    }
    // The block has released the test's own pointer, so the sound is alive only because the
    // console still holds it.
    ASSERT_FALSE(suivi.expired());
    const auto lecture = suivi.lock()->lectures.at(0);
    // The temporary pointer from lock() holds the spy until the end of this statement, so the spy
    // is not destroyed inside its own finis() when the console drops it.
    suivi.lock()->finis(lecture);
    EXPECT_TRUE(termine);
    // Once the play has ended the console must keep no pointer to the sound, or finished effects
    // would pile up in memory.
    EXPECT_TRUE(suivi.expired());
}

}  // namespace
