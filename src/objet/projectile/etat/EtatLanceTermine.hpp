#pragma once

#include "objet/etat/EtatDObjet.hpp"

// Landed: posts "projectile lancé terminé" with the projectile (the hit is decided then, where it
// lies), then fades out; the end of the fade makes it gone.
class EtatLanceTermine : public EtatDObjet {
public:
    static constexpr const char* NOM = "lancé terminé";
    EtatLanceTermine() : EtatDObjet(NOM) {}

protected:
    void activeToi(Objet& objet) override;
};
