/*
 * Follows pictures through the decoder: decode() queues a file with a callback, and deliver()
 * later runs the callbacks on the thread that calls it. deliver(true) waits for all that was asked
 * for, while deliver(false) takes what is ready, at most one picture a call. Prefetched pictures
 * go another way: they are kept under a key until take() and have no callback. The last test lets
 * a Runtime's step do the delivering.
 */
#include "engine/display/PictureDecoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "HeadlessRuntime.hpp"
#include "ImageFiles.hpp"
#include "engine/platform/Runtime.hpp"

namespace {

using engine::Bitmap;
using engine::PictureDecoder;

struct PictureDecoderTest : testing::Test {
    std::filesystem::path folder = enginetest::scratchFolder();
    PictureDecoderTest() {
        // Clears what an interrupted run may have left; the destructor does the same after the
        // test.
        std::filesystem::remove_all(folder);
        // The widths are 8, 9, 10 and 11, so a width alone tells which picture came back.
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(enginetest::writeImage(folder / ("pic" + std::to_string(i) + ".png"), 8 + i, 4));
    }
    ~PictureDecoderTest() override { std::filesystem::remove_all(folder); }
    std::filesystem::path pic(int i) const { return folder / ("pic" + std::to_string(i) + ".png"); }
};

TEST_F(PictureDecoderTest, OnTheFrameClockEveryPictureAskedForComesBackAtTheNextDeliveryInOrder) {
    PictureDecoder decoder(3);
    std::vector<int> widths;
    const std::thread::id asking = std::this_thread::get_id();
    for (int i = 0; i < 4; ++i)
        decoder.decode(pic(i), 1.5, [&, asking](std::optional<Bitmap> bitmap, const std::string& error) {
            EXPECT_EQ(std::this_thread::get_id(), asking) << "handed back on the asking thread";
            // On failure this leaves the callback, not the test; the missing width then fails the
            // comparison of the list as well.
            ASSERT_TRUE(bitmap) << error;
            EXPECT_TRUE(bitmap->isPacked()) << "a flat picture waits for its upload packed";
            widths.push_back(bitmap->width());
        });
    // Finished or not, a picture counts as pending until its callback has been run.
    EXPECT_EQ(decoder.pending(), 4u);
    EXPECT_EQ(decoder.deliver(true), 4u);
    // 8, 9, 10 and 11 times 1.5 are 12, 13.5, 15 and 16.5, with halves rounded up.
    EXPECT_EQ(widths, (std::vector<int>{12, 14, 15, 17})) << "in the order asked for, at the drawn size";
    EXPECT_EQ(decoder.pending(), 0u);
    EXPECT_EQ(decoder.deliver(true), 0u);
}

TEST_F(PictureDecoderTest, AsTheyComeNothingWaitsAndOneArrivesAFrame) {
    PictureDecoder decoder(2);
    int arrived = 0;
    for (int i = 0; i < 4; ++i)
        decoder.decode(pic(i), 1, [&](std::optional<Bitmap> bitmap, const std::string&) { arrived += bitmap ? 1 : 0; });
    // The limit on passes makes a stalled decoder fail the test instead of hanging it.
    for (int frame = 0; frame < 2000 && arrived < 4; ++frame) {
        EXPECT_LE(decoder.deliver(false), 1u) << "one a frame";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(arrived, 4);
}

TEST_F(PictureDecoderTest, AFileThatCannotBeDecodedComesBackAsNothingWithTheReason) {
    // The signature is that of a PNG, but no valid chunk follows it.
    enginetest::writeText(folder / "broken.png", "\x89PNG\r\n\x1a\n not really");
    PictureDecoder decoder;
    std::string reason;
    bool called = false;
    decoder.decode(folder / "broken.png", 1, [&](std::optional<Bitmap> bitmap, const std::string& error) {
        called = true;
        EXPECT_FALSE(bitmap);
        reason = error;
    });
    decoder.deliver(true);
    // Without this flag, a callback that never ran would skip its own checks unnoticed.
    EXPECT_TRUE(called);
    EXPECT_NE(reason.find("broken.png"), std::string::npos) << reason;
}

TEST_F(PictureDecoderTest, APrefetchIsKeptUntilTakenAndNeverHandedBack) {
    PictureDecoder decoder;
    int made = 0;
    decoder.prefetch("page", [&] {
        ++made;
        return Bitmap::loadForDrawing(pic(0), 2);
    });
    decoder.prefetch("page", [&] {
        ++made;
        return Bitmap::loadForDrawing(pic(0), 2);
    });
    EXPECT_TRUE(decoder.prefetched("page"));
    EXPECT_EQ(decoder.deliver(true), 0u) << "the clock does not wait for it, nor hands it back";
    auto taken = decoder.take("page");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->width(), 16);
    // Read after take() has returned the picture, so the function that made it has run by then.
    EXPECT_EQ(made, 1) << "a key already prefetched is left as it is";
    EXPECT_FALSE(decoder.prefetched("page"));
    EXPECT_FALSE(decoder.take("page"));
}

TEST_F(PictureDecoderTest, DestroyedItDropsWhatItDidNotHandBack) {
    bool called = false;
    {
        PictureDecoder decoder;
        for (int i = 0; i < 4; ++i)
            decoder.decode(pic(i), 1, [&](std::optional<Bitmap>, const std::string&) { called = true; });
    }
    // The flag is declared outside the block because the callbacks refer to it until the decoder
    // is gone.
    EXPECT_FALSE(called);
}

TEST_F(PictureDecoderTest, TheRuntimeHandsPicturesBackAtItsNextFrame) {
    engine::Runtime runtime(enginetest::headless());
    bool arrived = false;
    runtime.pictureDecoder().decode(
        pic(0), 1, [&](std::optional<Bitmap> bitmap, const std::string&) { arrived = bitmap.has_value(); });
    // Even if the decoding is already done, nothing is handed back before the step.
    EXPECT_FALSE(arrived);
    runtime.step(1 / 60.0);
    EXPECT_TRUE(arrived) << "a headless test runtime keeps loads on the frame clock";
}

}  // namespace
