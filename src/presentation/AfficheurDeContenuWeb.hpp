#pragma once

#include <string>
#include <vector>

// Opens a web page, or a store page, in the system's browser. Only https links and the store
// schemes of the game's own configured links are opened; anything else is refused with a log line.
class AfficheurDeContenuWeb {
public:
    virtual ~AfficheurDeContenuWeb() = default;
    virtual void affiche(const std::string& adresse);

    // "https" and the schemes of the configuration's store links.
    static std::vector<std::string> schemasPermis();
};
