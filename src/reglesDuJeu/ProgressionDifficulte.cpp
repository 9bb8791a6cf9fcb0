/*
 * Writes one difficulty's progress as JSON and reads it back, repairing what it cannot use.
 * Reading takes the list of available levels once, then rebuilds the unlock list and the four
 * tables from it and from the stored values. A bad entry is logged and skipped rather than thrown
 * on, so one damaged value does not cost the player the rest.
 */
#include "reglesDuJeu/ProgressionDifficulte.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/Log.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "niveau/Niveaux.hpp"

namespace {

// No play comes near it; past it, a launch counted or a target raised by half would leave the
// integers.
constexpr double PLUS_GRAND_ENTIER = std::numeric_limits<int>::max() / 2;

// Enough of a stored value to know it in a line, however long it is.
std::string apercu(const nlohmann::json& valeur) {
    // The replace handler matters: with the default one, dump throws on invalid UTF-8, and a log
    // line would then abort the load.
    std::string texte = valeur.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (texte.size() > 40) {
        // 37 bytes plus the three dots make 40. The cut moves back while it falls on a UTF-8
        // continuation byte, so no character is split: with a two-byte « é » at bytes 36 and 37,
        // it moves to 36 and the whole letter is dropped.
        std::size_t coupe = 37;
        while (coupe > 0 && (static_cast<unsigned char>(texte[coupe]) & 0xC0) == 0x80) --coupe;
        texte = texte.substr(0, coupe) + "...";
    }
    return texte;
}

// One line on what is wrong in the stored record of a difficulty, naming the file.
void signale(std::string_view difficulte, std::string_view champ, const std::string& quoi) {
    engine::log::warningLine("Progression") << "'" << GestionnaireDeSauvegarde::instance().fichier().string()
                                            << "' : « " << champ << " » de « " << difficulte << " » " << quoi;
}

// Counts, scores and times are never negative and stay well inside what they are held in; a
// value that is not is no progress any play made, and reads as absent.
template <class Table>
void copie(const nlohmann::json& objet, const char* champ, Table& table, std::string_view difficulte) {
    using Valeur = typename Table::mapped_type;
    if (!objet.is_object()) return;
    const auto trouve = objet.find(champ);
    if (trouve == objet.end() || trouve->is_null()) return;
    if (!trouve->is_object()) {
        signale(difficulte, champ, "n'est pas une table (" + apercu(*trouve) + ") ; ignoré");
        return;
    }
    // Entries are judged one at a time: a refused one leaves the table as it was for that
    // identifier, either at the default set beforehand or absent. Identifiers of levels that are
    // not available are copied too, so their progress survives the next save.
    for (const auto& [id, valeur] : trouve->items()) {
        if (!valeur.is_number()) {
            signale(difficulte, champ, "pour « " + id + " » n'est pas un nombre (" + apercu(valeur) + ") ; ignoré");
            continue;
        }
        const double nombre = valeur.template get<double>();
        if constexpr (std::is_integral_v<Valeur>) {
            // Checked on the double, before the cast, because converting an out-of-range double to
            // int is undefined. The upper bound is 2147483647 / 2 = 1073741823; raised by half it
            // gives about 1610612734, which still fits an int. Written as a negated range so that
            // NaN is refused as well.
            if (!(nombre >= 0 && nombre <= PLUS_GRAND_ENTIER)) {
                signale(difficulte, champ,
                        "pour « " + id + " » vaut " + apercu(valeur) + ", hors de 0 à " +
                            std::to_string(static_cast<long long>(PLUS_GRAND_ENTIER)) + " ; lu comme absent");
                continue;
            }
        } else if (nombre < 0) {
            signale(difficulte, champ,
                    "pour « " + id + " » vaut " + apercu(valeur) + ", moins que 0 ; lu comme absent");
            continue;
        }
        // The cast drops any fraction in an integer table: a stored 12.9 is read as 12.
        table[id] = static_cast<Valeur>(nombre);
    }
}

}  // namespace

// The keys must stay the ones lisLesNiveauxDebloques and lisLesTables look up, or saved progress
// would read as missing.
nlohmann::json ProgressionDifficulte::sauvegarde() const {
    return {{"niveauxDebloques", niveauxDebloques},
            {"compteursJoue", compteursJoue},
            {"scoresMaxEnTimeAttack", scoresMaxEnTimeAttack},
            {"tempsMinEnTimeAttack", tempsMinEnTimeAttack},
            {"scoresAAtteindreEnSurvie", scoresAAtteindreEnSurvie}};
}

void ProgressionDifficulte::sauvegarde(const nlohmann::json& objet, std::string_view difficulte) {
    const auto disponibles = Niveaux::instance().niveauxAPlat();
    lisLesNiveauxDebloques(objet, disponibles, difficulte);
    lisLesTables(objet, disponibles, difficulte);
}

// Rebuilds the unlock list, then makes sure it holds at least one available level, provided there
// is one. Entries keep their stored order, and unknown identifiers are kept beside known ones.
void ProgressionDifficulte::lisLesNiveauxDebloques(const nlohmann::json& objet,
                                                   const std::vector<std::shared_ptr<FicheNiveau>>& disponibles,
                                                   std::string_view difficulte) {
    niveauxDebloques.clear();
    const nlohmann::json* liste = nullptr;
    if (objet.is_object()) {
        const auto trouve = objet.find("niveauxDebloques");
        // A null counts as missing, so it gets the default without a warning.
        if (trouve != objet.end() && !trouve->is_null()) liste = &*trouve;
    }
    const bool uneListe = liste && liste->is_array();
    if (uneListe) {
        bool autres = false;
        for (const auto& id : *liste) {
            if (id.is_string())
                niveauxDebloques.push_back(id.get<std::string>());
            else
                autres = true;
        }
        // When no identifier is left, the message further down reports the list instead, which
        // avoids two lines for one fault.
        if (autres && !niveauxDebloques.empty())
            signale(difficulte, "niveauxDebloques",
                    "a des entrées qui ne sont pas des identifiants (" + apercu(*liste) + ") ; elles sont ignorées");
    } else if (liste) {
        signale(difficulte, "niveauxDebloques", "n'est pas une liste (" + apercu(*liste) + ")");
    }
    // A list that unlocks no level of the game would lock the player out of the difficulty for good.
    if (disponibles.empty()) return;
    // Only valid after the check above: front() on an empty vector is undefined.
    const std::string& premier = disponibles.front()->id;
    const auto disponible = [&](const std::string& id) {
        return std::any_of(disponibles.begin(), disponibles.end(),
                           [&](const auto& niveau) { return niveau->id == id; });
    };
    // Nothing stored, or something other than a list: start from the first available level alone.
    if (!uneListe) {
        niveauxDebloques = {premier};
    } else if (niveauxDebloques.empty()) {
        signale(difficulte, "niveauxDebloques",
                "ne débloque aucun niveau (" + apercu(*liste) + ") ; « " + premier + " » est débloqué");
        niveauxDebloques = {premier};
    } else if (std::none_of(niveauxDebloques.begin(), niveauxDebloques.end(), disponible)) {
        // The stored identifiers are kept behind the added one: ["x"] with available levels "a"
        // and "b" becomes ["a", "x"].
        signale(
            difficulte, "niveauxDebloques",
            "ne débloque aucun niveau de ce jeu (" + apercu(*liste) + ") ; « " + premier + " » est débloqué en plus");
        niveauxDebloques.insert(niveauxDebloques.begin(), premier);
    }
}

// Each table is emptied before it is filled, so a reload keeps nothing from the previous values.
void ProgressionDifficulte::lisLesTables(const nlohmann::json& objet,
                                         const std::vector<std::shared_ptr<FicheNiveau>>& disponibles,
                                         std::string_view difficulte) {
    compteursJoue.clear();
    scoresMaxEnTimeAttack.clear();
    for (const auto& niveau : disponibles) {
        // Zeros first, stored values over them: each available level has an entry in these two
        // tables even when the store knows nothing of it.
        compteursJoue[niveau->id] = 0;
        scoresMaxEnTimeAttack[niveau->id] = 0;
    }
    copie(objet, "compteursJoue", compteursJoue, difficulte);
    copie(objet, "scoresMaxEnTimeAttack", scoresMaxEnTimeAttack, difficulte);

    // These two tables get no defaults: a missing entry means nothing recorded yet, whereas 0
    // seconds would pass for an unbeatable time.
    tempsMinEnTimeAttack.clear();
    copie(objet, "tempsMinEnTimeAttack", tempsMinEnTimeAttack, difficulte);
    scoresAAtteindreEnSurvie.clear();
    copie(objet, "scoresAAtteindreEnSurvie", scoresAAtteindreEnSurvie, difficulte);
}
