#include "presentation/gpu/controle/BoutonTextureGpu.hpp"

#include <cmath>

#include "engine/display/Image.hpp"
#include "presentation/gpu/controle/FabriqueDeControle.hpp"

namespace {
// A pressed picture button darkens a little, so that the finger sees it take the press.
constexpr unsigned kTeinteAppuyee = 0xD0D0D0;
}  // namespace

BoutonTextureGpu::BoutonTextureGpu(std::shared_ptr<const engine::TextureAtlas> atlas, const std::string& nom)
    : _atlas(std::move(atlas)) {
    texture(nom);
}

void BoutonTextureGpu::texture(std::string_view nom) {
    // A missing picture is told by the atlas, or by the menu atlas's own absence, once.
    engine::Texture t = _atlas ? _atlas->texture(nom) : engine::Texture();
    auto* normale = dynamic_cast<engine::Image*>(defaultSkin());
    auto* enfoncee = dynamic_cast<engine::Image*>(downSkin());
    if (t && normale && enfoncee && normale->texture().width() == t.width() &&
        normale->texture().height() == t.height()) {
        normale->setTexture(t);
        enfoncee->setTexture(t);
        invalidate();
        return;
    }
    setDefaultSkin(std::make_unique<engine::Image>(t));
    auto appuye = std::make_unique<engine::Image>(t);
    appuye->setColor(kTeinteAppuyee);
    setDownSkin(std::move(appuye));
}

void BoutonTextureGpu::definisTexte(const std::string& texte, int taille) {
    auto libelle = FabriqueDeControle::creeLibelle(texte, taille);
    _libelle = libelle.get();
    adoptChild(std::move(libelle));
    invalidate();
}

void BoutonTextureGpu::draw() {
    engine::ui::Button::draw();
    if (!_libelle) return;
    _libelle->validate();
    _libelle->setPosition(std::trunc((actualWidth() - _libelle->actualWidth()) * 0.5),
                          std::trunc((actualHeight() - _libelle->actualHeight()) * 0.5));
}
