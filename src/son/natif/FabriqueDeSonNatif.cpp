/*
 * Makes the preloaded sounds up front, all over one shared extension, and answers their names from
 * that list before turning to the runtime's factory. The default constructor only finds the
 * private folder and delegates to the other one.
 */
#include "son/natif/FabriqueDeSonNatif.hpp"

#include "engine/platform/Runtime.hpp"
#include "extension/Son.hpp"
#include "son/natif/SonNatif.hpp"
#include "son/plateforme/Sons.hpp"

namespace {
std::filesystem::path stockagePrive() {
    const engine::Runtime* runtime = engine::Runtime::instance();
    // SonNatif takes the empty path to mean that there is no private storage.
    return runtime ? std::filesystem::path(runtime->saveDir()) : std::filesystem::path();
}
}  // namespace

FabriqueDeSonNatif::FabriqueDeSonNatif() : FabriqueDeSonNatif(stockagePrive()) {}

FabriqueDeSonNatif::FabriqueDeSonNatif(const std::filesystem::path& dossierPrive)
    : extension_(std::make_shared<extension::Son>()) {
    precharges_.reserve(NOMS_PRECHARGES.size());
    for (std::string_view nom : NOMS_PRECHARGES)
        precharges_.emplace_back(std::string(nom), std::make_shared<SonNatif>(extension_, std::string(nom),
                                                                              Sons::urlSonPour(nom), dossierPrive));
}

FabriqueDeSonNatif::~FabriqueDeSonNatif() = default;

std::shared_ptr<Son> FabriqueDeSonNatif::creeSonPour(std::string_view nom) {
    // Callers asking for "tir" all hold one object, so a volume or a stop set by one applies to
    // the others.
    for (const auto& [precharge, son] : precharges_)
        if (precharge == nom) return son;
    return plateforme_.sonPour(nom);
}
