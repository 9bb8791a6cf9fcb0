/*
 * Serves bitmap fonts by requested size from two maps, one outlined and one not, both handled by
 * enCache. A missing or stale entry goes to creePolice, which picks the nearest embedded size,
 * takes its page as a texture from Images and joins it to the XML description. The maps are shared
 * by the whole program until stoppe, and Images must be initialised before a first font is asked
 * for.
 */
#include "affichage/gpu/assets/Polices.hpp"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/assets/PolicesDisponibles.hpp"
#include "configuration/Configuration.hpp"
#include "engine/display/BitmapFont.hpp"
#include "outils/Collections.hpp"
#include "outils/Service.hpp"

namespace {

struct PoliceEmbarquee {
    const BitmapEmbarque* bitmap;
    std::string_view description;
};

// Keys must stay the same as the list in taillesEmbarquees: callers look up the chosen size with
// at(), which throws std::out_of_range for a size without a row.
const std::map<int, PoliceEmbarquee>& tableDesTailles() {
    static const std::map<int, PoliceEmbarquee> table{
        {10, {&PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_10, PolicesDisponibles::KOMIKA_DISPLAY_10}},
        {15, {&PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_15, PolicesDisponibles::KOMIKA_DISPLAY_15}},
        {20, {&PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_20, PolicesDisponibles::KOMIKA_DISPLAY_20}},
        {30, {&PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_30, PolicesDisponibles::KOMIKA_DISPLAY_30}},
        {40, {&PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_40, PolicesDisponibles::KOMIKA_DISPLAY_40}},
        {60, {&PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_60, PolicesDisponibles::KOMIKA_DISPLAY_60}},
        {80, {&PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_80, PolicesDisponibles::KOMIKA_DISPLAY_80}},
        {120, {&PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_120, PolicesDisponibles::KOMIKA_DISPLAY_120}},
    };
    return table;
}

using Cache = std::map<int, std::shared_ptr<const engine::BitmapFont>>;

// A service of its own, so that the end of a run drops the fonts with the rest.
struct CacheDePolices : Service<CacheDePolices, Presence::Toujours> {
    Cache polices;
    Cache policesSansContour;
};

Cache& cache() { return CacheDePolices::instance().polices; }

Cache& cacheSansContour() { return CacheDePolices::instance().policesSansContour; }

// A font whose texture went with an earlier renderer (a run ended and another began) draws
// nothing: it is made again.
bool perimee(const engine::BitmapFont& police) { return police.pages().empty() || !police.pages().front().isLive(); }

// The suffix gives the stripped page its own key in the texture table, so it never takes the place
// of the outlined page. The lambda holds a copy of the factory because it can be called after the
// argument is gone.
BitmapEmbarque sansContour(const BitmapEmbarque& page) {
    return {page.cle + " sans contour",
            [fabrique = page.fabrique] { return engine::BitmapFont::withoutOutline(fabrique()); }};
}

std::shared_ptr<const engine::BitmapFont> creePolice(int taille, bool avecContour) {
    const int embarquee = Polices::tailleEmbarqueePour(taille);
    const PoliceEmbarquee& actifs = tableDesTailles().at(embarquee);
    Images* images = Images::instance();
    if (!images)
        throw std::logic_error("Polices: the font of size " + std::to_string(taille) +
                               " is asked for before the image cache exists");
    // Made at echelle without mipmaps, and shared by every requested size on this embedded size.
    engine::Texture texture =
        avecContour ? images->creeTexture(*actifs.bitmap) : images->creeTexture(sansContour(*actifs.bitmap));
    std::string erreur;
    // On failure erreur carries the parser's reason into the exception below, and nothing has
    // entered the cache yet.
    auto police = engine::BitmapFont::fromXml(actifs.description, std::move(texture), &erreur);
    if (!police)
        throw std::runtime_error("Polices: the embedded font of size " + std::to_string(embarquee) +
                                 " cannot be read: " + erreur);
    return std::make_shared<const engine::BitmapFont>(std::move(*police));
}

}  // namespace

const std::vector<int>& Polices::taillesEmbarquees() {
    static const std::vector<int> tailles{10, 15, 20, 30, 40, 60, 80, 120};
    return tailles;
}

int Polices::tailleEmbarqueePour(int taille) {
    // The target is in the pixels of the asset set and is not rounded: size 12 at echelle 1.5
    // gives 18, nearer to 20 than to 15, so 20 serves it. A target above 120 gets 120.
    const double cible = taille * Configuration::instance().echelle;
    static const std::vector<double> tailles(taillesEmbarquees().begin(), taillesEmbarquees().end());
    // Of two sizes equally near the target, the first in the table (the smaller) is taken.
    return static_cast<int>(Collections::nombreLePlusProche(tailles, cible));
}

namespace {
// The key is the requested size alone, so a cached font keeps the embedded size chosen when it was
// made, whatever echelle becomes, while its texture lives.
std::shared_ptr<const engine::BitmapFont> enCache(Cache& polices, int taille, bool avecContour) {
    const auto trouvee = polices.find(taille);
    if (trouvee != polices.end() && !perimee(*trouvee->second)) return trouvee->second;
    auto police = creePolice(taille, avecContour);
    // Assigning matters for a stale font, whose key is already present: a plain insert would leave
    // the old one there. If creePolice throws, the map is unchanged.
    polices.insert_or_assign(taille, police);
    return police;
}
}  // namespace

std::shared_ptr<const engine::BitmapFont> Polices::pourTaille(int taille) { return enCache(cache(), taille, true); }

std::shared_ptr<const engine::BitmapFont> Polices::sansContourPourTaille(int taille) {
    return enCache(cacheSansContour(), taille, false);
}

// The returned pointer can be dropped, as the map holds its own.
void Polices::assurePoliceEnCache(int taille) { pourTaille(taille); }

void Polices::prevois(const std::vector<int>& tailles) {
    // Starts the outlined pages only; the pages without outline have other keys.
    for (int taille : tailles) Images::prevois(*tableDesTailles().at(tailleEmbarqueePour(taille)).bitmap);
}

int Polices::tailleOuDefaut(int taille) {
    if (taille != DEFAUT) return taille;
    // Rounds to the nearest whole size, where a bare cast would cut the fraction off.
    return static_cast<int>(std::lround(Configuration::instance().taillePoliceNormale));
}

// Looks at the outlined fonts only, and a stale font still counts as present.
bool Polices::estEnCache(int taille) { return cache().contains(taille); }

std::size_t Polices::nombreDePolices() { return cache().size(); }

void Polices::stoppe() { CacheDePolices::stoppe(); }
