/*
 * Declares a closed set of events: the constructor is private and copying is deleted, so an event
 * can be passed by reference and recognised by its address. Its index serves where a position is
 * needed, as in the bus, which keeps one listener list per index.
 */
#pragma once

#include <cstddef>

#include "outils/Enumeration.hpp"

// The events of the bus. Exactly these 33 constants exist; the bus tells them apart by identity.
class Evenement : public Enumeration {
public:
    // Sizes the arrays of the bus as well as tous(), so each index has to stay between 0 and 32.
    static constexpr std::size_t NOMBRE = 33;

    static const Evenement TOUCHE_DETECTE;
    static const Evenement TOUCHE_COMMENCE;
    static const Evenement TOUCHE_DEPLACE;
    static const Evenement TOUCHE_TERMINE;
    static const Evenement CIBLE_BONUS_TOUCHE;
    static const Evenement CIBLE_MALUS_TOUCHE;
    static const Evenement CIBLE_TOUCHEE;
    static const Evenement CIBLE_MEMORY_DEVOILEE;
    static const Evenement CIBLE_MEMORY_CACHEE;
    static const Evenement CIBLES_MEMORY_IDENTIQUES_DEVOILEES;
    static const Evenement CIBLES_MEMORY_DIFFERENTES_DEVOILEES;
    static const Evenement BONNE_NOTE_JOUEE;
    static const Evenement MAUVAISE_NOTE_JOUEE;
    static const Evenement NIVEAU_PRET;
    static const Evenement LE_NIVEAU_COMMENCE;
    static const Evenement NIVEAU_TERMINE;
    static const Evenement ELEMENT_ACTIVE;
    static const Evenement ELEMENT_DESACTIVE;
    static const Evenement PROJECTILE_LANCE_TERMINE;
    static const Evenement SURVEILLANT_VOIT_LE_LANCE_PIERRE;
    static const Evenement SORTIR_OU_CACHER_LANCE_PIERRE_DEMANDE;
    static const Evenement LANCE_PIERRE_ETAT_MODIFIE;
    static const Evenement TEMPS_ECOULE;
    static const Evenement JOUEUR_MORT;
    static const Evenement SCORE_MODIFIE;
    static const Evenement POINTS_DE_VIE_MODIFIES;
    static const Evenement LE_TEMPS_PASSE;
    static const Evenement SAISIE_CLAVIER;
    static const Evenement RETOUR_DEMANDE;
    static const Evenement JEU_QUITTE;
    static const Evenement JEU_REPRIS;
    static const Evenement JEU_DESACTIVE;
    static const Evenement REGLE_CHANGEE;

    // The constants in their order of declaration.
    static const Evenement* const (&tous())[NOMBRE];

    // Position in the order of declaration, from 0.
    std::size_t indice() const { return indice_; }

    // A copy would have another address, and tests such as &evenement ==
    // &Evenement::TOUCHE_DETECTE would fail on it.
    Evenement(const Evenement&) = delete;
    Evenement& operator=(const Evenement&) = delete;

private:
    // The index is taken as given, with no check that it is unique or below NOMBRE.
    Evenement(std::size_t indice, const char* nom) : Enumeration(nom), indice_(indice) {}
    std::size_t indice_;
};
