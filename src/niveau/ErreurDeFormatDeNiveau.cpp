/*
 * Builds the error's message and lengthens its key path as it climbs.
 */
#include "niveau/ErreurDeFormatDeNiveau.hpp"

#include <utility>

namespace {
std::string message(const std::string& cle, const std::string& probleme) {
    return cle.empty() ? probleme : "« " + cle + " » : " + probleme;
}
}  // namespace

ErreurDeFormatDeNiveau::ErreurDeFormatDeNiveau(std::string cle, std::string probleme)
    : std::runtime_error(message(cle, probleme)), cle_(std::move(cle)), probleme_(std::move(probleme)) {}

ErreurDeFormatDeNiveau ErreurDeFormatDeNiveau::sous(std::string_view parent) const {
    std::string cle(parent);
    // "cibles" over "[2]" gives "cibles[2]", while "morceaux" over "facile" gives
    // "morceaux.facile".
    if (!cle_.empty() && cle_.front() != '[') cle += '.';
    cle += cle_;
    return {std::move(cle), probleme_};
}
