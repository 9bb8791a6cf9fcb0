#include "internationalisation/Messages.hpp"

#include "internationalisation/Langue.hpp"
#include "internationalisation/Localisation.hpp"
#include "jeu/ConfigurationDuJeu.hpp"

std::string Messages::pourListe(std::string_view cle, const std::vector<std::string>& arguments) {
    Localisation& localisation = Localisation::instance();
    // A language whose file is missing is served by another the user reads.
    const std::string& locale = localisation.localeServie(BUNDLE, ConfigurationDuJeu::instance().langue->nom());
    const std::string* texte = localisation.texte(BUNDLE, locale, cle);
    if (!texte) return std::string(cle);
    if (arguments.empty()) return *texte;
    return Chaine::formateListe(*texte, arguments);
}
