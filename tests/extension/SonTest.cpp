/*
 * Checks the sound wrapper against the fake extension, by comparing whole lists of native calls
 * and debug traces so that an extra call fails as surely as a missing one. Each test, or each case
 * of a table, builds its own fake first, which forgets the shared context and so makes the wrapper
 * initialise again. The cases cover what is forwarded, how the support answer is read, the sharing
 * of one context and the absence of the extension.
 */
#include "extension/Son.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "extension/ExtensionSonFactice.hpp"

namespace {

const std::string INITIALISE = "Extension : initialise appelee";

TEST(ExtensionSonTest, EachCallWritesItsTraceThenReachesTheExtension) {
    struct Cas {
        std::function<void(extension::Son&)> appel;
        std::string trace;
        std::string appelNatif;
    };
    const Cas cas[] = {
        {[](extension::Son& s) { s.charge("tir", "/data/assetsLocaux/son/tir.mp3"); },
         "Extension : \xC2\xA0 charge appelee, id : tir , path :  /data/assetsLocaux/son/tir.mp3",
         "charge tir /data/assetsLocaux/son/tir.mp3"},
        {[](extension::Son& s) { s.joue("Cg"); }, "Extension : joue appelee, id : Cg", "joue Cg"},
        {[](extension::Son& s) { s.pause("echec"); }, "Extension : pause appelee, id : echec", "pause echec"},
        {[](extension::Son& s) { s.reprends("echec"); }, "Extension : reprends appelee, id : echec", "reprends echec"},
        {[](extension::Son& s) { s.stoppe("tir"); }, "Extension : stoppe appelee, id : tir", "stoppe tir"},
        {[](extension::Son& s) { s.definisVolume("tir", 0.5); },
         "Extension : definisVolume appelee, id : tir , volume : 0.5", "definisVolume tir 0.50"},
        {[](extension::Son& s) { s.definisVolume("A", 1.0); }, "Extension : definisVolume appelee, id : A , volume : 1",
         "definisVolume A 1.00"},
        {[](extension::Son& s) { s.definisVolume("A", 0.0); }, "Extension : definisVolume appelee, id : A , volume : 0",
         "definisVolume A 0.00"},
    };
    for (const Cas& c : cas) {
        // Must come before the wrapper: it registers the extension that the wrapper's constructor
        // looks for.
        ExtensionSonFactice factice;
        extension::Son son;
        EXPECT_EQ(factice.appels(), (std::vector<std::string>{"initialise"}));
        // Removes the "initialise" call and its trace, so that the lists below hold only the
        // effect of the call under test.
        factice.oublieLesAppels();
        c.appel(son);
        EXPECT_EQ(factice.traces, (std::vector<std::string>{c.trace}));
        EXPECT_EQ(factice.appels(), (std::vector<std::string>{c.appelNatif}));
    }
}

TEST(ExtensionSonTest, OnlyABooleanTrueAnswerMeansSupported) {
    struct Cas {
        engine::ExtensionValue reponse;
        bool supporte;
    };
    // The text "true" and the number 1.0 are there to show that no conversion takes place; the
    // empty value also counts as unsupported.
    const Cas cas[] = {
        {true, true}, {false, false}, {std::string("true"), false}, {1.0, false}, {std::monostate{}, false}};
    for (const Cas& c : cas) {
        ExtensionSonFactice factice(c.reponse);
        // The index printed on failure is that of the variant's alternative, which tells which
        // kind of answer was misread.
        EXPECT_EQ(extension::Son::supporte(), c.supporte) << c.reponse.index();
        EXPECT_EQ(factice.appels(), (std::vector<std::string>{"initialise", "supporte"}));
        EXPECT_EQ(factice.traces, (std::vector<std::string>{INITIALISE}));
    }
}

TEST(ExtensionSonTest, TheContextIsMadeOnceForTheRunAndSharedByEveryWrapper) {
    ExtensionSonFactice factice;
    EXPECT_TRUE(extension::Son::supporte());
    extension::Son premier;
    extension::Son second;
    EXPECT_TRUE(extension::Son::supporte());
    second.joue("tir");
    // Two static questions and two wrappers lead to a single "initialise", while "supporte" is
    // forwarded each time it is asked.
    EXPECT_EQ(factice.appels(), (std::vector<std::string>{"initialise", "supporte", "supporte", "joue tir"}));
    EXPECT_EQ(factice.traces, (std::vector<std::string>{INITIALISE, "Extension : joue appelee, id : tir"}));
}

TEST(ExtensionSonTest, WithoutTheExtensionNothingIsCalledAndTheDeviceIsNotSupported) {
    ExtensionSonFactice absente(true, false);
    EXPECT_FALSE(extension::Son::supporte());
    EXPECT_FALSE(extension::Son::supporte()) << "the runtime is asked once a run";
    extension::Son son;
    son.joue("tir");
    EXPECT_TRUE(absente.appels().empty());
    // The initialise trace appears once for two questions and a wrapper, so the failed attempt is
    // remembered too. The trace of joue is written even with no extension to receive it.
    EXPECT_EQ(absente.traces, (std::vector<std::string>{INITIALISE, "Extension : joue appelee, id : tir"}));
}

}  // namespace
