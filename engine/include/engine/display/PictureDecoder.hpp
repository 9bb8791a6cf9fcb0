#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/display/Bitmap.hpp"

namespace engine {

// Decodes picture files on worker threads, so that frames go on while pictures load, and hands
// each one back on the thread that asks for them, when that thread calls deliver (the runtime
// does at the start of every frame). The decode itself is Bitmap::loadForDrawing: the pixels
// come back ready for upload at the size they are drawn at.
//
// Two ways of handing back:
// - as they come: deliver hands back one picture that is done, the first asked for, and never
//   waits (what its done uploads stays within a frame);
// - on the frame clock (runs with no real time): deliver first waits for every picture asked
//   for before it was called, so that such a run sees them at the same frame on any machine.
//
// Destroying the decoder drops the pictures not handed back yet, without calling their done.
class PictureDecoder {
public:
    // The bitmap, or nothing with the reason naming the file.
    using Done = std::function<void(std::optional<Bitmap> bitmap, const std::string& error)>;

    // Workers start at the first picture asked for; 0 takes a few, by the processor count.
    explicit PictureDecoder(int workers = 0);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    void decode(std::filesystem::path file, double drawnScale, Done done);
    // Starts making a picture on a worker ahead of need, kept under the key until taken; a key
    // already prefetched is left as it is.
    void prefetch(std::string key, std::function<std::optional<Bitmap>()> make);
    bool prefetched(const std::string& key) const;
    // The picture prefetched under the key, waiting for the rest of its work if need be; nothing
    // when none was (or it could not be made).
    std::optional<Bitmap> take(const std::string& key);
    // Runs done for the pictures handed back now; gives how many. A done that asks for more
    // pictures sees them handed back at a later call.
    std::size_t deliver(bool waitForAll);
    // Asked for and not handed back yet, prefetches not taken included.
    std::size_t pending() const;

private:
    struct Job {
        std::filesystem::path file;
        double drawnScale = 1;
        Done done;
        // A prefetch: made by make, kept under key until taken, never handed back by deliver.
        std::string key;
        std::function<std::optional<Bitmap>()> make;
        bool started = false;
        bool finished = false;
        std::optional<Bitmap> bitmap;
        std::string error;
    };

    void add(std::unique_ptr<Job> job);
    void work();

    int workerCount_;
    std::vector<std::thread> workers_;
    mutable std::mutex mutex_;
    std::condition_variable jobAdded_;
    std::condition_variable jobFinished_;
    std::deque<std::unique_ptr<Job>> jobs_;         // in the order asked for
    std::deque<std::unique_ptr<Job>> handingBack_;  // taken from jobs_, only by the asking thread
    bool stopping_ = false;
};

}  // namespace engine
