/*
 * Builds three rows of a label and a control, and carries the player's changes out through the
 * public signals. A control announces on a private signal, whose handler passes the value on
 * unless _remplissage is set; an incoming configuration sets that flag while it fills the
 * controls. The rows are lined up in a separate step, left to the drawing.
 */
#include "presentation/gpu/screen/ScreenOptions.hpp"

#include <algorithm>

#include "internationalisation/Messages.hpp"
#include "presentation/gpu/controle/AvecMarge.hpp"
#include "presentation/gpu/controle/Ligne.hpp"
#include "presentation/gpu/screen/ContratOptions.hpp"

namespace {
// A row of a label and its control, each in a wrapper whose margins line the rows up.
struct Rangee {
    // Neither pointer owns its wrapper: the row does, so a Rangee is good only as long as its row.
    AvecMarge* libelle;
    AvecMarge* controle;
};

// Writes the two wrappers into rangee before they move into the row, which the caller then owns.
// The vector is filled by push_back because an initializer list would have to copy the
// unique_ptrs.
std::unique_ptr<Ligne> ligne(const std::string& cle, std::unique_ptr<engine::ui::Control> controle, Rangee& rangee) {
    auto libelle = std::make_unique<AvecMarge>(FabriqueDeControle::creeLibelle(Messages::pour(cle)));
    auto avecMarge = std::make_unique<AvecMarge>(std::move(controle));
    rangee = {libelle.get(), avecMarge.get()};
    std::vector<std::unique_ptr<engine::ui::Control>> controles;
    controles.push_back(std::move(libelle));
    controles.push_back(std::move(avecMarge));
    return std::make_unique<Ligne>(std::move(controles));
}

// The labels end on one line and the controls begin on the next: every row as wide as the
// widest label and the widest control, so the centred rows read as a form.
void aligne(const std::vector<Rangee>& rangees) {
    // With labels 120 and 80 wide and controls 60 and 100, the first row's label gets 0 and its
    // control 40, the second row's label 40 and its control 0: both rows come to 220.
    double libelles = 0, controles = 0;
    for (const Rangee& r : rangees) {
        // Widths are read after validate, so that they reflect the current content and not a
        // layout still pending.
        r.libelle->controle().validate();
        r.controle->controle().validate();
        libelles = std::max(libelles, r.libelle->controle().actualWidth());
        controles = std::max(controles, r.controle->controle().actualWidth());
    }
    for (const Rangee& r : rangees) {
        r.libelle->definisMarges(0, 0, 0, static_cast<int>(libelles - r.libelle->controle().actualWidth()));
        r.controle->definisMarges(0, static_cast<int>(controles - r.controle->controle().actualWidth()), 0, 0);
        if (auto* rang = dynamic_cast<engine::ui::Control*>(r.libelle->parent())) rang->invalidate();
    }
}
}  // namespace

ScreenOptions::ScreenOptions() {
    expose(ContratOptions::notificateurConfigurationDefinie, notificateurConfigurationDefinie);
    expose(ContratOptions::onInterrupteurBruitagesChange, onInterrupteurBruitagesChange);
    expose(ContratOptions::onInterrupteurMusiqueChange, onInterrupteurMusiqueChange);
    expose(ContratOptions::onComboLanguesChangee, onComboLanguesChangee);
}

void ScreenOptions::doInitialize() {
    auto bruitages = FabriqueDeControle::creeInterrupteur(&_bruitages);
    auto musique = FabriqueDeControle::creeInterrupteur(&_musique);
    auto langues = FabriqueDeControle::creeCombo(&_langue);
    _interrupteurBruitages = bruitages.get();
    _interrupteurMusique = musique.get();
    _comboLangues = langues.get();
    garde(_bruitages.connect([this](bool b) {
        if (!_remplissage) onInterrupteurBruitagesChange.emit(b);
    }));
    garde(_musique.connect([this](bool m) {
        if (!_remplissage) onInterrupteurMusiqueChange.emit(m);
    }));
    garde(_langue.connect([this](const std::string& l) {
        if (!_remplissage) onComboLanguesChangee.emit(l);
    }));

    // Sized up front, since ligne fills the elements by reference.
    std::vector<Rangee> rangees(3);
    ajouteControle(ligne("libelleBruitages.texte", std::move(bruitages), rangees[0]));
    ajouteControle(ligne("libelleMusique.texte", std::move(musique), rangees[1]));
    ajouteControle(ligne("libelleLangue.texte", std::move(langues), rangees[2]));
    // Captured by copy, so that the step does not depend on the local vector still being there.
    executeAuDessin([rangees] { aligne(rangees); });

    if (notificateurConfigurationDefinie)
        garde(notificateurConfigurationDefinie->connect([this](const nlohmann::json& c) { configurationDefinie(c); }));
}

void ScreenOptions::configurationDefinie(const nlohmann::json& configuration) {
    _remplissage = true;
    _interrupteurBruitages->setSelected(configuration.value("interrupteurBruitages", true));
    _interrupteurMusique->setSelected(configuration.value("interrupteurMusique", true));
    std::vector<engine::ui::ListItem> items;
    if (const auto langues = configuration.find("langues"); langues != configuration.end() && langues->is_array())
        for (const auto& item : *langues) items.push_back({item.value("texte", ""), item.value("valeur", "")});
    // The items go in before the index, which refers to this list; without a "langues" array the
    // list is empty.
    _comboLangues->setItems(std::move(items));
    _comboLangues->setSelectedIndex(configuration.value("indiceLangueSelectionnee", 0));
    _remplissage = false;
}
