/*
 * Turns numbers into text, fills templates, and searches, lowers, measures and wraps UTF-8 text.
 * The functions share no state and work byte by byte, relying on UTF-8 never using an ASCII byte
 * inside a longer character. None of them rejects bad input: unknown placeholders stay as written,
 * and reading a colour stops at the first character that is not a digit.
 */
#include "outils/Chaine.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

std::string Chaine::depuisNombre(double nombre) {
    if (nombre == 0) return "0";  // also -0
    if (std::isnan(nombre)) return "NaN";
    // 15 significant digits hide binary noise (0.1 + 0.2 prints 0.3); to_chars ignores the locale.
    char tampon[32];
    // The general form drops trailing zeros and turns to an exponent from 1e15 on, which prints
    // "1e+15". The longest result is under 32 characters, so the buffer always suffices and the
    // error code is not read.
    const auto resultat = std::to_chars(tampon, tampon + sizeof tampon, nombre, std::chars_format::general, 15);
    return std::string(tampon, resultat.ptr);
}

bool Chaine::contient(std::string_view texte, std::string_view cherche, bool ignoreLaCasse) {
    if (!ignoreLaCasse) return texte.find(cherche) != std::string_view::npos;
    // An empty search text is found in any text, with or without case.
    return enMinuscule(texte).find(enMinuscule(cherche)) != std::string::npos;
}

std::string Chaine::formateListe(std::string_view modele, const std::vector<std::string>& arguments) {
    std::string resultat;
    formateDans(resultat, modele, arguments);
    return resultat;
}

void Chaine::formateDans(std::string& resultat, std::string_view modele, std::span<const std::string> arguments) {
    // One pass over the model, so an argument's own text is never searched for placeholders.
    resultat.clear();
    resultat.reserve(modele.size());
    std::size_t i = 0;
    while (i < modele.size()) {
        if (modele[i] == '{') {
            std::size_t fin = i + 1;
            std::size_t indice = 0;
            // At most nine digits are read, so the index stays below 1000000000 and cannot
            // overflow.
            while (fin < modele.size() && fin - i <= 9 && modele[fin] >= '0' && modele[fin] <= '9')
                indice = indice * 10 + static_cast<std::size_t>(modele[fin++] - '0');
            // Needs at least one digit, a closing brace and an existing argument. With two
            // arguments, "{1}" is filled, while "{}", "{2}" and "{1" fall through and are copied
            // character by character.
            if (fin > i + 1 && fin < modele.size() && modele[fin] == '}' && indice < arguments.size()) {
                resultat += arguments[indice];
                i = fin + 1;
                continue;
            }
        }
        resultat += modele[i++];
    }
}

std::string Chaine::formateAvecVariables(std::string_view modele, const std::map<std::string, std::string>& variables) {
    // Every occurrence is filled: leaving the later ones raw was a fault in a share with a repeated name.
    std::string resultat;
    resultat.reserve(modele.size());
    std::size_t i = 0;
    while (i < modele.size()) {
        const std::size_t debut = modele.find("${", i);
        if (debut == std::string_view::npos) break;
        // The text before the placeholder is copied as it is.
        resultat.append(modele.substr(i, debut - i));
        const std::size_t fin = modele.find('}', debut + 2);
        if (fin == std::string_view::npos) {
            // With no closing brace left, nothing more can be filled; going back to the "${" lets
            // the final append copy it with the rest.
            i = debut;
            break;
        }
        const auto variable = variables.find(std::string(modele.substr(debut + 2, fin - debut - 2)));
        if (variable != variables.end()) {
            resultat += variable->second;
            i = fin + 1;
        } else {
            // Unknown name: keep "${" and look again from just after it.
            resultat += "${";
            // Resuming inside the unknown name still finds a placeholder there: in "${a${nom}" the
            // first name read is "a${nom", which is unknown, and the next round fills "${nom}".
            i = debut + 2;
        }
    }
    // Copies what follows the last placeholder, or the whole model when it has none.
    resultat.append(modele.substr(i));
    return resultat;
}

std::string Chaine::avecSigneDepuisNombre(double nombre) {
    std::string texte = depuisNombre(nombre);
    // Zero, negative numbers and NaN keep the text they have.
    if (nombre > 0) texte.insert(texte.begin(), '+');
    return texte;
}

// Changes bytes in place and never the length, so positions in the result match those in the
// source. "É" is C3 89 and becomes C3 A9; a letter outside the handled ranges stays as it is.
std::string Chaine::enMinuscule(std::string_view texte) {
    std::string resultat(texte);
    for (std::size_t i = 0; i < resultat.size(); ++i) {
        auto octet = static_cast<unsigned char>(resultat[i]);
        if (octet >= 'A' && octet <= 'Z') {
            resultat[i] = static_cast<char>(octet + ('a' - 'A'));
        } else if (i + 1 < resultat.size()) {
            auto suivant = static_cast<unsigned char>(resultat[i + 1]);
            // U+00C0..U+00DE (À..Þ, but not ×) and Œ: the lower case is the next code point but 0x20 / 1.
            if (octet == 0xC3 && suivant >= 0x80 && suivant <= 0x9E && suivant != 0x97)
                resultat[i + 1] = static_cast<char>(suivant + 0x20);
            else if (octet == 0xC5 && suivant == 0x92)
                resultat[i + 1] = static_cast<char>(0x93);
        }
    }
    return resultat;
}

// Takes no prefix: "#7E5835" stops at once and gives 0, and "7Ex" gives 0x7E.
std::uint32_t Chaine::enCouleur(std::string_view texte) {
    std::uint32_t couleur = 0;
    for (char c : texte) {
        std::uint32_t chiffre;
        if (c >= '0' && c <= '9')
            chiffre = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            chiffre = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            chiffre = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            break;
        // Past eight digits the unsigned value wraps, leaving the last eight.
        couleur = couleur * 16 + chiffre;
    }
    return couleur;
}

// With a maximum of 7, "un deux trois" goes as follows: "un" brings compte to 3, "deux" fits at 3
// + 4 = 7 and brings it to 8, and "trois" would reach 13, so it starts a new line. The result is
// "un deux\ntrois".
std::string Chaine::plusieursLignes(std::string_view texte, double maximum) {
    std::string resultat;
    resultat.reserve(texte.size());
    double compte = 0;
    std::size_t motsSurLaLigne = 0;
    bool premierMot = true;
    std::size_t debut = 0;
    while (true) {
        // A failed search gives npos, the largest value, which min brings back to the end of the
        // text for the last word.
        const std::size_t fin = std::min(texte.find(SEPARATEUR, debut), texte.size());
        const std::string_view mot = texte.substr(debut, fin - debut);
        const auto taille = static_cast<double>(longueur(mot));
        // A first word longer than the limit goes on the first line rather than after an empty one.
        if (premierMot || compte + taille <= maximum) {
            // Two spaces in a row enclose an empty word, which takes its own separator, so both
            // spaces are kept when the line has room.
            if (motsSurLaLigne > 0) resultat += SEPARATEUR;
            ++motsSurLaLigne;
        } else {
            resultat += '\n';
            motsSurLaLigne = 1;
            compte = 0;
        }
        resultat.append(mot);
        // The extra 1 counts the space the next word on this line would need.
        compte += taille + 1;
        premierMot = false;
        if (fin >= texte.size()) break;
        debut = fin + 1;
    }
    return resultat;
}

std::size_t Chaine::longueur(std::string_view texte) {
    std::size_t caracteres = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so "é", two bytes long, counts
    // once.
    for (char c : texte)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
    return caracteres;
}
