#pragma once

#include "objet/etat/EtatDObjet.hpp"

// The state every object is built with, "défaut"; its picture runs at fpsParDefaut.
class EtatDefaut : public EtatDObjet {
public:
    static constexpr const char* NOM = EtatAffichable::DEFAUT;

    EtatDefaut() : EtatDObjet(NOM) {}
    double fps() const override;
};
