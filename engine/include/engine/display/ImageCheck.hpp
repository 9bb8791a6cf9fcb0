#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace engine {

// Looks at an image file's bytes before they are decoded: a file that is no PNG or JPEG, and a
// picture too large to become a texture, are refused before their pixels take any memory; a JPEG
// cut short, which the decoder fills with grey without a word, is found out so that it is told.
class ImageCheck {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    enum class Format { other, png, jpeg };

    // The largest picture a renderer that states no limit is given.
    static constexpr int kDefaultLargest = 16384;

    // What the bytes' signature says they are; the decoder of that format alone should read
    // them (SDL's own guess tries a dozen decoders on bytes that its JPEG test turns down).
    static Format formatOf(std::string_view bytes);
    // The size a PNG (its header) or a JPEG (its first frame header) says it has; nothing for
    // other bytes, or when the header is cut.
    static std::optional<Size> declaredSize(std::string_view bytes);
    // Why these bytes must not be decoded, as the end of a sentence naming the file ("is 20000 x
    // 20000 pixels, ..."): neither PNG nor JPEG, a PNG whose chunks run past the end of the file
    // (which SDL's decoder reads for minutes), or larger than the largest texture. Nothing when
    // they may go to the decoder, which then judges them.
    static std::optional<std::string> problem(std::string_view bytes);
    // What the decoder will make up for in silence, in the same form: a JPEG whose data stops
    // before its end comes out with the rest grey. Such a picture is still decoded.
    static std::optional<std::string> damage(std::string_view bytes);

    // The largest texture the renderer takes; 0 or less for a side it sets no limit to. Set when
    // a renderer is made; the limit holds for every decode from then on.
    static void setLargestSize(int width, int height);
    static Size largestSize();

    // Why an atlas page of that size cannot be the page its description describes: larger, in a
    // side, than the power of two that holds its regions (what packers round a page up to).
    // Nothing when it fits, or when the description gives no region to judge by.
    static std::optional<std::string> atlasPageProblem(const pugi::xml_document& description, int width, int height);
};

}  // namespace engine
