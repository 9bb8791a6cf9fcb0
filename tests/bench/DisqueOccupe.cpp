/*
 * A thread started by the constructor loads the disk until the destructor raises arret_ and joins
 * it.
 */
#include "DisqueOccupe.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <utility>
#include <vector>

DisqueOccupe::DisqueOccupe(std::filesystem::path fichier) : fichier_(std::move(fichier)) {
    fil_ = std::thread([this] {
        const std::vector<char> bloc(4 << 20, 'x');
        const int fd = ::open(fichier_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return;
        while (!arret_.load()) {
            // Offset 0 every time, so the file stays at 4 MB however long this runs.
            if (::pwrite(fd, bloc.data(), bloc.size(), 0) < 0) break;
            ::fsync(fd);
        }
        ::close(fd);
    });
}

DisqueOccupe::~DisqueOccupe() {
    arret_.store(true);
    // Joined before the removal: the thread may still be creating the file.
    fil_.join();
    std::error_code erreur;
    std::filesystem::remove(fichier_, erreur);
}
