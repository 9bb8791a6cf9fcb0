/*
 * Turns sound names into package files and has the runtime load or prefetch them. sonPour and
 * precharge apply the same name check and build the same path, so both mean the same file.
 */
#include "son/plateforme/Sons.hpp"

#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Sound.hpp"
#include "outils/Chaine.hpp"

std::string Sons::urlSonPour(std::string_view nom) { return Chaine::formate("{0}/{1}.mp3", DOSSIER, nom); }

// Two dots in a row are refused wherever they stand, so "a..b" fails while "a.b" passes.
bool Sons::nomAccepte(std::string_view nom) {
    return !nom.empty() && nom.find('/') == std::string_view::npos && nom.find('\\') == std::string_view::npos &&
           nom.find("..") == std::string_view::npos;
}

std::unique_ptr<engine::Sound> Sons::sonPour(std::string_view nom) {
    if (!nomAccepte(nom)) {
        engine::log::warningLine("Sons") << "le nom de son \"" << nom
                                         << "\" est refusé (ni \"/\", ni \"\\\", ni \"..\") ; le son est muet";
        // A sound without a file, not null, so the caller gets an object either way.
        return std::make_unique<engine::Sound>();
    }
    return std::make_unique<engine::Sound>(VerificateurDeResourcesSupportees::dansLePaquet(urlSonPour(nom)).string());
}

void Sons::precharge(std::string_view nom) {
    if (nomAccepte(nom))
        engine::Sample::prefetch(VerificateurDeResourcesSupportees::dansLePaquet(urlSonPour(nom)).string());
}
