// The save file as a damaged or hostile disk could hold it: read at start-up, then written back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzQuiet.hpp"
#include "engine/KeyValueStore.hpp"

namespace {

namespace fs = std::filesystem;

// In memory where the system has it: every run writes, syncs and renames files.
fs::path folder() {
    static const fs::path path = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("moonpebble-fuzz-store-" + std::to_string(::getpid()));
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enginefuzz::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using enginefuzz::require;
    std::error_code error;
    fs::remove_all(folder(), error);
    fs::create_directories(folder(), error);
    std::ofstream(folder() / "Jeu.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    nlohmann::json kept;
    {
        engine::KeyValueStore store(folder(), "Jeu");
        if (const nlohmann::json* settings = store.get("Configuration du jeu")) {
            kept = *settings;
            store.set("copie", kept);
        }
        store.set("marque", 7);
        require(store.flush());
    }
    // What was written reads back as it was.
    engine::KeyValueStore again(folder(), "Jeu");
    const nlohmann::json* mark = again.get("marque");
    require(mark && *mark == 7);
    if (!kept.is_null()) {
        const nlohmann::json* copy = again.get("copie");
        require(copy && *copy == kept);
    }
    return 0;
}
