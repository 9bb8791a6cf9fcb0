#pragma once

#include <memory>
#include <string>

#include "objet/etat/EtatDObjetTemporaire.hpp"

// A timed state whose duration key and follower are set when it is made: the duration is read
// from the tuning at each entry, the follower made when the time is up.
class EtatTemporaireFixe : public EtatDObjetTemporaire {
public:
    using Duree = double (*)();
    using Suivant = std::unique_ptr<EtatDObjet> (*)();
    EtatTemporaireFixe(std::string_view nom, Duree lectureDeDuree, Suivant suivant, bool propice = false)
        : EtatDObjetTemporaire(nom), duree_(lectureDeDuree), suivant_(suivant), propice_(propice) {}
    double duree() const override { return duree_(); }
    bool propiceAuTouche() const override { return propice_; }

protected:
    std::unique_ptr<EtatDObjet> etatSuivant() const override { return suivant_(); }

private:
    Duree duree_;
    Suivant suivant_;
    bool propice_;
};
