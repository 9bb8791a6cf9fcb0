#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "outils/Service.hpp"

namespace engine {
class KeyValueStore;
}

// The store "JeuVidéo" of the player's records on the device: a table from keys to plain objects.
// It is one file in the save folder, opened at the first read or write and kept open. A write
// starts at once and goes on off the frame, on the store's own thread: the frame that saves does
// not wait for the disk. attendsLesEcritures waits for it, as the game does before it goes to the
// background or quits; the store waits for it too before it goes. A failed write is reported on
// the log.
//
// A service that always exists. initialise(dossier) makes the store in this folder the instance
// (start-up gives the runtime's save folder); otherwise it is made at first use by parDefaut.
// definisInstance puts another store in place, such as a subclass with its own faisChargement.
class GestionnaireDeSauvegarde : public Service<GestionnaireDeSauvegarde, Presence::Toujours> {
public:
    static constexpr std::string_view IDENTIFIANT_SAUVEGARDE = "JeuVidéo";
    static constexpr std::string_view CONFIGURATION_DU_JEU = "Configuration du jeu";
    static constexpr std::string_view PROGRESSION = "Niveaux débloqués";
    // The store of another folder takes over.
    static constexpr bool REMPLACABLE = true;

    // On the runtime's save folder, or in memory only when there is no runtime.
    static std::unique_ptr<GestionnaireDeSauvegarde> parDefaut();

    // An empty folder keeps the records in memory only.
    explicit GestionnaireDeSauvegarde(std::filesystem::path dossier);
    virtual ~GestionnaireDeSauvegarde();
    GestionnaireDeSauvegarde(const GestionnaireDeSauvegarde&) = delete;
    GestionnaireDeSauvegarde& operator=(const GestionnaireDeSauvegarde&) = delete;

    // Replaces what the key holds and starts writing the store to the device. False when no write
    // can be made (no folder): it was reported, the value stays in memory. A write that fails on
    // the disk is reported later; the value stays in memory and goes with the next write.
    [[nodiscard]] bool sauvegarde(std::string_view cle, const nlohmann::json& valeur);
    // Waits until every write started is over. False when the records in memory are not all on
    // the device (a write failed, and was reported).
    bool attendsLesEcritures();
    // The writes are over before the store goes.
    void quandStoppe();
    // The object stored under the key; an empty object when nothing, or something that is not an
    // object, is stored there.
    nlohmann::json charge(std::string_view cle);

    const std::filesystem::path& dossier() const { return dossier_; }
    // The file that holds the store.
    std::filesystem::path fichier() const;

protected:
    // The raw read behind charge: what the key holds, null when nothing.
    virtual nlohmann::json faisChargement(std::string_view cle);
    engine::KeyValueStore& magasin();

private:
    std::filesystem::path dossier_;
    std::unique_ptr<engine::KeyValueStore> magasin_;
};
