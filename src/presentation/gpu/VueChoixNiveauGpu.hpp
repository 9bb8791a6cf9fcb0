/*
 * Lets a presenter send the chapters to the level choice screen and hear which level was chosen or
 * that progress was shared. The JSON passes through by reference.
 */
#pragma once

#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueChoixNiveau.hpp"

class VueChoixNiveauGpu : public VueAvecScreen, public VueChoixNiveau {
public:
    static constexpr const char* NOM = "ChoixNiveau";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;

    engine::Signal<const nlohmann::json&>& onNiveauChoisi() override { return _onNiveauChoisi; }
    engine::Signal<const std::string&, const nlohmann::json&>& onProgressionPartagee() override {
        return _onProgressionPartagee;
    }
    // No copy is kept for a later screen, so the chapters must be sent again after each new
    // showing.
    void niveaux(const nlohmann::json& chapitres) override { _onNiveauxDefinis.emit(chapitres); }

private:
    engine::Signal<const nlohmann::json&> _onNiveauChoisi;
    engine::Signal<const std::string&, const nlohmann::json&> _onProgressionPartagee;
    engine::Signal<const nlohmann::json&> _onNiveauxDefinis;
};
