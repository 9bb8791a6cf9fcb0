#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "niveau/DescriptionNiveau.hpp"
#include "niveau/FournisseurDUrlDeNiveau.hpp"
#include "outils/Service.hpp"
#include "ressource/ChargeurDeRessource.hpp"

// Caches every level file of the package at start-up and builds a level's description from it.
// A service that exists from the start, without a folder, until start-up calls initialise(dossier):
// a new loader for the level folder of the screen ratio, with an empty cache.
class ChargeurDeNiveau : public Service<ChargeurDeNiveau, Presence::Toujours> {
public:
    static constexpr std::string_view COMMUN = "commun";
    // Each screen ratio's folder gets a new loader.
    static constexpr bool REMPLACABLE = true;

    explicit ChargeurDeNiveau(std::string dossier = "");
    ChargeurDeNiveau(const ChargeurDeNiveau&) = delete;
    ChargeurDeNiveau& operator=(const ChargeurDeNiveau&) = delete;

    // One batch: "commun", then every catalogue level in order, those in the package only. Once
    // they have arrived, each level is read once over "commun": a file that is not a JSON object,
    // whose "morceaux" are of the wrong kind, or that could not be played in some mode at some
    // difficulty (ControleDeDescription::premiereFauteDeJeu) is told on the log, naming the key,
    // and left out, so that level is not available; a point coordinate that is not a number is
    // told too. A "commun" that is missing or does not read is told once. Then termine runs.
    void assureNiveauxEnCache(std::function<void()> termine = {});

    // "commun" with the level read over it; a new description at every call. Throws
    // ErreurDeFormatDeNiveau, with the reason, when "commun" was found missing or faulty.
    DescriptionNiveau charge(std::string_view id) const;
    // The level's identifier and rules, from its file alone.
    DescriptionNiveau chargePartiellement(std::string_view id) const;
    bool peutCharger(std::string_view id) const;

    const FournisseurDUrlDeNiveau& fournisseurDUrlDeNiveau() const { return fournisseur_; }
    ChargeurDeRessource& chargeurDeRessource() { return cache_; }
    const ChargeurDeRessource& chargeurDeRessource() const { return cache_; }

private:
    void verifieLesNiveaux();
    const nlohmann::json* document(std::string_view id) const;
    DescriptionNiveau commun() const;

    FournisseurDUrlDeNiveau fournisseur_;
    ChargeurDeRessource cache_;
    // Why "commun" cannot serve, once the files were checked.
    std::optional<std::string> fauteDuCommun_;
};
