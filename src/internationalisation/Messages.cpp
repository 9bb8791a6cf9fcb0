#include "internationalisation/Messages.hpp"

#include "internationalisation/Langue.hpp"
#include "internationalisation/Localisation.hpp"
#include "jeu/ConfigurationDuJeu.hpp"

std::string Messages::pourListe(std::string_view cle, const std::vector<std::string>& arguments) {
    const std::string& locale = ConfigurationDuJeu::instance().langue->nom();
    const std::string* texte = Localisation::instance().texte(BUNDLE, locale, cle);
    if (!texte) return std::string(cle);
    if (arguments.empty()) return *texte;
    return Chaine::formateListe(*texte, arguments);
}
