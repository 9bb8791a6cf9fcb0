#pragma once

#include <memory>

#include "objet/etat/EtatDObjet.hpp"
#include "objet/etat/EtatDObjetTemporaire.hpp"

// Waiting for a hit.
class EtatCibleMusicaleDefaut : public EtatDObjet {
public:
    EtatCibleMusicaleDefaut() : EtatDObjet("defaut pour cible musicale") {}
    bool propiceAuTouche() const override { return true; }
};

// Resting after a hit, which it reports on entry once its timer runs: the level type then says
// whether the note was the right one.
class EtatCibleMusicaleTouchee : public EtatDObjetTemporaire {
public:
    EtatCibleMusicaleTouchee() : EtatDObjetTemporaire("touchee") {}
    double duree() const override;

protected:
    void activeToi(Objet& objet) override;
    std::unique_ptr<EtatDObjet> etatSuivant() const override;
};

// The musical target's states, a new one at each read.
class EtatsDeCibleMusicale {
public:
    std::unique_ptr<EtatDObjet> defaut() const { return std::make_unique<EtatCibleMusicaleDefaut>(); }
    std::unique_ptr<EtatDObjet> touchee() const { return std::make_unique<EtatCibleMusicaleTouchee>(); }
};
