#include "presentation/AfficheurDeContenuWeb.hpp"

#include <algorithm>

#include "configuration/Configuration.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Runtime.hpp"

namespace {
std::string schemaDe(const std::string& adresse) {
    const auto deuxPoints = adresse.find(':');
    if (deuxPoints == std::string::npos) return {};
    return adresse.substr(0, deuxPoints);
}
}  // namespace

std::vector<std::string> AfficheurDeContenuWeb::schemasPermis() {
    std::vector<std::string> schemas{"https"};
    const Configuration& c = Configuration::instance();
    for (const std::string* lien :
         {&c.urlApplicationIphone, &c.urlApplicationIpad, &c.urlApplicationAndroid, &c.urlApplicationAndroidHd}) {
        const std::string schema = schemaDe(*lien);
        // A store link in plain http would open the door to http everywhere: only its own secure form.
        if (schema.empty() || schema == "http") continue;
        if (std::find(schemas.begin(), schemas.end(), schema) == schemas.end()) schemas.push_back(schema);
    }
    return schemas;
}

void AfficheurDeContenuWeb::affiche(const std::string& adresse) {
    engine::Runtime* runtime = engine::Runtime::instance();
    if (!runtime) {
        engine::log::warningLine("AfficheurDeContenuWeb") << "no runtime to open \"" << adresse << "\"";
        return;
    }
    // A new window of the system browser; the runtime refuses any other scheme.
    runtime->openUrl(adresse, schemasPermis());
}
