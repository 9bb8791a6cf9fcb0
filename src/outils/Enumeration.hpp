#pragma once

#include <ostream>
#include <string>
#include <string_view>

// Base of the game's named constants: a label, compared by value.
class Enumeration {
public:
    explicit Enumeration(std::string nom) : propre_(std::move(nom)), nom_(&propre_) {}
    Enumeration(const Enumeration& autre) : propre_(autre.propre_), nom_(autre.partage() ? autre.nom_ : &propre_) {}
    Enumeration& operator=(const Enumeration& autre) {
        propre_ = autre.propre_;
        nom_ = autre.partage() ? autre.nom_ : &propre_;
        return *this;
    }
    virtual ~Enumeration() = default;

    const std::string& nom() const { return *nom_; }
    bool egalA(const Enumeration& autre) const { return *nom_ == *autre.nom_; }
    const std::string& toString() const { return *nom_; }

protected:
    // A label kept for the whole run (see permanent below), shared rather than copied: constants
    // made at every turn, such as states, then cost no copy of their label.
    struct Permanent {
        const std::string& nom;
    };
    explicit Enumeration(Permanent nom) : nom_(&nom.nom) {}
    // The one copy, for the whole run, of a label among few (those the code itself writes).
    static const std::string& permanent(std::string_view nom);

private:
    bool partage() const { return nom_ != &propre_; }

    std::string propre_;
    const std::string* nom_;
};

inline std::ostream& operator<<(std::ostream& os, const Enumeration& e) { return os << e.nom(); }
