#pragma once

#include <ostream>
#include <string>

// Base of the game's named constants: a label, compared by value.
class Enumeration {
public:
    explicit Enumeration(std::string nom) : nom_(std::move(nom)) {}
    virtual ~Enumeration() = default;

    const std::string& nom() const { return nom_; }
    bool egalA(const Enumeration& autre) const { return nom_ == autre.nom_; }
    const std::string& toString() const { return nom_; }

private:
    std::string nom_;
};

inline std::ostream& operator<<(std::ostream& os, const Enumeration& e) { return os << e.nom(); }
