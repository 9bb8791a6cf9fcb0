#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

// A disk kept busy as another application would keep it: 4 MB written to the file and synced,
// again and again, on a thread of its own, until the object goes (the file with it).
class DisqueOccupe {
public:
    explicit DisqueOccupe(std::filesystem::path fichier);
    ~DisqueOccupe();
    DisqueOccupe(const DisqueOccupe&) = delete;
    DisqueOccupe& operator=(const DisqueOccupe&) = delete;

private:
    std::filesystem::path fichier_;
    std::atomic<bool> arret_{false};
    std::thread fil_;
};
