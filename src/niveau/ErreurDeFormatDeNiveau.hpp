#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A level text that is not a JSON object, songs ("morceaux") of the wrong kind, or a level that
// could never be played. Names the key where it was found, such as "reglesDuJeu.morceaux.facile".
class ErreurDeFormatDeNiveau : public std::runtime_error {
public:
    ErreurDeFormatDeNiveau(std::string cle, std::string probleme);

    // Empty for the text as a whole.
    const std::string& cle() const { return cle_; }
    const std::string& probleme() const { return probleme_; }

    // The same problem, found under the key or the list position "parent" ("cibles", "[2]").
    ErreurDeFormatDeNiveau sous(std::string_view parent) const;

private:
    std::string cle_;
    std::string probleme_;
};
