#pragma once

// An asset set: the size in pixels its images were made for.
struct Definition {
    int largeur = 0;
    int hauteur = 0;
    friend bool operator==(const Definition&, const Definition&) = default;
};
