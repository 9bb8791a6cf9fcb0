/*
 * Checks how a sound name becomes a file of the package, and what happens when the name is unknown
 * or refused. The fixture uses its scratch folder as the package, so each test writes just the
 * files it needs, and puts the former package folder back afterwards. In both failing cases the
 * caller still gets a sound, a silent one, and the reason goes to the log.
 */
#include "son/plateforme/Sons.hpp"

#include <gtest/gtest.h>

#include <string>

#include "SoundFiles.hpp"
#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/platform/Sound.hpp"
#include "harness/JournalSurveille.hpp"

namespace {

class SonsTest : public enginetest::AudioFixture {
protected:
    void SetUp() override {
        enginetest::AudioFixture::SetUp();
        paquetPrecedent_ = VerificateurDeResourcesSupportees::dossierDuPaquet();
        // The tests write tones straight into this folder, so it is made beforehand.
        std::filesystem::create_directories(folder_ / Sons::DOSSIER);
        VerificateurDeResourcesSupportees::definisDossierDuPaquet(folder_);
    }
    void TearDown() override {
        VerificateurDeResourcesSupportees::definisDossierDuPaquet(paquetPrecedent_);
        enginetest::AudioFixture::TearDown();
    }
    std::filesystem::path paquetPrecedent_;
};

TEST_F(SonsTest, LeFichierDUnNomEstDansLeDossierDesSons) {
    EXPECT_EQ(Sons::urlSonPour("echec"), "assetsLocaux/son/echec.mp3");
    enginetest::writeTone(folder_ / Sons::urlSonPour("tir"), 100);
    const auto son = Sons::sonPour("tir");
    EXPECT_FALSE(son->silent());
    EXPECT_EQ(son->path(), (folder_ / "assetsLocaux/son/tir.mp3").string());
}

TEST_F(SonsTest, UnFichierAbsentDonneUnSonMuetAvecUneLigne) {
    // Capturing starts before the request, because the line is logged while the sound is being
    // made.
    JournalSurveille captureDuJournal;
    const auto son = Sons::sonPour("inconnu");
    const std::string erreur = captureDuJournal.lis();
    EXPECT_TRUE(son->silent());
    EXPECT_NE(erreur.find("inconnu.mp3"), std::string::npos);
}

TEST_F(SonsTest, UnNomQuiSortiraitDuDossierEstRefuse) {
    // A real file sits where the escaping names lead, so only the refusal keeps them silent.
    enginetest::writeTone(folder_ / "assetsLocaux/secret.mp3", 50);
    std::filesystem::create_directories(folder_ / "assetsLocaux/son/sous");
    enginetest::writeTone(folder_ / "assetsLocaux/son/sous/x.mp3", 50);
    // Separators of both kinds are refused, and so is ".." anywhere in the name: "a..b" would stay
    // in the folder but is turned down too.
    for (const std::string nom : {"../secret", "sous/x", "sous\\x", "..", "a..b", "/etc/passwd"}) {
        SCOPED_TRACE(nom);
        EXPECT_FALSE(Sons::nomAccepte(nom));
        JournalSurveille captureDuJournal;
        const auto son = Sons::sonPour(nom);
        const std::string erreur = captureDuJournal.lis();
        EXPECT_TRUE(son->silent());
        // The line quotes the name as it was asked and says that it was refused, which tells this
        // case from a file that is merely absent.
        EXPECT_NE(erreur.find("\"" + nom + "\""), std::string::npos);
        EXPECT_NE(erreur.find("refusé"), std::string::npos);
    }
    // An ordinary name with a digit still passes, so the rule does not refuse everything.
    EXPECT_TRUE(Sons::nomAccepte("cibleTouchee1"));
}

}  // namespace
