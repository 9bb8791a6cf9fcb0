#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "deplacement/Deplacable.hpp"
#include "engine/display/Geometry.hpp"
#include "horloge/DependantDuTemps.hpp"

// Carries an object in a straight line, at constant speed, from where it stands to a position
// (its top-left corner) over a duration, on the level clock, then calls back once. Configured
// before it starts; started once; it arrives or is stopped, and never restarts.
class Deplacement : public DependantDuTemps {
public:
    explicit Deplacement(Deplacable& objet, std::function<void()> deplacementTermine = {});

    Deplacable& objet() const { return objet_; }
    const std::optional<engine::Point>& positionAAtteindre() const { return positionAAtteindre_; }
    void positionAAtteindre(engine::Point position) { positionAAtteindre_ = position; }
    // Seconds; not-a-number until set.
    double duree() const { return duree_; }
    void duree(double secondes) { duree_ = secondes; }
    // Taken by the back-end when the move starts: a change made afterwards does not reach that move.
    const std::function<void()>& deplacementTermine() const { return deplacementTermine_; }
    void deplacementTermine(std::function<void()> fonction) { deplacementTermine_ = std::move(fonction); }
    bool repetable() const override { return false; }

    // Starts the move. Its callback never runs inside this call, even for a duration of 0.
    void deplace() { faisLeDeplacement(); }
    // The object stays where it is and the callback does not run. The base raises "A implémenter".
    void stoppe() override;

protected:
    // The base raises "A implémenter".
    virtual void faisLeDeplacement();

private:
    Deplacable& objet_;
    std::optional<engine::Point> positionAAtteindre_;
    double duree_ = std::numeric_limits<double>::quiet_NaN();
    std::function<void()> deplacementTermine_;
};
