/*
 * Lets tables of named numbers overwrite the configuration's fields. Each settable field is listed
 * once with its name and a member pointer, and a merge looks every key up in that list before
 * writing through the pointer. The three difficulty tables are built from bare value lists matched
 * by position to one shared list of keys, so the order of the values is what gives them meaning.
 */
#include "configuration/Configuration.hpp"

#include <cmath>
#include <string_view>
#include <variant>

namespace {

using Champ = std::variant<double Configuration::*, int Configuration::*>;

// The name views a string literal and the field is a member pointer, so an entry holds no memory
// of its own and belongs to no particular instance.
struct ChampNomme {
    std::string_view nom;
    Champ champ;
};

// One token gives both the key text and the member pointer, so the two cannot differ. Renaming a
// field without its entry here fails to compile, but the table keys written as plain strings would
// just stop matching.
#define CHAMP(nom) \
    ChampNomme { #nom, &Configuration::nom }

// The number fields a table may set; texts and ranges hold no single number, so tables leave them.
constexpr ChampNomme CHAMPS[] = {
    CHAMP(largeurDuJeu),
    CHAMP(hauteurDuJeu),
    CHAMP(taillePoliceNormale),
    CHAMP(taillePolicePetite),
    CHAMP(taillePoliceGrande),
    CHAMP(caracteresTailleNormaleMax),
    CHAMP(caracteresNomNiveauMax),
    CHAMP(echelle),
    CHAMP(nombrePointsBonus),
    CHAMP(nombrePointsBonusEnMemory),
    CHAMP(nombrePointsBonusEnNiveauMusical),
    CHAMP(nombrePointsMalus),
    CHAMP(nombrePointsDeVieMalus),
    CHAMP(nombrePointsDeVieMalusEnMemory),
    CHAMP(nombrePointsDeVieMalusEnNiveauMusical),
    CHAMP(coefficientPointsMalus),
    CHAMP(dureeDisparitionProjectile),
    CHAMP(delaiRenouvellementProjectile),
    CHAMP(frequenceDeplacementSurveillant),
    CHAMP(fpsPendantDeplacementSurveillant),
    CHAMP(fpsCibleMouvanteSurPlace),
    CHAMP(dureeSurveillance),
    CHAMP(dureeApparitionDisparitionLancePierre),
    CHAMP(dureeLancePierreCache),
    CHAMP(dureeTransitionCibleMemory),
    CHAMP(dureeCibleMemoryDevoilee),
    CHAMP(dureeDisparitionAnnonce),
    CHAMP(dureeDisparitionModificationScore),
    CHAMP(dureeAffichageImageEclair),
    CHAMP(dureeCibleMusicaleTouchee),
    CHAMP(fpsParDefaut),
    CHAMP(delaisSonEchec),
    CHAMP(multiplicateurScoreAAtteindreEnSurvie),
    CHAMP(precisionScoreAAtteindreEnSurvie),
    CHAMP(dureeTransitionCibleStandard),
    CHAMP(dureeCibleStandardTouchee),
    CHAMP(dureeCibleStandardTouchable),
    CHAMP(dureeCibleMemoryDevoileeEnInitialisation),
    CHAMP(dureeMimiquePretASurveiller),
    CHAMP(ratioVitesseProjectileHauteurEcran),
    CHAMP(dureeTransitionSurveillant),
    CHAMP(dureeTransitionCibleMouvantePourDeplacement),
    CHAMP(dureeChangementDeDirectionPourCibleMouvante),
    CHAMP(dureeAvantChangementDeDirectionPourCibleMouvante),
    CHAMP(dureeCibleMouvanteTouchee),
    CHAMP(vitesseDeplacementCibleMouvante),
};

#undef CHAMP

// Linear search; the result points into the constant array, so it stays valid for the whole run.
// Null means that no number field has this name.
const Champ* champNomme(std::string_view nom) {
    for (const ChampNomme& c : CHAMPS)
        if (c.nom == nom) return &c.champ;
    return nullptr;
}

// The twelve keys in the same order for the three difficulties.
TableDeConfiguration table(const double (&valeurs)[12]) {
    // Position pairs a key with its value: in normal() the sixth value, 1.25, goes to
    // ratioVitesseProjectileHauteurEcran. A list of more than twelve values does not compile, but
    // a shorter one would fill the remaining keys with 0.
    static constexpr const char* CLES[12] = {
        "dureeTransitionCibleStandard",
        "dureeCibleStandardTouchee",
        "dureeCibleStandardTouchable",
        "dureeCibleMemoryDevoileeEnInitialisation",
        "dureeMimiquePretASurveiller",
        "ratioVitesseProjectileHauteurEcran",
        "dureeTransitionSurveillant",
        "dureeTransitionCibleMouvantePourDeplacement",
        "dureeChangementDeDirectionPourCibleMouvante",
        "dureeAvantChangementDeDirectionPourCibleMouvante",
        "dureeCibleMouvanteTouchee",
        "vitesseDeplacementCibleMouvante",
    };
    TableDeConfiguration t;
    for (int i = 0; i < 12; ++i) t.emplace(CLES[i], valeurs[i]);
    return t;
}

}  // namespace

// In place, so references held to the instance stay valid.
void Configuration::reinitialise() { instance() = Configuration(); }

TableDeConfiguration Configuration::facile() { return table({0.5, 1, 3, 6, 2, 0.75, 1, 0.5, 0.5, 0.5, 1, 100}); }

TableDeConfiguration Configuration::normal() {
    return table({0.3, 0.8, 2, 4, 1.5, 1.25, 0.7, 0.3, 0.3, 0.3, 0.8, 130});
}

TableDeConfiguration Configuration::difficile() {
    return table({0.2, 0.6, 1.2, 3, 1, 1.5, 0.5, 0.2, 0.2, 0.2, 0.6, 160});
}

// Fields without a key in the table keep their value. The three difficulty tables share the same
// keys, so merging one after another leaves nothing of the earlier one.
void Configuration::fusionneAvec(const TableDeConfiguration& table) {
    for (const auto& [nom, valeur] : table) {
        const Champ* champ = champNomme(nom);
        if (!champ) continue;
        // The variant remembers the field's type. An int field takes the nearest whole number,
        // halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        if (const auto* reel = std::get_if<double Configuration::*>(champ))
            this->*(*reel) = valeur;
        else
            this->*std::get<int Configuration::*>(*champ) = static_cast<int>(std::lround(valeur));
    }
}
