#include "reglesDuJeu/ProgressionDifficulte.hpp"

#include <nlohmann/json.hpp>

#include "engine/Log.hpp"
#include "niveau/Niveaux.hpp"

namespace {

// Stored values are taken as they are; only what cannot be held at all is skipped, with a line.
template <class Table>
void copie(const nlohmann::json& objet, const char* champ, Table& table) {
    if (!objet.is_object()) return;
    const auto trouve = objet.find(champ);
    if (trouve == objet.end() || trouve->is_null()) return;
    if (!trouve->is_object()) {
        engine::log::warningLine("Progression") << "« " << champ << " » n'est pas une table ; ignoré";
        return;
    }
    for (const auto& [id, valeur] : trouve->items()) {
        if (!valeur.is_number()) {
            engine::log::warningLine("Progression")
                << "« " << champ << " » de « " << id << " » n'est pas un nombre ; ignoré";
            continue;
        }
        table[id] = valeur.template get<typename Table::mapped_type>();
    }
}

}  // namespace

nlohmann::json ProgressionDifficulte::sauvegarde() const {
    return {{"niveauxDebloques", niveauxDebloques},
            {"compteursJoue", compteursJoue},
            {"scoresMaxEnTimeAttack", scoresMaxEnTimeAttack},
            {"tempsMinEnTimeAttack", tempsMinEnTimeAttack},
            {"scoresAAtteindreEnSurvie", scoresAAtteindreEnSurvie}};
}

void ProgressionDifficulte::sauvegarde(const nlohmann::json& objet) {
    const auto disponibles = Niveaux::instance().niveauxAPlat();

    niveauxDebloques.clear();
    const nlohmann::json* liste = nullptr;
    if (objet.is_object()) {
        const auto trouve = objet.find("niveauxDebloques");
        if (trouve != objet.end() && !trouve->is_null()) liste = &*trouve;
    }
    if (liste && liste->is_array()) {
        for (const auto& id : *liste)
            if (id.is_string()) niveauxDebloques.push_back(id.get<std::string>());
    } else {
        if (liste)
            engine::log::warning("Progression",
                                 "« niveauxDebloques » n'est pas une liste ; les valeurs par défaut sont prises");
        if (!disponibles.empty()) niveauxDebloques.push_back(disponibles.front()->id);
    }

    compteursJoue.clear();
    scoresMaxEnTimeAttack.clear();
    for (const auto& niveau : disponibles) {
        compteursJoue[niveau->id] = 0;
        scoresMaxEnTimeAttack[niveau->id] = 0;
    }
    copie(objet, "compteursJoue", compteursJoue);
    copie(objet, "scoresMaxEnTimeAttack", scoresMaxEnTimeAttack);

    tempsMinEnTimeAttack.clear();
    copie(objet, "tempsMinEnTimeAttack", tempsMinEnTimeAttack);
    scoresAAtteindreEnSurvie.clear();
    copie(objet, "scoresAAtteindreEnSurvie", scoresAAtteindreEnSurvie);
}
