#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "DisqueOccupe.hpp"
#include "execution/OptionsDeLancement.hpp"

// A fresh save folder for a benchmark's game, its disk idle or kept busy, gone with the object.
class SauvegardeDeBanc {
public:
    SauvegardeDeBanc(const std::string& nom, bool disqueOccupe);
    ~SauvegardeDeBanc();
    SauvegardeDeBanc(const SauvegardeDeBanc&) = delete;
    SauvegardeDeBanc& operator=(const SauvegardeDeBanc&) = delete;

    // The game's options on that folder.
    OptionsDeLancement options() const;

private:
    std::filesystem::path dossier_;
    std::unique_ptr<DisqueOccupe> disque_;
};
