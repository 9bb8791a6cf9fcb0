#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/WeakRef.hpp"
#include "ressource/Ressource.hpp"

class ChargementDeRessource;

// Files of the package, loaded in batches, kept by their package-relative path. Loads arrive at
// the next frame at the earliest, never from inside charge, except that a batch with no file to
// load completes at once. Pictures are decoded off the game's thread, prepared for drawing at
// the cache's scale, and arrive at the first frame after they are done (on a run with no real
// time, at the next frame).
class ChargeurDeRessource {
public:
    enum class TypeDeFichier { Xml, Json, Bitmap };
    // A picture decoded as it loads, or only once a texture is made from it (it then arrives as
    // its file alone, and costs no memory until it is drawn).
    enum class Decodage { Immediat, APremiereDemande };

    // ".xml" anywhere in the path, else ".json" anywhere, else an image, whatever the ending.
    static TypeDeFichier typePour(std::string_view chemin);
    // Only paths inside the package are loaded: not absolute, no backslash, no ".." part.
    static bool cheminAcceptable(std::string_view chemin);

    ChargeurDeRessource() = default;
    ChargeurDeRessource(const ChargeurDeRessource&) = delete;
    ChargeurDeRessource& operator=(const ChargeurDeRessource&) = delete;

    // Starts one batch and returns at once; the batch can be watched but is not needed. Files
    // missing from the package are skipped; refused paths too, with a line on the log.
    std::shared_ptr<const ChargementDeRessource> charge(const std::vector<std::string>& chemins,
                                                        std::function<void()> chargementTermine = {},
                                                        Decodage decodage = Decodage::Immediat);
    // Forgets the entries; a bitmap someone still holds stays alive with them.
    void decharge(const std::vector<std::string>& chemins);
    // Stores (or replaces) the resource of a path, then tells the arrival listener; called by the
    // batches.
    void chargementFait(Ressource ressource, const std::string& chemin);
    // Called with the path of every resource stored, just after it is.
    void definisSurArrivee(std::function<void(const std::string& chemin)> surArrivee) {
        surArrivee_ = std::move(surArrivee);
    }
    // Pixels of a decoded picture per pixel of its file: the size it is drawn at (1 by default).
    void definisEchelleDesBitmaps(double echelle) { echelleDesBitmaps_ = echelle; }
    double echelleDesBitmaps() const { return echelleDesBitmaps_; }

    // Null until the path's file has arrived, and after decharge.
    const Ressource* ressourcePour(std::string_view chemin) const;
    // The resource of the path when it is of that kind, else null.
    const pugi::xml_document* xml(std::string_view chemin) const;
    const nlohmann::json* json(std::string_view chemin) const;
    std::shared_ptr<engine::Bitmap> bitmap(std::string_view chemin) const;
    std::size_t nombreDEntrees() const { return ressources_.size(); }

    // Batches under way check this before storing: a cache replaced meanwhile gets nothing.
    engine::WeakRef<ChargeurDeRessource> reference() { return {this, vie_.watch()}; }

private:
    std::map<std::string, Ressource, std::less<>> ressources_;
    std::function<void(const std::string&)> surArrivee_;
    double echelleDesBitmaps_ = 1;
    engine::LifeToken vie_;
};
