/*
 * Offers two buttons wired to private signals, whose handlers are static and work on the shared
 * Progression rather than on the screen. One fills the unlocked levels of every difficulty and
 * saves; the other saves an empty progress and reloads.
 */
#include "presentation/gpu/screen/ScreenDebug.hpp"

#include <nlohmann/json.hpp>

#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "niveau/Niveaux.hpp"
#include "reglesDuJeu/Progression.hpp"

void ScreenDebug::doInitialize() {
    ajouteBouton("Débloquer niveaux", &_debloquer);
    ajouteBouton("Supprimer progression", &_supprimer);
    garde(_debloquer.connect([] { debloqueTout(); }));
    garde(_supprimer.connect([] { supprimeProgression(); }));
}

void ScreenDebug::debloqueTout() {
    Progression& progression = Progression::instance();
    for (ProgressionDifficulte* difficulte : {&progression.facile, &progression.normal, &progression.difficile}) {
        // Built anew for each difficulty, because the list is moved into it at the end of the
        // turn.
        std::vector<std::string> tous;
        if (const auto& chapitres = Niveaux::instance().listeNiveaux())
            for (const FicheChapitre& chapitre : *chapitres)
                for (const auto& niveau : chapitre.niveaux) tous.push_back(niveau->id);
        difficulte->niveauxDebloques = std::move(tous);
    }
    (void)progression.sauvegardeToi();
}

void ScreenDebug::supprimeProgression() {
    (void)GestionnaireDeSauvegarde::instance().sauvegarde(GestionnaireDeSauvegarde::PROGRESSION,
                                                          nlohmann::json::object());
    // Reloading comes after the save, so that it does not run against the old progress.
    Progression::instance().chargeToi();
}
