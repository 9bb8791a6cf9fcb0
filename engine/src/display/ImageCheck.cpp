#include "engine/display/ImageCheck.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <pugixml.hpp>

namespace engine {

namespace {

std::atomic<int> gLargestWidth{ImageCheck::kDefaultLargest};
std::atomic<int> gLargestHeight{ImageCheck::kDefaultLargest};

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

unsigned byteAt(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | byteAt(bytes, at + static_cast<std::size_t>(i));
    return value;
}

bool isJpeg(std::string_view bytes) {
    return bytes.size() >= 2 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8;
}

// The frame headers: every SOFn but the Huffman table (C4), the reserved C8 and the arithmetic
// conditioning (CC), which share the range.
bool isFrameHeader(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

struct JpegWalk {
    std::optional<ImageCheck::Size> size;
    bool reachesItsEnd = false;
};

// Walks the segments from the start-of-image marker to the end-of-image one, over the entropy-coded
// data of every scan, as the decoder reads them.
JpegWalk walkJpeg(std::string_view bytes) {
    JpegWalk walk;
    std::size_t at = 2;
    const std::size_t end = bytes.size();
    while (at < end) {
        // Bytes before a marker are extraneous; the decoder skips them with a warning.
        while (at < end && byteAt(bytes, at) != 0xFF) ++at;
        while (at < end && byteAt(bytes, at) == 0xFF) ++at;
        if (at >= end) break;
        const unsigned marker = byteAt(bytes, at++);
        if (marker == 0x00) continue;  // a stuffed 0xFF is no marker: the decoder looks on
        if (marker == 0xD9) {
            walk.reachesItsEnd = true;
            break;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (at + 2 > end) break;
        const std::size_t length = bigEndian(bytes, at, 2);
        if (length < 2) {
            // The decoder skips nothing more and looks for the next marker from there.
            at += 2;
            continue;
        }
        if (at + length > end) break;
        if (isFrameHeader(marker) && !walk.size && length >= 7)
            walk.size = ImageCheck::Size{static_cast<int>(bigEndian(bytes, at + 5, 2)),
                                         static_cast<int>(bigEndian(bytes, at + 3, 2))};
        at += length;
        if (marker != 0xDA) continue;
        // A scan's data runs to the next marker: 0xFF is followed by 0 when it is data, and a
        // restart marker stays inside the scan.
        while (at + 1 < end) {
            if (byteAt(bytes, at) == 0xFF) {
                const unsigned next = byteAt(bytes, at + 1);
                if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7)) break;
                at += 2;
            } else {
                ++at;
            }
        }
        if (at + 1 >= end) break;
    }
    return walk;
}

// Whether every chunk lies inside the bytes, up to the end chunk. SDL feeds the PNG decoder from
// memory without telling it of a short read: for a chunk said to run past the end it checksums
// bytes that are not there, for minutes, and reads the chunks after it from stale memory.
bool pngChunksReachTheirEnd(std::string_view bytes) {
    std::size_t at = kPngSignature.size();
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = bigEndian(bytes, at, 4);
        if (length > 0x7FFFFFFFu || length > bytes.size() - at - 12) return false;
        const std::string_view type = bytes.substr(at + 4, 4);
        at += 12 + length;
        if (type == "IEND") return true;
    }
    return false;
}

std::string sizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

int limit(int side) { return side > 0 ? side : ImageCheck::kDefaultLargest; }

std::optional<double> number(const pugi::xml_node& node, const char* name) {
    const std::string_view text = node.attribute(name).value();
    double value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || last != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

long long powerOfTwoHolding(double side) {
    long long power = 1;
    while (static_cast<double>(power) < side && power < (1LL << 40)) power *= 2;
    return power;
}

}  // namespace

ImageCheck::Format ImageCheck::formatOf(std::string_view bytes) {
    if (isJpeg(bytes)) return Format::jpeg;
    if (bytes.substr(0, 8) == kPngSignature) return Format::png;
    return Format::other;
}

std::optional<ImageCheck::Size> ImageCheck::declaredSize(std::string_view bytes) {
    // Signature, then the header chunk: its length, "IHDR", width and height.
    if (bytes.size() >= 24 && bytes.substr(0, 8) == kPngSignature && bytes.substr(12, 4) == "IHDR") {
        // The format caps both at 2^31 - 1: anything above reads as the largest int, refused.
        const auto side = [&](std::size_t at) {
            return static_cast<int>(std::min<std::uint32_t>(bigEndian(bytes, at, 4), 0x7FFFFFFF));
        };
        return Size{side(16), side(20)};
    }
    if (isJpeg(bytes)) return walkJpeg(bytes).size;
    return std::nullopt;
}

std::optional<std::string> ImageCheck::problem(std::string_view bytes) {
    // The decoder reads a dozen other formats by their first bytes; the package holds two.
    const Format format = formatOf(bytes);
    if (format == Format::other) return std::string("is neither a PNG nor a JPEG picture: not decoded");
    if (format == Format::png && !pngChunksReachTheirEnd(bytes))
        return std::string("is damaged: its PNG chunks run past the end of the file (a file cut short?): not decoded");
    const auto size = declaredSize(bytes);
    if (!size) return std::nullopt;
    const Size largest = largestSize();
    if (size->width <= largest.width && size->height <= largest.height) return std::nullopt;
    return "is " + sizeText(size->width, size->height) + " pixels, larger than the " +
           sizeText(largest.width, largest.height) + " of the largest texture: not decoded";
}

std::optional<std::string> ImageCheck::damage(std::string_view bytes) {
    if (!isJpeg(bytes) || walkJpeg(bytes).reachesItsEnd) return std::nullopt;
    return std::string(
        "is damaged: its JPEG data stops before the end-of-image marker, the rest of the picture "
        "comes out grey");
}

void ImageCheck::setLargestSize(int width, int height) {
    gLargestWidth = limit(width);
    gLargestHeight = limit(height);
}

ImageCheck::Size ImageCheck::largestSize() { return {gLargestWidth.load(), gLargestHeight.load()}; }

std::optional<std::string> ImageCheck::atlasPageProblem(const pugi::xml_document& description, int width, int height) {
    // The attributes TextureAtlas reads its regions from.
    double right = 0;
    double bottom = 0;
    for (const pugi::xml_node sub : description.child("TextureAtlas").children("SubTexture")) {
        const auto x = number(sub, "x");
        const auto y = number(sub, "y");
        const auto w = number(sub, "width");
        const auto h = number(sub, "height");
        if (!x || !y || !w || !h) continue;
        right = std::max(right, *x + *w);
        bottom = std::max(bottom, *y + *h);
    }
    if (right <= 0 || bottom <= 0) return std::nullopt;
    const long long pageWidth = powerOfTwoHolding(right);
    const long long pageHeight = powerOfTwoHolding(bottom);
    if (width <= pageWidth && height <= pageHeight) return std::nullopt;
    return "is " + sizeText(width, height) + " pixels, larger than the " + std::to_string(pageWidth) + " x " +
           std::to_string(pageHeight) + " page its description describes";
}

}  // namespace engine
