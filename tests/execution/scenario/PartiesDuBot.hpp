#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "harness/JeuSansEcran.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"

// The progress of every difficulty as the game stored it in its save folder, its writes over.
inline nlohmann::json progres(const std::filesystem::path& dossier) {
    if (GestionnaireDeSauvegarde* magasin = GestionnaireDeSauvegarde::siPresente()) magasin->attendsLesEcritures();
    std::ifstream entree(dossier / "JeuVidéo.json");
    return nlohmann::json::parse(entree).at("Niveaux débloqués");
}
