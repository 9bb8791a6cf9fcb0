#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sound;
}

// The sound files of the package: one file per sound name, in "assetsLocaux/son".
class Sons {
public:
    static constexpr std::string_view DOSSIER = "assetsLocaux/son";

    // "echec" gives "assetsLocaux/son/echec.mp3", relative to the package folder.
    static std::string urlSonPour(std::string_view nom);
    // Names come from level files: one that could reach outside the sound folder (holding "/", a
    // backslash or "..") is refused.
    static bool nomAccepte(std::string_view nom);
    // A new runtime sound of the name's file, loaded now. A refused name or a missing file gives
    // a silent sound, with a line on the log.
    static std::unique_ptr<engine::Sound> sonPour(std::string_view nom);
    // Starts decoding the name's file in the background; the next sonPour of the name takes it.
    // A refused name does nothing (sonPour will say so).
    static void precharge(std::string_view nom);
};
