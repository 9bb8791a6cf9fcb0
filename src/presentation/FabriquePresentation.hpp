#pragma once

#include <memory>
#include <vector>

#include "engine/ui/ScreenNavigator.hpp"
#include "outils/Service.hpp"
#include "presentation/presentateur/PresentateurAccueil.hpp"
#include "presentation/presentateur/PresentateurChoixDifficulte.hpp"
#include "presentation/presentateur/PresentateurChoixModeDeJeu.hpp"
#include "presentation/presentateur/PresentateurChoixNiveau.hpp"
#include "presentation/presentateur/PresentateurDebug.hpp"
#include "presentation/presentateur/PresentateurInfo.hpp"
#include "presentation/presentateur/PresentateurNiveau.hpp"
#include "presentation/presentateur/PresentateurOptions.hpp"
#include "presentation/vue/VueChargement.hpp"

class LanceurDeNiveau;

namespace engine {
class Container;
}

// The wiring of the presentation: builds presenters with fresh views on the one screen navigator,
// and keeps the presenter on display alive. A presenter that handed over is released at the next
// frame (liberePresentateursRetires), after whatever handler it handed over from has returned.
//
// The rules, one per kind: each view interface is served by a new GPU view given the navigator,
// then initialised; each presenter by a new presenter given its views, then initialised.
//
// A service: null until initialise.
class FabriquePresentation : public Service<FabriquePresentation> {
public:
    // The game root, as the container the levels are drawn on.
    static void initialise(engine::Container& racine);

    explicit FabriquePresentation(engine::Container* racine);
    ~FabriquePresentation();
    FabriquePresentation(const FabriquePresentation&) = delete;
    FabriquePresentation& operator=(const FabriquePresentation&) = delete;

    // Made at the first request; the same for the whole run.
    engine::ui::ScreenNavigator& navigateur();
    engine::Container* racine() const { return _racine; }

    std::shared_ptr<PresentateurAccueil> accueil();
    std::shared_ptr<PresentateurChoixDifficulte> choixDifficulte();
    std::shared_ptr<PresentateurChoixModeDeJeu> choixModeDeJeu();
    std::shared_ptr<PresentateurChoixNiveau> choixNiveau();
    std::shared_ptr<PresentateurOptions> options();
    std::shared_ptr<PresentateurDebug> debug();
    std::shared_ptr<PresentateurInfo> info();
    // One play of a level: its own launcher, its loading view and the five views of play.
    std::shared_ptr<PresentateurNiveau> niveau();
    // The level presenter's loading view.
    std::shared_ptr<VueChargement> vueChargement();
    // A new launcher of levels on the game root, at every request.
    std::unique_ptr<LanceurDeNiveau> lanceurDeNiveau();

    // Called by a presenter as it is shown: it becomes the one on display.
    void retiens(std::shared_ptr<Presentateur> presentateur);
    Presentateur* presentateurAffiche() const { return _affiche.get(); }
    std::size_t nombreDePresentateursRetires() const { return _retires.size(); }
    void liberePresentateursRetires();

private:
    template <class P>
    std::shared_ptr<P> nouveau();
    template <class G>
    std::shared_ptr<G> nouvelleVue();

    engine::Container* _racine;
    std::unique_ptr<engine::ui::ScreenNavigator> _navigateur;
    std::shared_ptr<Presentateur> _affiche;
    std::vector<std::shared_ptr<Presentateur>> _retires;
};
