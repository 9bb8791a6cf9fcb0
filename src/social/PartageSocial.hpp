#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "outils/Enumeration.hpp"

// A share target: the web share page of one service, whose address template comes from the
// configuration. The address is built with every value percent-encoded, so a message holding
// "&" or "=" never breaks the query.
class PartageSocial : public Enumeration {
public:
    // A new target for "twitter" or "facebook"; null for any other text.
    static std::unique_ptr<PartageSocial> pour(std::string_view cible);

    // The share page's address. No link: the store page of the running edition; no image: the
    // configured share image.
    std::string urlPour(const std::string& message, const std::string& titre = "",
                        const std::optional<std::string>& lien = std::nullopt,
                        const std::optional<std::string>& image = std::nullopt) const;

    // The address template; "A implémenter" on the base.
    virtual std::string urlAFormater() const;

    // UTF-8 percent-encoding of everything but A-Z a-z 0-9 and - _ . ! ~ * ' ( ).
    static std::string encode(std::string_view valeur);

protected:
    explicit PartageSocial(std::string nom) : Enumeration(std::move(nom)) {}
};
