#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Builds the package folders of the level files and of the asset sets, and tells whether the
// package holds them. Paths are relative to the package folder, which holds "assetsLocaux".
class VerificateurDeResourcesSupportees {
public:
    virtual ~VerificateurDeResourcesSupportees() = default;

    // Start-up sets the executable's folder; until then the working directory stands for it.
    static void definisDossierDuPaquet(std::filesystem::path dossier);
    static const std::filesystem::path& dossierDuPaquet();
    // A package-relative path as a path on disk.
    static std::filesystem::path dansLePaquet(std::string_view cheminRelatif);

    // "1.77" gives "assetsLocaux/multiratio/niveau1_77".
    virtual std::string cheminRatioPour(std::string_view cleRatio) const;
    virtual bool ratioSupporte(std::string_view cleRatio) const;
    // 720, 1280 gives "assetsLocaux/multiratio/taille720x1280".
    virtual std::string cheminDefinitionPour(int largeur, int hauteur) const;
    virtual bool definitionSupportee(int largeur, int hauteur) const;

private:
    static bool dossierPresent(std::string_view cheminRelatif);
};
