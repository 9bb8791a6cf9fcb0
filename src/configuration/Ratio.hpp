#pragma once

#include <memory>
#include <string>
#include <vector>

#include "configuration/Definition.hpp"
#include "configuration/VerificateurDeResourcesSupportees.hpp"

// A supported screen proportion: it fixes the game size, the text sizes and limits, the folder
// of the level files and, from the screen width, the asset set and its scale.
class Ratio {
public:
    virtual ~Ratio() = default;

    // The supported ratio nearest to height / width. Throws PaquetIncomplet when the package
    // holds no level folder at all, and std::invalid_argument for a screen without a size.
    static std::unique_ptr<Ratio> pour(double largeurEcran, double hauteurEcran);

    // Replaces the shared verifier (null puts back the one that looks in the package).
    static void verificateurDeResourcesSupportees(std::unique_ptr<VerificateurDeResourcesSupportees> verificateur);
    static const VerificateurDeResourcesSupportees& verificateurDeResourcesSupportees();

    // The ratio keys in the order they are examined.
    static const std::vector<std::string>& cles();

    // Screen width in pixels.
    double largeur() const { return largeur_; }

    virtual double valeur() const;
    virtual double hauteurDuJeu() const;
    virtual double largeurDuJeu() const;
    virtual double taillePoliceNormale() const;
    virtual double taillePolicePetite() const;
    virtual double taillePoliceGrande() const;
    virtual double caracteresTailleNormaleMax() const;
    virtual double caracteresNomNiveauMax() const;
    // In the order of preference on a tie.
    virtual std::vector<Definition> correspondancesDefinitions() const;

    // "1.77", the text form of valeur.
    std::string cle() const;
    // Package-relative folder of the level files, "assetsLocaux/multiratio/niveau1_77".
    std::string dossierDesNiveaux() const;
    // The asset set whose width is nearest to the screen's, of those the package holds.
    // Throws PaquetIncomplet when it holds none.
    Definition definitionChoisie() const;
    // Package-relative folder of the chosen asset set, "assetsLocaux/multiratio/taille720x1280".
    std::string dossierDesImages() const;

    // Writes the game size, text sizes and limits and the scale into the configuration.
    void initialise();

protected:
    explicit Ratio(double largeur) : largeur_(largeur) {}

private:
    double largeur_;
};
