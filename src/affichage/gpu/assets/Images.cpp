#include "affichage/gpu/assets/Images.hpp"

#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "configuration/Configuration.hpp"
#include "engine/Image.hpp"
#include "engine/ImageCheck.hpp"
#include "engine/Log.hpp"
#include "engine/Renderer.hpp"
#include "engine/Runtime.hpp"
#include "engine/TextureAtlas.hpp"
#include "engine/TextureLoader.hpp"
#include "ressource/RessourceAbsente.hpp"

namespace {

// Shared by every instance: a new asset-set cache finds the textures already made. A service of
// its own, dropped with the rest at the end of a run.
struct TablesPartagees : Service<TablesPartagees, Presence::Toujours> {
    std::map<std::string, engine::Texture, std::less<>> textures;                           // by package path
    std::map<std::string, engine::Texture, std::less<>> texturesEmbarquees;                 // by key
    std::map<std::string, std::shared_ptr<const engine::TextureAtlas>, std::less<>> atlas;  // by XML path
    std::set<std::string, std::less<>> pagesRefusees;                                       // told once each
};

TablesPartagees& tables() { return TablesPartagees::instance(); }

engine::Renderer& rendu() {
    engine::Runtime* runtime = engine::Runtime::instance();
    if (!runtime) throw std::logic_error("Images: no runtime to make textures with");
    return runtime->renderer();
}

engine::Texture aLEchelle(std::shared_ptr<engine::TextureSource> source, const std::string& origine) {
    if (!source) throw std::runtime_error("Images: the texture of \"" + origine + "\" could not be made");
    return engine::Texture(std::move(source), Configuration::instance().echelle);
}

// A texture whose renderer went away (a runtime ended and another began) draws nothing: it is
// made again rather than served.
bool perimee(const engine::Texture& texture) { return !texture.isLive(); }

template <class Table>
const typename Table::mapped_type* valide(Table& table, std::string_view cle, auto texture) {
    const auto it = table.find(cle);
    if (it == table.end()) return nullptr;
    if (!perimee(texture(it->second))) return &it->second;
    table.erase(it);
    return nullptr;
}

std::string raisonDuRefus(std::string_view nom) {
    return FournisseurDUrlDImage::nomAcceptable(nom)
               ? std::string()
               : " (the name \"" + std::string(nom) + "\" was refused: it holds \"/\", a backslash or \"..\")";
}

}  // namespace

void Images::stoppe() {
    Service<Images>::stoppe();
    TablesPartagees::stoppe();
}

Images::Images(FournisseurDUrlDImage fournisseur) : fournisseur_(std::move(fournisseur)) {}

void Images::assureImagesEnCache(std::function<void()> chargementTermine, const std::vector<std::string>& noms) {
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
    }
    chargeur_.charge(chemins, std::move(chargementTermine));
}

std::shared_ptr<engine::Bitmap> Images::bitmapChargee(const std::string& chemin) const {
    auto bitmap = chargeur_.bitmap(chemin);
    if (!bitmap) throw RessourceAbsente("Images: no bitmap loaded for \"" + chemin + "\"");
    return bitmap;
}

engine::Texture Images::creeTexture(const std::string& chemin) {
    auto& textures = tables().textures;
    if (const auto* faite = valide(textures, chemin, [](const engine::Texture& t) { return t; })) return *faite;
    const auto bitmap = bitmapChargee(chemin);
    // Without mipmaps or a render target; the bitmap's pixels go to the GPU and leave memory.
    engine::Texture texture = aLEchelle(engine::TextureLoader::fromBitmap(rendu(), *bitmap), chemin);
    textures.emplace(chemin, texture);
    return texture;
}

engine::Texture Images::creeTexture(const BitmapEmbarque& embarque) {
    auto& textures = tables().texturesEmbarquees;
    if (const auto* faite = valide(textures, embarque.cle, [](const engine::Texture& t) { return t; })) return *faite;
    if (!embarque.fabrique)
        throw std::invalid_argument("Images: the embedded bitmap \"" + embarque.cle + "\" has no maker");
    engine::Bitmap bitmap = embarque.fabrique();
    engine::TextureSource::SurfaceMaker refais = [fabrique = embarque.fabrique] { return fabrique().takeSurface(); };
    engine::Texture texture =
        aLEchelle(engine::TextureLoader::fromBitmap(rendu(), bitmap, std::move(refais)), embarque.cle);
    textures.emplace(embarque.cle, texture);
    return texture;
}

std::shared_ptr<const engine::TextureAtlas> Images::atlasDeNom(std::string_view nom) {
    const std::string cheminAtlas = fournisseur_.urlAtlasPour(nom);
    auto& atlas = tables().atlas;
    if (const auto* fait = valide(atlas, cheminAtlas, [](const auto& a) { return a->baseTexture(); })) return *fait;
    const pugi::xml_document* description = chargeur_.xml(cheminAtlas);
    if (!description)
        throw RessourceAbsente("Images: no atlas description loaded for \"" + cheminAtlas + "\"" + raisonDuRefus(nom));
    const std::string cheminPage = fournisseur_.urlBitmapAtlasPour(nom);
    // A page far larger than its regions is refused before it takes GPU memory.
    if (const auto page = chargeur_.bitmap(cheminPage))
        if (const auto probleme = engine::ImageCheck::atlasPageProblem(*description, page->width(), page->height())) {
            const std::string raison =
                "the atlas page \"" + cheminPage + "\" " + *probleme + " (\"" + cheminAtlas + "\"): refused";
            if (tables().pagesRefusees.insert(cheminPage).second) engine::log::warning("Images", raison);
            throw RessourceAbsente("Images: " + raison);
        }
    const engine::Texture texture = creeTexture(cheminPage);
    auto fait =
        std::make_shared<const engine::TextureAtlas>(engine::TextureAtlas::fromXml(texture, *description, cheminAtlas));
    atlas.emplace(cheminAtlas, fait);
    return fait;
}

std::unique_ptr<engine::Image> Images::creeImage(std::string_view nom) {
    const std::string chemin = fournisseur_.urlBitmapPour(nom);
    const auto it = tables().textures.find(chemin);
    if (!chargeur_.bitmap(chemin) && (it == tables().textures.end() || perimee(it->second)))
        throw RessourceAbsente("Images: no bitmap loaded for \"" + chemin + "\"" + raisonDuRefus(nom));
    return std::make_unique<engine::Image>(creeTexture(chemin));
}

std::shared_ptr<engine::Bitmap> Images::creeBitmap(std::string_view nom) {
    const std::string chemin = fournisseur_.urlBitmapPour(nom);
    auto bitmap = chargeur_.bitmap(chemin);
    if (!bitmap) throw RessourceAbsente("Images: no bitmap loaded for \"" + chemin + "\"" + raisonDuRefus(nom));
    return bitmap;
}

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
        chemins.push_back(bitmapAtlas);
        chemins.push_back(atlas);
        chemins.push_back(bitmap);
    }
    chargeur_.decharge(chemins);
}

std::size_t Images::nombreDeTextures() { return tables().textures.size() + tables().texturesEmbarquees.size(); }

std::size_t Images::nombreDAtlas() { return tables().atlas.size(); }
