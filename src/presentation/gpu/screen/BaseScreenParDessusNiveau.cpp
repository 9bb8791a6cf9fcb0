#include "presentation/gpu/screen/BaseScreenParDessusNiveau.hpp"

#include "engine/display/Backdrop.hpp"

void BaseScreenParDessusNiveau::doInitialize() {
    retour()->setVisible(false);
    _voile = &emplaceChild<engine::Quad>(1, 1, 0x000000);
    _voile->setAlpha(0.7);
    setChildIndex(*_voile, 0);
    // The paused level, the veil and the column (whose controls all go in its container) stay
    // still: drawn once into a picture while nothing of them changes, then copied.
    emplaceChild<engine::Backdrop>();
    executeAuDessin([this] {
        if (_voile) _voile->setSize(largeur(), hauteur());
    });
}

void BaseScreenParDessusNiveau::donneesDefinies(const nlohmann::json& donnees) {
    const auto opaque = donnees.find("opaque");
    if (opaque == donnees.end() || !opaque->is_boolean() || !opaque->get<bool>()) return;
    if (_voile) {
        removeChild(*_voile);
        _voile = nullptr;
    }
    ajouteUnFond();
}
