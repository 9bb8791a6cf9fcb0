/*
 * Forwards sound commands by name to a native extension context shared by the whole run. The first
 * use creates that context and sends it "initialise"; later uses get the same pointer back, null
 * if the creation failed. A command writes its trace before it looks at the context, so it shows
 * on the log even when there is nothing to call.
 */
#include "extension/Son.hpp"

#include <memory>
#include <sstream>
#include <vector>

#include "engine/Log.hpp"
#include "engine/platform/Extensions.hpp"
#include "outils/Service.hpp"

namespace extension {
namespace {

// The run's context, a service: the teardown of a run forgets it.
struct Contexte : Service<Contexte, Presence::Toujours> {
    // Kept apart from natif, since a null natif alone could not tell "never asked" from "asked,
    // and there is none".
    bool demande = false;
    std::unique_ptr<engine::ExtensionContext> natif;
};

Contexte& duRun() { return Contexte::instance(); }

// The trace's parts, joined by single spaces.
void trace(std::initializer_list<std::string_view> parties) {
    std::string ligne;
    for (std::string_view partie : parties) {
        if (!ligne.empty()) ligne += ' ';
        ligne.append(partie);
    }
    engine::log::debug(Son::SOURCE, ligne);
}

void appelle(engine::ExtensionContext* contexte, std::string_view methode,
             std::vector<engine::ExtensionValue> arguments) {
    // Only "supporte" has an answer that counts.
    if (contexte) contexte->call(methode, arguments);
}

// Default stream formatting keeps six significant digits, so 0.123456789 reads 0.123457. This text
// serves the trace; the extension receives the full double.
std::string nombre(double valeur) {
    std::ostringstream texte;
    texte << valeur;
    return texte.str();
}

}  // namespace

Son::Son() { contexte(); }

engine::ExtensionContext* Son::contexte() {
    Contexte& c = duRun();
    // Asked once a run: a device without the extension does not get it later.
    if (!c.demande) {
        // Set before the creation, so a null result counts as an answer and is not asked for
        // again.
        c.demande = true;
        trace({"Extension : initialise appelee"});
        c.natif = engine::Extensions::createContext(IDENTIFIANT);
        if (c.natif) c.natif->call("initialise", {});
    }
    return c.natif.get();
}

bool Son::supporte() {
    engine::ExtensionContext* natif = contexte();
    if (!natif) return false;
    const engine::ExtensionValue reponse = natif->call("supporte", {});
    // get_if gives null when the answer holds another type, so the value is read only if it is a
    // bool.
    const bool* oui = std::get_if<bool>(&reponse);
    return oui && *oui;
}

// Drops both the native context and the demande flag, which is what lets the next use ask again.
// Pointers obtained from contexte() must not be kept across this call.
void Son::oublieContexte() { Contexte::stoppe(); }

void Son::charge(std::string_view id, std::string_view chemin) {
    trace({"Extension :", "\xC2\xA0", "charge appelee, id :", id, ", path : ", chemin});
    appelle(contexte(), "charge", {std::string(id), std::string(chemin)});
}

void Son::joue(std::string_view id) {
    trace({"Extension : joue appelee, id :", id});
    appelle(contexte(), "joue", {std::string(id)});
}

void Son::pause(std::string_view id) {
    trace({"Extension : pause appelee, id :", id});
    appelle(contexte(), "pause", {std::string(id)});
}

void Son::reprends(std::string_view id) {
    trace({"Extension : reprends appelee, id :", id});
    appelle(contexte(), "reprends", {std::string(id)});
}

void Son::stoppe(std::string_view id) {
    trace({"Extension : stoppe appelee, id :", id});
    appelle(contexte(), "stoppe", {std::string(id)});
}

void Son::definisVolume(std::string_view id, double volume) {
    const std::string texte = nombre(volume);
    trace({"Extension : definisVolume appelee, id :", id, ", volume :", texte});
    appelle(contexte(), "definisVolume", {std::string(id), volume});
}

}  // namespace extension
