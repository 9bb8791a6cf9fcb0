/*
 * Connects a level in play with its screen through signals, and keeps one piece of state: the
 * screen's button, as a plain pointer paired with a weak reference. The pair is filled by the
 * screen's ready event, emptied at each showing, and read through a getter that answers null when
 * the button is gone.
 */
#pragma once

#include "engine/display/DisplayObject.hpp"
#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueNiveau.hpp"
#include "reglesDuJeu/ModificationDePointsDeVie.hpp"
#include "reglesDuJeu/ModificationDeScore.hpp"

// Relays the presenter's calls to the in-level display on show; since each showing drops every
// listener of the channels, values reach only the newest screen.
class VueNiveauGpu : public VueAvecScreen, public VueNiveau {
public:
    // The navigator's key, which differs from the class name.
    static constexpr const char* NOM = "NiveauEnCours";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;

    void metsAJourScore(const ModificationDeScore& m) override { _onScoreChange.emit(m); }
    void metsAJourPointsDeVie(const ModificationDePointsDeVie& m) override { _onPointsDeVieChanges.emit(m); }
    // Seconds go out unrounded: 2.1 reaches the listener as 2.1.
    void metsAJourTempsRestant(double secondes) override { _onTempsRestantChange.emit(secondes); }
    engine::Signal<>& onBoutonSortirCacherLancePierreAppuye() override {
        return _onBoutonSortirCacherLancePierreAppuye;
    }
    engine::Signal<>& onBoutonPauseAppuye() override { return _onBoutonPauseAppuye; }
    void afficheScore() override { _onAfficheScore.emit(); }
    void affichePointsDeVie() override { _onAffichePointsDeVie.emit(); }
    void afficheTempsRestant() override { _onAfficheTempsRestant.emit(); }
    void afficheBoutonPause() override { _onAfficheBoutonPause.emit(); }
    BoutonTexture* boutonSortirCacherLancePierre() override {
        // Null before the screen has handed its button over and again after the button dies, so
        // callers must test the result and ask anew rather than keep it.
        return _vivantBouton.get() ? _boutonSortirCacherLancePierre : nullptr;
    }
    void afficheAnnonce(const std::string& texte) override { _onAnnonceAAfficher.emit(texte); }
    void style(const nlohmann::json& style) override { _onStyleDefini.emit(style); }

    void affiche() override {
        // The button of a screen that is going away is not driven any more.
        _boutonSortirCacherLancePierre = nullptr;
        _vivantBouton.reset();
        // Comes last: showing the screen may deliver the new button, and clearing afterwards would
        // lose it.
        VueAvecScreen::affiche();
    }

private:
    // Usable only while _vivantBouton still resolves; the two are set and cleared together.
    BoutonTexture* _boutonSortirCacherLancePierre = nullptr;
    // The button dies with its screen.
    engine::WeakRef<engine::DisplayObject> _vivantBouton;
    engine::Signal<const nlohmann::json&> _onStyleDefini;
    engine::Signal<const ModificationDeScore&> _onScoreChange;
    engine::Signal<const ModificationDePointsDeVie&> _onPointsDeVieChanges;
    engine::Signal<const std::string&> _onAnnonceAAfficher;
    engine::Signal<double> _onTempsRestantChange;
    // These carry no value: the signal that fires tells the screen which part to show.
    engine::Signal<> _onAfficheScore, _onAffichePointsDeVie, _onAfficheTempsRestant, _onAfficheBoutonPause;
    engine::Signal<> _onBoutonSortirCacherLancePierreAppuye, _onBoutonPauseAppuye;
};
