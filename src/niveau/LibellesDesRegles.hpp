#pragma once

// The labels of the modes, the difficulties and the level types, as level files, settings and
// saves spell them. The rules' classes (Mode, Difficulte, TypeDeNiveau) take theirs from here, so
// that the level checks, a layer below the rules, read the same ones.
struct LibellesDesRegles {
    // Modes.
    static constexpr const char* TIMEATTACK = "timeAttack";
    static constexpr const char* SURVIE = "survie";
    // Difficulties.
    static constexpr const char* FACILE = "facile";
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* DIFFICILE = "difficile";
    // Level types.
    static constexpr const char* STANDARD = "standard";
    static constexpr const char* SANS_SURVEILLANT = "sansSurveillant";
    static constexpr const char* AVEC_ANNONCE = "avecAnnonce";
    static constexpr const char* MEMORY = "memory";
    static constexpr const char* MUSICAL = "musical";
};
