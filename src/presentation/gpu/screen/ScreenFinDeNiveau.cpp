/*
 * Builds the result when its data arrive: messages, score, time, then the buttons, in that order.
 * Absent or mistyped results simply give no line.
 */
#include "presentation/gpu/screen/ScreenFinDeNiveau.hpp"

#include "internationalisation/Messages.hpp"
#include "presentation/gpu/Format.hpp"

// The base version is not called, so an "opaque" field leaves the veil in place.
void ScreenFinDeNiveau::donneesDefinies(const nlohmann::json& donnees) {
    const auto messages = donnees.find("messages");
    if (messages != donnees.end() && messages->is_array())
        for (const auto& message : *messages)
            if (message.is_string()) ajouteLibelle(message.get<std::string>());
    const auto score = donnees.find("score");
    if (score != donnees.end() && score->is_number())
        ajouteLibelle(Messages::pour("libelleScore.texte", score->get<long long>()));
    const auto temps = donnees.find("temps");
    if (temps != donnees.end() && temps->is_number())
        ajouteLibelle(Messages::pour("libelleTemps.texte", Format::temps(temps->get<double>())));
    ajouteMarge(40, 0);
    // An absent field means no button; value() throws if the field is not a boolean or the data
    // not an object.
    if (donnees.value("boutonNiveauSuivantAffiche", false))
        ajouteBoutonTexture(Messages::pour("boutonNiveauSuivant.texte"), &onBoutonNiveauSuivantAppuye);
    ajouteBoutonTexture(Messages::pour("boutonRejouer.texte"), &onBoutonRejouerAppuye);
    ajouteBoutonTexture(Messages::pour("boutonChoixDuNiveau.texte"), &onBoutonChoixDuNiveauAppuye);
}
