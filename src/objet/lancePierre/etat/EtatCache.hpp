#pragma once

#include "objet/etat/EtatDObjetTemporaire.hpp"

// Hidden, for dureeLancePierreCache seconds, then it comes out again by itself. Posts "état lance
// pierre modifié" on arrival.
class EtatCache : public EtatDObjetTemporaire {
public:
    static constexpr const char* NOM = "caché";
    EtatCache() : EtatDObjetTemporaire(NOM) {}
    double duree() const override;

protected:
    void activeToi(Objet& objet) override;
    std::unique_ptr<EtatDObjet> etatSuivant() const override;
};
