#pragma once

#include <functional>
#include <optional>

#include "deplacement/Deplacement.hpp"
#include "engine/Signal.hpp"
#include "engine/animation/Tween.hpp"

// A move as a linear tween on the level clock. The tween drives the game object itself, x then y
// through its own setters, so what follows the object (the slingshot's elastics) follows it. The
// start is where the object stands at the tween's first advance.
class DeplacementGpu : public Deplacement {
public:
    explicit DeplacementGpu(Deplacable& objet, std::function<void()> deplacementTermine = {});
    ~DeplacementGpu() override;

    void stoppe() override;

protected:
    void faisLeDeplacement() override;

private:
    void avance(double progression);

    engine::Tween tween_;
    engine::ScopedConnection fin_;
    std::function<void()> termine_;
    std::optional<engine::Point> depart_;
};
