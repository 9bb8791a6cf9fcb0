// Build-time tool of the message bundle.
//
//   messagebundle --out <folder> --locales en_US,fr_FR,es_ES <name.locale.properties>...
//       merges the files of each locale into <folder>/<locale>.properties. A syntax error, a key
//       defined twice for a locale, a key that one locale lacks or a file of another locale fails
//       the build: every problem is printed on stderr, one line each, and it exits with 1.
//       Bad usage exits with 2.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "internationalisation/RecueilDeMessages.hpp"

namespace {

namespace fs = std::filesystem;

int usage() {
    std::cerr << "usage: messagebundle --out <folder> --locales <locale,...> <file.properties>...\n";
    return 2;
}

std::vector<std::string> decoupe(const std::string& liste) {
    std::vector<std::string> morceaux;
    std::stringstream flux(liste);
    for (std::string morceau; std::getline(flux, morceau, ',');)
        if (!morceau.empty()) morceaux.push_back(morceau);
    return morceaux;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path sortie;
    std::vector<std::string> locales;
    std::vector<fs::path> fichiers;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--out" && i + 1 < argc) {
            sortie = argv[++i];
        } else if (argument == "--locales" && i + 1 < argc) {
            locales = decoupe(argv[++i]);
        } else if (argument.rfind("--", 0) == 0) {
            return usage();
        } else {
            fichiers.emplace_back(argument);
        }
    }
    if (sortie.empty() || locales.empty()) return usage();

    RecueilDeMessages recueil;
    std::vector<std::string> erreurs;
    for (const fs::path& fichier : fichiers) {
        const std::string locale = RecueilDeMessages::localeDuFichier(fichier.filename().string());
        bool connue = false;
        for (const std::string& l : locales) connue = connue || l == locale;
        if (!connue) {
            erreurs.push_back(fichier.string() + ": its locale \"" + locale +
                              "\" is not one of the bundle's (name files <name>.<locale>.properties)");
            continue;
        }
        std::ifstream entree(fichier, std::ios::binary);
        if (!entree) {
            erreurs.push_back(fichier.string() + ": cannot be read");
            continue;
        }
        const std::string contenu((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
        recueil.ajoute(locale, contenu, fichier.string(), erreurs);
    }
    recueil.verifieLesLocales(locales, erreurs);
    if (!erreurs.empty()) {
        for (const std::string& erreur : erreurs) std::cerr << "messagebundle: " << erreur << '\n';
        return 1;
    }

    std::error_code erreur;
    fs::create_directories(sortie, erreur);
    for (const std::string& locale : locales) {
        const fs::path cible = sortie / (locale + ".properties");
        std::ofstream flux(cible, std::ios::binary | std::ios::trunc);
        flux << "# Made by the build from assets/messages/*." << locale << ".properties; edit those.\n"
             << recueil.enTexte(locale);
        flux.close();
        if (!flux) {
            std::cerr << "messagebundle: cannot write " << cible.string() << '\n';
            return 1;
        }
    }
    return 0;
}
