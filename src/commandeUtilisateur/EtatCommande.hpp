#pragma once

#include <memory>
#include <optional>

#include "engine/Recycler.hpp"
#include "engine/display/Geometry.hpp"
#include "objet/lancePierre/Touche.hpp"

// The touch commands' state: idle, or aiming with one gesture.
class EtatCommande : public engine::Recycled {
public:
    virtual ~EtatCommande() = default;
    virtual void toucheCommence(engine::Point point) = 0;
    virtual void toucheDeplace(engine::Point point) = 0;
    virtual void toucheTermine(engine::Point point) = 0;
};

// Idle: ignores everything.
class EtatAucuneCommande : public EtatCommande {
public:
    void toucheCommence(engine::Point) override {}
    void toucheDeplace(engine::Point) override {}
    void toucheTermine(engine::Point) override {}
};

// Aiming: its moves drag the current world's projectile, its end fires it.
class EtatCommandeDeTir : public EtatCommande {
public:
    void toucheCommence(engine::Point point) override;
    void toucheDeplace(engine::Point point) override;
    void toucheTermine(engine::Point point) override;

    const std::optional<Touche>& touche() const { return touche_; }

private:
    std::optional<Touche> touche_;
};
