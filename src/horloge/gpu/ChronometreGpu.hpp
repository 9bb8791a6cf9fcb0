#pragma once

#include <functional>

#include "engine/WeakRef.hpp"
#include "engine/animation/DelayedCall.hpp"
#include "horloge/Chronometre.hpp"

// A timer as a delayed call on the level clock that is current when it starts.
class ChronometreGpu : public Chronometre {
public:
    ChronometreGpu(double duree, std::function<void()> tempsEcoule, bool repetable = false);

    // Schedules the expiry after the duration on Jongleur::instance().
    void demarre() override;
    // Cancels the pending call and ends the repetition, also from inside the expiry function.
    void stoppe() override;
    bool repetable() const override { return repetable_; }
    void temps(double secondes) override { duree_ = secondes; }
    const std::function<void()>& tempsEcoule() const override;
    void tempsEcoule(std::function<void()> fonction) override;
    double tempsRestant() const override;

private:
    void expire();

    std::function<void()> tempsEcoule_;
    const std::function<void()>* enCours_ = nullptr;  // the function being called, moved out of tempsEcoule_
    unsigned remplacements_ = 0;
    double duree_;
    engine::DelayedCall appel_;
    bool demarre_ = false;  // none pending until the first start
    bool repetable_;
    bool arrete_ = false;
    engine::LifeToken vie_;
};
