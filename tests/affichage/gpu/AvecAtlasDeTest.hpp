#pragma once

#include <string>
#include <utility>
#include <vector>

#include "HeadlessRuntime.hpp"
#include "ImageFiles.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "configuration/Configuration.hpp"
#include "configuration/PaquetTemporaire.hpp"
#include "engine/platform/Runtime.hpp"
#include "objet/AvecObjets.hpp"

// Game objects drawn by the GPU appearances, on tiny atlases that the test writes into a package
// of its own: each sub-texture is a w x h square cut from one picture of one colour.
class AvecAtlasDeTest : public AvecObjets {
protected:
    struct Texture {
        std::string nom;
        int largeur;
        int hauteur;
    };

    static constexpr const char* RACINE = "assetsLocaux/multiratio/taille720x1280";

    void SetUp() override {
        AvecObjets::SetUp();
        Images::initialise(FournisseurDUrlDImage(RACINE));
    }
    void TearDown() override {
        Images::stoppe();
        AvecObjets::TearDown();
    }

    // Lays the textures out in one row of the atlas's picture.
    void ecrisAtlas(const std::string& nom, const std::vector<Texture>& textures, unsigned couleur = 0xFF8000) {
        std::string xml = "<TextureAtlas imagePath=\"" + nom + ".png\">\n";
        int x = 0, hauteur = 1;
        for (const Texture& t : textures) {
            xml += "<SubTexture name=\"" + t.nom + "\" x=\"" + std::to_string(x) + "\" y=\"0\" width=\"" +
                   std::to_string(t.largeur) + "\" height=\"" + std::to_string(t.hauteur) + "\"/>\n";
            x += t.largeur;
            hauteur = std::max(hauteur, t.hauteur);
        }
        xml += "</TextureAtlas>";
        enginetest::writeImage(paquet.racine() / RACINE / ("bitmapAtlas/" + nom + ".png"), std::max(x, 1), hauteur,
                               couleur);
        enginetest::writeText(paquet.racine() / RACINE / ("atlas/" + nom + ".xml"), xml);
    }
    void ecrisBitmap(const std::string& nom, int largeur, int hauteur, unsigned couleur = 0x3060C0) {
        enginetest::writeImage(paquet.racine() / RACINE / ("bitmap/" + nom + ".jpg"), largeur, hauteur, couleur);
    }
    // Loads the names' files; they arrive within one frame.
    void charge(const std::vector<std::string>& noms) {
        bool termine = false;
        Images::instance()->assureImagesEnCache([&] { termine = true; }, noms);
        for (int i = 0; i < 10 && !termine; ++i) runtime.step(1 / 60.0);
        ASSERT_TRUE(termine);
    }

    PaquetTemporaire paquet;
    engine::Runtime runtime{enginetest::headless(72, 128)};
};
