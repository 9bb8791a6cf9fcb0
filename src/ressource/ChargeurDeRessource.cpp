/*
 * Keeps loaded files by path and answers typed lookups on them. charge hands the paths to a batch,
 * which calls chargementFait for each file it could read; until then the lookups give null.
 */
#include "ressource/ChargeurDeRessource.hpp"

#include <filesystem>

#include "ressource/ChargementDeRessource.hpp"

ChargeurDeRessource::TypeDeFichier ChargeurDeRessource::typePour(std::string_view chemin) {
    // The order decides when both endings occur: "a.xml.json" is Xml.
    if (chemin.find(".xml") != std::string_view::npos) return TypeDeFichier::Xml;
    if (chemin.find(".json") != std::string_view::npos) return TypeDeFichier::Json;
    return TypeDeFichier::Bitmap;
}

bool ChargeurDeRessource::cheminAcceptable(std::string_view chemin) {
    if (chemin.empty() || chemin.find('\\') != std::string_view::npos) return false;
    const std::filesystem::path path{std::string(chemin)};
    if (path.is_absolute() || path.has_root_path()) return false;
    // Whole parts are compared, so "a/../b" is refused while "a..b/c" passes.
    for (const auto& partie : path)
        if (partie == "..") return false;
    return true;
}

std::shared_ptr<const ChargementDeRessource> ChargeurDeRessource::charge(const std::vector<std::string>& chemins,
                                                                         std::function<void()> chargementTermine,
                                                                         Decodage decodage) {
    // The batch must be owned by a shared_ptr before demarre, which takes shared_from_this for its
    // queued arrivals. With no file to load, the completion runs inside demarre, before this
    // returns.
    auto chargement = std::make_shared<ChargementDeRessource>(*this, std::move(chargementTermine));
    chargement->demarre(chemins, decodage);
    return chargement;
}

void ChargeurDeRessource::decharge(const std::vector<std::string>& chemins) {
    for (const auto& chemin : chemins)
        if (const auto it = ressources_.find(chemin); it != ressources_.end()) ressources_.erase(it);
}

void ChargeurDeRessource::chargementFait(Ressource ressource, const std::string& chemin) {
    // Stored before the listener is told, so the listener can already look the path up. Replacing
    // an entry destroys its old document: pointers got earlier from xml or json then dangle, as
    // they do after decharge.
    ressources_.insert_or_assign(chemin, std::move(ressource));
    if (surArrivee_) surArrivee_(chemin);
}

const Ressource* ChargeurDeRessource::ressourcePour(std::string_view chemin) const {
    const auto it = ressources_.find(chemin);
    return it == ressources_.end() ? nullptr : &it->second;
}

const pugi::xml_document* ChargeurDeRessource::xml(std::string_view chemin) const {
    const Ressource* ressource = ressourcePour(chemin);
    return ressource ? ressource->xml() : nullptr;
}

const nlohmann::json* ChargeurDeRessource::json(std::string_view chemin) const {
    const Ressource* ressource = ressourcePour(chemin);
    return ressource ? ressource->json() : nullptr;
}

std::shared_ptr<engine::Bitmap> ChargeurDeRessource::bitmap(std::string_view chemin) const {
    const Ressource* ressource = ressourcePour(chemin);
    return ressource ? ressource->bitmap() : nullptr;
}
