/*
 * Picks the platform variant for an application identifier, installs it as the service instance
 * and lets it decide whether it is lite. Once started, the instance listens on the event bus, and
 * the quit event leads to jeuQuitte, empty here and overridden by the desktop base. The bus must
 * therefore exist before demarre. The debugging flag belongs to no instance, so it can be set
 * before any variant exists.
 */
#include "application/Application.hpp"

#include <stdexcept>

#include "application/ApplicationAndroid.hpp"
#include "application/ApplicationAndroidHd.hpp"
#include "application/ApplicationIpad.hpp"
#include "application/ApplicationIphone.hpp"
#include "engine/Log.hpp"
#include "evenement/BusDEvenement.hpp"
#include "outils/Exceptions.hpp"
#include "son/FabriqueDeSon.hpp"

namespace {

// The localisation, a layer below, finds the user's languages through the variant of the moment.
[[maybe_unused]] const bool sourceDesLangues = [] {
    // Runs during static initialisation, when there is no variant yet: a function that looks the
    // instance up is registered, not a pointer to it.
    FournisseurDeCodeLangue::definisSource([]() -> const FournisseurDeCodeLangue* { return Application::instance(); });
    return true;
}();

bool& runtimeDeDebogage() {
    // Local to the function, so it is ready at its first use, whatever the order in which other
    // files' statics are initialised.
    static bool actif = false;
    return actif;
}

// A full and a lite identifier give the same variant: the content tells the edition.
std::unique_ptr<Application> varianteDe(std::string_view identifiant) {
    if (identifiant == Application::ID_ANDROID || identifiant == Application::ID_ANDROID_LITE)
        return std::make_unique<ApplicationAndroid>();
    if (identifiant == Application::ID_ANDROID_HD || identifiant == Application::ID_ANDROID_HD_LITE)
        return std::make_unique<ApplicationAndroidHd>();
    if (identifiant == Application::ID_IPHONE || identifiant == Application::ID_IPHONE_LITE)
        return std::make_unique<ApplicationIphone>();
    if (identifiant == Application::ID_IPAD || identifiant == Application::ID_IPAD_LITE)
        return std::make_unique<ApplicationIpad>();
    throw std::invalid_argument("Application non reconnue : " + std::string(identifiant));
}

}  // namespace

Application::~Application() = default;

void Application::initialise(std::string_view identifiant, std::size_t niveauxDisponibles) {
    // Built before anything is installed: an unknown identifier throws here and the current
    // instance stays in place.
    std::unique_ptr<Application> variante = varianteDe(identifiant);
    installe(std::move(variante)).initialise(niveauxDisponibles);
}

void Application::quandStoppe() {
    // The bus may already be gone when services are stopped; then there is nothing to leave.
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void Application::definisRuntimeDeDebogage(bool actif) { runtimeDeDebogage() = actif; }

void Application::demarre() {
    BusDEvenement* bus = BusDEvenement::instance();
    if (!bus) {
        engine::log::warning("Application",
                             "the platform variant started before the event bus; quitting will not work");
        return;
    }
    bus->ajouteEcouteur(*this, Evenement::JEU_QUITTE);
}

void Application::evenementSurvenu(const Evenement& evenement, const Charge&) {
    // Events are told apart by address, so only the shared JEU_QUITTE object matches, not a copy
    // of it.
    if (&evenement == &Evenement::JEU_QUITTE) jeuQuitte();
}

std::unique_ptr<FabriqueDeSon> Application::nouvelleFabriqueDeSon() { throw Exceptions::aImplementer(); }

void Application::jeuQuitte() {}

std::vector<std::string> Application::codesLanguesPreferees() const { throw Exceptions::aImplementer(); }

std::string Application::url() const { throw Exceptions::aImplementer(); }

bool Application::runtimeDeDebogageActif() {
#ifdef MOONPEBBLE_DEBUG_BUILD
    constexpr bool constructionDeDebogage = true;
#else
    constexpr bool constructionDeDebogage = false;
#endif
    return constructionDeDebogage || runtimeDeDebogage();
}

bool Application::debug() const { return runtimeDeDebogageActif(); }

// With 2 levels the edition is lite, with 3 it is full; 0 also counts as lite.
void Application::initialise(std::size_t niveauxDisponibles) { lite_ = niveauxDisponibles <= 2; }
