#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/TextureAtlas.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "presentation/vue/BoutonTexture.hpp"

// A picture button of the menu atlas, with an optional text centred on it. It brings its own
// pictures: as a type of its own, the theme leaves it as it is.
class BoutonTextureGpu : public engine::ui::Button, public BoutonTexture {
public:
    BoutonTextureGpu(std::shared_ptr<const engine::TextureAtlas> atlas, const std::string& texture);

    void definisVisible(bool visible) override { setVisible(visible); }
    // The normal and the pressed picture both become that texture of the atlas.
    // Both pictures, the pressed one tinted; a picture of the same size takes the place of the
    // one shown, so that a button switching between two pictures makes nothing.
    void texture(std::string_view nom) override;
    // A white label, centred on the button once laid out; a size of 0 is the normal size.
    void definisTexte(const std::string& texte, int taille = 0);
    engine::ui::Label* libelle() const { return _libelle; }

protected:
    void draw() override;

private:
    std::shared_ptr<const engine::TextureAtlas> _atlas;
    engine::ui::Label* _libelle = nullptr;
};
