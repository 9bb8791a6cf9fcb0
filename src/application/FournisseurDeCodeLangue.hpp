#pragma once

#include <string>
#include <vector>

// Gives the device user's preferred languages, the most preferred first, as the runtime writes
// them ("fr-FR", "en", "es_ES"...). The localisation picks the user's language from it.
class FournisseurDeCodeLangue {
public:
    virtual ~FournisseurDeCodeLangue() = default;
    virtual std::vector<std::string> codesLanguesPreferees() const = 0;
};
