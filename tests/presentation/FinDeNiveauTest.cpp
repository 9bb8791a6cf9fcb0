// The end-of-level screen of every cause and mode: its messages, its result line and its
// buttons, from the rules of a real level and the progress record.
#include <gtest/gtest.h>

#include "harness/JeuSansEcran.hpp"
#include "internationalisation/Messages.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/Niveaux.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "presentation/Menus.hpp"
#include "presentation/gpu/controle/BoutonTextureGpu.hpp"
#include "presentation/gpu/screen/ScreenFinDeNiveau.hpp"
#include "presentation/presentateur/PresentateurNiveau.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"

namespace {

using namespace menus;

// Picks how a row's screen data is built: Succes goes through donneesDeSucces, the other two
// through donneesDEchec with a message key each. Failure output prints it as a number, so 0 is
// TempsEcoule, 1 JoueurMort and 2 Succes.
enum class Cause { TempsEcoule, JoueurMort, Succes };

// One running game serves all the rows. Each row sets the mode, starts the rules on its level,
// builds the screen's data, stops the rules, shows the screen, then compares the texts found on it
// with those expected.
TEST(FinDeNiveau, MessagesResultAndButtonsByCauseAndMode) {
    JeuSansEcran jeu({"--lang", "en"});
    jeu.demarre().fais("wait 0.05");
    // Read from the catalogue rather than named, so the two last-level rows still hold when levels
    // are added or reordered.
    const std::string dernier = Niveaux::instance().niveauxAPlat().back()->id;
    // A reference, so the target written below lands in the shared record, the same one handed to
    // donneesDeSucces.
    ProgressionDifficulte& normal = Progression::instance().normal;
    // This target gives the survival success on the bus its second label, with 1500 in it. The
    // time attack success on the same level shows the score instead.
    normal.scoresAAtteindreEnSurvie["bus"] = 1500;
    ConfigurationDuJeu::instance().difficulte = "normal";

    const std::string tempsEcoule = Messages::pour("finDeNiveau.tempsEcoule");
    const std::string plusDeVie = Messages::pour("finDeNiveau.plusDeVie");
    const std::string atteint = Messages::pour("finDeNiveau.objectifAtteint");
    const std::string termine = Messages::pour("finDeNiveau.niveauTermine");
    const std::string score0 = Messages::pour("libelleScore.texte", 0);
    const std::string temps0 = Messages::pour("libelleTemps.texte", "0");
    const std::string suivant = Messages::pour("boutonNiveauSuivant.texte");
    const std::string rejouer = Messages::pour("boutonRejouer.texte");
    const std::string liste = Messages::pour("boutonChoixDuNiveau.texte");
    struct Cas {
        const char* mode;
        std::string id;
        Cause cause;
        // Compared whole with what the screen holds, so order and count matter as much as the
        // words.
        std::vector<std::string> libelles;
        std::vector<std::string> boutons;
    };
    const Cas cas[] = {
        {"timeAttack", "bus", Cause::TempsEcoule, {tempsEcoule, score0}, {rejouer, liste}},
        {"survie", "bus", Cause::JoueurMort, {plusDeVie}, {rejouer, liste}},
        {"survie",
         "bus",
         Cause::Succes,
         {atteint, Messages::pour("finDeNiveau.prochainObjectif", 1500)},
         {suivant, rejouer, liste}},
        // No stored target: the musical level has none; its next level is offered, unlocked or not.
        {"survie", "perroquetsMusicaux", Cause::Succes, {termine}, {suivant, rejouer, liste}},
        {"timeAttack", "perroquetsMusicaux", Cause::Succes, {termine, temps0}, {suivant, rejouer, liste}},
        {"timeAttack", "bus", Cause::Succes, {termine, score0}, {suivant, rejouer, liste}},
        {"timeAttack", "memory", Cause::TempsEcoule, {tempsEcoule}, {rejouer, liste}},
        // The last level of the catalogue never offers a next one.
        {"survie", dernier, Cause::Succes, {termine}, {rejouer, liste}},
        {"timeAttack", dernier, Cause::Succes, {termine, temps0}, {rejouer, liste}},
    };
    auto presentateur = FabriquePresentation::instance()->niveau();
    for (const Cas& c : cas) {
        ConfigurationDuJeu::instance().mode = c.mode;
        // donneesDeSucces receives neither mode nor score, yet its result varies with the mode:
        // the configuration and the rules must be set for this row before the data is built, and
        // are stopped only afterwards.
        ApplicateurDesReglesDuJeu::initialise(ChargeurDeNiveau::instance().charge(c.id),
                                              ConfigurationDuJeu::instance());
        const nlohmann::json donnees =
            c.cause == Cause::Succes
                ? PresentateurNiveau::donneesDeSucces(c.id, &normal)
                : PresentateurNiveau::donneesDEchec(c.cause == Cause::JoueurMort ? "finDeNiveau.plusDeVie"
                                                                                 : "finDeNiveau.tempsEcoule");
        ApplicateurDesReglesDuJeu::stoppe();
        // Showing the screen on display does nothing: another one first, so each case gets a new one.
        presentateur->_vueNiveauEnPause->affiche();
        presentateur->_vueFinDeNiveau->affiche();
        presentateur->_vueFinDeNiveau->donnees(donnees);
        // Lets the game run on with the new data before the controls are read.
        jeu.fais("wait 0.05");

        std::vector<std::string> libelles, boutons;
        for (engine::DisplayObject* objet : ecranAffiche<ScreenFinDeNiveau>().controles()) {
            if (auto* b = dynamic_cast<BoutonTextureGpu*>(objet)) {
                // A button without a label still adds an empty string, so it shows up as a
                // mismatch instead of vanishing from the list.
                boutons.push_back(b->libelle() ? b->libelle()->text() : "");
            } else if (auto* l = dynamic_cast<engine::ui::Label*>(objet)) {
                libelles.push_back(l->text());
            }
        }
        // EXPECT rather than ASSERT, so a failing row does not hide the next ones; the mode, level
        // and cause tell which row it was.
        EXPECT_EQ(libelles, c.libelles) << c.mode << " " << c.id << " " << static_cast<int>(c.cause);
        EXPECT_EQ(boutons, c.boutons) << c.mode << " " << c.id << " " << static_cast<int>(c.cause);
    }
}

}  // namespace
