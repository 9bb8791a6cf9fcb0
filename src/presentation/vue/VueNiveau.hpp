#pragma once

#include <nlohmann/json.hpp>

#include "presentation/vue/BoutonTexture.hpp"
#include "presentation/vue/Vue.hpp"

class ModificationDeScore;
class ModificationDePointsDeVie;

// The in-level display as the level presenter drives it. Each showing builds a new screen, so
// the presenter fills it again after every start and resume.
class VueNiveau : public virtual Vue {
public:
    virtual void metsAJourScore(const ModificationDeScore& modification) = 0;
    virtual void metsAJourPointsDeVie(const ModificationDePointsDeVie& modification) = 0;
    virtual void metsAJourTempsRestant(double secondes) = 0;
    virtual engine::Signal<>& onBoutonSortirCacherLancePierreAppuye() = 0;
    virtual engine::Signal<>& onBoutonPauseAppuye() = 0;
    virtual void afficheScore() = 0;
    virtual void affichePointsDeVie() = 0;
    virtual void afficheTempsRestant() = 0;
    virtual void afficheBoutonPause() = 0;
    // The slingshot button of the screen on display; null before a screen handed it over.
    virtual BoutonTexture* boutonSortirCacherLancePierre() = 0;
    // Already localised.
    virtual void afficheAnnonce(const std::string& texte) = 0;
    // The level's three text colours: "libelles.texte.couleur", "modificationsScore.texte.couleur",
    // "annonces.texte.couleur".
    virtual void style(const nlohmann::json& style) = 0;
};
