/*
 * Checks how a texture atlas is built from XML over a base texture, then searched by name or by
 * prefix. Regions are written in pixels, while sizes and offsets come back divided by the base's
 * scale, which is 2 here. Entries that can't be used are logged and left out, and only text that
 * fails to parse gives no atlas at all. Several tests therefore capture the log and check its
 * wording along with the result.
 */
#include "engine/display/TextureAtlas.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "LogCapture.hpp"
#include "SoftwareCanvas.hpp"
#include "engine/Log.hpp"

namespace {

using engine::Point;
using engine::Rect;
using engine::Texture;
using engine::TextureAtlas;
using engine::TextureSource;

// The run entries are listed in reverse, so a correct order can't come from the file itself.
// "runner" shares only the shorter prefix "run", "star" has a frame larger than its region, and
// "flat" has a frame of zero size.
constexpr const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas imagePath="menu.png">
  <SubTexture name="run_10" x="40" y="0" width="20" height="20"/>
  <SubTexture name="run_02" x="20" y="0" width="20" height="20"/>
  <SubTexture name="run_01" x="0" y="0" width="20" height="20"/>
  <SubTexture name="runner" x="0" y="20" width="8" height="8"/>
  <SubTexture name="star" x="60" y="10" width="10" height="6" frameX="-2" frameY="-4" frameWidth="14" frameHeight="12"/>
  <SubTexture name="flat" x="60" y="0" width="4" height="4" frameX="-1" frameY="-1" frameWidth="0" frameHeight="0"/>
</TextureAtlas>)";

struct TextureAtlasTest : testing::Test {
    enginetest::SoftwareCanvas canvas{8, 8};
    // 80 x 40 pixels at scale 2.
    Texture base{TextureSource::solid(canvas.renderer(), 80, 40), 2.0};
};

TEST_F(TextureAtlasTest, RegionsAndFramesComeInGameUnits) {
    auto atlas = TextureAtlas::fromXmlText(base, kAtlas, "menu.xml");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->imagePath(), "menu.png");
    EXPECT_EQ(atlas->size(), 6u);

    const Texture run2 = atlas->texture("run_02");
    EXPECT_EQ(run2.pixelRegion(), (Rect{20, 0, 20, 20}));
    // 20 pixels at scale 2 make 10 units, while pixelRegion() stays in pixels.
    EXPECT_EQ(run2.width(), 10);
    // Regions share the base's source instead of holding pixels of their own.
    EXPECT_EQ(run2.source(), base.source());

    const Texture star = atlas->texture("star");
    EXPECT_EQ(star.pixelRegion(), (Rect{60, 10, 10, 6}));
    // The frame sets the size: 14 x 12 pixels give 7 x 6 units, where the region alone would give
    // 5 x 3. The negative frameX and frameY, -2 and -4, become a positive offset of 1 and 2.
    EXPECT_EQ(star.width(), 7) << "the untrimmed size";
    EXPECT_EQ(star.height(), 6);
    EXPECT_EQ(star.regionOffset(), (Point{1, 2}));

    EXPECT_FALSE(atlas->texture("flat").frame()) << "a frame without a size is no frame";
    EXPECT_FALSE(atlas->texture("nothing"));
    EXPECT_FALSE(atlas->has("nothing"));
}

TEST_F(TextureAtlasTest, PrefixGivesTheFramesInNameOrder) {
    auto atlas = TextureAtlas::fromXmlText(base, kAtlas);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->names("run_"), (std::vector<std::string>{"run_01", "run_02", "run_10"}));
    const auto frames = atlas->textures("run_");
    ASSERT_EQ(frames.size(), 3u);
    // The x positions 0 and 40 belong to run_01 and run_10, so textures() follows the same order
    // as names().
    EXPECT_EQ(frames[0].pixelRegion().x, 0);
    EXPECT_EQ(frames[2].pixelRegion().x, 40);
    // Without the underscore the prefix also takes in "runner", hence four.
    EXPECT_EQ(atlas->names("run").size(), 4u);
    EXPECT_TRUE(atlas->textures("zzz").empty());
    EXPECT_EQ(atlas->names().size(), 6u);
}

TEST_F(TextureAtlasTest, BadEntriesAreSkippedWithALineNamingThem) {
    struct Case {
        const char* xml;
        std::size_t regions;
        const char* message;
    };
    // A missing height, a number with a unit after it and a negative width are all refused with
    // the same message. A repeated name still leaves one region, and a wrong root element gives an
    // empty atlas, not a null one.
    const Case cases[] = {
        {R"(<TextureAtlas><SubTexture x="0" y="0" width="1" height="1"/></TextureAtlas>)", 0, "has no name"},
        {R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="1"/></TextureAtlas>)", 0, "\"a\" needs numbers"},
        {R"(<TextureAtlas><SubTexture name="a" x="1px" y="0" width="1" height="1"/></TextureAtlas>)", 0, "\"a\" needs"},
        {R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="-1" height="1"/></TextureAtlas>)", 0, "\"a\" needs"},
        {R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="1" height="1"/><SubTexture name="a" x="2" y="0" width="1" height="1"/></TextureAtlas>)",
         1, "appears twice"},
        {R"(<Atlas><SubTexture name="a" x="0" y="0" width="1" height="1"/></Atlas>)", 0, "not <TextureAtlas>"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps one case's message from satisfying the next.
        enginetest::LogCapture logCapture;
        auto atlas = TextureAtlas::fromXmlText(base, c.xml, "bad.xml");
        const std::string err = logCapture.take();
        ASSERT_TRUE(atlas) << c.xml;
        EXPECT_EQ(atlas->size(), c.regions) << c.xml;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_NE(err.find("bad.xml"), std::string::npos) << err;
    }
}

TEST_F(TextureAtlasTest, AnEmptyAtlasAndEachNameNotFoundAreToldOnce) {
    std::vector<std::string> lines;
    auto previous = engine::log::setHandler(
        [&](const engine::log::Entry& e) { lines.push_back(std::string(e.source) + ": " + std::string(e.message)); });
    auto empty = TextureAtlas::fromXmlText(base, "<TextureAtlas/>", "empty.xml");
    ASSERT_TRUE(empty);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("empty.xml\": no regions"), std::string::npos) << lines[0];

    // Forgets the line about the empty atlas, so the count of two below covers missing names only.
    lines.clear();
    auto atlas = TextureAtlas::fromXmlText(base, kAtlas, "menu.xml");
    // Three rounds stand for a lookup repeated on every frame: six failed texture() calls must
    // leave just two lines, one for each name.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(atlas->texture("titre"));
        EXPECT_FALSE(atlas->texture("galet"));
        EXPECT_TRUE(atlas->texture("star"));
        EXPECT_FALSE(atlas->has("probed"));
    }
    engine::log::setHandler(std::move(previous));
    ASSERT_EQ(lines.size(), 2u) << "once per name, a probe with has() is silent";
    EXPECT_NE(lines[0].find("menu.xml\": no region \"titre\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"galet\""), std::string::npos) << lines[1];
}

TEST_F(TextureAtlasTest, TextThatIsNotXmlGivesNothing) {
    enginetest::LogCapture logCapture;
    // The cut-off tag is a parse error, unlike the readable but unusable documents above, so the
    // result is null and the log gives the file and an offset.
    EXPECT_FALSE(TextureAtlas::fromXmlText(base, "<TextureAtlas><SubTexture", "cut.xml"));
    const std::string err = logCapture.take();
    EXPECT_NE(err.find("cut.xml"), std::string::npos) << err;
    EXPECT_NE(err.find("offset"), std::string::npos) << err;
}

TEST_F(TextureAtlasTest, ReadsAParsedDocumentAndRegionsCanBeAddedByHand) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        R"(<TextureAtlas><SubTexture name="x" x="2" y="2" width="4" height="4"/></TextureAtlas>)"));
    TextureAtlas atlas = TextureAtlas::fromXml(base, document);
    // The rectangle is in pixels, as in the XML, and comes back unchanged from pixelRegion().
    atlas.addRegion("y", Rect{10, 10, 6, 6});
    // 4 pixels at scale 2.
    EXPECT_EQ(atlas.texture("x").width(), 2);
    EXPECT_EQ(atlas.texture("y").pixelRegion(), (Rect{10, 10, 6, 6}));
}

}  // namespace
