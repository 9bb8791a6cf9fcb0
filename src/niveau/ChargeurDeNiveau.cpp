/*
 * Loads the level files in one batch, checks them, and builds descriptions by reading a level over
 * "commun". The check removes each faulty file from the cache, so presence in the cache is what
 * makes a level available to the later calls. A fault in "commun" is kept apart in fauteDuCommun_,
 * and charge() refuses every level while it is set. assureNiveauxEnCache() therefore has to finish
 * before levels are asked for.
 */
#include "niveau/ChargeurDeNiveau.hpp"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/Log.hpp"
#include "engine/storage/FileSystem.hpp"
#include "niveau/ControleDeDescription.hpp"
#include "niveau/ErreurDeFormatDeNiveau.hpp"
#include "niveau/Niveaux.hpp"

namespace {}  // namespace

ChargeurDeNiveau::ChargeurDeNiveau(std::string dossier) : fournisseur_(std::move(dossier)) {}

void ChargeurDeNiveau::assureNiveauxEnCache(std::function<void()> termine) {
    std::vector<std::string> chemins{fournisseur_.urlNiveauPourId(COMMUN)};
    for (const auto& niveau : Niveaux::instance().tousLesNiveauxAPlat())
        chemins.push_back(fournisseur_.urlNiveauPourId(niveau->id));
    // The batch belongs to our own cache: if this loader goes, the batch ends unheard.
    cache_.charge(chemins, [this, termine = std::move(termine)] {
        // Runs before termine, so the callback already finds the faulty levels gone.
        verifieLesNiveaux();
        if (termine) termine();
    });
}

void ChargeurDeNiveau::verifieLesNiveaux() {
    const std::string cheminCommun = fournisseur_.urlNiveauPourId(COMMUN);
    fauteDuCommun_.reset();
    if (const nlohmann::json* fichier = document(COMMUN)) {
        try {
            // The result is dropped: the reading is done for the error it may throw.
            DescriptionNiveau::depuisDocument(*fichier);
        } catch (const ErreurDeFormatDeNiveau& erreur) {
            fauteDuCommun_ = "« " + cheminCommun + " » : " + erreur.what();
            // Once it is out of the cache, commun() gives an empty description below. Left in, it
            // would throw again for each level, and the catch would blame and unload that level's
            // own file.
            cache_.decharge({cheminCommun});
        }
    } else if (engine::FileSystem::isFile(VerificateurDeResourcesSupportees::dansLePaquet(cheminCommun))) {
        // The cache has already said why.
        fauteDuCommun_ = "« " + cheminCommun + " » n'a pas pu être lu";
    } else {
        fauteDuCommun_ = "« " + cheminCommun + " » manque au paquet";
    }
    if (fauteDuCommun_)
        engine::log::warningLine("ChargeurDeNiveau") << *fauteDuCommun_ << " ; sans lui, aucun niveau ne sera lancé";
    for (const auto& niveau : Niveaux::instance().tousLesNiveauxAPlat()) {
        const std::string chemin = fournisseur_.urlNiveauPourId(niveau->id);
        const nlohmann::json* fichier = document(niveau->id);
        if (!fichier) {
            // The cache has already said why (unreadable file, invalid JSON with its position).
            if (engine::FileSystem::isFile(VerificateurDeResourcesSupportees::dansLePaquet(chemin)))
                engine::log::warningLine("ChargeurDeNiveau")
                    << "« " << chemin << " » n'a pas pu être lu ; le niveau « " << niveau->id << " » est indisponible";
            // A level listed in the catalogue but absent from the package is passed over without a
            // word.
            continue;
        }
        try {
            // Each level starts from its own reading of "commun", so nothing one level sets
            // carries over to the next.
            DescriptionNiveau description = commun();
            description.avecDocument(*fichier);
            if (!ControleDeDescription::objectifTimeAttackConnu(description))
                throw ErreurDeFormatDeNiveau(
                    "reglesDuJeu.objectifTimeAttack",
                    "« " + *description.reglesDuJeu->objectifTimeAttack + " » n'est ni « score » ni « temps »");
            if (const auto faute = ControleDeDescription::premiereFauteDeJeu(description))
                throw ErreurDeFormatDeNiveau(faute->cle, faute->probleme);
            // These are warnings only: the level stays available. They come last, so a level
            // refused above gets its one fault and no coordinate warnings.
            for (const auto& cle : ControleDeDescription::coordonneesNonNumeriques(description))
                engine::log::warningLine("ChargeurDeNiveau")
                    << "niveau « " << niveau->id << " », « " << cle << " » n'est pas un nombre";
        } catch (const ErreurDeFormatDeNiveau& erreur) {
            engine::log::warningLine("ChargeurDeNiveau") << "« " << chemin << " » : " << erreur.what()
                                                         << " ; le niveau « " << niveau->id << " » est indisponible";
            // From here on peutCharger() answers false for this level.
            cache_.decharge({chemin});
        }
    }
}

const nlohmann::json* ChargeurDeNiveau::document(std::string_view id) const {
    return cache_.json(fournisseur_.urlNiveauPourId(id));
}

// Reads the document again at each call, so the caller can alter what it gets. Without a cached
// "commun" it gives a default description and does not throw.
DescriptionNiveau ChargeurDeNiveau::commun() const {
    const nlohmann::json* fichier = document(COMMUN);
    return fichier ? DescriptionNiveau::depuisDocument(*fichier) : DescriptionNiveau();
}

// fauteDuCommun_ is set only by the check, so a call made before the batch has arrived does not
// throw for it: it finds no file and logs a warning.
DescriptionNiveau ChargeurDeNiveau::charge(std::string_view id) const {
    // Every level takes its slingshot from it: without it no level can be played.
    if (fauteDuCommun_) throw ErreurDeFormatDeNiveau("", *fauteDuCommun_);
    // A level outside the cache, or one that no longer reads, gives "commun" alone: never a crash.
    const nlohmann::json* fichier = document(id);
    try {
        DescriptionNiveau description = commun();
        if (fichier)
            description.avecDocument(*fichier);
        else
            engine::log::warningLine("ChargeurDeNiveau") << "le niveau « " << id << " » n'est pas en cache";
        return description;
    } catch (const ErreurDeFormatDeNiveau& erreur) {
        engine::log::warningLine("ChargeurDeNiveau") << "niveau « " << id << " » : " << erreur.what();
        return DescriptionNiveau();
    }
}

// Needs nothing from "commun" and does not look at fauteDuCommun_, so a level's identifier and
// rules can be read even when charge() would throw. A level that is not cached or does not read
// gives an empty partial description, with a warning.
DescriptionNiveau ChargeurDeNiveau::chargePartiellement(std::string_view id) const {
    const nlohmann::json* fichier = document(id);
    try {
        if (fichier) return DescriptionNiveau::partielleDepuisDocument(*fichier);
        engine::log::warningLine("ChargeurDeNiveau") << "le niveau « " << id << " » n'est pas en cache";
    } catch (const ErreurDeFormatDeNiveau& erreur) {
        engine::log::warningLine("ChargeurDeNiveau") << "niveau « " << id << " » : " << erreur.what();
    }
    return DescriptionNiveau::partielle();
}

// Tells only whether the file is in the cache: when "commun" is at fault, charge() still throws
// for an id accepted here.
bool ChargeurDeNiveau::peutCharger(std::string_view id) const { return document(id) != nullptr; }
