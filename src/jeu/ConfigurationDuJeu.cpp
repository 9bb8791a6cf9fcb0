#include "jeu/ConfigurationDuJeu.hpp"

#include <nlohmann/json.hpp>

#include "internationalisation/Langue.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"

namespace {
std::unique_ptr<ConfigurationDuJeu>& courante() {
    static std::unique_ptr<ConfigurationDuJeu> configuration;
    return configuration;
}
}  // namespace

ConfigurationDuJeu& ConfigurationDuJeu::instance() {
    if (!courante()) {
        courante() = std::make_unique<ConfigurationDuJeu>();
        courante()->chargeToi();
    }
    return *courante();
}

void ConfigurationDuJeu::stoppe() { courante().reset(); }

ConfigurationDuJeu::ConfigurationDuJeu() : langue(&Langue::anglais) {}

std::string ConfigurationDuJeu::cle() const { return std::string(GestionnaireDeSauvegarde::CONFIGURATION_DU_JEU); }

nlohmann::json ConfigurationDuJeu::sauvegarde() const {
    return {{"bruitagesActives", bruitagesActives}, {"musiqueActivee", musiqueActivee}, {"langue", langue->nom()}};
}

void ConfigurationDuJeu::sauvegarde(const nlohmann::json& objet) {
    bruitagesActives = lisValeur(objet, "bruitagesActives", true);
    musiqueActivee = lisValeur(objet, "musiqueActivee", true);
    // A code of another language (a German one, say) is no error: it simply is none of ours.
    const Langue* stockee = Langue::pour(lisValeur<std::string>(objet, "langue", ""));
    langue = stockee ? stockee : &Langue::utilisateur();
}
