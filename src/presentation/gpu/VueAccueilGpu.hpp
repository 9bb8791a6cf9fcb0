/*
 * The home view as a presenter uses it: it listens to the signals returned here and calls two
 * methods to set whether the quit and buy buttons show. Those calls become boolean signals for the
 * screen.
 */
#pragma once

#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueAccueil.hpp"

class VueAccueilGpu : public VueAvecScreen, public VueAccueil {
public:
    // The base class registers, shows and recognises the screen by this key.
    static constexpr const char* NOM = "Accueil";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;

    engine::Signal<>& onJeu() override { return _onJeu; }
    engine::Signal<>& onOptions() override { return _onOptions; }
    engine::Signal<>& onDebug() override { return _onDebug; }
    engine::Signal<>& onQuitter() override { return _onQuitter; }
    engine::Signal<>& onInfo() override { return _onInfo; }
    engine::Signal<>& onAcheter() override { return _onAcheter; }
    // The flag is not stored: it reaches only what is listening at the time of the call.
    void boutonQuitterAffiche(bool affiche) override { _boutonQuitterAfficheDefini.emit(affiche); }
    void boutonAcheterAffiche(bool affiche) override { _boutonAcheterAfficheDefini.emit(affiche); }

private:
    engine::Signal<> _onJeu, _onOptions, _onDebug, _onQuitter, _onInfo, _onAcheter;
    engine::Signal<bool> _boutonQuitterAfficheDefini, _boutonAcheterAfficheDefini;
};
