#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "niveau/FicheNiveau.hpp"
#include "outils/Service.hpp"

// The catalogue: chapters and levels in the order of play, and which of them the package holds.
// A service that exists from the start; definisInstance(null) puts back a fresh catalogue.
class Niveaux : public Service<Niveaux, Presence::Toujours> {
public:
    virtual ~Niveaux() = default;

    // Every chapter and level, new records at every call.
    virtual std::vector<FicheChapitre> tousLesNiveaux() const;

    // The chapters and levels that the level loader can load, in catalogue order; a chapter
    // without any is left out. Once the level files are in the loader's cache.
    void initialiseLesNiveauxDisponibles();

    // Nothing before initialiseLesNiveauxDisponibles; the same list, and records, afterwards.
    const std::optional<std::vector<FicheChapitre>>& listeNiveaux() const { return disponibles_; }
    // The available levels, chapter after chapter.
    std::vector<std::shared_ptr<FicheNiveau>> niveauxAPlat() const;
    // Every level of the catalogue, available or not.
    std::vector<std::shared_ptr<FicheNiveau>> tousLesNiveauxAPlat() const;
    // The available level after that one, maybe in the next chapter; none after the last or for
    // a level that is not available.
    std::shared_ptr<FicheNiveau> niveauSuivant(std::string_view id) const;

    // Localised names, from the keys "chapitre.{0}.nom" and "niveau.{0}.nom"; the key itself when
    // the texts lack it.
    static std::string nomChapitre(std::string_view id);
    static std::string nomNiveau(std::string_view id);

private:
    std::optional<std::vector<FicheChapitre>> disponibles_;
};
