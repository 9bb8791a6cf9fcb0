/*
 * Builds the presenters of the screens, each wired to new GPU views, and keeps the displayed one
 * alive. The accessors go through nouveau, which picks the view class at compile time, except
 * niveau, which assembles a launcher and several views by hand. The views made here share one
 * navigator, created on demand. A presenter handed to retiens stays owned until another takes its
 * place, then waits in a retired list until liberePresentateursRetires empties it.
 */
#include "presentation/FabriquePresentation.hpp"

#include <stdexcept>

#include "lancement/gpu/LanceurDeNiveauGpu.hpp"
#include "presentation/gpu/VueAccueilGpu.hpp"
#include "presentation/gpu/VueChargementGpu.hpp"
#include "presentation/gpu/VueChoixDifficulteGpu.hpp"
#include "presentation/gpu/VueChoixModeDeJeuGpu.hpp"
#include "presentation/gpu/VueChoixNiveauGpu.hpp"
#include "presentation/gpu/VueConfirmationQuitterGpu.hpp"
#include "presentation/gpu/VueDebugGpu.hpp"
#include "presentation/gpu/VueFinDeNiveauGpu.hpp"
#include "presentation/gpu/VueInfoGpu.hpp"
#include "presentation/gpu/VueNiveauEnPauseGpu.hpp"
#include "presentation/gpu/VueNiveauGpu.hpp"
#include "presentation/gpu/VueObjectifDuNiveauGpu.hpp"
#include "presentation/gpu/VueOptionsGpu.hpp"
#include "presentation/presentateur/PresentateurAccueil.hpp"
#include "presentation/presentateur/PresentateurChoixDifficulte.hpp"
#include "presentation/presentateur/PresentateurChoixModeDeJeu.hpp"
#include "presentation/presentateur/PresentateurChoixNiveau.hpp"
#include "presentation/presentateur/PresentateurDebug.hpp"
#include "presentation/presentateur/PresentateurInfo.hpp"
#include "presentation/presentateur/PresentateurOptions.hpp"

namespace {
// The GPU view that serves each view interface (declared only: read through decltype).
struct VuesGpu {
    // Overload resolution on the pointer type selects the view, and only the return type is used,
    // so no body is needed. A presenter whose view interface has no overload here does not compile
    // with nouveau.
    static VueAccueilGpu de(VueAccueil*);
    static VueDebugGpu de(VueDebug*);
    static VueChoixDifficulteGpu de(VueChoixDifficulte*);
    static VueChoixModeDeJeuGpu de(VueChoixModeDeJeu*);
    static VueChoixNiveauGpu de(VueChoixNiveau*);
    static VueChargementGpu de(VueChargement*);
    static VueOptionsGpu de(VueOptions*);
    static VueInfoGpu de(VueInfo*);
};

// The GPU view of a presenter's main view field.
template <class P>
using VueGpuDe = decltype(VuesGpu::de(static_cast<typename decltype(P::_vue)::element_type*>(nullptr)));
}  // namespace

void FabriquePresentation::initialise(engine::Container& racine) {
    // Only the address of the container is kept, so it must outlive the launching of levels
    // through this factory.
    installe(std::make_unique<FabriquePresentation>(&racine));
}

FabriquePresentation::FabriquePresentation(engine::Container* racine) : _racine(racine) {}

FabriquePresentation::~FabriquePresentation() {
    // Presenters and their views first: they hold the navigator.
    _affiche.reset();
    _retires.clear();
    // The navigator exists only if a view was made, hence the test.
    if (_navigateur) _navigateur->clearScreen();
}

engine::ui::ScreenNavigator& FabriquePresentation::navigateur() {
    // Made once and then kept, because the views hold its raw address.
    if (!_navigateur) _navigateur = std::make_unique<engine::ui::ScreenNavigator>();
    return *_navigateur;
}

template <class G>
std::shared_ptr<G> FabriquePresentation::nouvelleVue() {
    auto vue = std::make_shared<G>();
    // Set before initialise, so that the view's set-up already has its navigator.
    vue->_screenNavigator = &navigateur();
    vue->initialise();
    return vue;
}

template <class P>
std::shared_ptr<P> FabriquePresentation::nouveau() {
    auto presentateur = std::make_shared<P>();
    // The view is complete and attached before the presenter's own initialise runs; keep this
    // order.
    presentateur->_vue = nouvelleVue<VueGpuDe<P>>();
    presentateur->initialise();
    return presentateur;
}

std::shared_ptr<PresentateurAccueil> FabriquePresentation::accueil() { return nouveau<PresentateurAccueil>(); }
std::shared_ptr<PresentateurChoixDifficulte> FabriquePresentation::choixDifficulte() {
    return nouveau<PresentateurChoixDifficulte>();
}
std::shared_ptr<PresentateurChoixModeDeJeu> FabriquePresentation::choixModeDeJeu() {
    return nouveau<PresentateurChoixModeDeJeu>();
}
std::shared_ptr<PresentateurChoixNiveau> FabriquePresentation::choixNiveau() {
    return nouveau<PresentateurChoixNiveau>();
}
std::shared_ptr<PresentateurOptions> FabriquePresentation::options() { return nouveau<PresentateurOptions>(); }
std::shared_ptr<PresentateurDebug> FabriquePresentation::debug() { return nouveau<PresentateurDebug>(); }
std::shared_ptr<PresentateurInfo> FabriquePresentation::info() { return nouveau<PresentateurInfo>(); }
std::shared_ptr<PresentateurNiveau> FabriquePresentation::niveau() {
    auto presentateur = std::make_shared<PresentateurNiveau>();
    // Comes first: without a game root this throws before any view has been built. The other
    // fields are then filled before initialise, as in nouveau.
    presentateur->_lanceurDeNiveau = lanceurDeNiveau();
    presentateur->_vueChargement = vueChargement();
    presentateur->_vueObjectifDuNiveau = nouvelleVue<VueObjectifDuNiveauGpu>();
    presentateur->_vue = nouvelleVue<VueNiveauGpu>();
    presentateur->_vueFinDeNiveau = nouvelleVue<VueFinDeNiveauGpu>();
    presentateur->_vueConfirmationQuitter = nouvelleVue<VueConfirmationQuitterGpu>();
    presentateur->_vueNiveauEnPause = nouvelleVue<VueNiveauEnPauseGpu>();
    presentateur->initialise();
    return presentateur;
}
std::shared_ptr<VueChargement> FabriquePresentation::vueChargement() { return nouvelleVue<VueChargementGpu>(); }

std::unique_ptr<LanceurDeNiveau> FabriquePresentation::lanceurDeNiveau() {
    // Only the game root gives the launcher its scene; a factory built without one has none.
    if (!_racine) throw std::logic_error("FabriquePresentation: no game root to launch levels on");
    return std::make_unique<LanceurDeNiveauGpu>(*_racine);
}

void FabriquePresentation::retiens(std::shared_ptr<Presentateur> presentateur) {
    // Without this test, a presenter shown again would also be listed as retired while still
    // displayed.
    if (presentateur == _affiche) return;
    // Moved rather than dropped, so a presenter replaced from inside one of its own methods is not
    // destroyed by this call. After A, B and C in turn, the list holds A and B while C is
    // displayed. A null argument retires the current one and leaves none.
    if (_affiche) _retires.push_back(std::move(_affiche));
    _affiche = std::move(presentateur);
}

// Call it when no method of a retired presenter is still running, since this may destroy them. It
// gives up only the factory's share: one still held elsewhere lives on.
void FabriquePresentation::liberePresentateursRetires() { _retires.clear(); }
