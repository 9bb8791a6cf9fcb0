/*
 * Turns a state into the graphic that shows it, through one fixed table from label to picture word
 * and play kind. The state overload of pour finds the row and reads from the state only the timing
 * that its kind uses; the other overload builds the image name and picks a still or an animated
 * graphic. Animated graphics also receive the name prefixes they must leave out, computed from the
 * same table, so a new row can change what existing words exclude.
 */
#include "affichage/gpu/graphisme/CorrespondanceEtatGraphisme.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "affichage/EtatAffichable.hpp"
#include "affichage/gpu/graphisme/GraphismeAtlasAnime.hpp"

namespace {

using Genre = CorrespondanceEtatGraphisme::Genre;

// The views point at string literals, so a word copied into a Correspondance stays valid for the
// whole run.
struct Ligne {
    std::string_view libelle;
    std::string_view mot;
    Genre genre;
};

// By label: a registry getter gives a new state of that label, so this is its equality.
constexpr std::array<Ligne, 31> TABLE{{
    {"lancé", "lance", Genre::CadenceParDefaut},
    {"lancé terminé", "lanceTermine", Genre::CadenceParDefaut},
    {"transition pour bonus", "transitionPourBonus", Genre::UneFois},
    {"transition pour malus", "transitionPourMalus", Genre::UneFois},
    {"transition pour cible bonus vers defaut", "transitionBonusVersDefaut", Genre::UneFois},
    {"transition pour cible malus vers defaut", "transitionMalusVersDefaut", Genre::UneFois},
    {"transition pour être dévoilée", "transitionPourEtreDevoilee", Genre::UneFois},
    {"transition initiale pour être dévoilée", "transitionPourEtreDevoilee", Genre::UneFois},
    {"transition pour être cachee", "transitionPourEtreCachee", Genre::UneFois},
    {"dévoilée", "devoilee", Genre::CadenceParDefaut},
    {"dévoilée en initialisation", "devoilee", Genre::CadenceParDefaut},
    {"bonus", "bonus", Genre::Fixe},
    {"malus", "malus", Genre::Fixe},
    {"cible standard bonus touché", "bonusTouche", Genre::Fixe},
    {"cible standard malus touché", "malusTouche", Genre::Fixe},
    {"cible standard en transition pour surveiller", "transitionPourSurveiller", Genre::Fixe},
    {"cible standard en transition pour en train de surveiller vers defaut", "transitionEnTrainDeSurveillerVersDefaut",
     Genre::UneFois},
    {"cible standard en train de surveiller", "enTrainDeSurveiller", Genre::UneFois},
    {"surveillant de dos", "deDos", Genre::CadenceDeLEtat},
    {"transition pour surveiller", "transitionPourSurveiller", Genre::UneFois},
    {"transition pour surveillant defaut", "transitionPourDeDos", Genre::UneFois},
    {"en train de surveiller", "enTrainDeSurveiller", Genre::Fixe},
    {"prêt à surveiller", "pretASurveiller", Genre::Fixe},
    {"sur place", "surPlace", Genre::CadenceDeLEtat},
    {"transition pour deplacement", "transitionPourDeplacement", Genre::UneFois},
    {"transition pour sur place", "transitionPourSurPlace", Genre::UneFois},
    {"deplacement", "deplacement", Genre::Fixe},
    {"changement de direction", "changementDeDirection", Genre::UneFois},
    {"cible mouvante bonus touche", "bonusTouche", Genre::UneFois},
    {"cible mouvante malus touche", "malusTouche", Genre::UneFois},
    {"touchee", "touchee", Genre::UneFois},
}};

// Kept out of TABLE, so exclusPour does not see its word and toutes has to add it by itself.
constexpr Ligne AUTRE{"", "defaut", Genre::CadenceDeLEtat};

// The frames of a word must not take those of a longer word that begins with it: "lance" and
// "lanceTermine" are the pair of this table. The other words are kept apart by the rest of
// their names, so frame names may end in letters as well as digits.
std::vector<std::string> exclusPour(std::string_view mot, std::string_view nom) {
    std::vector<std::string> exclus;
    for (const Ligne& ligne : TABLE) {
        // Only strictly longer words count; otherwise a word would exclude its own frames. For
        // "lance" and an object named "cible", the row "lanceTermine" passes and gives
        // "cible_lanceTermine".
        if (ligne.mot.size() <= mot.size() || ligne.mot.substr(0, mot.size()) != mot) continue;
        std::string prefixe = std::string(nom) + "_" + std::string(ligne.mot);
        // Several labels may share a word, and its prefix is listed once: "bonusTouche" stands in
        // two rows.
        if (std::find(exclus.begin(), exclus.end(), prefixe) == exclus.end()) exclus.push_back(std::move(prefixe));
    }
    return exclus;
}

}  // namespace

CorrespondanceEtatGraphisme::Correspondance CorrespondanceEtatGraphisme::correspondancePour(std::string_view libelle) {
    // Labels are compared byte for byte, accents included, and no label has two rows, so row order
    // does not affect the result.
    for (const Ligne& ligne : TABLE)
        if (ligne.libelle == libelle) return {ligne.mot, ligne.genre};
    return {AUTRE.mot, AUTRE.genre};
}

std::vector<CorrespondanceEtatGraphisme::Correspondance> CorrespondanceEtatGraphisme::toutes() {
    // Starts from the fallback, which no row holds.
    std::vector<Correspondance> toutes{{AUTRE.mot, AUTRE.genre}};
    // Word and kind are compared together: "enTrainDeSurveiller" is listed twice, as Fixe and as
    // UneFois, while the two "devoilee" rows give one entry. The 31 rows thus yield 29 pairs, 30
    // with the fallback.
    for (const Ligne& ligne : TABLE)
        if (std::none_of(toutes.begin(), toutes.end(),
                         [&](const Correspondance& c) { return c.mot == ligne.mot && c.genre == ligne.genre; }))
            toutes.push_back({ligne.mot, ligne.genre});
    return toutes;
}

std::unique_ptr<GraphismeAtlas> CorrespondanceEtatGraphisme::pour(const EtatAffichable& etat, std::string_view nom) {
    const Correspondance c = correspondancePour(etat.nom());
    // At most one of the two timings is a number: the duration for UneFois, the rate for
    // CadenceDeLEtat. Fixe and CadenceParDefaut get neither.
    return pour(c, nom, c.genre == Genre::UneFois ? etat.duree() : GraphismeAtlasAnime::NAN_,
                c.genre == Genre::CadenceDeLEtat ? etat.fps() : GraphismeAtlasAnime::NAN_);
}

std::unique_ptr<GraphismeAtlas> CorrespondanceEtatGraphisme::pour(const Correspondance& c, std::string_view nom,
                                                                  double duree, double fps) {
    // An object "cible" with the word "bonus" gives "cible_bonus"; the same "_" joins the prefixes
    // in exclusPour, and the two must agree for exclusions to match.
    std::string image = std::string(nom) + "_" + std::string(c.mot);
    switch (c.genre) {
        // A still picture uses neither timing nor exclusions, so duree and fps are ignored here.
        case Genre::Fixe: return std::make_unique<GraphismeAtlas>(std::move(image));
        case Genre::UneFois:
            // The duration comes before the rate in the constructor; both are doubles, so swapping
            // them would compile unnoticed.
            return std::make_unique<GraphismeAtlasAnime>(std::move(image), duree, GraphismeAtlasAnime::NAN_,
                                                         exclusPour(c.mot, nom));
        case Genre::CadenceDeLEtat:
            return std::make_unique<GraphismeAtlasAnime>(std::move(image), GraphismeAtlasAnime::NAN_, fps,
                                                         exclusPour(c.mot, nom));
        // Leaves the switch for the return below, where both timings are not-a-number; a kind
        // added without its own case would end there too.
        case Genre::CadenceParDefaut: break;
    }
    return std::make_unique<GraphismeAtlasAnime>(std::move(image), GraphismeAtlasAnime::NAN_, GraphismeAtlasAnime::NAN_,
                                                 exclusPour(c.mot, nom));
}
