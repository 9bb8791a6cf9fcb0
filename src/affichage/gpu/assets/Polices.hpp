#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
class BitmapFont;
}

// The cache of the game's bitmap font by requested size (class-wide only). A size asked for in
// game units is served by the embedded size nearest to it at the asset set's scale (echelle),
// made once per requested size; requested sizes that fall on one embedded size share its texture.
class Polices {
public:
    // Stands for the normal text size of the screen ratio.
    static constexpr int DEFAUT = 0;

    // The font for the requested size, made at its first request. Throws when the font cannot
    // be made (no image cache or runtime yet).
    static std::shared_ptr<const engine::BitmapFont> pourTaille(int taille);
    // The same face without its dark outline, for dark text on a light ground (kept apart from
    // the sizes above).
    static std::shared_ptr<const engine::BitmapFont> sansContourPourTaille(int taille);
    static void assurePoliceEnCache(int taille);
    // Starts decoding the pages of those sizes in the background, so that making their fonts
    // later does not wait for them.
    static void prevois(const std::vector<int>& tailles);
    // The size itself, or taillePoliceNormale of the configuration for DEFAUT.
    static int tailleOuDefaut(int taille);

    // The embedded sizes, in the order they are tried.
    static const std::vector<int>& taillesEmbarquees();
    // The embedded size that serves a requested size at the current echelle.
    static int tailleEmbarqueePour(int taille);
    static bool estEnCache(int taille);
    static std::size_t nombreDePolices();
    // Empties the cache (end of run, tests); the textures stay with Images.
    static void stoppe();
};
