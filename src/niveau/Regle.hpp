#pragma once

#include <optional>
#include <string>
#include <utility>

// A rule change that a level with announcements draws from.
class Regle {
public:
    Regle(std::optional<std::string> type, std::optional<std::string> cleMessage, std::optional<std::string> nom)
        : type_(std::move(type)), cleMessage_(std::move(cleMessage)), nom_(std::move(nom)) {}

    // "etat" or "direction".
    const std::optional<std::string>& type() const { return type_; }
    const std::optional<std::string>& cleMessage() const { return cleMessage_; }
    // "bonus" or "malus" for "etat", "droite" or "gauche" for "direction".
    const std::optional<std::string>& nom() const { return nom_; }

private:
    std::optional<std::string> type_;
    std::optional<std::string> cleMessage_;
    std::optional<std::string> nom_;
};
