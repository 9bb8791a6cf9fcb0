/*
 * Holds the fixed catalogue of chapters and levels and derives from it the list that can be
 * played. tousLesNiveaux turns the static table into new records; initialiseLesNiveauxDisponibles
 * filters them through the level loader and stores the result, which niveauxAPlat and
 * niveauSuivant read. Until it has run, both find nothing.
 */
#include "niveau/Niveaux.hpp"

#include <utility>

#include "internationalisation/Messages.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "outils/Chaine.hpp"

namespace {

struct Chapitre {
    const char* id;
    std::vector<const char*> niveaux;
};

// Built at the first call and kept until the program ends. The order here is the one niveauSuivant
// follows. The ids are also what the loader is asked for and what the text keys are made from, so
// a renamed id must change there as well.
const std::vector<Chapitre>& catalogue() {
    static const std::vector<Chapitre> chapitres = {
        {"ecole", {"bus", "salleDeClasse", "courDeRecreation", "cantine"}},
        {"feteForaine", {"ballons", "pistoletDOr", "pecheAuxCanards"}},
        {"zoo", {"couveuse", "perroquetsMusicaux", "pingouins"}},
        {"vacances", {"montagne", "plage"}},
        {"ferme", {"mare", "oies", "cochons"}},
        {"centreCommercial", {"supermarche", "cinema", "piscine"}},
        {"bonus", {"memory"}},
    };
    return chapitres;
}

}  // namespace

std::vector<FicheChapitre> Niveaux::tousLesNiveaux() const {
    std::vector<FicheChapitre> chapitres;
    for (const Chapitre& chapitre : catalogue()) {
        FicheChapitre fiche{chapitre.id, {}};
        for (const char* niveau : chapitre.niveaux)
            fiche.niveaux.push_back(std::make_shared<FicheNiveau>(FicheNiveau{niveau, {}}));
        chapitres.push_back(std::move(fiche));
    }
    return chapitres;
}

void Niveaux::initialiseLesNiveauxDisponibles() {
    const ChargeurDeNiveau& chargeur = ChargeurDeNiveau::instance();
    std::vector<FicheChapitre> disponibles;
    for (const FicheChapitre& chapitre : tousLesNiveaux()) {
        FicheChapitre garde{chapitre.id, {}};
        // The kept record is a copy, its map included, so what callers add to it never reaches the
        // record it came from.
        for (const auto& niveau : chapitre.niveaux)
            if (chargeur.peutCharger(niveau->id)) garde.niveaux.push_back(std::make_shared<FicheNiveau>(*niveau));
        if (!garde.niveaux.empty()) disponibles.push_back(std::move(garde));
    }
    // Replaced only at the end, so an exception on the way leaves the former list in place. A
    // repeated call brings new records, without what callers had added to the former ones.
    disponibles_ = std::move(disponibles);
}

std::vector<std::shared_ptr<FicheNiveau>> Niveaux::niveauxAPlat() const {
    std::vector<std::shared_ptr<FicheNiveau>> niveaux;
    if (disponibles_)
        for (const FicheChapitre& chapitre : *disponibles_)
            niveaux.insert(niveaux.end(), chapitre.niveaux.begin(), chapitre.niveaux.end());
    return niveaux;
}

// The records are new at each call, so additions to them are not seen by later callers.
std::vector<std::shared_ptr<FicheNiveau>> Niveaux::tousLesNiveauxAPlat() const {
    std::vector<std::shared_ptr<FicheNiveau>> niveaux;
    for (const FicheChapitre& chapitre : tousLesNiveaux())
        niveaux.insert(niveaux.end(), chapitre.niveaux.begin(), chapitre.niveaux.end());
    return niveaux;
}

// Works on the flat list, where chapter borders vanish: with every level available, "cantine" is
// followed by "ballons", and "memory", the last, gives null.
std::shared_ptr<FicheNiveau> Niveaux::niveauSuivant(std::string_view id) const {
    const auto niveaux = niveauxAPlat();
    for (std::size_t i = 0; i < niveaux.size(); ++i)
        if (niveaux[i]->id == id) return i + 1 < niveaux.size() ? niveaux[i + 1] : nullptr;
    return nullptr;
}

std::string Niveaux::nomChapitre(std::string_view id) {
    // The id becomes part of the text key: "zoo" asks for "chapitre.zoo.nom".
    return Messages::pour(Chaine::formate("chapitre.{0}.nom", id));
}

std::string Niveaux::nomNiveau(std::string_view id) { return Messages::pour(Chaine::formate("niveau.{0}.nom", id)); }
