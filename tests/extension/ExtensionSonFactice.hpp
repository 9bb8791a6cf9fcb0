/*
 * Stands in for the native sound extension and records both sides of the wrapper: the calls that
 * reach the extension and the debug lines written on the way. The constructor forgets the old
 * context, registers a factory and takes over the log handler; the destructor undoes this. The
 * recorded calls sit in a state shared with the contexts the factory makes.
 */
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/Log.hpp"
#include "engine/platform/Extensions.hpp"
#include "extension/Son.hpp"

// For the life of a test: a native sound extension registered under "fr.tolvane.Son" that
// answers "supporte" as told and keeps every call, one line each ("charge tir /x/tir.mp3"); the
// run's context is forgotten before and after. Also keeps the debug lines of the wrapper.
class ExtensionSonFactice {
public:
    explicit ExtensionSonFactice(engine::ExtensionValue reponseSupporte = true, bool enregistree = true)
        : etat_(std::make_shared<Etat>()) {
        etat_->supporte = std::move(reponseSupporte);
        extension::Son::oublieContexte();
        // The factory holds its own share of the state, so a context that outlives this object
        // still writes to valid memory. With enregistree false nothing is registered, but the
        // traces are still gathered.
        if (enregistree)
            engine::Extensions::registerExtension(
                std::string(extension::Son::IDENTIFIANT),
                [etat = etat_](std::string_view) { return std::make_unique<Contexte>(etat); });
        // Entries that are not debug lines of the wrapper are dropped, not passed on to the
        // previous handler.
        precedent_ = engine::log::setHandler([this](const engine::log::Entry& e) {
            if (e.level == engine::log::Level::Debug && e.source == extension::Son::SOURCE)
                traces.emplace_back(e.message);
        });
    }
    ~ExtensionSonFactice() {
        engine::log::setHandler(std::move(precedent_));
        engine::Extensions::unregisterExtension(extension::Son::IDENTIFIANT);
        extension::Son::oublieContexte();
    }
    // The log handler captures this, so a copy would leave it writing to the first object only.
    ExtensionSonFactice(const ExtensionSonFactice&) = delete;
    ExtensionSonFactice& operator=(const ExtensionSonFactice&) = delete;

    const std::vector<std::string>& appels() const { return etat_->appels; }
    // The calls of one method, with their arguments.
    std::vector<std::string> appelsDe(std::string_view methode) const {
        std::vector<std::string> choisis;
        // The added space keeps a longer method name out: "joue" matches "joue tir" but would not
        // match "joueur tir".
        for (const std::string& a : etat_->appels)
            if (a == methode || a.starts_with(std::string(methode) + " ")) choisis.push_back(a);
        return choisis;
    }
    void oublieLesAppels() {
        etat_->appels.clear();
        traces.clear();
    }

    std::vector<std::string> traces;

private:
    struct Etat {
        engine::ExtensionValue supporte;
        std::vector<std::string> appels;
    };
    class Contexte : public engine::ExtensionContext {
    public:
        explicit Contexte(std::shared_ptr<Etat> etat) : etat_(std::move(etat)) {}
        engine::ExtensionValue call(std::string_view methode,
                                    const std::vector<engine::ExtensionValue>& arguments) override {
            std::string ligne(methode);
            for (const engine::ExtensionValue& a : arguments) {
                ligne += ' ';
                if (const auto* texte = std::get_if<std::string>(&a)) ligne += *texte;
                // to_string writes six decimals and the cut keeps four characters: 0.5 becomes
                // "0.500000", then "0.50".
                if (const auto* nombre = std::get_if<double>(&a)) ligne += std::to_string(*nombre).substr(0, 4);
                if (const auto* oui = std::get_if<bool>(&a)) ligne += *oui ? "true" : "false";
            }
            etat_->appels.push_back(ligne);
            if (methode == "supporte") return etat_->supporte;
            return {};
        }

    private:
        std::shared_ptr<Etat> etat_;
    };

    std::shared_ptr<Etat> etat_;
    engine::log::Handler precedent_;
};
