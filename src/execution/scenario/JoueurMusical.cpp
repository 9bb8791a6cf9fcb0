/*
 * Finds the note due from the count of notes already played in a row, shoots at the first target
 * carrying it that can be hit, then holds fire through libreA_ until that shot has landed.
 */
#include "execution/scenario/JoueurMusical.hpp"

#include "configuration/Configuration.hpp"
#include "monde/Monde.hpp"
#include "objet/Touchable.hpp"
#include "objet/cible/CibleMusicale.hpp"
#include "objet/etat/EtatDObjet.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauMusical.hpp"

std::optional<JoueurSpecial::Choix> JoueurMusical::choisis(double maintenant, const Balistique& balistique) {
    if (maintenant < libreA_ || !niveau_.morceau()) return std::nullopt;
    const std::vector<std::string>& notes = niveau_.morceau()->notes();
    const int jouees = niveau_.notesJoueesALaSuite();
    Monde* monde = Monde::courant();
    if (!monde || jouees >= static_cast<int>(notes.size())) return std::nullopt;
    for (const Touchable* touchable : monde->touchables()) {
        const auto* cible = dynamic_cast<const CibleMusicale*>(touchable);
        if (!cible || cible->note().nom() != notes[jouees]) continue;
        std::optional<Choix> choix = tirSur(*cible, balistique);
        if (!choix) continue;
        if (cible->etat().nom() == "touchee") {
            // Rest still to run, counted from the look that first saw the hit. With a rest of 1 s
            // begun 0.4 s ago, repos is 0.6 and a shot landing before about 0.633 s is passed
            // over.
            const double repos = Configuration::instance().dureeCibleMusicaleTouchee - depuis(*cible, maintenant);
            if (choix->atterrissage < repos + kMarge) continue;
        } else if (cible->etat().nom() != "defaut pour cible musicale") {
            continue;
        }
        libreA_ = maintenant + choix->atterrissage + kMarge;
        return choix;
    }
    return std::nullopt;
}
