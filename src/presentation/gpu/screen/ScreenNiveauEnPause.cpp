/*
 * Fills the pause screen in two stages: the title and both buttons on initialisation, the
 * objective when the level's data comes. Each stage lets the base class do its part first. The
 * buttons emit the screen's public signals directly, so they need no handler here.
 */
#include "presentation/gpu/screen/ScreenNiveauEnPause.hpp"

#include "configuration/Configuration.hpp"
#include "internationalisation/Messages.hpp"
#include "outils/Chaine.hpp"
#include "presentation/gpu/controle/AvecMarge.hpp"

void ScreenNiveauEnPause::doInitialize() {
    BaseScreenParDessusNiveau::doInitialize();
    ajouteLibelle(Messages::pour("libellePause.texte"));
    ajouteBoutonTexture(Messages::pour("boutonReprendre.texte"), &onBoutonReprendreAppuye);
    ajouteBoutonTexture(Messages::pour("boutonQuitterLeNiveau.texte"), &onBoutonQuitterAppuye);
}

void ScreenNiveauEnPause::donneesDefinies(const nlohmann::json& donnees) {
    BaseScreenParDessusNiveau::donneesDefinies(donnees);
    // The data must be a JSON object, as value() throws on other types; an absent "objectif" gives
    // an empty key.
    const std::string texte = Chaine::plusieursLignes(Messages::pour(donnees.value("objectif", std::string())),
                                                      Configuration::instance().caracteresTailleNormaleMax);
    auto libelle = FabriqueDeControle::creeLibelle(texte);
    libelle->setHAlign(engine::HAlign::Center);
    // A long line of some language would otherwise touch the screen's edges.
    libelle->setMaxWidth(0.94 * Configuration::instance().largeurDuJeu);
    ajouteControle(std::make_unique<AvecMarge>(std::move(libelle), 40, 0, 0, 0));
}
