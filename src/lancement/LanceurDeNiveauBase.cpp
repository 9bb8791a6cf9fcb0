/*
 * Runs a level's life around a set of global services, leaving the pictures and the display to
 * overridable hooks. lance counts the play, sets the services up in a fixed order and activates
 * the world; if a step throws, it gives the count back and takes everything down again. While the
 * world lives, its element events come in through the bus and are passed to elementActive and
 * elementDesactive. NiveauEnCours ties the launched level to the shutdown of the services, so a
 * run that ends in a level still goes through quitte.
 */
#include "lancement/LanceurDeNiveauBase.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "commandeUtilisateur/EcouteurDImpactDeTir.hpp"
#include "commandeUtilisateur/EcouteurDeCommandeUtilisateur.hpp"
#include "engine/Log.hpp"
#include "evenement/BusDEvenement.hpp"
#include "horloge/Jongleur.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "monde/Monde.hpp"
#include "outils/AvecApparence.hpp"
#include "outils/Exceptions.hpp"
#include "outils/Service.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"
#include "reglesDuJeu/difficulte/Difficulte.hpp"
#include "son/FabriqueDeSon.hpp"

namespace {
// The level in play, in the lifecycle of the services: set up last at its launch, so that a run
// that ends in a level quits it (and saves its progress) before anything the level uses goes.
class NiveauEnCours : public Service<NiveauEnCours> {
public:
    explicit NiveauEnCours(LanceurDeNiveauBase& lanceur) : lanceur_(&lanceur) {}

    // A launch over a level still in play: that level's services have just been replaced by
    // this one's, so the earlier launcher is forgotten, not quit.
    static void pour(LanceurDeNiveauBase& lanceur) {
        // Cleared before the replacement: should the old service be stopped by it, quandStoppe
        // finds null and does not call the earlier launcher's quitte, which would stop services
        // that now belong to the new level.
        if (NiveauEnCours* ancien = instance()) ancien->lanceur_ = nullptr;
        definisInstance(std::make_unique<NiveauEnCours>(lanceur));
    }

    void quandStoppe() {
        // The pointer is emptied before quitte runs, because quitte calls oublie: that call then
        // sees no launcher of its own and returns, instead of stopping this service again in the
        // middle of its stop.
        if (LanceurDeNiveauBase* lanceur = std::exchange(lanceur_, nullptr)) lanceur->quitte();
    }
    // The launcher quits, or goes, by itself: the service then only leaves.
    static void oublie(const LanceurDeNiveauBase& lanceur) {
        NiveauEnCours* enCours = instance();
        if (!enCours || enCours->lanceur_ != &lanceur) return;
        // Emptied first, so that the stop below does not call quitte back on a launcher that is
        // already quitting or being destroyed.
        enCours->lanceur_ = nullptr;
        stoppe();
    }

private:
    // Not owned; null once the launcher is forgotten or its quit has begun.
    LanceurDeNiveauBase* lanceur_;
};
}  // namespace

LanceurDeNiveauBase::~LanceurDeNiveauBase() {
    // The service and the bus know this launcher by its address, so both must let go of it before
    // it is gone.
    NiveauEnCours::oublie(*this);
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void LanceurDeNiveauBase::prepareLancement(const DescriptionNiveau& niveau, std::function<void()> pret) {
    niveau_ = niveau;
    // The music decodes while the pictures load, not in the level's first frame.
    if (FabriqueDeSon* sons = FabriqueDeSon::instance(); sons && niveau.musique && !niveau.musique->empty())
        sons->prechargeSon(*niveau.musique);
    chargeLesImages(niveau, std::move(pret));
}

void LanceurDeNiveauBase::chargeLesImages(const DescriptionNiveau&, std::function<void()> pret) {
    if (pret) pret();
}

std::vector<std::string> LanceurDeNiveauBase::imagesManquantes(const DescriptionNiveau&) const { return {}; }

std::vector<std::string> LanceurDeNiveauBase::groupesNecessaires(const DescriptionNiveau& niveau) {
    std::vector<std::string> noms;
    // Unset and empty names are skipped. The list itself is searched, rather than a set, to keep
    // the order of first appearance: groups "a", "b", "a" give "a", "b".
    const auto ajoute = [&noms](const std::optional<std::string>& nom) {
        if (nom && !nom->empty() && std::find(noms.begin(), noms.end(), *nom) == noms.end()) noms.push_back(*nom);
    };
    if (niveau.figurants)
        for (const DescriptionObjet& figurant : *niveau.figurants) ajoute(figurant.groupe);
    if (niveau.surveillant) ajoute(niveau.surveillant->groupe);
    if (niveau.cibles)
        for (const DescriptionCible& cible : *niveau.cibles) ajoute(cible.groupe);
    if (niveau.lancePierre) {
        ajoute(niveau.lancePierre->groupe);
        ajoute(niveau.lancePierre->viseur.groupe);
    }
    if (niveau.projectile) ajoute(niveau.projectile->groupe);
    return noms;
}

bool LanceurDeNiveauBase::lance(const DescriptionNiveau& niveau, const ConfigurationDuJeu& configuration) {
    const DescriptionNiveau& decrit = niveau_ ? *niveau_ : niveau;
    const std::string id = niveau.id.value_or("");
    // Refused before anything is counted: objects cannot be made without their pictures.
    const std::vector<std::string> manquantes = imagesManquantes(niveau);
    if (!manquantes.empty()) {
        auto ligne = engine::log::errorLine("LanceurDeNiveau");
        ligne << "le niveau « " << id << " » ne peut pas être lancé, images absentes :";
        for (const std::string& fichier : manquantes) ligne << " " << fichier;
        return false;
    }
    try {
        compteLaPartie(decrit, configuration);
        Jongleur::initialise();
        lance_ = true;
        // Listening starts before the world is activated, since the activation events are what
        // makes the elements appear; a launcher registered later would miss them.
        if (BusDEvenement* bus = BusDEvenement::instance()) {
            bus->ajouteEcouteur(*this, Evenement::ELEMENT_ACTIVE);
            bus->ajouteEcouteur(*this, Evenement::ELEMENT_DESACTIVE);
        }
        installeLesRegles(niveau, configuration);
        EcouteurDeCommandeUtilisateur::initialise();
        EcouteurDImpactDeTir::initialise();
        Monde::initialise(niveau);
        Monde::courant()->activeToi();
    } catch (const std::exception& erreur) {
        engine::log::errorLine("LanceurDeNiveau")
            << "le niveau « " << id << " » ne peut pas être construit : " << erreur.what();
        // Not a play: the progression saved when the level is quit does not count it.
        decompteLaPartie();
        // The exception can come from any step above, so this may stop services that were not set
        // up yet. The launcher leaves the bus here, before the world is stopped, and lance_ goes
        // back to false so that a later quitte leaves Monde::courant() alone.
        demonte();
        lance_ = false;
        Monde::stoppe();
        apresQuitte();
        return false;
    }
    // The launch has succeeded and the count stands; the pointer to the counters is not kept any
    // longer than the launch.
    partieComptee_.reset();
    apresLancement();
    NiveauEnCours::pour(*this);
    return true;
}

void LanceurDeNiveauBase::compteLaPartie(const DescriptionNiveau& niveau, const ConfigurationDuJeu& configuration) {
    const std::unique_ptr<Difficulte> difficulte = Difficulte::pour(configuration.difficulte.value_or(""));
    if (!difficulte)
        throw std::invalid_argument("difficulté inconnue « " + configuration.difficulte.value_or("") + " »");
    ProgressionDifficulte::TableEntiers& compteurs = difficulte->progression().compteursJoue;
    const std::string id = niveau.id.value_or("");
    // The former value is noted before the increment, with "no entry" kept apart from 0. A counter
    // at 4 becomes 5 and returns to 4 if the launch fails; a level without an entry gets 1, and
    // its entry is then erased.
    const auto avant = compteurs.find(id);
    partieComptee_ =
        PartieComptee{&compteurs, id, avant == compteurs.end() ? std::nullopt : std::optional(avant->second)};
    compteurs[id] += 1;
}

void LanceurDeNiveauBase::decompteLaPartie() {
    // Empty when the failure came before the count, as with an unknown difficulty.
    if (!partieComptee_) return;
    auto& [compteurs, id, avant] = *partieComptee_;
    if (avant)
        (*compteurs)[id] = *avant;
    else
        compteurs->erase(id);
    partieComptee_.reset();
}

void LanceurDeNiveauBase::installeLesRegles(const DescriptionNiveau& niveau, const ConfigurationDuJeu& configuration) {
    ApplicateurDesReglesDuJeu::initialise(niveau, configuration);
}

void LanceurDeNiveauBase::arreteLesRegles() { ApplicateurDesReglesDuJeu::stoppe(); }

// The result is dropped on purpose: a write that cannot be made is already reported by the store,
// and the quit goes on regardless.
void LanceurDeNiveauBase::sauvegardeLaProgression() { (void)Progression::instance().sauvegardeToi(); }

void LanceurDeNiveauBase::demarre() {
    // Without a level clock, before lance or after quitte, this does nothing.
    if (Jongleur* jongleur = Jongleur::instance()) jongleur->demarre();
}

void LanceurDeNiveauBase::pause() {
    if (Jongleur* jongleur = Jongleur::instance()) jongleur->pause();
    EcouteurDeCommandeUtilisateur::pause();
}

void LanceurDeNiveauBase::reprends() {
    if (Jongleur* jongleur = Jongleur::instance()) jongleur->reprends();
    EcouteurDeCommandeUtilisateur::reprends();
}

void LanceurDeNiveauBase::demonte() {
    // Shared by quitte and by a failed lance. The clock goes first, so that no timed action runs
    // while the rules and the listeners are being removed.
    Jongleur::stoppe();
    arreteLesRegles();
    EcouteurDeCommandeUtilisateur::stoppe();
    EcouteurDImpactDeTir::stoppe();
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void LanceurDeNiveauBase::quitte() {
    if (quitte_) return;
    // Set before the steps and never reset, so a second call, even one made from within a step,
    // neither takes the level down nor saves again.
    quitte_ = true;
    NiveauEnCours::oublie(*this);
    demonte();
    // A launcher whose launch did not succeed has no world of its own, and the current one could
    // be another level's. demonte has already ended the listening, so this deactivation does not
    // come back as elementDesactive; a display clears its elements in apresQuitte.
    if (lance_)
        if (Monde* monde = Monde::courant()) monde->desactiveToi();
    sauvegardeLaProgression();
    apresQuitte();
}

void LanceurDeNiveauBase::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    // Events are told apart by address, so the shared constants must be passed, not copies. A
    // charge that holds no AvecApparence gives null and is ignored.
    if (&evenement == &Evenement::ELEMENT_ACTIVE) {
        if (AvecApparence* element = charge.objet<AvecApparence>()) elementActive(*element);
    } else if (&evenement == &Evenement::ELEMENT_DESACTIVE) {
        if (AvecApparence* element = charge.objet<AvecApparence>()) elementDesactive(*element);
    }
}

void LanceurDeNiveauBase::elementActive(AvecApparence&) { throw Exceptions::aImplementer(); }

void LanceurDeNiveauBase::elementDesactive(AvecApparence&) { throw Exceptions::aImplementer(); }
