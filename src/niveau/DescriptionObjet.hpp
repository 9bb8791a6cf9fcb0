#pragma once

#include <memory>
#include <optional>
#include <string>

// One object of a level as its file describes it: decor extras, targets, projectile, slingshot,
// aim marker, elastic strips, watcher, hit boxes, notes. The kinds add their own fields.
class DescriptionObjet {
public:
    DescriptionObjet() = default;
    DescriptionObjet(const DescriptionObjet& autre);
    DescriptionObjet& operator=(const DescriptionObjet& autre);
    DescriptionObjet(DescriptionObjet&&) noexcept = default;
    DescriptionObjet& operator=(DescriptionObjet&&) noexcept = default;
    ~DescriptionObjet() = default;

    // No description, or a width or height of 0: a hit box of that description covers its whole
    // object.
    static bool videOuNulle(const DescriptionObjet* description);

    double x = 0;
    double y = 0;
    double largeur = 0;
    double hauteur = 0;
    // Null only for an object its file does not give; a given object always has one, all zeros
    // when the file has none, which covers the whole object.
    std::unique_ptr<DescriptionObjet> hitBox;
    // Nothing for an object its file does not give; the empty text for a given object without one.
    std::optional<std::string> nom;
    std::optional<std::string> groupe;
};
