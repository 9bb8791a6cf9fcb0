#pragma once

#include <memory>

#include "objet/cible/etat/EtatsDeCibleMemory.hpp"
#include "objet/cible/etat/EtatsDeCibleMouvante.hpp"
#include "objet/cible/etat/EtatsDeCibleMusicale.hpp"
#include "objet/cible/etat/EtatsDeCibleStandard.hpp"
#include "objet/etat/EtatDefaut.hpp"
#include "objet/lancePierre/etat/EtatsDeLancePierre.hpp"
#include "objet/projectile/etat/EtatsDeProjectile.hpp"
#include "objet/surveillant/etat/EtatsDeSurveillant.hpp"

// The registry of every state. Each getter makes a new state at every read; compare them with
// egalA. The kinds' registries are static members, one per kind: Etats::projectile.lance().
class Etats {
public:
    static std::unique_ptr<EtatDefaut> defaut() { return std::make_unique<EtatDefaut>(); }

    static const EtatsDeProjectile projectile;
    static const EtatsDeLancePierre lancePierre;
    static inline const EtatsDeCibleStandard cibleStandard{};
    static inline const EtatsDeSurveillant surveillant{};
    static inline const EtatsDeCibleMouvante cibleMouvante{};
    static inline const EtatsDeCibleMemory cibleMemory{};
    static inline const EtatsDeCibleMusicale cibleMusicale{};
};
