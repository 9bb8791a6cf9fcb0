#include "presentation/gpu/screen/ScreenOptions.hpp"

#include "internationalisation/Messages.hpp"
#include "presentation/gpu/controle/Ligne.hpp"

namespace {
std::unique_ptr<Ligne> ligne(const std::string& cle, std::unique_ptr<engine::ui::Control> controle) {
    std::vector<std::unique_ptr<engine::ui::Control>> controles;
    controles.push_back(FabriqueDeControle::creeLibelle(Messages::pour(cle)));
    controles.push_back(std::move(controle));
    return std::make_unique<Ligne>(std::move(controles));
}
}  // namespace

ScreenOptions::ScreenOptions() {
    exposeField("notificateurConfigurationDefinie", notificateurConfigurationDefinie);
    exposeEvent("onInterrupteurBruitagesChange", onInterrupteurBruitagesChange);
    exposeEvent("onInterrupteurMusiqueChange", onInterrupteurMusiqueChange);
    exposeEvent("onComboLanguesChangee", onComboLanguesChangee);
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

    ajouteControle(ligne("libelleBruitages.texte", std::move(bruitages)));
    ajouteControle(ligne("libelleMusique.texte", std::move(musique)));
    ajouteControle(ligne("libelleLangue.texte", std::move(langues)));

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
    _comboLangues->setItems(std::move(items));
    _comboLangues->setSelectedIndex(configuration.value("indiceLangueSelectionnee", 0));
    _remplissage = false;
}
