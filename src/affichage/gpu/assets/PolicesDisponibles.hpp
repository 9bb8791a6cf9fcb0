#pragma once

#include <string_view>

struct BitmapEmbarque;

// The bitmap fonts compiled into the program: one display face at eight sizes, each a
// description (BMFont XML text) and a bitmap (its PNG page, made into a texture by Images).
// Baked at build time from the face chosen in assets/polices.
class PolicesDisponibles {
public:
    static const std::string_view KOMIKA_DISPLAY_10;
    static const std::string_view KOMIKA_DISPLAY_15;
    static const std::string_view KOMIKA_DISPLAY_20;
    static const std::string_view KOMIKA_DISPLAY_30;
    static const std::string_view KOMIKA_DISPLAY_40;
    static const std::string_view KOMIKA_DISPLAY_60;
    static const std::string_view KOMIKA_DISPLAY_80;
    static const std::string_view KOMIKA_DISPLAY_120;

    static const BitmapEmbarque BIMAP_KOMIKA_DISPLAY_10;
    static const BitmapEmbarque BIMAP_KOMIKA_DISPLAY_15;
    static const BitmapEmbarque BIMAP_KOMIKA_DISPLAY_20;
    static const BitmapEmbarque BIMAP_KOMIKA_DISPLAY_30;
    static const BitmapEmbarque BIMAP_KOMIKA_DISPLAY_40;
    static const BitmapEmbarque BIMAP_KOMIKA_DISPLAY_60;
    static const BitmapEmbarque BIMAP_KOMIKA_DISPLAY_80;
    static const BitmapEmbarque BIMAP_KOMIKA_DISPLAY_120;
};
