#pragma once

#include <string>
#include <vector>

// Gives the device user's preferred languages, the most preferred first, as the runtime writes
// them ("fr-FR", "en", "es_ES"...). The localisation picks the user's language from it.
//
// The localisation lies below the platform variant that implements this, so it asks courant():
// the variant names the source of the provider of the moment (its own instance, none before it
// exists), once for the run, as its code is linked in.
class FournisseurDeCodeLangue {
public:
    using Source = const FournisseurDeCodeLangue* (*)();

    virtual ~FournisseurDeCodeLangue() = default;
    virtual std::vector<std::string> codesLanguesPreferees() const = 0;

    // Asked anew at each call; null when no source was named or it gives none.
    static const FournisseurDeCodeLangue* courant() {
        const Source source = sourceNommee();
        return source ? source() : nullptr;
    }
    static void definisSource(Source source) { sourceNommee() = source; }

private:
    static Source& sourceNommee() {
        static Source source = nullptr;
        return source;
    }
};
