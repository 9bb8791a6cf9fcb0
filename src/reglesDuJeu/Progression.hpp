#pragma once

#include <memory>
#include <string_view>

#include "jeu/sauvegarde/AvecSauvegarde.hpp"
#include "outils/Service.hpp"
#include "reglesDuJeu/ProgressionDifficulte.hpp"

// The player's progress, one record per difficulty, stored whole under "Niveaux débloqués".
// The record in memory is the truth during the run. It is saved when a level is quit, as soon as
// the rules change it (an unlock, a raised target, a best result) and when the application goes
// to the background, so that nothing earned is lost to a game closed or killed there.
//
// A service made and loaded from the store at the first instance(), once the available levels
// are fixed; stoppe drops the record and the next instance() loads it again (a new run, tests).
class Progression : public AvecSauvegarde, public Service<Progression, Presence::Toujours> {
public:
    static std::unique_ptr<Progression> parDefaut();
    // The record, when instance() has made it; null otherwise. Nothing is loaded.
    static Progression* siCreee() { return siPresente(); }

    // Never replaced: a reload only replaces their fields.
    ProgressionDifficulte facile;
    ProgressionDifficulte normal;
    ProgressionDifficulte difficile;

    // The record of "facile", "normal" or "difficile"; null for any other label.
    ProgressionDifficulte* pour(std::string_view difficulte);

    std::string cle() const override;
    nlohmann::json sauvegarde() const override;
    // A missing difficulty counts as nothing stored for it.
    void sauvegarde(const nlohmann::json& objet) override;
};
