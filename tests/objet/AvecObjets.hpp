#pragma once

#include <memory>
#include <string>
#include <vector>

#include "affichage/FabriqueDApparence.hpp"
#include "horloge/AvecHorlogeDeNiveau.hpp"
#include "horloge/FabriqueDeChronometre.hpp"
#include "horloge/gpu/FabriqueDeChronometreGpu.hpp"
#include "niveau/DescriptionObjet.hpp"
#include "objet/ApparenceEnMemoire.hpp"

// A fresh bus and level clock, timers on that clock and appearances in memory, for the tests of
// game objects. The appearances share one journal with the tests' own lines.
class AvecObjets : public AvecHorlogeDeNiveau {
protected:
    void SetUp() override {
        AvecHorlogeDeNiveau::SetUp();
        journal = std::make_shared<std::vector<std::string>>();
        auto fabrique = std::make_unique<FabriqueDApparenceEnMemoire>(journal);
        apparences = fabrique.get();
        FabriqueDApparence::definisInstance(std::move(fabrique));
        FabriqueDeChronometre::definisInstance(std::make_unique<FabriqueDeChronometreGpu>());
    }

    static DescriptionObjet description(const std::string& nom, double x, double y, double largeur, double hauteur) {
        DescriptionObjet d;
        d.nom = nom;
        d.groupe = "test";
        d.x = x;
        d.y = y;
        d.largeur = largeur;
        d.hauteur = hauteur;
        d.hitBox = std::make_unique<DescriptionObjet>();
        return d;
    }

    void leTempsPasse(double secondes) {
        BusDEvenement::instance()->evenementSurvenu(Evenement::LE_TEMPS_PASSE, Charge(secondes));
    }

    std::shared_ptr<std::vector<std::string>> journal;
    FabriqueDApparenceEnMemoire* apparences = nullptr;
};
