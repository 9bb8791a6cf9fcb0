#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A level of the catalogue as handed out. Shared: what a caller adds to it (the level list its
// record line) is there when the catalogue hands the same level out again.
struct FicheNiveau {
    std::string id;
    std::map<std::string, std::any, std::less<>> champs;
};

struct FicheChapitre {
    std::string id;
    std::vector<std::shared_ptr<FicheNiveau>> niveaux;
};
