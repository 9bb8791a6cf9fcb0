#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A song of a musical level: the tune's sound name and its note names in playing order.
class Morceau {
public:
    Morceau(std::optional<std::string> nom, std::vector<std::string> notes)
        : nom_(std::move(nom)), notes_(std::move(notes)) {}

    const std::optional<std::string>& nom() const { return nom_; }
    const std::vector<std::string>& notes() const { return notes_; }

private:
    std::optional<std::string> nom_;
    std::vector<std::string> notes_;
};
