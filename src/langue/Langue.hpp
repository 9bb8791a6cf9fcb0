#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "outils/Enumeration.hpp"

// The languages of the game. Its label is the locale code of the message bundle ("fr_FR"); its
// text is the language's own name, as the language picker shows it.
class Langue : public Enumeration {
public:
    static const Langue anglais;
    static const Langue francais;
    static const Langue espagnol;

    // English, French, Spanish: the order of the picker.
    static const std::vector<const Langue*>& toutes();
    // Builds toutes() again.
    static void initialise();

    // The language whose code is exactly this text, or null.
    static const Langue* pour(std::string_view code);
    // The language that best suits the device's user, from the platform variant's preferred codes.
    static const Langue& utilisateur();
    // The first preference that names one of our languages wins; English when none does.
    static const Langue& pourPreferences(const std::vector<std::string>& codes);
    // Every language: those the codes name first, in the codes' order, then the others in the
    // order of toutes().
    static std::vector<const Langue*> parPreference(const std::vector<std::string>& codes);
    // The same for the device's user.
    static std::vector<const Langue*> parPreferenceDeLUtilisateur();

    const std::string& texte() const { return texte_; }

    Langue(const Langue&) = delete;
    Langue& operator=(const Langue&) = delete;

private:
    Langue(const char* code, const char* texte) : Enumeration(code), texte_(texte) {}
    std::string texte_;
};
