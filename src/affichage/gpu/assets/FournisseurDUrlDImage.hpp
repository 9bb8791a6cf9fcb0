#pragma once

#include <string>
#include <string_view>

// The package paths of the files of an image name, in one asset set's folder.
class FournisseurDUrlDImage {
public:
    // The asset set's folder, such as "assetsLocaux/multiratio/taille720x1280".
    explicit FournisseurDUrlDImage(std::string racine);

    const std::string& racine() const { return racine_; }
    // "{racine}/bitmapAtlas/{nom}.png": the bitmap of the name's texture atlas.
    std::string urlBitmapAtlasPour(std::string_view nom) const;
    // "{racine}/atlas/{nom}.xml": the description of the name's texture atlas.
    std::string urlAtlasPour(std::string_view nom) const;
    // "{racine}/bitmap/{nom}.jpg": the name's plain bitmap.
    std::string urlBitmapPour(std::string_view nom) const;

    // Names (some come from level files) only name files inside the asset set: a name holding
    // "/", a backslash or ".." is not one.
    static bool nomAcceptable(std::string_view nom);

private:
    std::string racine_;
};
