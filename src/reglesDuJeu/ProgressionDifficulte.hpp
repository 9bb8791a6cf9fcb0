#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct FicheNiveau;

// The player's progress in one difficulty. Its users read and write the fields directly; the
// record knows only its stored form.
class ProgressionDifficulte {
public:
    using TableEntiers = std::map<std::string, int, std::less<>>;
    using TableReels = std::map<std::string, double, std::less<>>;

    // Unlocked level identifiers, in the order they were unlocked.
    std::vector<std::string> niveauxDebloques;
    // Launches of each level.
    TableEntiers compteursJoue;
    // Best time-attack score of each level, taken when its time ran out.
    TableEntiers scoresMaxEnTimeAttack;
    // Shortest time-attack completion of each level, in seconds.
    TableReels tempsMinEnTimeAttack;
    // Raised survival target of each level; it replaces the level file's target.
    TableEntiers scoresAAtteindreEnSurvie;

    // The stored form: the five fields under their own names.
    nlohmann::json sauvegarde() const;
    // Sets all five fields from a stored form; whatever is missing takes the defaults of the
    // levels available in this run. A stored unlock list is taken whole, unless it unlocks no
    // available level: the first one is then unlocked too. A negative count, score or time, or
    // one past what any play makes, reads as absent. Each of these is reported, with the
    // difficulty's name.
    void sauvegarde(const nlohmann::json& objet, std::string_view difficulte = {});

private:
    void lisLesNiveauxDebloques(const nlohmann::json& objet,
                                const std::vector<std::shared_ptr<FicheNiveau>>& disponibles,
                                std::string_view difficulte);
    void lisLesTables(const nlohmann::json& objet, const std::vector<std::shared_ptr<FicheNiveau>>& disponibles,
                      std::string_view difficulte);
};
