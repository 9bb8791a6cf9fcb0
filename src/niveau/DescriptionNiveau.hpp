#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "niveau/DescriptionCible.hpp"
#include "niveau/DescriptionLancePierre.hpp"
#include "niveau/DescriptionObjet.hpp"
#include "niveau/DescriptionReglesDuJeu.hpp"
#include "niveau/DescriptionSurveillant.hpp"

// A level as its files describe it. Every top-level key read gives its field; a key that no
// text held leaves its field empty (no extras, no watcher, no slingshot...).
class DescriptionNiveau {
public:
    // Throws ErreurDeFormatDeNiveau when the text is not a JSON object, nests too deep, or holds
    // "morceaux" of the wrong kind; the message gives the parser's position or the key. Any other
    // value of the wrong kind reads by its key's rule (see FabriqueDeDescription).
    explicit DescriptionNiveau(std::string_view texte = "{}");
    // From a document already parsed (the file cache keeps them so).
    static DescriptionNiveau depuisDocument(const nlohmann::json& document);

    // Reads the text over this description: each of its top-level keys replaces the field whole.
    // On a format error this description is left as it was.
    DescriptionNiveau& avec(std::string_view texte);
    DescriptionNiveau& avecDocument(const nlohmann::json& document);

    // Only "id" and "reglesDuJeu", for the level list.
    static DescriptionNiveau partielle(std::string_view texte = "{}");
    static DescriptionNiveau partielleDepuisDocument(const nlohmann::json& document);

    std::optional<std::string> id;
    std::optional<DescriptionReglesDuJeu> reglesDuJeu;
    // Text colours of the in-level display, as the file gives them.
    std::shared_ptr<const nlohmann::json> style;

    // Message key of the objective.
    std::optional<std::string> objectif;
    // Bitmap drawn over the whole game.
    std::optional<std::string> decor;
    // Sound name of the music.
    std::optional<std::string> musique;
    std::optional<std::vector<DescriptionObjet>> figurants;
    // In drawing and hit-test order.
    std::optional<std::vector<DescriptionCible>> cibles;
    // The template every shot's projectile is made from.
    std::optional<DescriptionObjet> projectile;
    std::optional<DescriptionLancePierre> lancePierre;
    std::optional<DescriptionSurveillant> surveillant;
    // Every other top-level key, as a text.
    std::map<std::string, std::string, std::less<>> autresChamps;

    // Whether a text read into this description held that top-level key.
    bool possedeLeChamp(std::string_view nom) const;
    // The text under a key of "style"; nothing when the style or that key is missing or not a text.
    std::optional<std::string> texteDuStyle(std::string_view cle) const;

private:
    void lis(const nlohmann::json& document);
    void recoisLesChampsDe(DescriptionNiveau&& lue);
};
