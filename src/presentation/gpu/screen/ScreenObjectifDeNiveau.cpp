/*
 * Puts an empty label between the title and the start button, then fills it when the level's data
 * comes. Initialisation must run first, because the data step writes through the pointer kept
 * there.
 */
#include "presentation/gpu/screen/ScreenObjectifDeNiveau.hpp"

#include "configuration/Configuration.hpp"
#include "internationalisation/Messages.hpp"
#include "outils/Chaine.hpp"
#include "presentation/gpu/controle/AvecMarge.hpp"

void ScreenObjectifDeNiveau::doInitialize() {
    BaseScreenParDessusNiveau::doInitialize();
    ajouteLibelle(Messages::pour("libelleObjectif.texte"));
    auto libelle = FabriqueDeControle::creeLibelle("");
    // Its lines stand centred, as the column's controls do.
    libelle->setHAlign(engine::HAlign::Center);
    // Taken before the move below; it stays good because moving a unique_ptr leaves the label
    // itself in place.
    _libelleObjectif = libelle.get();
    // A long line of some language would otherwise touch the screen's edges.
    libelle->setMaxWidth(0.94 * Configuration::instance().largeurDuJeu);
    ajouteControle(std::make_unique<AvecMarge>(std::move(libelle), 40, 0, 40, 0));
    ajouteBoutonTexture(Messages::pour("boutonCommencer.texte"), &onBoutonCommenceAppuye);
}

void ScreenObjectifDeNiveau::donneesDefinies(const nlohmann::json& donnees) {
    BaseScreenParDessusNiveau::donneesDefinies(donnees);
    const std::string cle = donnees.value("objectif", std::string());
    // New data replaces the text and adds no second label.
    _libelleObjectif->setText(
        Chaine::plusieursLignes(Messages::pour(cle), Configuration::instance().caracteresTailleNormaleMax));
}
