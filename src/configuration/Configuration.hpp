#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "outils/Service.hpp"

// Two reals bounding a random delay; readers draw in [min, max).
struct Intervalle {
    double min = 0;
    double max = 0;
};

// Field name to value: the tables of difficulty-dependent values merged by fusionneAvec.
using TableDeConfiguration = std::map<std::string, double>;

// Every tuning value of the game. Compiled-in defaults, overwritten by the screen ratio at
// start-up and by the difficulty of each level; durations in seconds, sizes in game units.
// A service created with the defaults at first use; it always exists.
class Configuration : public Service<Configuration, Presence::Toujours> {
public:
    // Back to the defaults, in place (tests, and a fresh run).
    static void reinitialise();

    // A new table at each call, so no user can change the next caller's.
    static TableDeConfiguration facile();
    static TableDeConfiguration normal();
    static TableDeConfiguration difficile();

    // Each key naming a number field sets that field; other keys are ignored.
    void fusionneAvec(const TableDeConfiguration& table);

    static constexpr double AUCUNE_VALEUR = std::numeric_limits<double>::quiet_NaN();

    double largeurDuJeu = 480;
    double hauteurDuJeu = 800;
    double taillePoliceNormale = 30;
    double taillePolicePetite = 20;
    double taillePoliceGrande = 60;
    double caracteresTailleNormaleMax = 25;
    double caracteresNomNiveauMax = 25;
    double echelle = 1;
    int nombrePointsBonus = 100;
    int nombrePointsBonusEnMemory = 100;
    int nombrePointsBonusEnNiveauMusical = 100;
    int nombrePointsMalus = 100;
    int nombrePointsDeVieMalus = 1;
    int nombrePointsDeVieMalusEnMemory = 1;
    int nombrePointsDeVieMalusEnNiveauMusical = 1;
    double coefficientPointsMalus = 0.5;
    double dureeDisparitionProjectile = 0.5;
    double delaiRenouvellementProjectile = 0.5;
    double frequenceDeplacementSurveillant = 3;
    double fpsPendantDeplacementSurveillant = 1;
    double fpsCibleMouvanteSurPlace = 1;
    double dureeSurveillance = 2;
    double dureeApparitionDisparitionLancePierre = 0.5;
    double dureeLancePierreCache = 7;
    double dureeTransitionCibleMemory = 0.5;
    double dureeCibleMemoryDevoilee = 0.5;
    double dureeDisparitionAnnonce = 2;
    double dureeDisparitionModificationScore = 1;
    double dureeAffichageImageEclair = 2;
    double dureeCibleMusicaleTouchee = 1;
    double fpsParDefaut = 1;
    double delaisSonEchec = 0.7;
    double multiplicateurScoreAAtteindreEnSurvie = 1.5;
    double precisionScoreAAtteindreEnSurvie = 100;
    // Filled by Chaine::formateAvecVariables with ${message}, ${lien}, ${image} and ${titre}.
    std::string urlTwitterPourPartage = "https://twitter.com/share?text=${message}&url=${lien}";
    std::string urlFacebookPourPartage =
        "https://www.facebook.com/sharer/sharer.php?s=100&p%5Burl%5D=${lien}&p%5Bimages%5D%5B0%5D=${image}"
        "&p%5Btitle%5D=${titre}&p%5Bsummary%5D=${message}";
    // Store pages of the editions: web pages for the Apple stores, the device store's own
    // details links for Android.
    std::string urlApplicationIphone = "https://apps.apple.com/app/moonpebble/id0000000001";
    std::string urlApplicationIpad = "https://apps.apple.com/app/moonpebble-hd/id0000000002";
    std::string urlApplicationAndroid = "market://details?id=com.korvu.moonpebbleandroid";
    std::string urlApplicationAndroidHd = "market://details?id=com.korvu.moonpebbleandroidhd";
    std::string urlImagePourPartage = "https://moonpebble.korvu.example/partage.png";
    // The fields set to AUCUNE_VALEUR stay so until a difficulty table is merged.
    double dureeTransitionCibleStandard = AUCUNE_VALEUR;
    double dureeCibleStandardTouchee = AUCUNE_VALEUR;
    double dureeCibleStandardTouchable = AUCUNE_VALEUR;
    double dureeCibleMemoryDevoileeEnInitialisation = AUCUNE_VALEUR;
    double dureeMimiquePretASurveiller = AUCUNE_VALEUR;
    double ratioVitesseProjectileHauteurEcran = 0.75;
    double dureeTransitionSurveillant = AUCUNE_VALEUR;
    double dureeTransitionCibleMouvantePourDeplacement = AUCUNE_VALEUR;
    double dureeChangementDeDirectionPourCibleMouvante = AUCUNE_VALEUR;
    double dureeAvantChangementDeDirectionPourCibleMouvante = AUCUNE_VALEUR;
    double dureeCibleMouvanteTouchee = AUCUNE_VALEUR;
    double vitesseDeplacementCibleMouvante = AUCUNE_VALEUR;
    Intervalle delaisCibleTouchable{1, 20};
    Intervalle delaisSurveillances{1, 10};
    Intervalle frequenceDeplacementCibleMouvante{3, 8};
    Intervalle frequenceChangementDeRegle{3, 8};
};
