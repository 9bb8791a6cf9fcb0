#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of a run. Empty or zero values mean "the runtime's default".
struct OptionsDeLancement {
    std::string scenario;
    std::string dossierDeSortie = ".";
    int largeurEcran = 0;
    int hauteurEcran = 0;
    std::string identifiantApplication = "com.korvu.moonpebbleandroid";
    std::string dossierDeSauvegarde;
    std::vector<std::string> langues;
    std::optional<std::uint32_t> graine;
    // The folder holding "assetsLocaux"; empty: the executable's folder.
    std::string dossierDuPaquet;
    // A debugging runtime, as in a debug build.
    bool debug = false;

    // Null with a message in erreur when the line cannot be understood.
    static std::optional<OptionsDeLancement> lis(const std::vector<std::string>& arguments, std::string& erreur);
    static const char* usage();
};
