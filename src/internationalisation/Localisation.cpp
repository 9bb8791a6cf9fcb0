/*
 * Serves texts from bundles read lazily from disk and kept in memory. A request goes through
 * bundle, which calls lis the first time a name is asked for and afterwards answers from bundles_.
 * localeServie adds a second cache, the replacement locale chosen for each locale asked for. That
 * choice depends on what the bundle holds, so definisBundle has to renew both caches together.
 */
#include "internationalisation/Localisation.hpp"

#include <iostream>
#include <system_error>
#include <vector>

#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/Log.hpp"
#include "engine/storage/FileSystem.hpp"
#include "langue/Langue.hpp"

Localisation::Localisation() : dossierDuPaquet_(true) {}

Localisation::Localisation(std::filesystem::path dossierDesBundles) : dossier_(std::move(dossierDesBundles)) {}

const std::string* Localisation::texte(std::string_view bundle, std::string_view locale, std::string_view cle) {
    return this->bundle(bundle).texte(locale, cle);
}

const RecueilDeMessages& Localisation::bundle(std::string_view nom) {
    auto trouve = bundles_.find(nom);
    // Whatever lis gives is kept, even an empty collection, so a missing folder is searched and
    // reported once and not at each text.
    if (trouve == bundles_.end()) trouve = bundles_.emplace(std::string(nom), lis(nom)).first;
    return trouve->second;
}

const std::string& Localisation::localeServie(std::string_view bundle, std::string_view locale) {
    // An entry already present means the choice was made and logged before. References into these
    // maps survive later insertions, so servies stays valid while the bundle is read.
    auto& servies = localesServies_[std::string(bundle)];
    if (const auto servie = servies.find(locale); servie != servies.end()) return servie->second;
    const RecueilDeMessages& recueil = this->bundle(bundle);
    std::string servie(locale);
    if (!recueil.contient(locale)) {
        for (const Langue* langue : Langue::parPreferenceDeLUtilisateur())
            if (recueil.contient(langue->nom())) {
                servie = langue->nom();
                break;
            }
        // Still equal when no language of the list has texts either: the locale is then kept and
        // nothing is logged here.
        if (servie != locale)
            engine::log::warningLine("Localisation")
                << "aucun texte en « " << locale << " » : « "
                << (dossierDu(bundle) / (std::string(locale) + ".properties")).string()
                << " » manque, ne se lit pas ou est vide ; les textes sont pris en « " << servie << " »";
    }
    return servies.emplace(std::string(locale), std::move(servie)).first->second;
}

void Localisation::definisBundle(std::string nom, RecueilDeMessages recueil) {
    // The remembered choices were made from the old texts. Erasing them ends the references
    // localeServie gave out for this bundle.
    localesServies_.erase(nom);
    bundles_.insert_or_assign(std::move(nom), std::move(recueil));
}

std::filesystem::path Localisation::dossierDu(std::string_view bundle) const {
    // The package folder is taken when the bundle is read, not when the catalogue was made.
    const std::filesystem::path racine =
        dossierDuPaquet_ ? VerificateurDeResourcesSupportees::dansLePaquet("assetsLocaux") : dossier_;
    return racine / std::string(bundle);
}

RecueilDeMessages Localisation::lis(std::string_view nom) const {
    const std::filesystem::path dossier = dossierDu(nom);

    RecueilDeMessages recueil;
    std::vector<std::string> erreurs;
    std::error_code erreur;
    std::size_t fichiers = 0;
    // The error code keeps a missing or unreadable folder from throwing: the loop then does not
    // run, or stops there with the files read so far.
    for (std::filesystem::directory_iterator it(dossier, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        const std::filesystem::path& chemin = it->path();
        const std::string locale = RecueilDeMessages::localeDuFichier(chemin.filename().string());
        if (locale.empty()) continue;
        // A folder or a FIFO named like a message file is told, with its path, and skipped.
        std::string pourquoi;
        const auto contenu = engine::FileSystem::readText(chemin, &pourquoi);
        if (!contenu) {
            erreurs.push_back(pourquoi);
            continue;
        }
        recueil.ajoute(locale, *contenu, chemin.string(), erreurs);
        // Counts the files that could be read, even those whose lines were refused; refusals are
        // told separately below.
        ++fichiers;
    }
    if (fichiers == 0)
        engine::log::warningLine("Localisation")
            << "aucun fichier de textes dans « " << dossier.string() << " » ; les clés s'affichent telles quelles";
    for (const std::string& e : erreurs) engine::log::warningLine("Localisation") << e;
    return recueil;
}
