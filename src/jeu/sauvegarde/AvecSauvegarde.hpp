#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The base of a record kept in the store: its key, its stored form (a plain object) and the
// reading of that form. A subclass overrides cle and both sauvegarde.
class AvecSauvegarde {
public:
    virtual ~AvecSauvegarde() = default;

    virtual std::string cle() const;
    // The stored form.
    virtual nlohmann::json sauvegarde() const;
    // Sets the fields from a stored form, with their defaults for whatever is missing.
    virtual void sauvegarde(const nlohmann::json& objet);

    // Starts writing the stored form under the key; false when no write can be made (reported).
    [[nodiscard]] bool sauvegardeToi();
    // Reads the key and sets the fields from it.
    void chargeToi();

protected:
    // The field of the object, or the default when it is absent or null; false, 0 and "" are
    // values. A value of another type than the default's is reported and reads as absent.
    // T is bool, int, double, std::string or nlohmann::json (any value but null).
    template <class T>
    T lisValeur(const nlohmann::json& objet, std::string_view champ, T defaut) const;
};
