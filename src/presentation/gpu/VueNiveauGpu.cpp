/*
 * Describes the in-level screen: presses are relayed out, and the presenter's values and show
 * requests go in through signals. One event is handled by the view itself, to keep the button that
 * the screen hands over.
 */
#include "presentation/gpu/VueNiveauGpu.hpp"

#include "presentation/gpu/screen/ContratNiveau.hpp"
#include "presentation/gpu/screen/ScreenNiveau.hpp"

engine::ui::ScreenItem VueNiveauGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenNiveau>(); };
    ecoute(element, ContratNiveau::onBoutonSortirCacherLancePierrePret,
           [vivante = weak_from_this(), this](BoutonTexture* b) {
               // The handler holds this as a plain pointer, so this test must come before any
               // member is touched: the screen can outlive the view.
               if (!vivante.lock()) return;
               _boutonSortirCacherLancePierre = b;
               // The weak reference comes from the display object side of the button. A null or
               // other kind of button gives an empty reference, and the getter then returns null.
               auto* objet = dynamic_cast<engine::DisplayObject*>(b);
               _vivantBouton = objet ? objet->weak() : engine::WeakRef<engine::DisplayObject>();
           });
    relaie(element, ContratNiveau::onBoutonSortirCacherLancePierreAppuye, _onBoutonSortirCacherLancePierreAppuye);
    relaie(element, ContratNiveau::onBoutonPauseAppuye, _onBoutonPauseAppuye);
    notificateur(element, ContratNiveau::notificateurStyleDefini, _onStyleDefini);
    notificateur(element, ContratNiveau::notificateurScore, _onScoreChange);
    notificateur(element, ContratNiveau::notificateurPointsDeVie, _onPointsDeVieChanges);
    notificateur(element, ContratNiveau::notificateurTempsRestant, _onTempsRestantChange);
    notificateur(element, ContratNiveau::notificateurAnnonceAAfficher, _onAnnonceAAfficher);
    notificateur(element, ContratNiveau::notificateurAfficheScore, _onAfficheScore);
    notificateur(element, ContratNiveau::notificateurAffichePointsDeVie, _onAffichePointsDeVie);
    notificateur(element, ContratNiveau::notificateurAfficheTempsRestant, _onAfficheTempsRestant);
    notificateur(element, ContratNiveau::notificateurAfficheBoutonPause, _onAfficheBoutonPause);
    return element;
}
