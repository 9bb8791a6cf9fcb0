#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "niveau/DescriptionCible.hpp"
#include "objet/AvecObjets.hpp"
#include "objet/cible/FabriqueDeCible.hpp"

// One target of kind C, made by the factory as a level would make it and owned by the test, which
// listens to the bus events it names. The target goes before the objects' services do.
template <class C>
class AvecUneCible : public AvecObjets, public EcouteurDEvenement {
protected:
    using Lignes = std::vector<std::string>;

    void TearDown() override {
        cible_.reset();
        AvecObjets::TearDown();
    }
    void ecoute(std::initializer_list<const Evenement*> evenements) {
        for (const Evenement* e : evenements) BusDEvenement::instance()->ajouteEcouteur(*this, *e);
    }
    static void difficulte(const TableDeConfiguration& table) {
        Configuration::reinitialise();
        Configuration::instance().fusionneAvec(table);
    }
    // `quoi` says what the description's type should make, for the failure message.
    C& fabrique(const DescriptionCible& description, const char* quoi) {
        std::unique_ptr<Cible> cible = FabriqueDeCible::nouvelleCible(description);
        if (!dynamic_cast<C*>(cible.get())) throw std::runtime_error(quoi);
        cible_.reset(static_cast<C*>(cible.release()));
        return *cible_;
    }
    std::string etat() const { return cible_->etat().nom(); }
    // The journal's lines other than the appearances'.
    Lignes sansApparences() const {
        Lignes lignes;
        for (const std::string& l : *journal)
            if (l.find(" montre ") == std::string::npos) lignes.push_back(l);
        return lignes;
    }

    std::unique_ptr<C> cible_;
};
