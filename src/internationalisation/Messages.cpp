/*
 * Joins three parts for each text: ConfigurationDuJeu names the language, Localisation finds the
 * pattern, Chaine puts the arguments in. The language is not stored here, and a missing key shows
 * up on screen as itself rather than as an error.
 */
#include "internationalisation/Messages.hpp"

#include "internationalisation/Localisation.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "langue/Langue.hpp"

void Messages::pourDansListe(std::string& texte, std::string_view cle, std::span<const std::string> arguments) {
    const std::string& locale = ConfigurationDuJeu::instance().langue->nom();
    const std::string* modele = Localisation::instance().texte(BUNDLE, locale, cle);
    if (!modele) {
        texte.assign(cle);
    } else if (arguments.empty()) {
        texte.assign(*modele);
    } else {
        Chaine::formateDans(texte, *modele, arguments);
    }
}

std::string Messages::pourListe(std::string_view cle, const std::vector<std::string>& arguments) {
    Localisation& localisation = Localisation::instance();
    // A language whose file is missing is served by another the user reads.
    const std::string& locale = localisation.localeServie(BUNDLE, ConfigurationDuJeu::instance().langue->nom());
    // This points into the catalogue, so each way out below returns a copy.
    const std::string* texte = localisation.texte(BUNDLE, locale, cle);
    if (!texte) return std::string(cle);
    if (arguments.empty()) return *texte;
    return Chaine::formateListe(*texte, arguments);
}
