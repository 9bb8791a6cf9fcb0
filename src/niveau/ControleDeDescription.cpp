/*
 * Judges a level's description without changing it and words each fault with the key it concerns.
 * fautesDeJeu() does the main work for one mode and one difficulty: it settles the type and the
 * targets first, since the later checks rely on them, then goes on to hit areas, pairs, the mode's
 * rules and songs. premiereFauteDeJeu() runs it over the modes and difficulties and keeps the
 * first fault found. The other checks stand alone: coordinates that are NaN, the slingshot's
 * height and the time-attack goal.
 */
#include "niveau/ControleDeDescription.hpp"

#include <cmath>
#include <map>
#include <set>

#include "niveau/DescriptionNiveau.hpp"
#include "niveau/LibellesDesRegles.hpp"
#include "outils/Chaine.hpp"

namespace {

using Fautes = std::vector<FauteDeJeu>;

// The key of one entry of a list: a("cibles", 2) gives "cibles[2]". Calls nest, as for the notes
// of a song.
std::string a(const std::string& cle, std::size_t indice) { return cle + "[" + std::to_string(indice) + "]"; }

std::string nombre(double valeur) { return Chaine::depuisNombre(valeur); }

// The box a shot must meet, as a hit box makes it: the object's own, or the whole object without one.
void controleLaTouche(const DescriptionObjet& objet, const std::string& cle, Fautes& fautes) {
    // Width and height come from the same box, never one from each. An object of 40 x 0 without a
    // hit box of its own is reported under its own key, not under ".hitBox".
    const bool propre = !DescriptionObjet::videOuNulle(objet.hitBox.get());
    const double largeur = propre ? objet.hitBox->largeur : objet.largeur;
    const double hauteur = propre ? objet.hitBox->hauteur : objet.hauteur;
    // Asks for positive sizes instead of looking for bad ones, so a NaN size, which compares
    // false, is reported as well.
    if (largeur > 0 && hauteur > 0) return;
    fautes.push_back({propre ? cle + ".hitBox" : cle, "se touche sur " + nombre(largeur) + " x " + nombre(hauteur) +
                                                          " : sans surface, aucun tir ne peut l'atteindre"});
}

// Two cards of one face make a pair: a face on an odd number of cards leaves one unpaired.
void controleLesPaires(const std::vector<DescriptionCible>& cartes, Fautes& fautes) {
    if (cartes.size() % 2 != 0) {
        fautes.push_back(
            {"cibles", std::to_string(cartes.size()) + " cartes : un nombre impair ne forme jamais toutes les paires"});
        // An odd total means that at least one face is on an odd number of cards, so the one fault
        // on the whole list stands for the details.
        return;
    }
    std::map<std::string, std::size_t> parFace;
    // Cards without a name are counted together, as one face with an empty name.
    for (const DescriptionCible& carte : cartes) ++parFace[carte.nom.value_or("")];
    for (std::size_t i = 0; i < cartes.size(); ++i) {
        const std::string face = cartes[i].nom.value_or("");
        const auto compte = parFace.find(face);
        // For the faces A, A, A, B, C, C the total is even, yet A is on 3 cards and B on 1: the
        // faults go to cibles[0] and cibles[3], and C passes with 2.
        if (compte == parFace.end() || compte->second % 2 == 0) continue;
        fautes.push_back({a("cibles", i) + ".nom", compte->second == 1
                                                       ? "« " + face + " » n'a pas de paire"
                                                       : "« " + face + " » est sur " + std::to_string(compte->second) +
                                                             " cartes : l'une reste sans paire"});
        // Forgetting the face keeps its other cards from repeating the fault. Nothing may use the
        // iterator after this.
        parFace.erase(compte);
    }
}

// The song drawn at that difficulty must be playable to its end, whichever it is.
void controleLesMorceaux(const DescriptionNiveau& description, std::string_view difficulte, Fautes& fautes) {
    // Reads the rules and the targets without testing them: fautesDeJeu() calls this only once it
    // has found both.
    const std::string cle = "reglesDuJeu.morceaux." + std::string(difficulte);
    const auto& parDifficulte = description.reglesDuJeu->morceauxParDifficulte;
    const auto morceaux = parDifficulte.find(difficulte);
    if (morceaux == parDifficulte.end() || morceaux->second.empty()) {
        fautes.push_back({cle, "aucun morceau : en « " + std::string(difficulte) + " » le niveau ne peut être gagné"});
        return;
    }
    // Only targets of type "musicale" count: a note carried by a target of another type does not
    // make a song playable.
    std::set<std::string, std::less<>> notesDesCibles;
    for (const DescriptionCible& cible : *description.cibles)
        if (cible.type == "musicale") notesDesCibles.insert(cible.note.nom.value_or(""));
    // Every song of the difficulty is checked, so a single unplayable one is a fault even when the
    // others can be finished.
    for (std::size_t i = 0; i < morceaux->second.size(); ++i) {
        const std::vector<std::string>& notes = morceaux->second[i].notes();
        if (notes.empty()) fautes.push_back({a(cle, i) + ".notes", "aucune note : le morceau ne peut être fini"});
        for (std::size_t j = 0; j < notes.size(); ++j)
            if (!notesDesCibles.contains(notes[j]))
                fautes.push_back({a(a(cle, i) + ".notes", j),
                                  "« " + notes[j] + " » n'est la note d'aucune cible : le morceau ne peut être fini"});
    }
}

bool typeConnu(std::string_view type) {
    for (const char* connu : {LibellesDesRegles::STANDARD, LibellesDesRegles::SANS_SURVEILLANT,
                              LibellesDesRegles::AVEC_ANNONCE, LibellesDesRegles::MEMORY, LibellesDesRegles::MUSICAL})
        if (type == connu) return true;
    return false;
}

// Each axis is told apart, so a point with both coordinates NaN gives two keys.
void controle(const engine::Point& point, const std::string& cle, std::vector<std::string>& fautes) {
    if (std::isnan(point.x)) fautes.push_back(cle + ".x");
    if (std::isnan(point.y)) fautes.push_back(cle + ".y");
}

void controle(const std::vector<engine::Point>& points, const std::string& cle, std::vector<std::string>& fautes) {
    for (std::size_t i = 0; i < points.size(); ++i) controle(points[i], cle + "[" + std::to_string(i) + "]", fautes);
}

}  // namespace

// Gives the keys alone, such as "cibles[0].positions[1].y", and leaves the wording to the caller.
// An absent part of the description adds nothing.
std::vector<std::string> ControleDeDescription::coordonneesNonNumeriques(const DescriptionNiveau& description) {
    std::vector<std::string> fautes;
    if (description.cibles)
        for (std::size_t i = 0; i < description.cibles->size(); ++i)
            controle((*description.cibles)[i].positions, "cibles[" + std::to_string(i) + "].positions", fautes);
    if (description.lancePierre) {
        controle(description.lancePierre->positionProjectile, "lancePierre.positionProjectile", fautes);
        const auto& elastiques = description.lancePierre->elastiques;
        for (std::size_t i = 0; i < elastiques.size(); ++i) {
            const std::string cle = "lancePierre.elastiques[" + std::to_string(i) + "]";
            controle(elastiques[i].decalageCentreProjectile, cle + ".decalageCentreProjectile", fautes);
            controle(elastiques[i].positionDetendu, cle + ".positionDetendu", fautes);
        }
    }
    if (description.surveillant) controle(description.surveillant->positions, "surveillant.positions", fautes);
    return fautes;
}

// In a game 600 high, a slingshot at y 450 with its projectile point 30 lower gives y0 = 480 and
// leaves 120: accepted. At y0 = 600 the room is 0 and the answer is false, since Monde builds a
// slingshot only when there is room to divide by. A NaN coordinate also gives false.
bool ControleDeDescription::lancePierreAuDessusDuBas(const DescriptionNiveau& description, double hauteurDuJeu) {
    if (!description.lancePierre) return true;
    const double y0 = description.lancePierre->y + description.lancePierre->positionProjectile.y;
    return hauteurDuJeu - y0 > 0;
}

// A goal that is missing or empty is accepted: only a text other than the two known ones is
// refused.
bool ControleDeDescription::objectifTimeAttackConnu(const DescriptionNiveau& description) {
    if (!description.reglesDuJeu || !description.reglesDuJeu->objectifTimeAttack) return true;
    const std::string& objectif = *description.reglesDuJeu->objectifTimeAttack;
    return objectif.empty() || objectif == "score" || objectif == "temps";
}

// The order of the checks matters, because premiereFauteDeJeu() reports only the front of this
// list.
std::vector<FauteDeJeu> ControleDeDescription::fautesDeJeu(const DescriptionNiveau& description, std::string_view mode,
                                                           std::string_view difficulte) {
    Fautes fautes;
    const std::string type = description.reglesDuJeu ? description.reglesDuJeu->type.value_or("") : std::string();
    if (!typeConnu(type)) {
        // Nothing else can be judged: the type says when the level ends.
        fautes.push_back({"reglesDuJeu.type", "« " + type + " » n'est pas un type de niveau"});
        return fautes;
    }
    // Absent rules give an empty type, refused just above, so they can be read here without a
    // test. This relies on no type label being empty.
    const DescriptionReglesDuJeu& regles = *description.reglesDuJeu;

    if (!description.cibles || description.cibles->empty()) {
        fautes.push_back({"cibles", "aucune cible : rien à toucher, le niveau ne peut être gagné"});
        return fautes;
    }
    const std::vector<DescriptionCible>& cibles = *description.cibles;
    for (std::size_t i = 0; i < cibles.size(); ++i) controleLaTouche(cibles[i], a("cibles", i), fautes);
    // Without one, every shot is a projectile of no size.
    controleLaTouche(description.projectile.value_or(DescriptionObjet()), "projectile", fautes);
    if (type == LibellesDesRegles::MEMORY) controleLesPaires(cibles, fautes);

    if (mode == LibellesDesRegles::SURVIE) {
        if (regles.nombreDeVies <= 0)
            fautes.push_back({"reglesDuJeu.nombreDeVies",
                              "vaut " + std::to_string(regles.nombreDeVies) + " : en survie le joueur n'a aucune vie"});
        // Memory and musical levels end when their board or tune is done; the others only at the target.
        const bool finiParSonType = type == LibellesDesRegles::MEMORY || type == LibellesDesRegles::MUSICAL;
        const std::string cle = "reglesDuJeu.scoreAAtteindre";
        const std::string vaut = "vaut " + std::to_string(regles.scoreAAtteindre);
        if (regles.scoreAAtteindre < 0)
            fautes.push_back({cle, vaut + " : en survie le niveau serait gagné au premier coup"});
        else if (regles.scoreAAtteindre > SCORE_A_ATTEINDRE_MAX)
            fautes.push_back({cle, vaut + " : en survie ce score ne peut être atteint (au plus " +
                                       std::to_string(SCORE_A_ATTEINDRE_MAX) + ")"});
        else if (regles.scoreAAtteindre == 0 && !finiParSonType)
            fautes.push_back({cle, vaut + " (absent ou pas un nombre) : en survie un niveau « " + type +
                                       " » ne se gagne qu'en atteignant son score"});
    } else if (mode == LibellesDesRegles::TIMEATTACK) {
        // Zero and negative times are both refused, with different reasons: the first is over at
        // once, the second would never run out.
        if (regles.temps == 0)
            fautes.push_back({"reglesDuJeu.temps", "vaut 0 : en contre-la-montre le temps est écoulé dès le départ"});
        else if (regles.temps < 0)
            fautes.push_back({"reglesDuJeu.temps", "vaut " + std::to_string(regles.temps) +
                                                       " : en contre-la-montre le temps ne s'écoulerait jamais"});
    }

    // The one check that depends on the difficulty: for the other types the three difficulties
    // give the same faults.
    if (type == LibellesDesRegles::MUSICAL) controleLesMorceaux(description, difficulte, fautes);
    return fautes;
}

// Tries survival at its three difficulties, then time attack. One fault in one combination is
// enough to refuse the level everywhere: with 0 lives and a time of 0, the lives are reported, and
// the time shows up only once the lives are corrected.
std::optional<FauteDeJeu> ControleDeDescription::premiereFauteDeJeu(const DescriptionNiveau& description) {
    for (const char* mode : {LibellesDesRegles::SURVIE, LibellesDesRegles::TIMEATTACK})
        for (const char* difficulte :
             {LibellesDesRegles::FACILE, LibellesDesRegles::NORMAL, LibellesDesRegles::DIFFICILE}) {
            std::vector<FauteDeJeu> fautes = fautesDeJeu(description, mode, difficulte);
            if (!fautes.empty()) return std::move(fautes.front());
        }
    return std::nullopt;
}
