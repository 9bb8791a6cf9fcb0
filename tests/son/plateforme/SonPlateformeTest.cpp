/*
 * Plays real tones through the engine and checks how a platform sound handles its plays: position,
 * volume, pause, loop and end signals. One sound can have several plays under way, each with its
 * own number, and ends are delivered while frames are pumped, so the tests wait by pumping instead
 * of sleeping alone. The last tests go through the mixing console, which adds its own callbacks
 * and the player's switches. Their timings rest on the lengths of the tones.
 */
#include "son/plateforme/SonPlateforme.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SoundFiles.hpp"
#include "engine/platform/Sound.hpp"
#include "son/ReglagesDuSon.hpp"

using engine::Audio;

namespace {

class SonPlateformeTest : public enginetest::AudioFixture {
protected:
    std::shared_ptr<SonPlateforme> son(const std::string& nom, int ms) {
        return std::make_shared<SonPlateforme>(std::make_unique<engine::Sound>(tone(nom, ms)));
    }
    // Gives the play started last. At least one play must be under way, since back() on an empty
    // list is undefined.
    static engine::Playback derniere(const SonPlateforme& s) { return s.son().plays().back(); }
};

TEST_F(SonPlateformeTest, UnSonEnPauseRepartDeLaOuIlEtait) {
    auto s = son("long", 2000);
    s->joue();
    ASSERT_TRUE(enginetest::pumpUntil([&] { return s->positionLecture() >= 300; }));
    s->pause();
    const double position = s->positionLecture();
    // Time passes and a frame is pumped, so a play that was still running would have moved on by
    // the comparison below.
    enginetest::sleepMs(300);
    Audio::pump();
    EXPECT_DOUBLE_EQ(s->positionLecture(), position);
    s->reprends();
    ASSERT_TRUE(enginetest::pumpUntil([&] { return s->positionLecture() > position + 50; }));
    // Bounds the restart from above: paused at 300, the position must pass 350 and still be under
    // 1300 when that is noticed, so the time spent paused is not skipped over.
    EXPECT_LT(s->positionLecture(), position + 1000);
}

TEST_F(SonPlateformeTest, LeVolumeNeVautQuAuProchainDepart) {
    auto s = son("long", 2000);
    s->joue();
    s->volume(0.2);
    // The play under way keeps the volume it started with; 0.2 waits for the next start.
    EXPECT_FLOAT_EQ(Audio::volume(derniere(*s)), 1.0f);
    // Resuming is a start: it takes the new volume.
    s->pause();
    s->reprends();
    EXPECT_FLOAT_EQ(Audio::volume(derniere(*s)), 0.2f);
    s->volume(0.7);
    s->joue();
    EXPECT_FLOAT_EQ(Audio::volume(derniere(*s)), 0.7f);
    // The first play is still going beside the second and keeps the 0.2 it resumed with, not the
    // 0.7 set since.
    EXPECT_FLOAT_EQ(Audio::volume(s->son().plays().front()), 0.2f);
}

TEST_F(SonPlateformeTest, JoueDeuxFoisChaqueLectureTermineAParSoi) {
    auto s = son("court", 300);
    std::vector<Son::Lecture> terminees;
    (void)s->onTermine().connect([&](Son&, Son::Lecture lecture) { terminees.push_back(lecture); });
    const auto premiere = s->joue();
    // Half the tone's length separates the two starts. The first play ends near 300 ms and the
    // second near 450, which leaves about 150 ms in which exactly one is left.
    enginetest::sleepMs(150);
    const auto seconde = s->joue();
    EXPECT_EQ(s->lecturesEnCours(), 2u);
    ASSERT_TRUE(enginetest::pumpUntil([&] { return !terminees.empty(); }));
    EXPECT_EQ(terminees, std::vector<Son::Lecture>{premiere});
    EXPECT_EQ(s->lecturesEnCours(), 1u);
    ASSERT_TRUE(enginetest::pumpUntil([&] { return terminees.size() == 2; }));
    EXPECT_EQ(terminees.back(), seconde);
}

TEST_F(SonPlateformeTest, PauseEtStoppeTouchentToutesSesLectures) {
    auto s = son("long", 2000);
    int terminees = 0;
    (void)s->onTermine().connect([&](Son&, Son::Lecture) { ++terminees; });
    s->joue();
    // One plain play and one looped play, so that pause, resume and stop are tried on both kinds
    // at once.
    s->joue(true);
    s->pause();
    for (const auto& p : s->son().plays()) EXPECT_TRUE(Audio::isPaused(p));
    s->reprends();
    for (const auto& p : s->son().plays()) EXPECT_FALSE(Audio::isPaused(p));
    s->stoppe();
    EXPECT_EQ(s->lecturesEnCours(), 0u);
    EXPECT_EQ(Audio::playsUnderWay(), 0);
    // Pumping would deliver an end still waiting. A stopped play signals none, so the count stays
    // at 0.
    Audio::pump();
    EXPECT_EQ(terminees, 0);
}

TEST_F(SonPlateformeTest, EnBoucleChaquePassageSignaleSaFinEtPrendLeVolume) {
    auto s = son("boucle", 60);
    std::vector<Son::Lecture> terminees;
    (void)s->onTermine().connect([&](Son&, Son::Lecture lecture) { terminees.push_back(lecture); });
    const auto lecture = s->joue(true);
    EXPECT_TRUE(s->enBoucle());
    s->volume(0.25);
    EXPECT_FLOAT_EQ(Audio::volume(derniere(*s)), 1.0f);
    ASSERT_TRUE(enginetest::pumpUntil([&] { return terminees.size() >= 2; }));
    // The passes of a loop share the number that joue returned. The expected list takes its size
    // from the result, because one pump may deliver more than the two ends waited for.
    EXPECT_EQ(terminees, std::vector<Son::Lecture>(terminees.size(), lecture));
    EXPECT_EQ(s->lecturesEnCours(), 1u);
    // The volume set during the first pass reached a later one, since each pass is a new start.
    EXPECT_FLOAT_EQ(Audio::volume(derniere(*s)), 0.25f);
}

class SonPlateformeEtConsoleTest : public SonPlateformeTest {
protected:
    // As a member it is made before SetUp and destroyed after TearDown, so every test here starts
    // with both switches on.
    ReglagesDuSon reglages_;
};

TEST_F(SonPlateformeEtConsoleTest, UnBruitageJoueDeuxFoisGardeSesDeuxTerminaisons) {
    auto s = son("court", 300);
    auto& console = ConsoleDeMixage::instance();
    std::vector<int> terminees;
    console.joueBruitage(s, [&] { terminees.push_back(1); });
    enginetest::sleepMs(150);
    // The same sound is given twice, so the console has to tell the two callbacks apart by play
    // and not by sound.
    console.joueBruitage(s, [&] { terminees.push_back(2); });
    ASSERT_TRUE(enginetest::pumpUntil([&] { return !terminees.empty(); }));
    EXPECT_EQ(terminees, std::vector<int>{1});
    EXPECT_EQ(console.nombreDeSonsEnJeu(), 1u);
    ASSERT_TRUE(enginetest::pumpUntil([&] { return terminees.size() == 2; }));
    EXPECT_EQ(console.nombreDeSonsEnJeu(), 0u);
}

TEST_F(SonPlateformeEtConsoleTest, UnBruitageMuetPourLesReglagesTermineQuandMemeASonHeure) {
    ReglagesDuSon::definis(false, true);
    auto s = son("court", 300);
    bool termine = false;
    ConsoleDeMixage::instance().joueBruitage(s, [&] { termine = true; });
    EXPECT_FLOAT_EQ(Audio::volume(derniere(*s)), 0.0f);
    // A pump straight after the start must not end the effect: played at volume 0, it still lasts
    // its 300 ms.
    Audio::pump();
    EXPECT_FALSE(termine);
    EXPECT_TRUE(enginetest::pumpUntil([&] { return termine; }));
}

}  // namespace
