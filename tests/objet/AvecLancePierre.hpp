#pragma once

#include <memory>
#include <vector>

#include "configuration/Configuration.hpp"
#include "deplacement/FabriqueDeDeplacement.hpp"
#include "deplacement/gpu/FabriqueDeDeplacementGpu.hpp"
#include "monde/Monde.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "objet/AvecObjets.hpp"
#include "objet/etat/Etats.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "son/FabriqueDeSon.hpp"
#include "son/ReglagesDuSon.hpp"
#include "son/SonEspion.hpp"

// The slingshot of the shared level file in a game of 720 x 1280, in a world of its own, with
// moves on the level clock (started) and a shot sound that records its plays.
class AvecLancePierre : public AvecObjets {
protected:
    // The shared level file's slingshot and a projectile template of the data.
    static constexpr const char* NIVEAU = R"({
      "projectile": {"nom": "projectileBille", "groupe": "commun", "largeur": 148, "hauteur": 148,
                     "hitBox": {"x": 37, "y": 37, "largeur": 74, "hauteur": 74}},
      "lancePierre": {
        "nom": "lancePierre", "groupe": "commun", "x": 60, "y": 880, "largeur": 600, "hauteur": 400,
        "positionProjectile": {"x": 345, "y": 158},
        "viseur": {"nom": "viseur", "groupe": "commun", "largeur": 60, "hauteur": 60},
        "elastiques": [
          {"x": 102, "y": 166, "largeur": 6, "hauteur": 1, "couleur": "7E5835",
           "decalageCentreProjectile": {"x": -33, "y": 0}, "positionDetendu": {"x": 345, "y": 118}},
          {"x": 158, "y": 111, "largeur": 6, "hauteur": 1, "couleur": "7E5835",
           "decalageCentreProjectile": {"x": -33, "y": 0}, "positionDetendu": {"x": 345, "y": 118}},
          {"x": 564, "y": 118, "largeur": 6, "hauteur": 1, "couleur": "7E5835",
           "decalageCentreProjectile": {"x": 33, "y": 0}, "positionDetendu": {"x": 345, "y": 118}},
          {"x": 504, "y": 78, "largeur": 6, "hauteur": 1, "couleur": "7E5835",
           "decalageCentreProjectile": {"x": 33, "y": 0}, "positionDetendu": {"x": 345, "y": 118}}
        ]
      }
    })";

    struct FabriqueDeSonEspion : FabriqueDeSon {
        std::shared_ptr<SonEspion> sonTir = std::make_shared<SonEspion>();
        std::shared_ptr<Son> tir() override { return sonTir; }
    };

    void SetUp() override {
        AvecObjets::SetUp();
        Configuration::instance().largeurDuJeu = 720;
        Configuration::instance().hauteurDuJeu = 1280;
        FabriqueDeDeplacement::definisInstance(std::make_unique<FabriqueDeDeplacementGpu>());
        auto sons = std::make_unique<FabriqueDeSonEspion>();
        sonTir = sons->sonTir;
        FabriqueDeSon::definisInstance(std::move(sons));
        jongleur().demarre();
    }

    // The world of the slingshot alone, activated; the slingshot out unless told otherwise.
    LancePierre& lancePierre(bool sorti = true) {
        Monde::initialise(DescriptionNiveau(NIVEAU));
        Monde::courant()->activeToi();
        LancePierre& l = *Monde::courant()->lancePierre();
        if (sorti) l.definisEtat(Etats::lancePierre.sorti());
        return l;
    }
    void avance(double secondes, int images = 1) {
        for (int i = 0; i < images; ++i) leTempsPasse(secondes / images);
    }

    ReglagesDuSon reglages;
    std::shared_ptr<SonEspion> sonTir;
};
