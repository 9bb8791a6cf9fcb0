/*
 * Defines the event constants, each with its index and its label, and the table that lists them.
 * The index and the table position are both written by hand, and they have to agree because the
 * bus finds an event's listeners by index.
 */
#include "evenement/Evenement.hpp"

// The input bridge expects an engine::TouchEvent as payload here, and posts one of the next three
// events in answer.
const Evenement Evenement::TOUCHE_DETECTE{0, "touche détecté"};
const Evenement Evenement::TOUCHE_COMMENCE{1, "touche commencé"};
const Evenement Evenement::TOUCHE_DEPLACE{2, "touche deplacé"};
const Evenement Evenement::TOUCHE_TERMINE{3, "touche terminé"};
const Evenement Evenement::CIBLE_BONUS_TOUCHE{4, "cible bonus touchée"};
const Evenement Evenement::CIBLE_MALUS_TOUCHE{5, "cible malus touchée"};
const Evenement Evenement::CIBLE_TOUCHEE{6, "cible touchée"};
const Evenement Evenement::CIBLE_MEMORY_DEVOILEE{7, "cible memory dévoilée"};
const Evenement Evenement::CIBLE_MEMORY_CACHEE{8, "cible memory cachée"};
const Evenement Evenement::CIBLES_MEMORY_IDENTIQUES_DEVOILEES{9, "cibles memory identiques dévoilées"};
const Evenement Evenement::CIBLES_MEMORY_DIFFERENTES_DEVOILEES{10, "cibles memory différentes dévoilées"};
const Evenement Evenement::BONNE_NOTE_JOUEE{11, "bonne note jouee"};
const Evenement Evenement::MAUVAISE_NOTE_JOUEE{12, "mauvaise note jouee"};
const Evenement Evenement::NIVEAU_PRET{13, "niveau prêt"};
const Evenement Evenement::LE_NIVEAU_COMMENCE{14, "le niveau commence"};
const Evenement Evenement::NIVEAU_TERMINE{15, "niveau terminé"};
const Evenement Evenement::ELEMENT_ACTIVE{16, "élément activé"};
const Evenement Evenement::ELEMENT_DESACTIVE{17, "élément désactivé"};
const Evenement Evenement::PROJECTILE_LANCE_TERMINE{18, "projectile lancé terminé"};
const Evenement Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE{19, "le surveillant voit le lance pierre"};
const Evenement Evenement::SORTIR_OU_CACHER_LANCE_PIERRE_DEMANDE{20, "bouton sortir/cacher lance pierre appuyé"};
const Evenement Evenement::LANCE_PIERRE_ETAT_MODIFIE{21, "état lance pierre modifié"};
const Evenement Evenement::TEMPS_ECOULE{22, "temps écoulé"};
const Evenement Evenement::JOUEUR_MORT{23, "joueur mort"};
const Evenement Evenement::SCORE_MODIFIE{24, "score modifié"};
const Evenement Evenement::POINTS_DE_VIE_MODIFIES{25, "points de vie modifiés"};
const Evenement Evenement::LE_TEMPS_PASSE{26, "le temps passe"};
// Carries an engine::KeyboardEvent for the input bridge, which answers a press of back or
// backspace with RETOUR_DEMANDE.
const Evenement Evenement::SAISIE_CLAVIER{27, "saisie clavier"};
const Evenement Evenement::RETOUR_DEMANDE{28, "retour demandé"};
const Evenement Evenement::JEU_QUITTE{29, "jeu quitté"};
const Evenement Evenement::JEU_REPRIS{30, "jeu repris"};
const Evenement Evenement::JEU_DESACTIVE{31, "jeu en pause"};
// The last index is NOMBRE - 1. One more event would take index 33, raise NOMBRE to 34 and need
// its own line in the table below.
const Evenement Evenement::REGLE_CHANGEE{32, "regle changée"};

// Returning a reference to the array keeps its length in the type, so callers can use a range-for
// over it.
const Evenement* const (&Evenement::tous())[NOMBRE] {
    // Entry i is the event whose indice() is i: entry 13 is NIVEAU_PRET, built with 13. An entry
    // too many does not compile, but one too few leaves a null pointer at the end.
    static const Evenement* const liste[NOMBRE] = {
        &TOUCHE_DETECTE,
        &TOUCHE_COMMENCE,
        &TOUCHE_DEPLACE,
        &TOUCHE_TERMINE,
        &CIBLE_BONUS_TOUCHE,
        &CIBLE_MALUS_TOUCHE,
        &CIBLE_TOUCHEE,
        &CIBLE_MEMORY_DEVOILEE,
        &CIBLE_MEMORY_CACHEE,
        &CIBLES_MEMORY_IDENTIQUES_DEVOILEES,
        &CIBLES_MEMORY_DIFFERENTES_DEVOILEES,
        &BONNE_NOTE_JOUEE,
        &MAUVAISE_NOTE_JOUEE,
        &NIVEAU_PRET,
        &LE_NIVEAU_COMMENCE,
        &NIVEAU_TERMINE,
        &ELEMENT_ACTIVE,
        &ELEMENT_DESACTIVE,
        &PROJECTILE_LANCE_TERMINE,
        &SURVEILLANT_VOIT_LE_LANCE_PIERRE,
        &SORTIR_OU_CACHER_LANCE_PIERRE_DEMANDE,
        &LANCE_PIERRE_ETAT_MODIFIE,
        &TEMPS_ECOULE,
        &JOUEUR_MORT,
        &SCORE_MODIFIE,
        &POINTS_DE_VIE_MODIFIES,
        &LE_TEMPS_PASSE,
        &SAISIE_CLAVIER,
        &RETOUR_DEMANDE,
        &JEU_QUITTE,
        &JEU_REPRIS,
        &JEU_DESACTIVE,
        &REGLE_CHANGEE,
    };
    return liste;
}
