#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/Signal.hpp"

// What a presenter sees of a screen. Data pass as plain objects of named fields.
class Vue {
public:
    virtual ~Vue() = default;

    // Puts this view's screen on display.
    virtual void affiche() = 0;
    // This view's screen identifier is the one on display.
    virtual bool affichee() const = 0;
    // The screen's back button.
    virtual engine::Signal<>& onRetour() = 0;
    // The screen on display reached its first frame.
    virtual engine::Signal<>& onPret() = 0;
    virtual void donnees(const nlohmann::json& donnees) = 0;
    virtual void libelleLiteAffiche(bool affiche) = 0;
};
