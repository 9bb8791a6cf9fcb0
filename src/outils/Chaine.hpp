#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "outils/Enumeration.hpp"

// Text utilities. Texts are UTF-8; lengths and case work on characters, not bytes.
class Chaine {
public:
    static constexpr char SEPARATEUR = ' ';

    // A number as a player reads it: "-100", "12.5", "0.3"; never "-100.000000".
    static std::string depuisNombre(double nombre);

    // The text form used wherever a value is written into a text.
    template <class T>
    static std::string texteDe(const T& valeur);

    static bool contient(std::string_view texte, std::string_view cherche, bool ignoreLaCasse = false);

    // "{0}" takes the first argument, "{1}" the second...; a placeholder without an argument stays.
    template <class... Arguments>
    static std::string formate(std::string_view modele, const Arguments&... arguments) {
        return formateListe(modele, {texteDe(arguments)...});
    }
    // No model at all gives the empty text.
    template <class... Arguments>
    static std::string formate(const char* modele, const Arguments&... arguments) {
        if (!modele) return {};
        return formateListe(modele, {texteDe(arguments)...});
    }
    static std::string formateListe(std::string_view modele, const std::vector<std::string>& arguments);
    // The same into sortie, replacing what it held and keeping its room.
    static void formateDans(std::string& sortie, std::string_view modele, std::span<const std::string> arguments);

    // Fills "${nom}" with the value of nom. Every occurrence is filled, not only the first:
    // a template that names a variable twice must not keep a raw placeholder.
    static std::string formateAvecVariables(std::string_view modele,
                                            const std::map<std::string, std::string>& variables);

    // "+" before a number above 0: "+100", "0", "-50".
    static std::string avecSigneDepuisNombre(double nombre);

    // ASCII and the accented capitals of French and Spanish.
    static std::string enMinuscule(std::string_view texte);

    // "7E5835" gives 0x7E5835, read from the leading hexadecimal digits; none gives 0.
    static std::uint32_t enCouleur(std::string_view texte);

    // Greedy wrap at single spaces into lines of at most `maximum` characters, joined by "\n";
    // a longer word stands alone on its line, uncut.
    static std::string plusieursLignes(std::string_view texte, double maximum);

    // Characters (code points) of a UTF-8 text.
    static std::size_t longueur(std::string_view texte);
};

template <class T>
std::string Chaine::texteDe(const T& valeur) {
    using Type = std::decay_t<T>;
    if constexpr (std::is_same_v<Type, bool>) {
        return valeur ? "true" : "false";
    } else if constexpr (std::is_same_v<Type, char>) {
        return std::string(1, valeur);
    } else if constexpr (std::is_integral_v<Type>) {
        return std::to_string(valeur);
    } else if constexpr (std::is_floating_point_v<Type>) {
        return depuisNombre(static_cast<double>(valeur));
    } else if constexpr (std::is_same_v<Type, const char*> || std::is_same_v<Type, char*>) {
        const char* texte = valeur;
        return texte ? std::string(texte) : std::string();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(valeur));
    } else if constexpr (std::is_base_of_v<Enumeration, Type>) {
        return valeur.nom();
    } else {
        std::ostringstream flux;
        flux << valeur;
        return flux.str();
    }
}
