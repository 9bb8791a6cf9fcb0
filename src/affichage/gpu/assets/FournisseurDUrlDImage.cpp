/*
 * Builds the file paths of an image name by putting the root folder and the name into fixed
 * patterns. The path methods use the name as given; nomAcceptable is a separate test.
 */
#include "affichage/gpu/assets/FournisseurDUrlDImage.hpp"

#include <utility>

#include "outils/Chaine.hpp"

FournisseurDUrlDImage::FournisseurDUrlDImage(std::string racine) : racine_(std::move(racine)) {}

std::string FournisseurDUrlDImage::urlBitmapAtlasPour(std::string_view nom) const {
    return Chaine::formate("{0}/bitmapAtlas/{1}.png", racine_, nom);
}

std::string FournisseurDUrlDImage::urlAtlasPour(std::string_view nom) const {
    return Chaine::formate("{0}/atlas/{1}.xml", racine_, nom);
}

std::string FournisseurDUrlDImage::urlBitmapPour(std::string_view nom) const {
    return Chaine::formate("{0}/bitmap/{1}.jpg", racine_, nom);
}

bool FournisseurDUrlDImage::nomAcceptable(std::string_view nom) {
    // The empty name and "a.b" pass; "a..b" is refused, although it leads to no other folder.
    return nom.find('/') == std::string_view::npos && nom.find('\\') == std::string_view::npos &&
           nom.find("..") == std::string_view::npos;
}
