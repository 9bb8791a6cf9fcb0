/*
 * Runs the native sound factory against a fake extension that logs the calls it receives, with a
 * temporary package and a private storage on disk. Making the factory copies the package's sounds
 * to the private storage and loads the preloaded names from there, so each test builds its own
 * factory once the fixture's files are written. Tests that look at later calls first clear the log
 * of that loading. Other names lead to a runtime sound, which does not go through the extension's
 * preloaded list.
 */
#include "son/natif/FabriqueDeSonNatif.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "configuration/PaquetTemporaire.hpp"
#include "engine/Log.hpp"
#include "extension/ExtensionSonFactice.hpp"
#include "harness/AvecServices.hpp"
#include "son/ConsoleDeMixage.hpp"
#include "son/ReglagesDuSon.hpp"
#include "son/natif/SonNatif.hpp"
#include "son/plateforme/SonPlateforme.hpp"

namespace {

// Makes the parent folders first, since opening a stream does not create them. The temporary
// stream closes at the end of its statement, so the file is complete on return.
void ecris(const std::filesystem::path& fichier, const std::string& contenu) {
    std::filesystem::create_directories(fichier.parent_path());
    std::ofstream(fichier, std::ios::binary) << contenu;
}

// A missing file reads as an empty string, so a comparison with the expected words fails instead
// of throwing.
std::string lis(const std::filesystem::path& fichier) {
    std::ifstream entree(fichier, std::ios::binary);
    std::ostringstream contenu;
    contenu << entree.rdbuf();
    return contenu.str();
}

// A package holding two of the preloaded sounds, and a private storage holding an old copy of one.
class FabriqueDeSonNatifTest : public AvecServices {
protected:
    FabriqueDeSonNatifTest() {
        // Plain words stand in for audio: the tests compare the bytes copied and the paths passed,
        // and nothing here decodes them.
        ecris(paquet_.racine() / "assetsLocaux/son/tir.mp3", "tir du paquet");
        ecris(paquet_.racine() / "assetsLocaux/son/Cg.mp3", "do grave");
        prive_ = paquet_.racine() / "stockage-prive";
        // Its content differs from the package's copy, so that an overwrite can be told from a
        // file left alone.
        ecris(prive_ / "assetsLocaux/son/tir.mp3", "ancienne copie");
    }
    // The path is normalised because the tests compare it as text with the one that the extension
    // was given.
    std::string stocke(std::string_view nom) const {
        return (prive_ / "assetsLocaux/son" / (std::string(nom) + ".mp3")).lexically_normal().string();
    }

    // The factory calls the extension while it is being made, so this one belongs to the fixture
    // and outlives the factory local to each test.
    ExtensionSonFactice extension_;
    PaquetTemporaire paquet_;
    std::filesystem::path prive_;
};

TEST_F(FabriqueDeSonNatifTest, MakingItLoadsTheTwentyThreeNamesInOrderFromThePrivateStorage) {
    FabriqueDeSonNatif fabrique(prive_);

    // One call sets the extension up, then comes one load for each name in the order of the array.
    // Both lists are compared whole, so an extra, missing or swapped call fails.
    std::vector<std::string> attendus{"initialise"};
    std::vector<std::string> traces{"Extension : initialise appelee"};
    for (std::string_view nom : FabriqueDeSonNatif::NOMS_PRECHARGES) {
        attendus.push_back("charge " + std::string(nom) + " " + stocke(nom));
        // The two escaped bytes are a no-break space in UTF-8. The plain space after them also
        // ends the escape, which would otherwise take in the "c" of "charge" as a hexadecimal
        // digit.
        traces.push_back("Extension : \xC2\xA0 charge appelee, id : " + std::string(nom) + " , path :  " + stocke(nom));
    }
    EXPECT_EQ(extension_.appels(), attendus);
    EXPECT_EQ(extension_.traces, traces);
    ASSERT_EQ(FabriqueDeSonNatif::NOMS_PRECHARGES.size(), 23u);
    EXPECT_EQ(FabriqueDeSonNatif::NOMS_PRECHARGES.front(), "cibleTouchee1");
    EXPECT_EQ(FabriqueDeSonNatif::NOMS_PRECHARGES.back(), "Ca");

    EXPECT_EQ(lis(prive_ / "assetsLocaux/son/tir.mp3"), "tir du paquet") << "the package's copy replaces the old one";
    EXPECT_EQ(lis(prive_ / "assetsLocaux/son/Cg.mp3"), "do grave");
    EXPECT_FALSE(std::filesystem::exists(prive_ / "assetsLocaux/son/echec.mp3"))
        << "a name missing from the package copies nothing but is still loaded";
}

TEST_F(FabriqueDeSonNatifTest, PreloadedNamesAreOneSoundEachOtherNamesARuntimeSoundEachTime) {
    FabriqueDeSonNatif fabrique(prive_);
    for (std::string_view nom : FabriqueDeSonNatif::NOMS_PRECHARGES) {
        auto son = fabrique.sonPour(nom);
        EXPECT_EQ(son, fabrique.sonPour(nom)) << nom;
        ASSERT_NE(dynamic_cast<SonNatif*>(son.get()), nullptr) << nom;
        // A cast to a reference throws when the type is wrong; the assertion above stops the test
        // before that.
        EXPECT_EQ(dynamic_cast<SonNatif&>(*son).id(), nom);
    }
    auto bus = fabrique.sonPour("bus");
    EXPECT_NE(dynamic_cast<SonPlateforme*>(bus.get()), nullptr);
    // The first sound is still held by bus, so a different address really means a second object.
    EXPECT_NE(bus, fabrique.sonPour("bus"));
    EXPECT_EQ(fabrique.sonPour(""), FabriqueDeSon::aucunSon());
    EXPECT_NE(fabrique.sonPour("tir"), fabrique.sonPour("Tir")) << "names match exactly";
}

TEST_F(FabriqueDeSonNatifTest, TheConsolePlaysAnEffectWithAVolumeThenAPlayThatEndsAtOnce) {
    ReglagesDuSon reglages;
    FabriqueDeSonNatif fabrique(prive_);
    // Forgets the loading calls, so that the lists below begin with the first play.
    extension_.oublieLesAppels();
    ConsoleDeMixage& console = ConsoleDeMixage::instance();

    bool termine = false;
    console.joueBruitage(fabrique.tir(), [&] { termine = true; });
    // No frame is pumped between the play and this check, so the callback has to run inside
    // joueBruitage.
    EXPECT_TRUE(termine) << "a native play reports its end before joue returns";
    EXPECT_EQ(console.nombreDeSonsEnJeu(), 0u);

    // With effects switched off the console still plays the effect, but at volume 0: "Cg" gives
    // "definisVolume Cg 0.00", then "joue Cg". The end therefore still arrives for whoever waits
    // on it.
    ReglagesDuSon::definis(false, true);
    console.joueBruitage(fabrique.sonPour("Cg"));
    EXPECT_EQ(extension_.appels(),
              (std::vector<std::string>{"definisVolume tir 1.00", "joue tir", "definisVolume Cg 0.00", "joue Cg"}));
    EXPECT_EQ(extension_.traces,
              (std::vector<std::string>{
                  "Extension : definisVolume appelee, id : tir , volume : 1", "Extension : joue appelee, id : tir",
                  "Extension : definisVolume appelee, id : Cg , volume : 0", "Extension : joue appelee, id : Cg"}));

    // Pausing, resuming and stopping the console reach no native sound: they have all ended.
    extension_.oublieLesAppels();
    console.pause();
    console.reprends();
    EXPECT_TRUE(extension_.appels().empty());
}

TEST_F(FabriqueDeSonNatifTest, ANativeSoundNeverLoopsAndPassesEveryOtherCallOn) {
    FabriqueDeSonNatif fabrique(prive_);
    extension_.oublieLesAppels();
    auto echec = fabrique.echec();
    int fins = 0;
    (void)echec->onTermine().connect([&](Son&, Son::Lecture) { ++fins; });
    echec->joue(true);
    EXPECT_EQ(fins, 1) << "one end, signalled before joue returns, and no second play";
    echec->pause();
    echec->reprends();
    echec->stoppe();
    EXPECT_EQ(extension_.appels(),
              (std::vector<std::string>{"joue echec", "pause echec", "reprends echec", "stoppe echec"}));
    // Stopping after the end signals nothing more, so the count stays at one.
    EXPECT_EQ(fins, 1);
}

TEST_F(FabriqueDeSonNatifTest, WithoutAPrivateStorageThePackageFilesThemselvesAreLoaded) {
    // An empty path means that there is no private storage to copy to, so the paths loaded are
    // those of the package.
    FabriqueDeSonNatif fabrique{std::filesystem::path()};
    const auto charges = extension_.appelsDe("charge");
    ASSERT_EQ(charges.size(), 23u);
    const std::string tir = (paquet_.racine() / "assetsLocaux/son/tir.mp3").lexically_normal().string();
    // Only the "charge" calls are kept, so "initialise" does not shift the index: 13 is the
    // fourteenth preloaded name. The size asserted above makes the access valid.
    EXPECT_EQ(charges[13], "charge tir " + tir);
}

}  // namespace
