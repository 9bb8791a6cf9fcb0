/*
 * Builds the web address that opens a share page with a message, title, link and image filled in.
 * pour picks the subclass by exact, case-sensitive text, and that subclass supplies only the
 * address template. urlPour settles the default link and image, encodes the four values, then
 * fills the template, whose own separators stay as written.
 */
#include "social/PartageSocial.hpp"

#include <map>

#include "application/Application.hpp"
#include "configuration/Configuration.hpp"
#include "outils/Chaine.hpp"
#include "outils/Exceptions.hpp"
#include "social/PartageSocialFacebook.hpp"
#include "social/PartageSocialTwitter.hpp"

std::unique_ptr<PartageSocial> PartageSocial::pour(std::string_view cible) {
    if (cible == "twitter") return std::make_unique<PartageSocialTwitter>();
    if (cible == "facebook") return std::make_unique<PartageSocialFacebook>();
    return nullptr;
}

std::string PartageSocial::urlAFormater() const { throw Exceptions::aImplementer(); }

std::string PartageSocial::encode(std::string_view valeur) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encode;
    // Three characters per byte is the worst case, so the string never has to grow.
    encode.reserve(valeur.size() * 3);
    for (const char c : valeur) {
        // A plain char may be negative, which would spoil the shift below. "é" is the bytes C3 A9
        // and gives "%C3%A9": C3 >> 4 is 12, the letter C.
        const auto octet = static_cast<unsigned char>(c);
        const bool garde = (octet >= 'A' && octet <= 'Z') || (octet >= 'a' && octet <= 'z') ||
                           (octet >= '0' && octet <= '9') ||
                           std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
        if (garde) {
            encode += c;
        } else {
            encode += '%';
            encode += HEX[octet >> 4];
            encode += HEX[octet & 0x0F];
        }
    }
    return encode;
}

std::string PartageSocial::urlPour(const std::string& message, const std::string& titre,
                                   const std::optional<std::string>& lien,
                                   const std::optional<std::string>& image) const {
    const Application* application = Application::instance();
    // Only an absent link takes the default; one given as empty text stays empty. Without an
    // application the default is empty too.
    const std::string leLien = lien ? *lien : (application ? application->url() : std::string());
    const std::string lImage = image ? *image : Configuration::instance().urlImagePourPartage;
    const std::map<std::string, std::string> variables{
        {"message", encode(message)}, {"titre", encode(titre)}, {"lien", encode(leLien)}, {"image", encode(lImage)}};
    return Chaine::formateAvecVariables(urlAFormater(), variables);
}
