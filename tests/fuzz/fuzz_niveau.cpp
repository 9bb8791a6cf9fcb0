// Level files as a damaged package could hold them, read the way the game reads them: the text
// read alone, over the common file and as a partial description; then the loader's own road over
// a package holding that level as "bus" (the common file mutated too: what follows the first NUL
// byte of the input stands for "commun.json"), its checks, and, for a level it offers, the level
// built and played a while by the bot in the headless game, in a mode and at a difficulty drawn
// from the input.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "Jeu.hpp"
#include "MoonPebble.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "engine/Log.hpp"
#include "engine/display/Display.hpp"
#include "engine/platform/FrameQueue.hpp"
#include "engine/scenario/Scenario.hpp"
#include "evenement/BusDEvenement.hpp"
#include "execution/ExecutionDuJeu.hpp"
#include "execution/OptionsDeLancement.hpp"
#include "execution/scenario/JoueurAutomatique.hpp"
#include "harness/DoigtSurLeNiveau.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "lancement/gpu/LanceurDeNiveauGpu.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/ControleDeDescription.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "niveau/ErreurDeFormatDeNiveau.hpp"
#include "niveau/Niveaux.hpp"
#include "outils/GestionnaireDAleas.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/modeDeJeu/Mode.hpp"
#include "ressource/ChargementDeRessource.hpp"
#include "son/FabriqueDeSon.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* DOSSIER_DES_NIVEAUX = "assetsLocaux/multiratio/niveau1_77";
// The levels whose pictures stay loaded for the whole run: every kind of target, the watcher and
// the announcements. A level drawn from other groups is refused for its missing pictures.
const std::vector<std::string> GROUPES = {"bus",    "bus2",  "ballons", "pecheAuxCanards", "perroquetsMusicaux",
                                          "memory", "commun"};

void require(bool condition) {
    if (!condition) __builtin_trap();
}

std::string lis(const fs::path& fichier) {
    std::ifstream entree(fichier, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(entree), {});
}

void ecris(const fs::path& fichier, std::string_view texte) {
    std::ofstream(fichier, std::ios::binary | std::ios::trunc) << texte;
}

// Sounds end at once: a song's end starts its level without frames of the runtime.
class FabriqueMuette : public FabriqueDeSon {
public:
    std::shared_ptr<Son> creeSonPour(std::string_view) override { return aucunSon(); }
};

// The level on the game root, its pictures those loaded once for the run and kept, nothing saved.
class LanceurDuFuzz : public LanceurDeNiveauGpu {
public:
    explicit LanceurDuFuzz(Jeu& jeu) : LanceurDeNiveauGpu(jeu), jeu_(jeu) {}

protected:
    void chargeLesImages(const DescriptionNiveau&, std::function<void()> pret) override {
        if (pret) pret();
    }
    void apresQuitte() override { jeu_.removeChildren(); }
    void sauvegardeLaProgression() override {}

private:
    Jeu& jeu_;
};

// The headless game, started once on a package of its own: the built package's pictures, texts
// and sounds, and a level folder the fuzzer writes into.
struct JeuDuFuzz {
    fs::path paquet;
    fs::path niveaux;
    std::string commun;
    std::unique_ptr<ExecutionDuJeu> execution;
    std::unique_ptr<engine::ScenarioRunner> lecteur;
    engine::FrameQueue file;

    JeuDuFuzz() {
        const fs::path livre = fs::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux";
        paquet = fs::temp_directory_path() / ("moonpebble-fuzz-niveau-" + std::to_string(::getpid()));
        fs::remove_all(paquet);
        niveaux = paquet / DOSSIER_DES_NIVEAUX;
        fs::create_directories(niveaux);
        fs::create_directory_symlink(livre / "message", paquet / "assetsLocaux/message");
        fs::create_directory_symlink(livre / "son", paquet / "assetsLocaux/son");
        fs::create_directory_symlink(livre / "multiratio/taille720x1280",
                                     paquet / "assetsLocaux/multiratio/taille720x1280");
        for (const auto& f : fs::directory_iterator(livre / "multiratio/niveau1_77")) fs::copy(f.path(), niveaux);
        commun = lis(niveaux / "commun.json");

        std::string erreur;
        auto options = OptionsDeLancement::lis({"--save-dir", (paquet / "sauvegarde").string(), "--seed", "1"}, erreur);
        execution = std::make_unique<ExecutionDuJeu>(*options, paquet, true);
        lecteur = std::make_unique<engine::ScenarioRunner>(execution->runtime(), paquet);
        for (int i = 0; i < 120 && !racine(); ++i) lecteur->runLine("wait 0.016");
        require(racine() != nullptr);
        bool charge = false;
        Images::instance()->assureImagesEnCache([&] { charge = true; }, GROUPES);
        for (int i = 0; i < 600 && !charge; ++i) lecteur->advanceFrame();
        require(charge);
        FabriqueDeSon::definisInstance(std::make_unique<FabriqueMuette>());
        // From now on the level files come in on the fuzzer's own queue, and only "bus" and
        // "commun" are in the package.
        ChargementDeRessource::definisFileDAttente(&file);
        for (const auto& f : fs::directory_iterator(niveaux)) fs::remove(f.path());
    }
    ~JeuDuFuzz() {
        std::error_code erreur;
        fs::remove_all(paquet, erreur);
    }

    Jeu* racine() {
        engine::Display* affichage = execution->moonPebble().affichageGpu();
        return affichage && affichage->isStarted() ? dynamic_cast<Jeu*>(affichage->root()) : nullptr;
    }

    // The loader's batch over the two files, as at start-up.
    void chargeLesNiveaux() {
        ChargeurDeNiveau::initialise(DOSSIER_DES_NIVEAUX);
        bool termine = false;
        ChargeurDeNiveau::instance().assureNiveauxEnCache([&] { termine = true; });
        for (int i = 0; i < 10 && !termine; ++i) file.drain();
        require(termine);
        Niveaux::instance().initialiseLesNiveauxDisponibles();
    }
};

JeuDuFuzz& jeu() {
    static JeuDuFuzz unique;
    return unique;
}

// The common file's shape as the package ships it: a slingshot and a style.
constexpr std::string_view COMMUN = R"({"id": "commun",
  "style": {"libelles.texte.couleur": "FFFFFF", "modificationsScore.texte.couleur": "FFFFFF",
            "annonces.texte.couleur": "FFFFFF"},
  "lancePierre": {"nom": "lancePierre", "groupe": "commun", "x": 60, "y": 880, "largeur": 600, "hauteur": 400,
    "positionProjectile": {"x": 345, "y": 158}, "viseur": {"nom": "viseur", "groupe": "commun"},
    "elastiques": [{"x": 102, "y": 166, "largeur": 6, "hauteur": 1, "couleur": "7E5835",
      "decalageCentreProjectile": {"x": -33, "y": 0}, "positionDetendu": {"x": 345, "y": 118}}]}})";

void litTout(const DescriptionNiveau& description) {
    (void)ControleDeDescription::coordonneesNonNumeriques(description);
    (void)ControleDeDescription::premiereFauteDeJeu(description);
    for (const char* cle : {"libelles.texte.couleur", "annonces.texte.couleur"}) (void)description.texteDuStyle(cle);
    // A present object always has its hit-box record; only a null one has none.
    if (description.projectile) require(description.projectile->hitBox || !description.projectile->nom);
}

// The readers alone, on the text.
void litLeTexte(std::string_view texte) {
    // Only the reader's own error may come out: anything else would take the game down.
    try {
        DescriptionNiveau seul(texte);
        litTout(seul);
        // The text read over itself changes nothing a reader sees.
        DescriptionNiveau deuxFois(texte);
        deuxFois.avec(texte);
        require(deuxFois.id == seul.id);
        require(deuxFois.cibles.has_value() == seul.cibles.has_value());
    } catch (const ErreurDeFormatDeNiveau&) {
    }
    try {
        DescriptionNiveau complete(COMMUN);
        const auto avant = complete.lancePierre.has_value();
        try {
            complete.avec(texte);
        } catch (const ErreurDeFormatDeNiveau&) {
            // A failed read over leaves the description as it was.
            require(complete.id == "commun" && complete.lancePierre.has_value() == avant);
        }
        litTout(complete);
    } catch (const ErreurDeFormatDeNiveau&) {
        __builtin_trap();  // the common file itself always reads
    }
    try {
        const DescriptionNiveau partielle = DescriptionNiveau::partielle(texte);
        require(!partielle.cibles && !partielle.lancePierre && !partielle.style);
    } catch (const ErreurDeFormatDeNiveau&) {
    }
}

// A few seconds of the level in the bot's hands, then its quit: every listener it added goes.
void joue(Jeu& racine, const DescriptionNiveau& niveau, const char* mode, const char* difficulte) {
    BusDEvenement& bus = *BusDEvenement::instance();
    std::vector<std::size_t> avant;
    for (const Evenement* e : Evenement::tous()) avant.push_back(bus.nombreDEcouteurs(*e));

    ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
    configuration.mode = mode;
    configuration.difficulte = difficulte;
    GestionnaireDAleas::definisGraine(1);
    LanceurDuFuzz lanceur(racine);
    lanceur.prepareLancement(niveau, {});
    if (!lanceur.lance(niveau, configuration)) return;
    lanceur.demarre();
    bus.evenementSurvenu(Evenement::NIVEAU_PRET);
    {
        DoigtSurLeNiveau doigt;
        JoueurAutomatique joueur(doigt);
        constexpr double PAS = 1.0 / 20;
        for (double maintenant = 0; maintenant < 12; maintenant += PAS) {
            const ApplicateurDesReglesDuJeu* regles = ApplicateurDesReglesDuJeu::instance();
            require(regles != nullptr);
            if (regles->mode().termine()) break;
            require(regles->score().valeur() >= 0);
            joueur.agis(maintenant);
            bus.evenementSurvenu(Evenement::LE_TEMPS_PASSE, Charge(PAS));
        }
    }
    lanceur.quitte();
    std::size_t i = 0;
    for (const Evenement* e : Evenement::tous()) require(bus.nombreDEcouteurs(*e) == avant[i++]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setHandler([](const engine::log::Entry&) {});
    std::cerr.rdbuf(nullptr);
    jeu();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view entree(reinterpret_cast<const char*>(data), size);
    const std::size_t coupure = entree.find('\0');
    const std::string_view texte = entree.substr(0, coupure);
    litLeTexte(texte);

    // The loader's road: the package holds the text as "bus", over the shipped or the given
    // common file.
    JeuDuFuzz& j = jeu();
    ecris(j.niveaux / "bus.json", texte);
    ecris(j.niveaux / "commun.json",
          coupure == std::string_view::npos ? std::string_view(j.commun) : entree.substr(coupure + 1));
    j.chargeLesNiveaux();
    ChargeurDeNiveau& chargeur = ChargeurDeNiveau::instance();
    if (!chargeur.peutCharger("bus")) return 0;
    (void)chargeur.chargePartiellement("bus");
    DescriptionNiveau niveau;
    try {
        niveau = chargeur.charge("bus");
    } catch (const ErreurDeFormatDeNiveau&) {
        return 0;  // the common file was found faulty: no level is launched
    }
    // What the loader offers plays in every mode at every difficulty.
    require(!ControleDeDescription::premiereFauteDeJeu(niveau));

    // Kept small: the fuzz build stops at any unsigned wrap.
    std::uint64_t graine = 0;
    for (char c : entree) graine = (graine * 31 + static_cast<unsigned char>(c)) % 1000003;
    static const char* const MODES[] = {Mode::SURVIE, Mode::TIMEATTACK};
    static const char* const DIFFICULTES[] = {"facile", "normal", "difficile"};
    joue(*j.racine(), niveau, MODES[graine % 2], DIFFICULTES[(graine / 2) % 3]);
    return 0;
}
