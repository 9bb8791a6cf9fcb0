#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lancement/LanceurDeNiveau.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "presentation/presentateur/Presentateur.hpp"
#include "presentation/vue/VueChargement.hpp"
#include "presentation/vue/VueConfirmationQuitter.hpp"
#include "presentation/vue/VueFinDeNiveau.hpp"
#include "presentation/vue/VueNiveau.hpp"
#include "presentation/vue/VueNiveauEnPause.hpp"
#include "presentation/vue/VueObjectifDuNiveau.hpp"

class ProgressionDifficulte;
class Son;

// One play of one level, from its loading to its quitting: loading screen, objective on the
// first play in the difficulty, the in-level display fed by the rules' events, pause, quit
// confirmation and the end of the level; then a new level presenter (next level, replay), the
// level list or home.
//
// Its bus registrations at launch come after the rules' own (made inside the launch), so the
// rules have stored the records before the end-of-level screen reads them. Only one end of level
// is handled per play. A level that cannot be loaded or launched is reported and the player is
// taken back to the level list. Deactivating the application during play shows the pause screen;
// activating it again leaves the level paused.
class PresentateurNiveau : public Presentateur {
public:
    ~PresentateurNiveau() override;

    std::unique_ptr<LanceurDeNiveau> _lanceurDeNiveau;
    std::shared_ptr<VueChargement> _vueChargement;
    std::shared_ptr<VueObjectifDuNiveau> _vueObjectifDuNiveau;
    std::shared_ptr<VueNiveau> _vue;
    std::shared_ptr<VueFinDeNiveau> _vueFinDeNiveau;
    std::shared_ptr<VueConfirmationQuitter> _vueConfirmationQuitter;
    std::shared_ptr<VueNiveauEnPause> _vueNiveauEnPause;

    // The level entry: {"id": ...}.
    void affiche(const nlohmann::json& donnees = nullptr) override;
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;
    void gereLeRetour() override;
    void jeuMisEnPause() override;
    // Coming back to the application resumes nothing of a level: the player resumes it.
    void jeuRepris() override;
    Vue& vue() override { return *_vueChargement; }

    // The end-of-level data of a failure or a success of the level, from the rules in play and
    // the progress record of the difficulty (null: none).
    static nlohmann::json donneesDEchec(const std::string& cleMessage);
    static nlohmann::json donneesDeSucces(const std::string& idNiveau, const ProgressionDifficulte* progression);

    const std::string& idNiveau() const { return _idNiveau; }
    bool niveauTermine() const { return _fini; }

private:
    void chargeNiveau();
    void niveauPretAEtreLance();
    void inscritLesEvenementsDuLancement();
    void configureLesSignaux();
    void afficheLeNiveau();
    void demarreLeNiveau();
    void boutonCommencerAppuye();
    void configureLaVuePourJeuEnCours();
    void etatLancePierreModifie();
    void gereLaReprise();
    void boutonDemandeDeQuitterAppuye();
    void afficheLaPause();
    void retourneALAccueil();
    void gereLaFinDeNiveau(const nlohmann::json& donnees);
    static std::vector<std::string> messagesDeSucces(const std::string& idNiveau,
                                                     const ProgressionDifficulte* progression);
    void quitteLeNiveau();
    // Quits the level, then shows the next presenter.
    void quitteEtDonneLaMainA(std::shared_ptr<Presentateur> suivant, const nlohmann::json& donnees = nullptr);
    // A level that cannot be played: reported, quit, and back to the list.
    void refuseLeNiveau(const std::string& raison);
    nlohmann::json donneesDePause() const;

    nlohmann::json _niveau;
    std::string _idNiveau;
    std::shared_ptr<Son> _musiqueNiveau;
    std::optional<DescriptionNiveau> _descriptionNiveau;
    ProgressionDifficulte* _progression = nullptr;
    bool _signauxConfigures = false;
    bool _fini = false;
    bool _quitte = false;
    // Where each announcement's text is made, its room kept from one to the next.
    std::string _texteAnnonce;
};
