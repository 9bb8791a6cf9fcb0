/*
 * Turns loaded files and embedded bitmaps into textures and atlases, kept in tables that every
 * instance shares. Loading fills chargeur_ with bitmaps and XML; a request by name then looks in
 * the live table, next among the released entries, and only then makes the texture from the loaded
 * bitmap. relacheLesTextures leaves weak references behind, whereas videLeCache forgets those too
 * and has the files unloaded. Sizes stay in game units because each texture carries the configured
 * scale times its own resampling.
 */
#include "affichage/gpu/assets/Images.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "configuration/Configuration.hpp"
#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/Log.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/ImageCheck.hpp"
#include "engine/display/PictureDecoder.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/display/TextureAtlas.hpp"
#include "engine/display/TextureLoader.hpp"
#include "engine/platform/Runtime.hpp"
#include "engine/storage/FileSystem.hpp"
#include "ressource/RessourceAbsente.hpp"

namespace {

// Shared by every instance: a new asset-set cache finds the textures already made. A service of
// its own, dropped with the rest at the end of a run.
struct TablesPartagees : Service<TablesPartagees, Presence::Toujours> {
    std::map<std::string, engine::Texture, std::less<>> textures;                           // by package path
    std::map<std::string, engine::Texture, std::less<>> texturesEmbarquees;                 // by key
    std::map<std::string, std::shared_ptr<const engine::TextureAtlas>, std::less<>> atlas;  // by XML path
    // Let go of by relacheLesTextures: served again for as long as something still shows them.
    std::map<std::string, std::weak_ptr<engine::TextureSource>, std::less<>> texturesRelachees;
    std::map<std::string, std::weak_ptr<const engine::TextureAtlas>, std::less<>> atlasRelaches;
    // 0 until definisEchelleDeLEcran is called; reechantillonnage answers 1 meanwhile.
    double echelleDeLEcran = 0;
    std::set<std::string, std::less<>> pagesRefusees;  // told once each
};

// The package's pictures are at most one atlas page on a side.
constexpr double kCoteDUnePage = 2048;

TablesPartagees& tables() { return TablesPartagees::instance(); }

engine::Renderer& rendu() {
    engine::Runtime* runtime = engine::Runtime::instance();
    if (!runtime) throw std::logic_error("Images: no runtime to make textures with");
    return runtime->renderer();
}

// Measured in game units whatever size it was made at: pixels over echelle, over the resampling.
engine::Texture aLEchelle(std::shared_ptr<engine::TextureSource> source, const std::string& origine) {
    if (!source) throw std::runtime_error("Images: the texture of \"" + origine + "\" could not be made");
    // With an echelle of 2 and a resampling of 1.5, a side of 300 pixels measures 300 / 3 = 100
    // units, as 200 pixels do without resampling. Computed before the next line moves source away.
    const double echelle = Configuration::instance().echelle * source->resampling();
    return engine::Texture(std::move(source), echelle);
}

// What was let go of, when something still holds it: taken back into the table.
template <class Table, class Relachees>
const typename Table::mapped_type* repris(Table& table, Relachees& relachees, std::string_view cle, auto refais) {
    const auto it = relachees.find(cle);
    if (it == relachees.end()) return nullptr;
    // lock takes a share before the weak entry goes. A dead entry is erased as well, and the null
    // returned sends the caller on to make the thing anew.
    auto vivant = it->second.lock();
    relachees.erase(it);
    if (!vivant) return nullptr;
    // The entries of a map do not move, so this pointer holds until the entry is erased.
    return &table.insert_or_assign(std::string(cle), refais(std::move(vivant))).first->second;
}

// A texture whose renderer went away (a runtime ended and another began) draws nothing: it is
// made again rather than served.
bool perimee(const engine::Texture& texture) { return !texture.isLive(); }

// The last argument gets the texture out of an entry, so the same check serves textures and
// atlases. Null means that the key is absent or that its texture was dead.
template <class Table>
const typename Table::mapped_type* valide(Table& table, std::string_view cle, auto texture) {
    const auto it = table.find(cle);
    if (it == table.end()) return nullptr;
    if (!perimee(texture(it->second))) return &it->second;
    // The dead entry has to go: the emplace that follows in the callers would otherwise keep it
    // and drop the new one.
    table.erase(it);
    return nullptr;
}

// Empty for an acceptable name, so it can be added to the end of any message.
std::string raisonDuRefus(std::string_view nom) {
    return FournisseurDUrlDImage::nomAcceptable(nom)
               ? std::string()
               : " (the name \"" + std::string(nom) + "\" was refused: it holds \"/\", a backslash or \"..\")";
}

}  // namespace

// The cache stops first and the shared tables after it, so the tables outlast the instance that
// uses them.
void Images::stoppe() {
    Service<Images>::stoppe();
    TablesPartagees::stoppe();
}

void Images::definisEchelleDeLEcran(double echelle) { tables().echelleDeLEcran = echelle; }

double Images::reechantillonnage() {
    const double ecran = tables().echelleDeLEcran;
    const double echelle = Configuration::instance().echelle;
    // Written as negations so that not-a-number gives 1, as zero and negative scales do.
    if (!(ecran > 0) || !(echelle > 0)) return 1;
    // A screen scale of 3 over an echelle of 2 gives 1.5. A largest side of 4096 allows 4096 /
    // 2048 = 2 and leaves it; one of 2048 brings it down to 1.
    double reechantillonnage = ecran / echelle;
    // Past the renderer's largest texture, pictures keep a size it takes and are stretched.
    if (engine::Runtime* runtime = engine::Runtime::instance())
        if (const int plusGrand = runtime->renderer().maxTextureSide(); plusGrand > 0)
            reechantillonnage = std::min(reechantillonnage, plusGrand / kCoteDUnePage);
    return reechantillonnage;
}

Images::Images(FournisseurDUrlDImage fournisseur) : fournisseur_(std::move(fournisseur)) {
    // The callback captures this, so the object must stay at its address for as long as chargeur_
    // can report an arrival.
    chargeur_.definisSurArrivee([this](const std::string& chemin) { surArrivee(chemin); });
}

// Makes the texture of a file as soon as it arrives, if assureImagesEnCache marked its path for
// sending; other paths wait until something asks for them. The mark goes first, so one mark gives
// one attempt, whatever its outcome.
void Images::surArrivee(const std::string& chemin) {
    const auto attendu = aEnvoyer_.find(chemin);
    if (attendu == aEnvoyer_.end()) return;
    aEnvoyer_.erase(attendu);
    const auto bitmap = chargeur_.bitmap(chemin);
    if (!bitmap || !bitmap->hasPixels()) return;
    if (valide(tables().textures, chemin, [](const engine::Texture& t) { return t; })) {
        bitmap->release();  // the texture already shows these pixels
        return;
    }
    try {
        creeTexture(chemin);
    } catch (const std::exception& erreur) {
        // Only logged: nothing was put in the table, so a later request tries again and its caller
        // gets the exception.
        engine::log::warningLine("Images") << erreur.what();
    }
}

// Asks for three paths a name: atlas page, atlas description and plain bitmap. With no acceptable
// name the list is empty, yet charge is still called, as it holds the callback.
void Images::assureImagesEnCache(std::function<void()> chargementTermine, const std::vector<std::string>& noms,
                                 Chargement chargement) {
    std::vector<std::string> chemins;
    chemins.reserve(noms.size() * 3);
    for (const auto& nom : noms) {
        if (!FournisseurDUrlDImage::nomAcceptable(nom)) {
            engine::log::warningLine("Images")
                << "image name \"" << nom
                << "\" refused: names may not hold \"/\", a backslash or \"..\"; it is skipped like a missing "
                   "file";
            continue;
        }
        chemins.push_back(fournisseur_.urlBitmapAtlasPour(nom));
        chemins.push_back(fournisseur_.urlAtlasPour(nom));
        chemins.push_back(fournisseur_.urlBitmapPour(nom));
        if (chargement == Chargement::Envoyees) {
            // The name's three paths were just added in the order page, description, bitmap: size
            // - 3 is the page and back() the bitmap. The description has no pixels to send.
            // Marking comes before charge, so surArrivee finds the mark however early the file
            // arrives.
            aEnvoyer_.insert(chemins[chemins.size() - 3]);
            aEnvoyer_.insert(chemins.back());
        }
    }
    // Set before the batch is handed over, so that its bitmaps are decoded for the present screen
    // scale.
    chargeur_.definisEchelleDesBitmaps(reechantillonnage());
    // Envoyees decodes at once too, and has to: surArrivee passes over a bitmap that has no pixels
    // yet.
    chargeur_.charge(chemins, std::move(chargementTermine),
                     chargement == Chargement::APremiereDemande ? ChargeurDeRessource::Decodage::APremiereDemande
                                                                : ChargeurDeRessource::Decodage::Immediat);
}

// Has pictures decoded ahead under their package path. Without a runtime it does nothing, and
// refused names or absent files are passed over silently; assureImagesEnCache is where a refused
// name is logged.
void Images::prevois(const std::vector<std::string>& noms) {
    engine::Runtime* runtime = engine::Runtime::instance();
    if (!runtime) return;
    const double reechantillonne = reechantillonnage();
    for (const auto& nom : noms) {
        if (!FournisseurDUrlDImage::nomAcceptable(nom)) continue;
        for (const std::string& chemin : {fournisseur_.urlBitmapAtlasPour(nom), fournisseur_.urlBitmapPour(nom)}) {
            auto fichier = VerificateurDeResourcesSupportees::dansLePaquet(chemin);
            if (!engine::FileSystem::isFile(fichier)) continue;
            // The task owns its file path and scale, because it may run after this call has
            // returned.
            runtime->pictureDecoder().prefetch(chemin, [fichier = std::move(fichier), reechantillonne] {
                return engine::Bitmap::loadForDrawing(fichier, reechantillonne);
            });
        }
    }
}

void Images::prevois(const BitmapEmbarque& embarque) {
    engine::Runtime* runtime = engine::Runtime::instance();
    if (!runtime || !embarque.fabrique) return;
    // Filed under cle, the key by which creeTexture takes the finished bitmap. The maker is copied
    // into the task, which therefore does not depend on embarque staying alive.
    runtime->pictureDecoder().prefetch(embarque.cle,
                                       [fabrique = embarque.fabrique, reechantillonne = reechantillonnage()] {
                                           engine::Bitmap bitmap = fabrique();
                                           bitmap.prepareForDrawing(reechantillonne);
                                           return std::optional<engine::Bitmap>(std::move(bitmap));
                                       });
}

std::shared_ptr<engine::Bitmap> Images::bitmapChargee(const std::string& chemin) const {
    auto bitmap = chargeur_.bitmap(chemin);
    if (!bitmap) throw RessourceAbsente("Images: no bitmap loaded for \"" + chemin + "\"");
    return bitmap;
}

// Tries the cheapest source first: the live texture, then a released one that something still
// shows, then the loaded bitmap. Throws RessourceAbsente when none of the three exists.
engine::Texture Images::creeTexture(const std::string& chemin) {
    auto& textures = tables().textures;
    if (const auto* faite = valide(textures, chemin, [](const engine::Texture& t) { return t; })) return *faite;
    if (const auto* reprise = repris(textures, tables().texturesRelachees, chemin,
                                     [&](auto source) { return aLEchelle(std::move(source), chemin); }))
        return *reprise;
    const auto bitmap = bitmapChargee(chemin);
    // Without mipmaps or a render target; the bitmap's pixels go to the GPU and leave memory. A
    // bitmap without pixels (not decoded yet, or its texture let go of) is decoded from its file.
    engine::Texture texture = aLEchelle(engine::TextureLoader::fromBitmap(rendu(), *bitmap), chemin);
    textures.emplace(chemin, texture);
    return texture;
}

// Embedded textures have no released table: relacheLesTextures and videLeCache leave them alone,
// and they stay until the shared tables go or their renderer does.
engine::Texture Images::creeTexture(const BitmapEmbarque& embarque) {
    auto& textures = tables().texturesEmbarquees;
    if (const auto* faite = valide(textures, embarque.cle, [](const engine::Texture& t) { return t; })) return *faite;
    if (!embarque.fabrique)
        throw std::invalid_argument("Images: the embedded bitmap \"" + embarque.cle + "\" has no maker");
    const double reechantillonne = reechantillonnage();
    engine::Bitmap bitmap;
    engine::Runtime* runtime = engine::Runtime::instance();
    // A bitmap taken from the decoder was prepared for drawing by prevois; only one made here
    // still needs it.
    if (auto prevue = runtime ? runtime->pictureDecoder().take(embarque.cle) : std::nullopt) {
        bitmap = std::move(*prevue);
    } else {
        bitmap = embarque.fabrique();
        bitmap.prepareForDrawing(reechantillonne);
    }
    // Lets the texture's pixels be made again without a file to read. Maker and scale are captured
    // by value, since embarque may be gone by then.
    engine::TextureSource::SurfaceMaker refais = [fabrique = embarque.fabrique, reechantillonne] {
        engine::Bitmap encore = fabrique();
        encore.prepareForDrawing(reechantillonne);
        return encore.takeSurface();
    };
    engine::Texture texture =
        aLEchelle(engine::TextureLoader::fromBitmap(rendu(), bitmap, std::move(refais)), embarque.cle);
    textures.emplace(embarque.cle, texture);
    return texture;
}

// Serves the live atlas, then a released one, and otherwise builds it from the loaded description
// and page. Throws RessourceAbsente when the description is not loaded, the page cannot be found
// or the page is refused.
std::shared_ptr<const engine::TextureAtlas> Images::atlasDeNom(std::string_view nom) {
    const std::string cheminAtlas = fournisseur_.urlAtlasPour(nom);
    auto& atlas = tables().atlas;
    // An atlas is only as live as its page's texture: when that one is dead, the atlas is dropped
    // and built again.
    if (const auto* fait = valide(atlas, cheminAtlas, [](const auto& a) { return a->baseTexture(); })) return *fait;
    if (const auto* repriseAtlas = repris(atlas, tables().atlasRelaches, cheminAtlas, [](auto a) { return a; })) {
        // Its texture goes back into the table with it.
        const engine::Texture& base = (*repriseAtlas)->baseTexture();
        tables().textures.insert_or_assign(fournisseur_.urlBitmapAtlasPour(nom), base);
        // The live table holds this texture again, so its weak entry would be a leftover.
        tables().texturesRelachees.erase(fournisseur_.urlBitmapAtlasPour(nom));
        return *repriseAtlas;
    }
    const pugi::xml_document* description = chargeur_.xml(cheminAtlas);
    if (!description)
        throw RessourceAbsente("Images: no atlas description loaded for \"" + cheminAtlas + "\"" + raisonDuRefus(nom));
    // The check below undoes the resampling: a page 3072 pixels wide drawn at 1.5 counts as 2048,
    // rounded to the nearest pixel. It is skipped when the page's bitmap is not loaded.
    const std::string cheminPage = fournisseur_.urlBitmapAtlasPour(nom);
    // A page far larger than its regions is refused before it takes GPU memory.
    // Its own size, not the size it was resampled to for this screen.
    if (const auto page = chargeur_.bitmap(cheminPage))
        if (const auto probleme = engine::ImageCheck::atlasPageProblem(
                *description, static_cast<int>(std::lround(page->width() / page->drawnScale())),
                static_cast<int>(std::lround(page->height() / page->drawnScale())))) {
            const std::string raison =
                "the atlas page \"" + cheminPage + "\" " + *probleme + " (\"" + cheminAtlas + "\"): refused";
            // insert tells whether the path is new: the warning is logged at the first refusal,
            // while the exception is thrown at each one.
            if (tables().pagesRefusees.insert(cheminPage).second) engine::log::warning("Images", raison);
            throw RessourceAbsente("Images: " + raison);
        }
    // This also puts the page in the texture table under its own path, which is why releasing or
    // emptying handles page and atlas separately.
    const engine::Texture texture = creeTexture(cheminPage);
    auto fait =
        std::make_shared<const engine::TextureAtlas>(engine::TextureAtlas::fromXml(texture, *description, cheminAtlas));
    atlas.emplace(cheminAtlas, fait);
    return fait;
}

std::unique_ptr<engine::Image> Images::creeImage(std::string_view nom) {
    const std::string chemin = fournisseur_.urlBitmapPour(nom);
    const auto it = tables().textures.find(chemin);
    // An unloaded bitmap is no error while the table has a live texture of it, which creeTexture
    // then serves. Testing here lets the message say when the name itself was refused.
    if (!chargeur_.bitmap(chemin) && (it == tables().textures.end() || perimee(it->second)))
        throw RessourceAbsente("Images: no bitmap loaded for \"" + chemin + "\"" + raisonDuRefus(nom));
    return std::make_unique<engine::Image>(creeTexture(chemin));
}

// The bitmap is shared with the loader and may have lost its pixels: surArrivee releases them when
// a texture already shows them.
std::shared_ptr<engine::Bitmap> Images::creeBitmap(std::string_view nom) {
    const std::string chemin = fournisseur_.urlBitmapPour(nom);
    auto bitmap = chargeur_.bitmap(chemin);
    if (!bitmap) throw RessourceAbsente("Images: no bitmap loaded for \"" + chemin + "\"" + raisonDuRefus(nom));
    return bitmap;
}

// Forgets the names entirely, files included: a later request throws until they are loaded again.
void Images::videLeCache(const std::vector<std::string>& noms) {
    auto& t = tables();
    std::vector<std::string> chemins;
    chemins.reserve(noms.size() * 3);
    for (const auto& nom : noms) {
        // Images still showing a texture keep it alive; the table lets go of it here.
        const std::string bitmapAtlas = fournisseur_.urlBitmapAtlasPour(nom);
        const std::string bitmap = fournisseur_.urlBitmapPour(nom);
        const std::string atlas = fournisseur_.urlAtlasPour(nom);
        if (const auto it = t.textures.find(bitmapAtlas); it != t.textures.end()) t.textures.erase(it);
        if (const auto it = t.textures.find(bitmap); it != t.textures.end()) t.textures.erase(it);
        if (const auto it = t.atlas.find(atlas); it != t.atlas.end()) t.atlas.erase(it);
        // Without this, repris would bring the old texture back for as long as an image still
        // shows it.
        t.texturesRelachees.erase(bitmapAtlas);
        t.texturesRelachees.erase(bitmap);
        t.atlasRelaches.erase(atlas);
        chemins.push_back(bitmapAtlas);
        chemins.push_back(atlas);
        chemins.push_back(bitmap);
    }
    chargeur_.decharge(chemins);
}

// Moves textures and atlases from the live tables to the weak ones and keeps the loaded files, so
// a texture nobody shows can go and be made again on request. Unknown names change nothing.
void Images::relacheLesTextures(const std::vector<std::string>& noms) {
    auto& t = tables();
    const auto relache = [&t](const std::string& chemin) {
        const auto it = t.textures.find(chemin);
        if (it == t.textures.end()) return;
        // The weak reference is taken before the erase, which ends the iterator and may drop the
        // last owner.
        t.texturesRelachees.insert_or_assign(chemin, it->second.sharedSource());
        t.textures.erase(it);
    };
    for (const auto& nom : noms) {
        relache(fournisseur_.urlBitmapAtlasPour(nom));
        relache(fournisseur_.urlBitmapPour(nom));
        const std::string atlas = fournisseur_.urlAtlasPour(nom);
        // The atlas holds its page's texture, so it must leave its table as well, or that texture
        // would stay alive.
        if (const auto it = t.atlas.find(atlas); it != t.atlas.end()) {
            t.atlasRelaches.insert_or_assign(atlas, it->second);
            t.atlas.erase(it);
        }
    }
}

// Counts table entries: released textures are left out, while one whose renderer is gone counts
// until a request erases it.
std::size_t Images::nombreDeTextures() { return tables().textures.size() + tables().texturesEmbarquees.size(); }

std::size_t Images::nombreDAtlas() { return tables().atlas.size(); }
