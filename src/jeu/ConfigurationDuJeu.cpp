/*
 * Converts the player's stored choices to an object and back. parDefaut builds the defaults first
 * and then calls chargeToi, which reads the store and ends in the reading overload below.
 */
#include "jeu/ConfigurationDuJeu.hpp"

#include <nlohmann/json.hpp>

#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "langue/Langue.hpp"

std::unique_ptr<ConfigurationDuJeu> ConfigurationDuJeu::parDefaut() {
    auto configuration = std::make_unique<ConfigurationDuJeu>();
    configuration->chargeToi();
    return configuration;
}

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
    // When Langue::pour finds no match the user's language is taken, so langue is never left null
    // and the writing overload can call langue->nom() without a test.
    langue = stockee ? stockee : &Langue::utilisateur();
}
