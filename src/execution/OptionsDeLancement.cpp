/*
 * Turns the words of the command line into an OptionsDeLancement. lis() walks the words once:
 * "--debug" stands alone, and each other known option takes the word after it as its value. The
 * first word it cannot use ends the reading with an empty result and a message in erreur, which
 * LigneDeCommande logs together with usage(). An option given twice keeps its last value.
 */
#include "execution/OptionsDeLancement.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

namespace {

// The whole text must be the number: from_chars skips no leading space and takes no "+", and p ==
// fin turns down "12abc". Empty or overflowing text fails through ec. valeur may already be
// changed when this gives false, so callers read it only on true.
bool litEntier(const std::string& texte, long long minimum, long long maximum, long long& valeur) {
    const char* fin = texte.data() + texte.size();
    auto [p, ec] = std::from_chars(texte.data(), fin, valeur);
    return ec == std::errc() && p == fin && valeur >= minimum && valeur <= maximum;
}

// Cuts at the first lower-case "x": "1280x720" gives 1280 and 720, while "1280x720x2" fails
// because "720x2" is no number. The outputs are written only once both halves are good.
bool litTaille(const std::string& texte, int& largeur, int& hauteur) {
    const auto x = texte.find('x');
    if (x == std::string::npos) return false;
    long long l = 0, h = 0;
    if (!litEntier(texte.substr(0, x), 1, 16384, l) || !litEntier(texte.substr(x + 1), 1, 16384, h)) return false;
    largeur = static_cast<int>(l);
    hauteur = static_cast<int>(h);
    return true;
}

// "fr-FR,en" or "fr_FR en" give the languages in order of preference.
std::vector<std::string> litLangues(const std::string& texte) {
    // Commas split first, then blanks, so empty pieces vanish: "fr-FR,,en" gives two codes and ","
    // gives none.
    std::vector<std::string> langues;
    std::string mot;
    std::istringstream flux(texte);
    while (std::getline(flux, mot, ',')) {
        std::istringstream mots(mot);
        std::string code;
        while (mots >> code) langues.push_back(code);
    }
    return langues;
}

}  // namespace

const char* OptionsDeLancement::usage() {
    return "usage: moonpebble [--scenario FILE --out DIR] [--screen WxH] [--app-id ID] "
           "[--save-dir DIR] [--lang CODES] [--seed N] [--package DIR] [--debug]";
}

std::optional<OptionsDeLancement> OptionsDeLancement::lis(const std::vector<std::string>& arguments,
                                                          std::string& erreur) {
    OptionsDeLancement options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& nom = arguments[i];
        if (nom == "--debug") {
            options.debug = true;
            continue;
        }
        // Checked before the value is looked for, so an unknown last word is reported as unknown,
        // not as lacking a value. A name added here also needs a branch below, or its value is
        // dropped silently.
        static const char* const connues[] = {"--scenario", "--out",  "--screen", "--app-id",
                                              "--save-dir", "--lang", "--seed",   "--package"};
        if (std::find(std::begin(connues), std::end(connues), nom) == std::end(connues)) {
            erreur = "unknown option " + nom;
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            erreur = nom + " needs a value";
            return std::nullopt;
        }
        const std::string& valeur = arguments[++i];
        if (nom == "--scenario") {
            options.scenario = valeur;
        } else if (nom == "--out") {
            options.dossierDeSortie = valeur;
        } else if (nom == "--screen") {
            if (!litTaille(valeur, options.largeurEcran, options.hauteurEcran)) {
                erreur = "--screen wants WIDTHxHEIGHT in pixels, got " + valeur;
                return std::nullopt;
            }
        } else if (nom == "--app-id") {
            options.identifiantApplication = valeur;
        } else if (nom == "--package") {
            options.dossierDuPaquet = valeur;
        } else if (nom == "--save-dir") {
            options.dossierDeSauvegarde = valeur;
        } else if (nom == "--lang") {
            options.langues = litLangues(valeur);
            if (options.langues.empty()) {
                erreur = "--lang wants a language code such as fr-FR";
                return std::nullopt;
            }
        } else if (nom == "--seed") {
            // Read wider than the seed itself, so 4294967296 is refused instead of wrapping to 0
            // in the cast.
            long long graine = 0;
            if (!litEntier(valeur, 0, 0xFFFFFFFFll, graine)) {
                erreur = "--seed wants a whole number from 0 to 4294967295, got " + valeur;
                return std::nullopt;
            }
            options.graine = static_cast<std::uint32_t>(graine);
        }
    }
    return options;
}
