#include "engine/display/ImageCheck.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "HeadlessRuntime.hpp"
#include "ImageFiles.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/platform/Runtime.hpp"

namespace {

using engine::Bitmap;
using engine::ImageCheck;

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

// A PNG that declares that size, with a sound header and a few bytes of pixels: what a decoder
// would allocate for is the header's size.
std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
    const std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", std::string("\x78\x9c\x03\x00", 4)) + chunk("IEND", "");
}

struct ImageCheckTest : testing::Test {
    std::filesystem::path folder = enginetest::scratchFolder();
    ImageCheckTest() { std::filesystem::remove_all(folder); }
    ~ImageCheckTest() override {
        ImageCheck::setLargestSize(0, 0);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(folder);
        enginetest::writeText(folder / name, bytes);
        return folder / name;
    }
};

// The picture that would not fit a texture is refused before its pixels are decoded; the reason
// names the file and both sizes.
TEST_F(ImageCheckTest, APictureLargerThanTheLargestTextureIsNotDecoded) {
    struct Case {
        const char* name;
        int limitWidth;
        int limitHeight;
        int width;
        int height;
        bool refused;
    };
    const Case cases[] = {
        {"huge.png", 0, 0, 20000, 20000, true},    // no limit from the renderer: the default's
        {"wide.png", 4096, 4096, 4097, 10, true},  // a side over the renderer's
        {"tall.jpg", 4096, 2048, 10, 2049, true},  // a JPEG's frame header
        {"fits.png", 64, 64, 64, 64, false},      {"fits.jpg", 64, 64, 64, 40, false},
    };
    for (const Case& c : cases) {
        ImageCheck::setLargestSize(c.limitWidth, c.limitHeight);
        const std::string name = c.name;
        std::filesystem::path file;
        if (c.width > 5000) {
            file = write(name, pngDeclaring(static_cast<std::uint32_t>(c.width), static_cast<std::uint32_t>(c.height)));
        } else {
            file = folder / name;
            std::filesystem::create_directories(folder);
            ASSERT_TRUE(enginetest::writeImage(file, c.width, c.height));
        }
        const auto declared = ImageCheck::declaredSize(bytesOf(file));
        ASSERT_TRUE(declared) << name;
        EXPECT_EQ(declared->width, c.width) << name;
        EXPECT_EQ(declared->height, c.height) << name;

        std::string error;
        const auto bitmap = Bitmap::load(file, &error);
        EXPECT_EQ(!bitmap, c.refused) << name << ": " << error;
        if (!c.refused) continue;
        const std::string sizes =
            std::to_string(c.width) + " x " + std::to_string(c.height) + " pixels, larger than the " +
            std::to_string(c.limitWidth > 0 ? c.limitWidth : ImageCheck::kDefaultLargest) + " x " +
            std::to_string(c.limitHeight > 0 ? c.limitHeight : ImageCheck::kDefaultLargest);
        EXPECT_NE(error.find("\"" + file.string() + "\" is " + sizes), std::string::npos) << error;
    }
}

// The decoder would read a dozen other formats by their first bytes, whatever the file's name.
TEST_F(ImageCheckTest, OnlyPngAndJpegPicturesAreDecoded) {
    for (const char* bytes : {"GIF89a\x01\x00\x01\x00", "BM6\x00\x00\x00", "II*\x00", ""}) {
        const auto file = write("other.png", bytes);
        std::string error;
        EXPECT_FALSE(Bitmap::load(file, &error)) << bytes;
        EXPECT_NE(error.find("\"" + file.string() + "\" is neither a PNG nor a JPEG"), std::string::npos) << error;
    }
}

// SDL's JPEG decoder fills what is missing with grey and says nothing: the picture is still
// decoded, and says what is wrong with it, naming its file.
TEST_F(ImageCheckTest, AJpegCutShortIsDecodedAndToldAsDamaged) {
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(enginetest::writeImage(folder / "whole.jpg", 64, 48, 0x3366CC));
    const std::string whole = bytesOf(folder / "whole.jpg");
    // Halfway through the picture's data, after the tables the decoder needs first.
    const std::size_t scan = whole.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    const std::string half = whole.substr(0, scan + (whole.size() - scan) / 2);
    struct Case {
        const char* name;
        std::string bytes;
        bool damaged;
    };
    const Case cases[] = {
        {"whole.jpg", whole, false},
        {"trailing.jpg", whole + "camera notes", false},
        {"half.jpg", half, true},
        {"noEnd.jpg", whole.substr(0, whole.size() - 2), true},
    };
    for (const Case& c : cases) {
        const auto file = write(c.name, c.bytes);
        std::string error;
        const auto bitmap = Bitmap::load(file, &error);
        ASSERT_TRUE(bitmap) << c.name << ": " << error;
        EXPECT_EQ(bitmap->width(), 64) << c.name;
        if (c.damaged) {
            EXPECT_EQ(bitmap->damage().find("\"" + file.string() + "\" is damaged"), 0u)
                << c.name << ": " << bitmap->damage();
        } else {
            EXPECT_EQ(bitmap->damage(), "") << c.name;
        }
    }
}

// The size is read where the decoder finds it, past what the decoder itself skips, so that no
// picture over the limit gets by: the cases are the fuzzer's findings.
TEST_F(ImageCheckTest, TheJpegSizeIsReadPastWhatTheDecoderSkips) {
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(enginetest::writeImage(folder / "whole.jpg", 40, 24));
    const std::string whole = bytesOf(folder / "whole.jpg");
    const std::string soi = whole.substr(0, 2);
    const std::string cases[] = {
        // An application segment of length 0: the decoder looks for the next marker at once.
        soi + std::string("\xFF\xE0\x00\x00", 4) + whole.substr(2),
        // A stuffed 0xFF 0x00 between segments is no marker.
        soi + std::string("\xFF\x00\xFF\xFF", 4) + whole.substr(2),
    };
    for (const std::string& bytes : cases) {
        const auto file = write("skips.jpg", bytes);
        std::string error;
        const auto bitmap = Bitmap::load(file, &error);
        ASSERT_TRUE(bitmap) << error;
        const auto declared = ImageCheck::declaredSize(bytes);
        ASSERT_TRUE(declared);
        EXPECT_EQ(declared->width, 40);
        EXPECT_EQ(declared->height, 24);
        ImageCheck::setLargestSize(32, 32);
        EXPECT_FALSE(Bitmap::load(file, &error)) << "over the limit";
        ImageCheck::setLargestSize(0, 0);
    }
}

// SDL reads a PNG from memory without telling the decoder of a short read: a chunk said to run
// past the end would be checksummed over bytes that are not there, for minutes.
TEST_F(ImageCheckTest, APngWhoseChunksRunPastTheEndIsRefusedBeforeTheDecoder) {
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(enginetest::writeImage(folder / "whole.png", 8, 6));
    const std::string whole = bytesOf(folder / "whole.png");
    std::string longChunk = whole;
    const std::size_t idat = longChunk.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    longChunk.replace(idat - 4, 4, bigEndian(0x7FFFFF00u));
    const std::string noEnd = whole.substr(0, whole.size() - 12);
    for (const std::string& bytes : {longChunk, noEnd}) {
        const auto file = write("cut.png", bytes);
        std::string error;
        EXPECT_FALSE(Bitmap::load(file, &error));
        EXPECT_NE(error.find("\"" + file.string() + "\" is damaged: its PNG chunks run past the end"),
                  std::string::npos)
            << error;
    }
    EXPECT_TRUE(Bitmap::load(write("whole.png", whole)));
}

TEST_F(ImageCheckTest, ARuntimeHandsItsRenderersLargestTextureToTheCheck) {
    ImageCheck::setLargestSize(10, 10);
    engine::Runtime runtime{enginetest::headless(72, 128)};
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(runtime.renderer().sdl(), &info), 0);
    const auto expected = [](int side) { return side > 0 ? side : ImageCheck::kDefaultLargest; };
    EXPECT_EQ(ImageCheck::largestSize().width, expected(info.max_texture_width));
    EXPECT_EQ(ImageCheck::largestSize().height, expected(info.max_texture_height));
}

TEST(ImageCheck, AnAtlasPageMayBeNoLargerThanThePowerOfTwoHoldingItsRegions) {
    pugi::xml_document description;
    ASSERT_TRUE(description.load_string(R"(<TextureAtlas imagePath="bus.png">
        <SubTexture name="a" x="0" y="0" width="1020" height="900"/>
        <SubTexture name="b" x="1020" y="900" width="1020.5" height="969"/>
        <SubTexture name="bad" x="9000" y="nine" width="10" height="10"/>
    </TextureAtlas>)"));
    struct Case {
        int width;
        int height;
        bool fits;
    };
    for (const Case& c : {Case{2041, 1869, true}, Case{2048, 1871, true}, Case{2048, 2048, true},
                          Case{2049, 2048, false}, Case{2048, 4096, false}, Case{20000, 20000, false}}) {
        const auto problem = ImageCheck::atlasPageProblem(description, c.width, c.height);
        EXPECT_EQ(!problem, c.fits) << c.width << " x " << c.height;
        if (problem) {
            EXPECT_NE(problem->find("2048 x 2048 page"), std::string::npos) << *problem;
        }
    }
    pugi::xml_document empty;
    ASSERT_TRUE(empty.load_string("<TextureAtlas/>"));
    EXPECT_FALSE(ImageCheck::atlasPageProblem(empty, 20000, 20000)) << "no region to judge by";
}

}  // namespace
