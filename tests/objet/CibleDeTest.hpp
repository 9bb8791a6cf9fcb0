#pragma once

#include <memory>
#include <string>

#include "niveau/DescriptionObjet.hpp"
#include "objet/ObjetTouchable.hpp"
#include "objet/etat/EtatDObjet.hpp"

// A state that a projectile can or cannot hit.
class EtatDeTest : public EtatDObjet {
public:
    EtatDeTest(std::string nom, bool propice) : EtatDObjet(std::move(nom)), propice_(propice) {}
    bool propiceAuTouche() const override { return propice_; }

private:
    bool propice_;
};

// A target that counts its hits.
class CibleDeTest : public ObjetTouchable {
public:
    CibleDeTest(const DescriptionObjet& description, bool propice) : ObjetTouchable(description) {
        definisEtat(std::make_shared<EtatDeTest>(propice ? "propice" : "pas propice", propice));
    }
    void tuEsTouchee() override { ++touchee; }
    int touchee = 0;
};
