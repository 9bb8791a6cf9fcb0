/*
 * Hands the presenter a signal that carries the chosen game mode as a string reference, to be
 * copied if kept beyond the handler.
 */
#pragma once

#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueChoixModeDeJeu.hpp"

class VueChoixModeDeJeuGpu : public VueAvecScreen, public VueChoixModeDeJeu {
public:
    static constexpr const char* NOM = "ChoixModeDeJeu";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;
    engine::Signal<const std::string&>& onModeDeJeuChoisi() override { return _onModeDeJeuChoisi; }

private:
    engine::Signal<const std::string&> _onModeDeJeuChoisi;
};
