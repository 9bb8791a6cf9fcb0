#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/WeakRef.hpp"

namespace engine {
class FrameQueue;
}
#include "ressource/ChargeurDeRessource.hpp"

// One batch of files for one cache: counts its files as they arrive and calls its completion
// once, after the last of them is stored. Made by ChargeurDeRessource::charge.
class ChargementDeRessource : public std::enable_shared_from_this<ChargementDeRessource> {
public:
    // Where arrivals are queued, for every batch: null (the default) is the runtime's next
    // frame. Tests without a runtime give their own queue and drain it.
    static void definisFileDAttente(engine::FrameQueue* file);

    ChargementDeRessource(ChargeurDeRessource& chargeur, std::function<void()> chargementTermine);

    // Keeps the existing files, completes at once when there are none, else queues one arrival
    // per file: pictures go to the runtime's decoder (with a queue of the tests' own, they are
    // decoded when it is drained). The batch keeps itself alive until its last arrival.
    void demarre(const std::vector<std::string>& chemins,
                 ChargeurDeRessource::Decodage decodage = ChargeurDeRessource::Decodage::Immediat);

    std::size_t nombreDeRessourcesTotal() const { return total_; }
    std::size_t nombreDeRessourcesChargees() const { return chargees_; }

private:
    // An unreadable file comes as nothing and still counts, so that the batch completes. A picture
    // decoded in the background has just been uploaded when it arrives (televersee).
    void arrive(const std::string& chemin, std::optional<Ressource> ressource, bool televersee = false);

    engine::WeakRef<ChargeurDeRessource> chargeur_;
    std::function<void()> chargementTermine_;
    std::size_t total_ = 0;
    std::size_t chargees_ = 0;
};
