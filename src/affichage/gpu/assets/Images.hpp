#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "affichage/gpu/assets/FournisseurDUrlDImage.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/Image.hpp"  // complete, for the unique_ptr that creeImage hands out
#include "engine/display/Texture.hpp"
#include "outils/Service.hpp"
#include "ressource/ChargeurDeRessource.hpp"

namespace engine {
class TextureAtlas;
}

// A bitmap built into the program (the bitmap fonts): its key in the texture table and the way
// to make its pixels, called again when the renderer loses its textures.
struct BitmapEmbarque {
    std::string cle;
    std::function<engine::Bitmap()> fabrique;
};

// The image cache of the chosen asset set: loads the files of image names and turns them into
// GPU textures, atlases and images. Textures and atlases are shared by every instance, one per
// file, kept until videLeCache names them. Pictures are decoded off the game's thread and made
// at the size they are drawn at on the screen in use (see definisEchelleDeLEcran), so that a
// frame copies them without stretching; a decoded picture's pixels are freed once its texture
// is made (a device reset reads its file again).
//
// A service, null before initialise(fournisseur), which installs a new cache with an empty file
// cache in place of the last one; the shared textures and atlases stay.
class Images : public Service<Images> {
public:
    static constexpr bool REMPLACABLE = true;
    // Drops the cache and every shared texture and atlas (end of run, tests).
    static void stoppe();

    // When a batch's pictures are decoded and their textures made.
    enum class Chargement {
        // Decoded as they load; each texture made at its first request.
        Decodees,
        // Decoded as they load, each texture made as its picture arrives: nothing is left to
        // upload when they are first drawn.
        Envoyees,
        // Only their files are known: each is decoded when its texture is first asked for, and
        // costs no memory until then.
        APremiereDemande,
    };

    // Screen pixels per game unit (the viewport's width over the game's): textures are made at
    // the size they are drawn at. Unset (0), they keep the asset set's own size.
    static void definisEchelleDeLEcran(double echelle);
    // Pixels of a texture per pixel of its picture file.
    static double reechantillonnage();

    explicit Images(FournisseurDUrlDImage fournisseur);
    Images(const Images&) = delete;
    Images& operator=(const Images&) = delete;

    const FournisseurDUrlDImage& fournisseurDUrlDImage() const { return fournisseur_; }
    ChargeurDeRessource& chargeur() { return chargeur_; }

    // One batch over the names' files, three per name (atlas bitmap, atlas description, plain
    // bitmap), of which the existing ones load. A name holding "/", a backslash or ".." is
    // refused with a line on the log, as if it had no file.
    void assureImagesEnCache(std::function<void()> chargementTermine, const std::vector<std::string>& noms,
                             Chargement chargement = Chargement::Decodees);

    // Starts decoding the names' pictures (or an embedded bitmap) in the background ahead of
    // need: the batch that loads them later, or the texture made of the bitmap, takes them
    // decoded, without waiting for their decoding. Start-up calls them while the start image is
    // up.
    void prevois(const std::vector<std::string>& noms);
    static void prevois(const BitmapEmbarque& bitmap);

    // The following throw RessourceAbsente when the files they need are not in the file cache.
    std::shared_ptr<const engine::TextureAtlas> atlasDeNom(std::string_view nom);
    // A new image on the shared texture of the name's plain bitmap.
    std::unique_ptr<engine::Image> creeImage(std::string_view nom);
    // The shared texture of a package file, sized in game units (pixels / echelle); the file's
    // decoded pixels are released once uploaded.
    engine::Texture creeTexture(const std::string& chemin);
    engine::Texture creeTexture(const BitmapEmbarque& bitmap);
    // The file cache's own bitmap of the name's plain bitmap (not a copy): its pixels are gone
    // once a texture was made from it. The engine's TextureLoader::copyOf shows it on the
    // runtime's own display list.
    std::shared_ptr<engine::Bitmap> creeBitmap(std::string_view nom);

    // Releases the names' textures and atlases and drops their files from the file cache.
    void videLeCache(const std::vector<std::string>& noms);
    // Lets go of the names' textures and atlases but keeps their files: what still shows them
    // keeps them alive, and a later request makes them again from their files, decoded anew
    // when nothing holds them any more.
    void relacheLesTextures(const std::vector<std::string>& noms);

    static std::size_t nombreDeTextures();
    static std::size_t nombreDAtlas();

private:
    std::shared_ptr<engine::Bitmap> bitmapChargee(const std::string& chemin) const;
    void surArrivee(const std::string& chemin);

    FournisseurDUrlDImage fournisseur_;
    ChargeurDeRessource chargeur_;
    // Paths of Envoyees batches still to arrive.
    std::set<std::string, std::less<>> aEnvoyer_;
};
