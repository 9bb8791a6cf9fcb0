#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "internationalisation/RecueilDeMessages.hpp"
#include "outils/Service.hpp"

// The catalogue of localised texts by bundle, locale and key. A bundle is the folder
// "assetsLocaux/<bundle>/" of the package, one "<locale>.properties" file per locale, read whole at
// the bundle's first request (three small files: reading them synchronously costs nothing).
// A service that always exists, created at first use on the package folder of that moment;
// definisInstance(null) brings back one that reads the package again.
class Localisation : public Service<Localisation, Presence::Toujours> {
public:
    // Bundles read from <package folder>/assetsLocaux.
    Localisation();
    // Bundles read from this folder, which holds one folder per bundle.
    explicit Localisation(std::filesystem::path dossierDesBundles);

    // Null when the bundle lacks the key in the locale.
    const std::string* texte(std::string_view bundle, std::string_view locale, std::string_view cle);
    // The locale whose texts stand for that one: itself when the bundle holds texts in it; else,
    // told once on the log, the first of the user's languages in order of preference that it
    // holds, then of the others (Langue::parPreferenceDeLUtilisateur); itself when it holds none.
    const std::string& localeServie(std::string_view bundle, std::string_view locale);
    // The bundle, read now if it was not yet (start-up may ask for it early).
    const RecueilDeMessages& bundle(std::string_view nom);
    // Puts texts in place of a bundle's files.
    void definisBundle(std::string nom, RecueilDeMessages recueil);

private:
    RecueilDeMessages lis(std::string_view nom) const;

    std::filesystem::path dossierDu(std::string_view bundle) const;

    std::filesystem::path dossier_;
    bool dossierDuPaquet_ = false;
    std::map<std::string, RecueilDeMessages, std::less<>> bundles_;
    // By bundle, then by locale asked for.
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> localesServies_;
};
