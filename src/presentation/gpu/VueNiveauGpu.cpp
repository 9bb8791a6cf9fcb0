#include "presentation/gpu/VueNiveauGpu.hpp"

#include "presentation/gpu/screen/ScreenNiveau.hpp"

engine::ui::ScreenItem VueNiveauGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenNiveau>(); };
    element.event<BoutonTexture*>("onBoutonSortirCacherLancePierrePret",
                                  [vivante = weak_from_this(), this](BoutonTexture* b) {
                                      if (!vivante.lock()) return;
                                      _boutonSortirCacherLancePierre = b;
                                      auto* objet = dynamic_cast<engine::DisplayObject*>(b);
                                      _vivantBouton = objet ? objet->weak() : engine::WeakRef<engine::DisplayObject>();
                                  });
    element.event<>("onBoutonSortirCacherLancePierreAppuye", relais(_onBoutonSortirCacherLancePierreAppuye));
    element.event<>("onBoutonPauseAppuye", relais(_onBoutonPauseAppuye));
    notificateur(element, "notificateurStyleDefini", _onStyleDefini);
    notificateur(element, "notificateurScore", _onScoreChange);
    notificateur(element, "notificateurPointsDeVie", _onPointsDeVieChanges);
    notificateur(element, "notificateurTempsRestant", _onTempsRestantChange);
    notificateur(element, "notificateurAnnonceAAfficher", _onAnnonceAAfficher);
    notificateur(element, "notificateurAfficheScore", _onAfficheScore);
    notificateur(element, "notificateurAffichePointsDeVie", _onAffichePointsDeVie);
    notificateur(element, "notificateurAfficheTempsRestant", _onAfficheTempsRestant);
    notificateur(element, "notificateurAfficheBoutonPause", _onAfficheBoutonPause);
    return element;
}
