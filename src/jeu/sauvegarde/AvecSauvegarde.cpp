/*
 * Moves a record between its fields and the store. sauvegardeToi asks the subclass for its key and
 * its object and hands both to GestionnaireDeSauvegarde; chargeToi takes the object found under
 * the key and gives it to the reading overload. That overload can read its fields through
 * lisValeur, which converts a value only after duBonType has accepted it for the wanted type. The
 * three virtual methods throw here, so a subclass that leaves one out fails when it is first
 * called.
 */
#include "jeu/sauvegarde/AvecSauvegarde.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Log.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "outils/Exceptions.hpp"

std::string AvecSauvegarde::cle() const { throw Exceptions::aImplementer(); }

nlohmann::json AvecSauvegarde::sauvegarde() const { throw Exceptions::aImplementer(); }

void AvecSauvegarde::sauvegarde(const nlohmann::json&) { throw Exceptions::aImplementer(); }

bool AvecSauvegarde::sauvegardeToi() { return GestionnaireDeSauvegarde::instance().sauvegarde(cle(), sauvegarde()); }

void AvecSauvegarde::chargeToi() { sauvegarde(GestionnaireDeSauvegarde::instance().charge(cle())); }

namespace {

template <class T>
bool duBonType(const nlohmann::json& valeur) {
    if constexpr (std::is_same_v<T, bool>) {
        return valeur.is_boolean();
    } else if constexpr (std::is_same_v<T, int>) {
        // Unsigned first: the library compares an unsigned past 2^63 with an int as a negative one.
        if (valeur.is_number_unsigned())
            return valeur.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        if (valeur.is_number_integer())
            return valeur >= std::numeric_limits<int>::min() && valeur <= std::numeric_limits<int>::max();
        // A whole number written as a real by another writer is still a whole number.
        if (valeur.is_number_float()) {
            const double reel = valeur.get<double>();
            // 3.0 passes and 3.5 does not. NaN fails because it is not equal to itself; an
            // infinity equals its own truncation and is stopped by the range.
            return std::trunc(reel) == reel && reel >= std::numeric_limits<int>::min() &&
                   reel <= std::numeric_limits<int>::max();
        }
        return false;
    } else if constexpr (std::is_same_v<T, double>) {
        return valeur.is_number();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return valeur.is_string();
    } else {
        return true;
    }
}

}  // namespace

template <class T>
T AvecSauvegarde::lisValeur(const nlohmann::json& objet, std::string_view champ, T defaut) const {
    if (!objet.is_object()) return defaut;
    const auto trouve = objet.find(champ);
    if (trouve == objet.end() || trouve->is_null()) return defaut;
    if (!duBonType<T>(*trouve)) {
        engine::log::warningLine("Sauvegarde")
            << "« " << champ << " » de « " << cle() << " » est de type " << trouve->type_name()
            << ", pas du type attendu ; sa valeur par défaut est prise";
        return defaut;
    }
    if constexpr (std::is_same_v<T, int>) {
        // duBonType has already kept the value within the range of int, which a double holds
        // exactly, so one conversion serves 3 and 3.0 alike.
        return static_cast<int>(trouve->template get<double>());
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        return *trouve;
    } else {
        return trouve->template get<T>();
    }
}

// The template's body is visible in this file only, so callers elsewhere link only with the types
// instantiated here; another T needs its own branch in duBonType and its own line below.
template bool AvecSauvegarde::lisValeur<bool>(const nlohmann::json&, std::string_view, bool) const;
template int AvecSauvegarde::lisValeur<int>(const nlohmann::json&, std::string_view, int) const;
template double AvecSauvegarde::lisValeur<double>(const nlohmann::json&, std::string_view, double) const;
template std::string AvecSauvegarde::lisValeur<std::string>(const nlohmann::json&, std::string_view, std::string) const;
template nlohmann::json AvecSauvegarde::lisValeur<nlohmann::json>(const nlohmann::json&, std::string_view,
                                                                  nlohmann::json) const;
