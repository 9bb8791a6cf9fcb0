// Every picture that a level of the package needs is in the package: its decor, and for each of
// its objects the texture of every state the object's kind can enter, "<nom>_<state word>", in the
// first atlas of its group that the game would pick (the group, then the group followed by 2 and
// 3). A missing picture fails here rather than in a player's game. Also: the pictures mark bonus
// and malus only where the rule never changes, every sound a level names is in the package, and
// the package keeps to its size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/display/ImageCheck.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kPaquet = fs::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux";
const fs::path kImages = kPaquet / "multiratio/taille720x1280";
const fs::path kNiveaux = kPaquet / "multiratio/niveau1_77";
// What the picture scripts drew, before rendering: <atlas>/<sprite>.svg.
const fs::path kDessins = fs::path(MOONPEBBLE_PACKAGE_DIR) / "assets/images/dessins/atlas";

// Levels whose pictures are still being drawn: their pictures are not checked yet. Whoever
// lands a level's pictures takes it out of this table in the same change.
const std::set<std::string> kNiveauxAuxImagesAVenir = {};

enum class Sorte { Fixe, Anime };  // one texture of exactly the name, or frames beginning with it

struct Image {
    const char* mot;
    Sorte sorte;
};

// The pictures of each kind of object, as the game chooses them by state.
const std::vector<Image> kFigurant = {{"defaut", Sorte::Anime}};
// "defaut": the watcher is built in the objects' first state, and his picture is made then.
const std::vector<Image> kSurveillant = {{"defaut", Sorte::Anime},
                                         {"deDos", Sorte::Anime},
                                         {"pretASurveiller", Sorte::Fixe},
                                         {"transitionPourSurveiller", Sorte::Anime},
                                         {"enTrainDeSurveiller", Sorte::Fixe},
                                         {"transitionPourDeDos", Sorte::Anime}};
const std::vector<Image> kCibleStandard = {{"defaut", Sorte::Anime},
                                           {"transitionPourBonus", Sorte::Anime},
                                           {"transitionPourMalus", Sorte::Anime},
                                           {"bonus", Sorte::Fixe},
                                           {"malus", Sorte::Fixe},
                                           {"transitionBonusVersDefaut", Sorte::Anime},
                                           {"transitionMalusVersDefaut", Sorte::Anime},
                                           {"bonusTouche", Sorte::Fixe},
                                           {"malusTouche", Sorte::Fixe}};
const std::vector<Image> kCibleQuiSurveille = {{"transitionPourSurveiller", Sorte::Fixe},
                                               {"enTrainDeSurveiller", Sorte::Anime},
                                               {"transitionEnTrainDeSurveillerVersDefaut", Sorte::Anime}};
const std::vector<Image> kCibleMouvante = {{"defaut", Sorte::Anime},
                                           {"surPlace", Sorte::Anime},
                                           {"transitionPourDeplacement", Sorte::Anime},
                                           {"deplacement", Sorte::Fixe},
                                           {"transitionPourSurPlace", Sorte::Anime},
                                           {"changementDeDirection", Sorte::Anime},
                                           {"bonusTouche", Sorte::Anime},
                                           {"malusTouche", Sorte::Anime}};
const std::vector<Image> kCibleMemory = {{"defaut", Sorte::Anime},
                                         {"transitionPourEtreDevoilee", Sorte::Anime},
                                         {"devoilee", Sorte::Anime},
                                         {"transitionPourEtreCachee", Sorte::Anime}};
const std::vector<Image> kCibleMusicale = {{"defaut", Sorte::Anime}, {"touchee", Sorte::Anime}};
const std::vector<Image> kProjectile = {
    {"defaut", Sorte::Anime}, {"lance", Sorte::Anime}, {"lanceTermine", Sorte::Anime}};
const std::vector<Image> kDefautSeul = {{"defaut", Sorte::Anime}};  // the slingshot, the sight

struct SousTexture {
    int largeurAffichee = 0;
    int hauteurAffichee = 0;
};
using Atlas = std::map<std::string, SousTexture>;  // by texture name

std::optional<Atlas> litAtlas(const std::string& nom) {
    const fs::path xml = kImages / "atlas" / (nom + ".xml");
    if (!fs::exists(xml)) return std::nullopt;
    pugi::xml_document doc;
    if (!doc.load_file(xml.string().c_str())) return std::nullopt;
    Atlas atlas;
    for (const pugi::xml_node n : doc.child("TextureAtlas").children("SubTexture")) {
        const bool cadre = !n.attribute("frameWidth").empty();
        atlas[n.attribute("name").value()] = {
            cadre ? n.attribute("frameWidth").as_int() : n.attribute("width").as_int(),
            cadre ? n.attribute("frameHeight").as_int() : n.attribute("height").as_int()};
    }
    return atlas;
}

json litJson(const fs::path& chemin) {
    std::ifstream f(chemin);
    return json::parse(f, nullptr, false);
}

bool commencePar(const std::string& texte, const std::string& debut) { return texte.rfind(debut, 0) == 0; }

// The textures of a picture: the one of exactly the name, or every frame beginning with it ("lance"
// leaves out the frames of "lanceTermine", the one state word that begins another).
std::vector<std::string> texturesDe(const Atlas& atlas, const std::string& nom, const Image& image) {
    const std::string prefixe = nom + "_" + image.mot;
    std::vector<std::string> trouvees;
    if (image.sorte == Sorte::Fixe) {
        if (atlas.count(prefixe)) trouvees.push_back(prefixe);
        return trouvees;
    }
    for (auto it = atlas.lower_bound(prefixe); it != atlas.end() && commencePar(it->first, prefixe); ++it)
        if (std::string(image.mot) != "lance" || !commencePar(it->first, nom + "_lanceTermine"))
            trouvees.push_back(it->first);
    return trouvees;
}

class ImagesDesNiveaux : public ::testing::Test {
protected:
    // The atlases of a group the game may load: the group, then the group followed by 2 and 3.
    const std::vector<std::pair<std::string, Atlas>>& atlasDuGroupe(const std::string& groupe) {
        auto it = groupes_.find(groupe);
        if (it != groupes_.end()) return it->second;
        std::vector<std::pair<std::string, Atlas>> atlas;
        for (const std::string& nom : {groupe, groupe + "2", groupe + "3"})
            if (auto a = litAtlas(nom)) atlas.emplace_back(nom, std::move(*a));
        return groupes_.emplace(groupe, std::move(atlas)).first->second;
    }

    // Checks one object: its atlas is the first of its group holding a texture that begins with
    // its name, and that atlas holds every picture of its kind, all at the size of the first.
    void verifieObjet(const json& objet, const std::vector<const std::vector<Image>*>& images) {
        const std::string nom = objet.value("nom", "");
        const std::string groupe = objet.value("groupe", "");
        SCOPED_TRACE(nom + " in " + groupe);
        const Atlas* atlas = nullptr;
        std::string nomDeLAtlas;
        for (const auto& [n, a] : atlasDuGroupe(groupe)) {
            const auto premier = a.lower_bound(nom);
            if (premier != a.end() && commencePar(premier->first, nom)) {
                atlas = &a;
                nomDeLAtlas = n;
                break;
            }
        }
        ASSERT_NE(atlas, nullptr) << "no atlas of the group holds a picture of " << nom;
        std::optional<std::pair<int, int>> taille;
        for (const std::vector<Image>* liste : images) {
            for (const Image& image : *liste) {
                const std::vector<std::string> textures = texturesDe(*atlas, nom, image);
                EXPECT_FALSE(textures.empty()) << "missing in " << nomDeLAtlas << ": " << nom << "_" << image.mot
                                               << (image.sorte == Sorte::Anime ? " (frames)" : "");
                for (const std::string& t : textures) {
                    const SousTexture& st = atlas->at(t);
                    if (!taille) taille = std::make_pair(st.largeurAffichee, st.hauteurAffichee);
                    EXPECT_EQ(std::make_pair(st.largeurAffichee, st.hauteurAffichee), *taille)
                        << t << ": every state picture is drawn at the size of the others";
                }
            }
        }
    }

    std::map<std::string, std::vector<std::pair<std::string, Atlas>>> groupes_;
};

std::vector<std::string> niveauxDuPaquet() {
    std::vector<std::string> ids;
    for (const auto& f : fs::directory_iterator(kNiveaux))
        if (f.path().extension() == ".json" && f.path().stem() != "commun") ids.push_back(f.path().stem().string());
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST_F(ImagesDesNiveaux, TheSharedAtlasHoldsTheSlingshotItsSightAndEveryProjectile) {
    const json commun = litJson(kNiveaux / "commun.json");
    ASSERT_FALSE(commun.is_discarded());
    verifieObjet(commun["lancePierre"], {&kDefautSeul});
    verifieObjet(commun["lancePierre"]["viseur"], {&kDefautSeul});
    std::set<std::string> vus;
    for (const std::string& id : niveauxDuPaquet()) {
        const json niveau = litJson(kNiveaux / (id + ".json"));
        ASSERT_FALSE(niveau.is_discarded()) << id;
        if (vus.insert(niveau["projectile"].value("nom", "")).second)
            verifieObjet(niveau["projectile"], {&kProjectile});
    }
    for (const char* projectile :
         {"projectileBille", "projectilePapier", "projectileBillePlastique", "projectileGraine"})
        verifieObjet(json{{"nom", projectile}, {"groupe", "commun"}}, {&kProjectile});
}

TEST_F(ImagesDesNiveaux, EveryLevelHasItsDecorAndEveryPictureOfItsObjects) {
    const std::vector<std::string> ids = niveauxDuPaquet();
    ASSERT_GE(ids.size(), 19u);
    for (const std::string& id : ids) {
        if (kNiveauxAuxImagesAVenir.count(id)) continue;
        SCOPED_TRACE(id);
        const json niveau = litJson(kNiveaux / (id + ".json"));
        ASSERT_FALSE(niveau.is_discarded());
        EXPECT_TRUE(fs::is_regular_file(kImages / "bitmap" / (niveau.value("decor", "") + ".jpg")))
            << "decor " << niveau.value("decor", "");
        for (const json& figurant : niveau.value("figurants", json::array())) verifieObjet(figurant, {&kFigurant});
        if (niveau.contains("surveillant")) verifieObjet(niveau["surveillant"], {&kSurveillant});
        for (const json& cible : niveau.value("cibles", json::array())) {
            const std::string type = cible.value("type", "");
            if (type == "mouvante")
                verifieObjet(cible, {&kCibleMouvante});
            else if (type == "memory")
                verifieObjet(cible, {&kCibleMemory});
            else if (type == "musicale")
                verifieObjet(cible, {&kCibleMusicale});
            else if (cible.value("peutSurveillerSiTouchee", false))
                verifieObjet(cible, {&kCibleStandard, &kCibleQuiSurveille});
            else
                verifieObjet(cible, {&kCibleStandard});
        }
    }
}

// The drawings of an object that the scripts wrote, "<nom>_<word>..." in its group's folder, by
// file name.
std::map<std::string, std::string> dessinsDe(const std::string& groupe, const std::string& nom) {
    std::map<std::string, std::string> dessins;
    std::error_code erreur;
    for (const auto& f : fs::directory_iterator(kDessins / groupe, erreur)) {
        const std::string fichier = f.path().filename().string();
        if (!commencePar(fichier, nom + "_") || f.path().extension() != ".svg") continue;
        std::ifstream flux(f.path());
        dessins[fichier].assign(std::istreambuf_iterator<char>(flux), {});
    }
    return dessins;
}

bool porteUneMarque(const std::string& dessin) { return dessin.find("class=\"marque\"") != std::string::npos; }

// Where the rule is announced ("Red ones!", "Left!"), the announcement alone says what is good:
// a star or a green glow on a target that the rule makes bad, or a cross on one it makes good,
// would contradict it, so no picture of such a level marks bonus or malus. Where the rule never
// changes, the bonus and malus pictures do carry the marks that read at a glance.
TEST(MarquesDesCibles, OnlyLevelsWhoseRuleNeverChangesMarkBonusAndMalus) {
    int annonces = 0;
    for (const std::string& id : niveauxDuPaquet()) {
        SCOPED_TRACE(id);
        const json niveau = litJson(kNiveaux / (id + ".json"));
        ASSERT_FALSE(niveau.is_discarded());
        const std::string type = niveau.value("reglesDuJeu", json::object()).value("type", "");
        if (type != "avecAnnonce" && type != "standard" && type != "sansSurveillant") continue;
        annonces += type == "avecAnnonce";
        std::set<std::string> vues;
        for (const json& cible : niveau.value("cibles", json::array())) {
            const std::string nom = cible.value("nom", "");
            if (!vues.insert(nom).second) continue;
            const auto dessins = dessinsDe(cible.value("groupe", ""), nom);
            ASSERT_FALSE(dessins.empty()) << "no drawing of " << nom;
            if (type == "avecAnnonce") {
                for (const auto& [fichier, dessin] : dessins)
                    EXPECT_FALSE(porteUneMarque(dessin)) << fichier << " marks bonus or malus by itself";
            } else {
                for (const char* etat : {"bonus", "malus"}) {
                    const auto it = dessins.find(nom + "_" + etat + ".svg");
                    ASSERT_NE(it, dessins.end()) << nom << "_" << etat;
                    EXPECT_TRUE(porteUneMarque(it->second)) << it->first << " does not read as " << etat;
                }
            }
        }
    }
    EXPECT_EQ(annonces, 3) << "ballons, pecheAuxCanards and pingouins announce their rules";
}

TEST_F(ImagesDesNiveaux, TheTableOfLevelsStillBeingDrawnNamesOnlyLevels) {
    const std::vector<std::string> ids = niveauxDuPaquet();
    for (const std::string& id : kNiveauxAuxImagesAVenir)
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id << " is no level of the package";
}

// The width and height a PNG file's header gives, or nothing.
std::optional<std::pair<unsigned, unsigned>> tailleDuPng(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    unsigned char entete[24] = {};
    if (!f.read(reinterpret_cast<char*>(entete), sizeof entete)) return std::nullopt;
    const auto grand = [&](int i) {
        return (unsigned(entete[i]) << 24) | (unsigned(entete[i + 1]) << 16) | (unsigned(entete[i + 2]) << 8) |
               unsigned(entete[i + 3]);
    };
    return std::make_pair(grand(16), grand(20));
}

TEST(PaquetComplet, StaysUnderSixtyMegabytesWithEveryAtlasPageWithinWhatEveryDeviceTakes) {
    std::uintmax_t total = 0;
    for (const auto& f : fs::recursive_directory_iterator(kPaquet))
        if (f.is_regular_file()) total += f.file_size();
    EXPECT_LT(total, 60u * 1000 * 1000) << total << " bytes";
    for (const auto& f : fs::directory_iterator(kImages / "bitmapAtlas")) {
        const auto taille = tailleDuPng(f.path());
        ASSERT_TRUE(taille) << f.path();
        EXPECT_LE(taille->first, 2048u) << f.path();
        EXPECT_LE(taille->second, 2048u) << f.path();
    }
}

// The game would refuse a picture too large for a texture, tell a JPEG cut short, and refuse an
// atlas page larger than its description: none of the shipped pictures may meet either.
TEST(PaquetComplet, EveryPictureDecodesWithoutAComplaintAndEveryAtlasPageFitsItsDescription) {
    const auto octets = [](const fs::path& fichier) {
        std::ifstream entree(fichier, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(entree), {});
    };
    for (const char* dossier : {"bitmap", "bitmapAtlas"})
        for (const auto& f : fs::directory_iterator(kImages / dossier)) {
            const std::string image = octets(f.path());
            EXPECT_FALSE(engine::ImageCheck::problem(image)) << f.path();
            EXPECT_FALSE(engine::ImageCheck::damage(image)) << f.path();
        }
    for (const auto& f : fs::directory_iterator(kImages / "atlas")) {
        pugi::xml_document description;
        ASSERT_TRUE(description.load_file(f.path().c_str())) << f.path();
        const fs::path page = kImages / "bitmapAtlas" / (f.path().stem().string() + ".png");
        const auto taille = engine::ImageCheck::declaredSize(octets(page));
        ASSERT_TRUE(taille) << page;
        const auto probleme = engine::ImageCheck::atlasPageProblem(description, taille->width, taille->height);
        EXPECT_FALSE(probleme) << page << " " << probleme.value_or("");
    }
}

TEST(SonsDesNiveaux, EverySoundALevelNamesIsInThePackage) {
    for (const std::string& id : niveauxDuPaquet()) {
        SCOPED_TRACE(id);
        const json niveau = litJson(kNiveaux / (id + ".json"));
        ASSERT_FALSE(niveau.is_discarded());
        std::vector<std::string> sons{niveau.value("musique", "")};
        for (const json& cible : niveau.value("cibles", json::array())) {
            for (const char* cle : {"sonTouchee", "sonToucheeAlternatif", "sonBonus"})
                if (!cible.value(cle, "").empty()) sons.push_back(cible.value(cle, ""));
            if (cible.contains("note")) sons.push_back(cible["note"].value("nom", ""));
        }
        const json regles = niveau.value("reglesDuJeu", json::object());
        const json morceauxParDifficulte = regles.value("morceaux", json::object());
        for (const auto& [difficulte, morceaux] : morceauxParDifficulte.items())
            for (const json& morceau : morceaux) sons.push_back(morceau.value("nom", ""));
        for (const std::string& son : sons) EXPECT_TRUE(fs::is_regular_file(kPaquet / "son" / (son + ".mp3"))) << son;
    }
}

}  // namespace
