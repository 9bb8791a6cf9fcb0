#include "engine/display/PictureDecoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

namespace {
int defaultWorkers() {
    // The largest level has two big atlas pages and two small pictures: three workers take them
    // at once; the game's own thread keeps a core.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 3);
}
}  // namespace

PictureDecoder::PictureDecoder(int workers) : workerCount_(workers > 0 ? workers : defaultWorkers()) {}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    jobAdded_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void PictureDecoder::decode(std::filesystem::path file, double drawnScale, Done done) {
    auto job = std::make_unique<Job>();
    job->file = std::move(file);
    job->drawnScale = drawnScale;
    job->done = std::move(done);
    add(std::move(job));
}

void PictureDecoder::prefetch(std::string key, std::function<std::optional<Bitmap>()> make) {
    if (prefetched(key)) return;
    auto job = std::make_unique<Job>();
    job->key = std::move(key);
    job->make = std::move(make);
    add(std::move(job));
}

bool PictureDecoder::prefetched(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return std::any_of(jobs_.begin(), jobs_.end(), [&key](const auto& j) { return !j->key.empty() && j->key == key; });
}

std::optional<Bitmap> PictureDecoder::take(const std::string& key) {
    std::unique_lock lock(mutex_);
    const auto of = [&key](const auto& j) { return !j->key.empty() && j->key == key; };
    auto it = std::find_if(jobs_.begin(), jobs_.end(), of);
    if (it == jobs_.end()) return std::nullopt;
    Job* job = it->get();
    jobFinished_.wait(lock, [job] { return job->finished; });
    it = std::find_if(jobs_.begin(), jobs_.end(), of);
    std::unique_ptr<Job> taken = std::move(*it);
    jobs_.erase(it);
    return std::move(taken->bitmap);
}

void PictureDecoder::add(std::unique_ptr<Job> job) {
    {
        std::lock_guard lock(mutex_);
        if (workers_.empty()) {
            // Once, here on the asking thread: the decoders' libraries are set up before any
            // worker uses them.
            IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
            for (int i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { work(); });
        }
        jobs_.push_back(std::move(job));
    }
    jobAdded_.notify_one();
}

void PictureDecoder::work() {
    // SDL keeps its error text per thread; a thread it did not start must free it itself.
    struct FreesSdlThreadData {
        ~FreesSdlThreadData() { SDL_TLSCleanup(); }
    } freesSdlThreadData;
    std::unique_lock lock(mutex_);
    for (;;) {
        jobAdded_.wait(lock, [this] {
            return stopping_ || std::any_of(jobs_.begin(), jobs_.end(), [](const auto& j) { return !j->started; });
        });
        if (stopping_) return;
        Job* job = std::find_if(jobs_.begin(), jobs_.end(), [](const auto& j) { return !j->started; })->get();
        job->started = true;
        lock.unlock();
        std::string error;
        std::optional<Bitmap> bitmap =
            job->make ? job->make() : Bitmap::loadForDrawing(job->file, job->drawnScale, &error);
        // Packed while it waits for its upload: a level's pictures, decoded together, then take
        // a third of their bytes, and the largest one stands beside its texture only packed.
        if (bitmap && !job->make) bitmap->pack();
        lock.lock();
        job->bitmap = std::move(bitmap);
        job->error = std::move(error);
        job->finished = true;
        jobFinished_.notify_all();
    }
}

std::size_t PictureDecoder::deliver(bool waitForAll) {
    {
        std::unique_lock lock(mutex_);
        if (jobs_.empty() && handingBack_.empty()) return 0;
        // Prefetches wait for whoever takes them.
        if (waitForAll) {
            jobFinished_.wait(lock, [this] {
                return std::all_of(jobs_.begin(), jobs_.end(),
                                   [](const auto& j) { return j->finished || !j->key.empty(); });
            });
        }
        // In the order asked for; on the clock, all of them. As they come, one a frame: each is
        // uploaded as it arrives, and two large pictures uploaded in one frame would stall it.
        for (auto it = jobs_.begin(); it != jobs_.end() && (waitForAll || handingBack_.empty());) {
            if ((*it)->finished && (*it)->key.empty()) {
                handingBack_.push_back(std::move(*it));
                it = jobs_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // One at a time off the queue: a done that throws leaves the others for the next call.
    std::size_t count = 0;
    while (!handingBack_.empty()) {
        const std::unique_ptr<Job> job = std::move(handingBack_.front());
        handingBack_.pop_front();
        ++count;
        if (job->done) job->done(std::move(job->bitmap), job->error);
    }
    return count;
}

std::size_t PictureDecoder::pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

}  // namespace engine
