/*
 * Checks the application object that stands between the device and the game: which variant an
 * identifier gives, what each variant answers, and how device events travel. Tests on
 * ApplicationVariantes do without a runtime, and many run through the VARIANTES table. Those on
 * ApplicationSurLeRuntime put a headless runtime and a bus around an application, push device
 * events, step the runtime and read the Journal, where bus events and display calls land in one
 * list so that their order can be compared. There a variant is initialised, given its display and
 * then started; stopping it undoes the hooks.
 */
#include "application/Application.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "HeadlessRuntime.hpp"
#include "application/ApplicationAndroid.hpp"
#include "application/ApplicationAndroidHd.hpp"
#include "application/ApplicationIpad.hpp"
#include "application/ApplicationIphone.hpp"
#include "configuration/Configuration.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Keyboard.hpp"
#include "engine/platform/Runtime.hpp"
#include "evenement/BusDEvenement.hpp"
#include "evenement/PropagateurSaisieUtilisateurVersBus.hpp"
#include "extension/ExtensionSonFactice.hpp"
#include "harness/AvecServices.hpp"
#include "harness/JournalSurveille.hpp"
#include "niveau/PaquetDeNiveaux.hpp"
#include "outils/Exceptions.hpp"
#include "son/FabriqueDeSon.hpp"
#include "son/natif/FabriqueDeSonNatif.hpp"
#include "son/plateforme/FabriqueDeSonPlateforme.hpp"

namespace {

// The full package's count, where the edition is not what a test looks at.
constexpr std::size_t NIVEAUX_COMPLETS = 19;

class SansApplication : public AvecServices {
protected:
    void TearDown() override {
        AvecServices::TearDown();
        // The debug flag is static and would carry over into the next test, so it is put back to
        // false once the base has torn down.
        Application::definisRuntimeDeDebogage(false);
    }
};

// Each identifier's variant, with what the game asks of it.
struct Variante {
    std::string_view identifiant;
    const std::type_info& type;
    bool fermable;
    bool perdLeContexte;
    // Tells which link of Configuration the variant should return; it is read as
    // configuration.*v.url.
    std::string Configuration::*url;
};

// A lite identifier gives the same class as its full counterpart; what makes an edition lite is
// tested further down, on the number of levels. The order of the rows counts, as another test
// compares the identifiers in sequence.
const Variante VARIANTES[] = {
    {Application::ID_ANDROID, typeid(ApplicationAndroid), true, true, &Configuration::urlApplicationAndroid},
    {Application::ID_ANDROID_LITE, typeid(ApplicationAndroid), true, true, &Configuration::urlApplicationAndroid},
    {Application::ID_ANDROID_HD, typeid(ApplicationAndroidHd), true, true, &Configuration::urlApplicationAndroidHd},
    {Application::ID_ANDROID_HD_LITE, typeid(ApplicationAndroidHd), true, true,
     &Configuration::urlApplicationAndroidHd},
    {Application::ID_IPHONE, typeid(ApplicationIphone), false, false, &Configuration::urlApplicationIphone},
    {Application::ID_IPHONE_LITE, typeid(ApplicationIphone), false, false, &Configuration::urlApplicationIphone},
    {Application::ID_IPAD, typeid(ApplicationIpad), false, false, &Configuration::urlApplicationIpad},
    {Application::ID_IPAD_LITE, typeid(ApplicationIpad), false, false, &Configuration::urlApplicationIpad},
};

using ApplicationVariantes = SansApplication;

TEST_F(ApplicationVariantes, EveryIdentifierGivesItsVariant) {
    // Distinct links, so a variant reading its neighbour's is caught.
    Configuration& configuration = Configuration::instance();
    configuration.urlApplicationAndroid = "lien android";
    configuration.urlApplicationAndroidHd = "lien android hd";
    configuration.urlApplicationIphone = "lien iphone";
    configuration.urlApplicationIpad = "lien ipad";
    for (const Variante& v : VARIANTES) {
        SCOPED_TRACE(std::string(v.identifiant));
        Application::initialise(v.identifiant, NIVEAUX_COMPLETS);
        Application* application = Application::instance();
        ASSERT_NE(application, nullptr);
        // typeid on the dereferenced object gives its dynamic class, so a class derived from the
        // expected one would fail too.
        EXPECT_EQ(typeid(*application), v.type);
        EXPECT_EQ(application->fermable(), v.fermable);
        EXPECT_EQ(application->susceptibleDePerdreLeContexte(), v.perdLeContexte);
        EXPECT_EQ(application->url(), configuration.*v.url);
    }
}

TEST_F(ApplicationVariantes, TheIdentifiersAreTheShippedOnes) {
    const std::vector<std::string_view> attendus = {
        "com.korvu.moonpebbleandroid",       "com.korvu.moonpebbleandroidlite", "com.korvu.moonpebbleandroidhd",
        "com.korvu.moonpebbleandroidhdlite", "com.korvu.moonpebbleiphone",      "com.korvu.moonpebbleiphonelite",
        "com.korvu.moonpebbleipad",          "com.korvu.moonpebbleipadlite"};
    std::vector<std::string_view> identifiants;
    for (const Variante& v : VARIANTES) identifiants.push_back(v.identifiant);
    EXPECT_EQ(identifiants, attendus);
}

TEST_F(ApplicationVariantes, AnUnknownIdentifierIsRefusedWithItsName) {
    Application::initialise(Application::ID_IPAD, NIVEAUX_COMPLETS);
    // Kept to show that a refusal leaves the current variant in place instead of replacing or
    // clearing it.
    Application* avant = Application::instance();
    // Close misses too: only the exact identifiers are known.
    for (const char* inconnu : {"com.korvu.moonpebble", "", "com.korvu.moonpebbleipad ", "COM.KORVU.MOONPEBBLEIPAD"}) {
        try {
            Application::initialise(inconnu, NIVEAUX_COMPLETS);
            // ADD_FAILURE() records the failure and goes on, so the remaining names are still
            // tried.
            ADD_FAILURE() << "accepted \"" << inconnu << '"';
        } catch (const std::invalid_argument& e) {
            // The name comes back unaltered, trailing space included; for the empty one the
            // message ends after the colon and its space.
            EXPECT_EQ(std::string(e.what()), std::string("Application non reconnue : ") + inconnu);
        }
        EXPECT_EQ(Application::instance(), avant) << "the running variant stays";
    }
}

TEST_F(ApplicationVariantes, TheBaseLeavesThePlatformQuestionsToTheVariants) {
    Application base;
    // These two questions have default answers: the iOS variants depart from the first and the
    // Android ones from the second.
    EXPECT_TRUE(base.fermable());
    EXPECT_FALSE(base.susceptibleDePerdreLeContexte());
    // The other questions throw, so a variant that does not answer one is noticed at the first
    // call instead of returning something plausible.
    EXPECT_THROW(base.url(), ErreurAImplementer);
    EXPECT_THROW(base.codesLanguesPreferees(), ErreurAImplementer);
    EXPECT_THROW(base.nouvelleFabriqueDeSon(), ErreurAImplementer);
}

TEST_F(ApplicationVariantes, DebugFollowsTheBuildOrTheCommandLine) {
#ifdef MOONPEBBLE_DEBUG_BUILD
    const bool constructionDeDebogage = true;
#else
    const bool constructionDeDebogage = false;
#endif
    Application::initialise(Application::ID_ANDROID, NIVEAUX_COMPLETS);
    EXPECT_EQ(Application::instance()->debug(), constructionDeDebogage);
    // Set after initialise() and seen through the same variant: the flag takes effect on an
    // application that already exists.
    Application::definisRuntimeDeDebogage(true);
    EXPECT_TRUE(Application::instance()->debug());
}

TEST_F(ApplicationVariantes, WithoutTheNativeExtensionEverySoundFactoryIsANewRuntimeOne) {
    // The desktop registers no native sound extension.
    ExtensionSonFactice absente(true, false);
    for (const Variante& v : VARIANTES) {
        Application::initialise(v.identifiant, NIVEAUX_COMPLETS);
        // Both factories stay alive until they are compared; if the first were released earlier,
        // the second could be given the same address and look like the same object.
        auto premiere = Application::instance()->nouvelleFabriqueDeSon();
        auto seconde = Application::instance()->nouvelleFabriqueDeSon();
        ASSERT_NE(premiere, nullptr);
        EXPECT_NE(dynamic_cast<FabriqueDeSonPlateforme*>(premiere.get()), nullptr) << v.identifiant;
        EXPECT_EQ(dynamic_cast<FabriqueDeSonNatif*>(premiere.get()), nullptr) << v.identifiant;
        EXPECT_NE(premiere.get(), seconde.get());
    }
    // Sixteen factories were asked for, two for each of eight identifiers, yet the extension was
    // tried once: its absence is remembered from one variant to the next.
    EXPECT_EQ(absente.traces, (std::vector<std::string>{"Extension : initialise appelee"}))
        << "the runtime is asked once a run, and nothing is preloaded";
}

TEST_F(ApplicationVariantes, EveryEditionPlaysThroughTheNativeExtensionWhereItSaysItIsSupported) {
    for (const Variante& v : VARIANTES) {
        for (const bool supporte : {true, false}) {
            // A fresh extension for each pass, so the calls counted below belong to a single
            // factory.
            ExtensionSonFactice extension(supporte);
            Application::initialise(v.identifiant, NIVEAUX_COMPLETS);
            auto fabrique = Application::instance()->nouvelleFabriqueDeSon();
            const bool natif = dynamic_cast<FabriqueDeSonNatif*>(fabrique.get()) != nullptr;
            EXPECT_EQ(natif, supporte) << v.identifiant;
            const auto& appels = extension.appels();
            ASSERT_GE(appels.size(), 2u) << v.identifiant;
            EXPECT_EQ(appels[0], "initialise");
            EXPECT_EQ(appels[1], "supporte");
            EXPECT_EQ(extension.appelsDe("charge").size(), supporte ? 23u : 0u) << v.identifiant;
            // With support, initialise, supporte and 23 loads make 25 calls. Without it nothing
            // follows the question, which leaves 2.
            EXPECT_EQ(appels.size(), supporte ? 25u : 2u) << v.identifiant;
        }
    }
}

TEST_F(ApplicationVariantes, StartingWithoutABusOrARuntimeSaysSoAndGoesOn) {
    // Takes the bus away; the fixture makes no runtime either, so both are absent when demarre()
    // looks for them.
    BusDEvenement::definisInstance(nullptr);
    Application::initialise(Application::ID_ANDROID, NIVEAUX_COMPLETS);
    JournalSurveille captureDuJournal;
    Application::instance()->demarre();
    const std::string erreurs = captureDuJournal.lis();
    EXPECT_NE(erreurs.find("bus"), std::string::npos) << erreurs;
    EXPECT_NE(erreurs.find("runtime"), std::string::npos) << erreurs;
    Application::instance()->jeuQuitte();  // nothing to quit: no crash
    EXPECT_TRUE(Application::instance()->codesLanguesPreferees().empty());
}

// The edition is told by the level files in the package, never by the identifier.
TEST_F(ApplicationVariantes, LiteIsAPackageOfTwoAvailableLevelsOrFewer) {
    struct Cas {
        std::vector<const char*> niveaux;
        bool lite;
    };
    const Cas cas[] = {
        {{}, true},
        {{"bus"}, true},
        {{"bus", "cinema"}, true},
        {{"bus", "cinema", "memory"}, false},
        {{"salleDeClasse", "oies", "plage", "pingouins"}, false},
    };
    for (const Cas& c : cas) {
        PaquetDeNiveaux paquet;
        // The common file does not count as a level: with it alone the catalogue is empty, and an
        // empty catalogue is lite.
        paquet.ecris("commun", "{}");
        for (const char* id : c.niveaux) paquet.ecrisJouable(id);
        ASSERT_TRUE(paquet.charge());
        ASSERT_EQ(Niveaux::instance().niveauxAPlat().size(), c.niveaux.size());
        for (const Variante& v : VARIANTES) {
            // Only the count is passed on. The border lies between 2, which is lite, and 3, which
            // is not, whichever the identifier.
            Application::initialise(v.identifiant, Niveaux::instance().niveauxAPlat().size());
            EXPECT_EQ(Application::instance()->lite(), c.lite) << c.niveaux.size() << " levels, " << v.identifiant;
        }
    }
}

TEST_F(ApplicationVariantes, ALevelFileThatCannotBeReadDoesNotCount) {
    PaquetDeNiveaux paquet;
    paquet.ecris("commun", "{}");
    paquet.ecrisJouable("bus");
    paquet.ecrisJouable("cinema");
    // Three level files but two that can be read, so the count is 2 and the edition is lite. The
    // load as a whole still succeeds.
    paquet.ecris("memory", "{ not json");
    JournalSurveille captureDuJournal;
    ASSERT_TRUE(paquet.charge());
    captureDuJournal.lis();
    Application::initialise(Application::ID_ANDROID, Niveaux::instance().niveauxAPlat().size());
    EXPECT_TRUE(Application::instance()->lite());
}

TEST_F(ApplicationVariantes, LiteIsDecidedOnceAtInitialise) {
    PaquetDeNiveaux paquet;
    paquet.ecris("commun", "{}");
    for (const char* id : {"bus", "cinema", "memory"}) paquet.ecrisJouable(id);
    ASSERT_TRUE(paquet.charge());
    // This is a lite identifier, and with three levels it must still give a full edition.
    Application::initialise(Application::ID_IPHONE_LITE, Niveaux::instance().niveauxAPlat().size());
    EXPECT_FALSE(Application::instance()->lite());
    Niveaux::definisInstance(nullptr);  // the catalogue changing later changes nothing
    EXPECT_FALSE(Application::instance()->lite());
}

// What happened, in order: the bus's events and the display's start and stop.
class Journal : public EcouteurDEvenement {
public:
    // Each event received adds its name to faits, but only one whose charge holds a keyboard event
    // adds to touches, so the two lists need not have the same length.
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override {
        faits.push_back(evenement.nom());
        if (auto* touche = charge.objet<engine::KeyboardEvent>()) touches.push_back(touche->key());
    }
    std::vector<std::string> faits;
    std::vector<engine::Key> touches;
};

// Takes the place of a display, with the two methods a start and stop need. It writes into the
// journal's own list, which makes the order between a bus event and a display call visible.
class AffichageEspion {
public:
    explicit AffichageEspion(Journal& journal) : journal_(journal) {}
    void start() { journal_.faits.push_back("start"); }
    void stop() { journal_.faits.push_back("stop"); }

private:
    Journal& journal_;
};

// A headless runtime, the bus and a started variant, driven by events as a device sends them.
class ApplicationSurLeRuntime : public SansApplication {
protected:
    void SetUp() override {
        // The services come first, then the runtime, then the bus, which must exist before
        // listeners can be added to it.
        SansApplication::SetUp();
        engine::RuntimeOptions options;
        options.headless = true;
        options.preferredLanguages = {"de-DE", "fr-FR"};
        runtime = std::make_unique<engine::Runtime>(options);
        BusDEvenement::initialise();
        // JEU_QUITTE is left out: tests count its listeners and expect 1, for the application
        // alone.
        for (const Evenement* e : {&Evenement::JEU_DESACTIVE, &Evenement::JEU_REPRIS, &Evenement::SAISIE_CLAVIER,
                                   &Evenement::RETOUR_DEMANDE})
            BusDEvenement::instance()->ajouteEcouteur(journal, *e);
    }
    void TearDown() override {
        // The base is torn down while the runtime still exists, so that whatever it stops can
        // still reach the runtime.
        SansApplication::TearDown();
        runtime.reset();
    }

    void demarre(std::string_view identifiant) {
        Application::initialise(identifiant, NIVEAUX_COMPLETS);
        Application::instance()->definisAvecStartStop(AvecStartStop::de(affichage));
        Application::instance()->demarre();
    }
    void arrierePlan() {
        // It takes a runtime step to deliver the pushed event, here a step of zero length.
        enginetest::pushBackground();
        runtime->step(0);
    }
    void premierPlan() {
        enginetest::pushForeground();
        runtime->step(0);
    }
    void appuie(engine::Key touche) {
        enginetest::pushKey(true, touche);
        runtime->step(0);
    }

    std::unique_ptr<engine::Runtime> runtime;
    Journal journal;
    // Declared after journal, so that it is built later and destroyed earlier than the list it
    // writes to.
    AffichageEspion affichage{journal};
};

TEST_F(ApplicationSurLeRuntime, DeactivationPausesTheGameBeforeTheDisplayStops) {
    demarre(Application::ID_ANDROID_HD);
    arrierePlan();
    EXPECT_EQ(journal.faits, (std::vector<std::string>{"jeu en pause", "stop"}));
    journal.faits.clear();
    premierPlan();
    // The mirror order: the display runs again before the game hears that it resumes.
    EXPECT_EQ(journal.faits, (std::vector<std::string>{"start", "jeu repris"}));
}

TEST_F(ApplicationSurLeRuntime, TheGpuDisplayItselfStopsAndStartsAgain) {
    engine::Display gpu(*runtime, [] { return std::make_unique<engine::Container>(); }, {0, 0, 10, 10});
    gpu.start();
    Application::initialise(Application::ID_IPHONE, NIVEAUX_COMPLETS);
    Application::instance()->definisAvecStartStop(AvecStartStop::de(gpu));
    Application::instance()->demarre();
    arrierePlan();
    EXPECT_FALSE(gpu.isStarted());
    premierPlan();
    EXPECT_TRUE(gpu.isStarted());
    Application::stoppe();  // before the display goes
}

TEST_F(ApplicationSurLeRuntime, ActivationChangesWithoutADisplayOnlyPost) {
    Application::initialise(Application::ID_ANDROID, NIVEAUX_COMPLETS);
    // No display was given, so there is nothing to start or stop, and the bus events still go out.
    Application::instance()->demarre();
    arrierePlan();
    premierPlan();
    EXPECT_EQ(journal.faits, (std::vector<std::string>{"jeu en pause", "jeu repris"}));
}

TEST_F(ApplicationSurLeRuntime, KeyPressesReachTheBusWithTheKey) {
    demarre(Application::ID_IPAD);
    appuie(engine::Key::A);
    appuie(engine::Key::Space);
    EXPECT_EQ(journal.faits, (std::vector<std::string>{"saisie clavier", "saisie clavier"}));
    EXPECT_EQ(journal.touches, (std::vector<engine::Key>{engine::Key::A, engine::Key::Space}));
    EXPECT_TRUE(runtime->running());
}

// The back key leaves the runtime unless a bus listener prevents it while the key is dispatched.
TEST_F(ApplicationSurLeRuntime, TheBackKeyQuitsUnlessTheGameTakesIt) {
    demarre(Application::ID_ANDROID);
    engine::Stage scene(10, 10);
    // The propagator turns the back key into a « retour demandé » and keeps the key from quitting,
    // which leaves the runtime running.
    PropagateurSaisieUtilisateurVersBus::initialise(scene);
    appuie(engine::Key::Back);
    EXPECT_EQ(journal.faits, (std::vector<std::string>{"saisie clavier", "retour demandé"}));
    EXPECT_TRUE(runtime->running());

    // With nothing left to prevent it, the same key now ends the run. The propagator is also
    // stopped before scene is destroyed.
    PropagateurSaisieUtilisateurVersBus::stoppe();
    appuie(engine::Key::Back);
    EXPECT_FALSE(runtime->running());
}

// The iOS variants never show a quit button, but the back key on the home screen still quits.
class QuitterSurChaqueVariante : public ApplicationSurLeRuntime,
                                 public testing::WithParamInterface<std::string_view> {};

TEST_P(QuitterSurChaqueVariante, QuittingEndsTheRun) {
    demarre(GetParam());
    // Without this the final check would pass on a runtime that was not running in the first
    // place.
    ASSERT_TRUE(runtime->running());
    BusDEvenement::instance()->evenementSurvenu(Evenement::JEU_QUITTE);
    EXPECT_FALSE(runtime->running());
}

INSTANTIATE_TEST_SUITE_P(Identifiants, QuitterSurChaqueVariante,
                         testing::Values(Application::ID_ANDROID, Application::ID_ANDROID_LITE,
                                         Application::ID_ANDROID_HD, Application::ID_ANDROID_HD_LITE,
                                         Application::ID_IPHONE, Application::ID_IPHONE_LITE, Application::ID_IPAD,
                                         Application::ID_IPAD_LITE));

TEST_F(ApplicationSurLeRuntime, TheBaseListensForQuittingButQuitsNothing) {
    auto base = std::make_unique<Application>();
    // The reference is taken before the move: definisInstance() then receives the object and base
    // is left empty.
    Application& application = *base;
    Application::definisInstance(std::move(base));
    application.demarre();
    EXPECT_EQ(BusDEvenement::instance()->nombreDEcouteurs(Evenement::JEU_QUITTE), 1u);
    BusDEvenement::instance()->evenementSurvenu(Evenement::JEU_QUITTE);
    // The base does listen for the event, as the count of 1 shows, but leaves the runtime alone.
    EXPECT_TRUE(runtime->running());
    EXPECT_TRUE(runtime->onKeyDown.empty()) << "no platform hooks on the base";
}

TEST_F(ApplicationSurLeRuntime, TheDeviceStaysAwake) {
    // Turned on first; otherwise the final check could pass without the application having done
    // anything.
    enginetest::enableScreenSaver();
    demarre(Application::ID_IPHONE_LITE);
    EXPECT_FALSE(enginetest::screenSaverEnabled());
}

TEST_F(ApplicationSurLeRuntime, PreferredLanguagesAreTheRuntimes) {
    demarre(Application::ID_ANDROID);
    EXPECT_EQ(Application::instance()->codesLanguesPreferees(), (std::vector<std::string>{"de-DE", "fr-FR"}));
}

TEST_F(ApplicationSurLeRuntime, StartingTwiceHooksOnce) {
    demarre(Application::ID_ANDROID);
    Application::instance()->demarre();
    appuie(engine::Key::A);
    arrierePlan();
    // A second hook would show up as a repeated entry, such as « saisie clavier » twice.
    EXPECT_EQ(journal.faits, (std::vector<std::string>{"saisie clavier", "jeu en pause", "stop"}));
    EXPECT_EQ(BusDEvenement::instance()->nombreDEcouteurs(Evenement::JEU_QUITTE), 1u);
}

TEST_F(ApplicationSurLeRuntime, StoppingUnhooksEverything) {
    demarre(Application::ID_ANDROID);
    Application::stoppe();
    EXPECT_EQ(Application::instance(), nullptr);
    EXPECT_EQ(BusDEvenement::instance()->nombreDEcouteurs(Evenement::JEU_QUITTE), 0u);
    // The journal still listens to the bus, so an empty list means that the key and the move to
    // the background were not passed on. It does not hear JEU_QUITTE, so that one is judged by the
    // runtime still running.
    appuie(engine::Key::A);
    arrierePlan();
    BusDEvenement::instance()->evenementSurvenu(Evenement::JEU_QUITTE);
    EXPECT_TRUE(journal.faits.empty());
    EXPECT_TRUE(runtime->running());
}

}  // namespace
