#pragma once

#include "engine/display/Quad.hpp"
#include "presentation/gpu/screen/BaseScreen.hpp"

// The base of the screens shown over a running level: no background nor title, a black veil
// at 0.7 that takes every touch, or the menu background when the data say "opaque". The level,
// the veil and the screen's controls lie beneath a still backdrop: drawn once while they stay as
// they are.
class BaseScreenParDessusNiveau : public BaseScreen {
protected:
    bool avecFond() const override { return false; }
    void doInitialize() override;
    void donneesDefinies(const nlohmann::json& donnees) override;

    engine::Quad* voile() const { return _voile; }

private:
    engine::Quad* _voile = nullptr;
};
