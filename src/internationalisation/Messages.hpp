#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "outils/Chaine.hpp"

// Every text the game shows, by key, in the language of the player's settings, read anew at
// each call so that a language just chosen applies to the next text. When the package has no
// texts in that language, they come in the next one the user prefers (Localisation::localeServie).
class Messages {
public:
    static constexpr std::string_view BUNDLE = "message";

    // The key itself when the bundle lacks it (arguments are then not applied). With arguments,
    // "{0}" takes the first, "{1}" the second...; without any, the text comes as it is.
    template <class... Arguments>
    static std::string pour(std::string_view cle, const Arguments&... arguments) {
        return pourListe(cle, {Chaine::texteDe(arguments)...});
    }
    // The same with the arguments already as texts; an empty list counts as no argument.
    static std::string pourListe(std::string_view cle, const std::vector<std::string>& arguments);
    // The same into texte, replacing what it held and keeping its room: a text shown anew at
    // every change (a score, a clock) then allocates nothing once it has been as long.
    template <class... Arguments>
    static void pourDans(std::string& texte, std::string_view cle, const Arguments&... arguments) {
        const std::array<std::string, sizeof...(Arguments)> textes{Chaine::texteDe(arguments)...};
        pourDansListe(texte, cle, textes);
    }
    static void pourDansListe(std::string& texte, std::string_view cle, std::span<const std::string> arguments);
};
