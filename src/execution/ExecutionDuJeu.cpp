#include "execution/ExecutionDuJeu.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "MoonPebble.hpp"
#include "application/Application.hpp"
#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/Log.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Audio.hpp"
#include "engine/platform/Runtime.hpp"
#include "internationalisation/Localisation.hpp"
#include "internationalisation/Messages.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "outils/GestionnaireDAleas.hpp"
#include "outils/Service.hpp"
#include "outils/Services.hpp"

namespace {

// The platform of the run: the runtime, and the sound device that the first sound opens on it.
class PlateformeDeLExecution : public Service<PlateformeDeLExecution> {
public:
    explicit PlateformeDeLExecution(engine::RuntimeOptions reglages) : runtime(std::move(reglages)) {}
    // Every sound stops before the runtime that started SDL goes; the device itself is left for the
    // process's end to close, since closing it holds the way out some 70 ms for SDL's audio thread.
    ~PlateformeDeLExecution() { engine::Audio::stopAll(); }

    engine::Runtime runtime;
};

// The main class; the GPU display and the game root are its own.
class ClassePrincipale : public Service<ClassePrincipale> {
public:
    explicit ClassePrincipale(engine::Runtime& runtime) : moonPebble(runtime) {}

    MoonPebble moonPebble;
};

template <class S>
S& enPlace() {
    S* service = S::instance();
    if (!service) throw std::logic_error("ExecutionDuJeu: the run is over");
    return *service;
}

}  // namespace

ExecutionDuJeu::ExecutionDuJeu(const OptionsDeLancement& options, const std::filesystem::path& dossierDuPaquet,
                               bool sansEcran, bool fenetreVisibleExigee) {
    if (options.graine) GestionnaireDAleas::definisGraine(*options.graine);
    // A run tells each missing file or name once, as a fresh process would.
    engine::log::forgetReports();
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(dossierDuPaquet);
    Application::definisRuntimeDeDebogage(options.debug);
    // A debugging runtime shows the info and debug lines too (the sound extension's traces).
    engine::log::setVerbose(Application::runtimeDeDebogageActif());

    engine::RuntimeOptions reglages;
    reglages.screenWidth = options.largeurEcran;
    reglages.screenHeight = options.hauteurEcran;
    reglages.applicationId = options.identifiantApplication;
    reglages.saveDir = options.dossierDeSauvegarde;
    reglages.preferenceOrganisation = ORGANISATION;
    reglages.preferenceApplication = NOM_DE_DOSSIER;
    reglages.title = TITRE;
    reglages.preferredLanguages = options.langues;
    reglages.headless = sansEcran;
    // Scenarios and the headless game run faster than real time: sounds and loads keep to their
    // frames.
    reglages.soundOnFrameClock = sansEcran || !options.scenario.empty();
    reglages.loadsOnFrameClock = reglages.soundOnFrameClock;
    engine::Runtime& runtime = PlateformeDeLExecution::initialise(std::move(reglages)).runtime;
    // Unseen, the game would play on with nothing to end it; a scenario ends by itself.
    if (!sansEcran && fenetreVisibleExigee && options.scenario.empty() && runtime.headless())
        throw std::runtime_error("no screen to show the game on (SDL's video driver is \"" + runtime.videoDriver() +
                                 "\"): set DISPLAY, or play a scenario with --scenario FILE --out DIR");
    GestionnaireDeSauvegarde::initialise(runtime.saveDir());
    // Read now, so that a fault in the message files shows at start-up, not at the first text.
    Localisation::instance().bundle(Messages::BUNDLE);

    // On the display list once it is in place: what it starts there is set up after it, and goes before it.
    runtime.nativeStage().addChild(ClassePrincipale::initialise(runtime).moonPebble);
}

ExecutionDuJeu::~ExecutionDuJeu() { Services::stoppeTout(); }

engine::Runtime& ExecutionDuJeu::runtime() { return enPlace<PlateformeDeLExecution>().runtime; }

MoonPebble& ExecutionDuJeu::moonPebble() { return enPlace<ClassePrincipale>().moonPebble; }

int ExecutionDuJeu::joue() {
    runtime().run();
    return codeDeSortie();
}

void ExecutionDuJeu::oublieLesServices() { Services::stoppeTout(); }

int ExecutionDuJeu::codeDeSortie() { return moonPebble().codeDErreur().value_or(0); }
