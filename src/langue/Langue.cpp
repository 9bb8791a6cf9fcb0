/*
 * Ranks the three languages by a list of preferred locale codes. The codes come from the provider
 * of the moment or, when there is none, from the runtime; parPreference() then matches them on
 * their language part and completes the list with the languages left over. The single-language
 * answers take the front of that list, which is never empty because every language ends up in it.
 */
#include "langue/Langue.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/platform/Runtime.hpp"
#include "langue/FournisseurDeCodeLangue.hpp"
#include "outils/Exceptions.hpp"

const Langue Langue::anglais{"en_US", "English"};
const Langue Langue::francais{"fr_FR", "Français"};
const Langue Langue::espagnol{"es_ES", "Español"};

namespace {

// Holds pointers to the constants above, so languages can be compared by address, as
// parPreference() does.
std::vector<const Langue*>& liste() {
    static std::vector<const Langue*> langues;
    return langues;
}

// The language part of a code as runtimes write it: "fr-CA", "fr_FR.UTF-8@euro", "FR" give "fr".
std::string languageDe(std::string_view code) {
    // Only A to Z are lowered, without the C locale; a code that begins with a separator gives an
    // empty string.
    std::string langage;
    for (char c : code) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        langage += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return langage;
}

}  // namespace

const std::vector<const Langue*>& Langue::toutes() {
    if (liste().empty()) initialise();
    return liste();
}

void Langue::initialise() { liste() = {&anglais, &francais, &espagnol}; }

const Langue* Langue::pour(std::string_view code) {
    for (const Langue* langue : toutes())
        if (langue->nom() == code) return langue;
    return nullptr;
}

std::vector<const Langue*> Langue::parPreference(const std::vector<std::string>& codes) {
    // Matching on the language alone: each of ours has one region, so "es-MX" is best served by
    // Spanish and "en-GB" by English.
    std::vector<const Langue*> ordre;
    const auto ajoute = [&ordre](const Langue* langue) {
        // Two codes of one language, such as "fr-CA" then "fr-FR", keep a single entry at the
        // first one's rank.
        if (std::find(ordre.begin(), ordre.end(), langue) == ordre.end()) ordre.push_back(langue);
    };
    for (const std::string& code : codes) {
        const std::string langage = languageDe(code);
        if (langage.empty()) continue;
        for (const Langue* langue : toutes())
            if (languageDe(langue->nom()) == langage) ajoute(langue);
    }
    // With {"pt-BR", "es-MX"}, Spanish is already in, so this adds English then French.
    for (const Langue* langue : toutes()) ajoute(langue);
    return ordre;
}

const Langue& Langue::pourPreferences(const std::vector<std::string>& codes) { return *parPreference(codes).front(); }

std::vector<const Langue*> Langue::parPreferenceDeLUtilisateur() {
    std::vector<std::string> codes;
    // A provider that throws leaves the codes empty, which puts English first; the runtime's list
    // is not tried then.
    if (const FournisseurDeCodeLangue* variante = FournisseurDeCodeLangue::courant()) {
        try {
            codes = variante->codesLanguesPreferees();
        } catch (const ErreurAImplementer&) {
            engine::log::warningLine("Langue")
                << "la variante de plateforme ne donne pas les langues de l'utilisateur, "
                   "l'anglais est pris";
        }
    } else if (const engine::Runtime* runtime = engine::Runtime::instance()) {
        // Before the platform variant exists, the runtime's own list stands for it.
        codes = runtime->preferredLanguages();
    }
    return parPreference(codes);
}

const Langue& Langue::utilisateur() { return *parPreferenceDeLUtilisateur().front(); }
