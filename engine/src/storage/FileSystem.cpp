/*
 * Finds the program's folder, tests for regular files and reads whole text files, reporting
 * failure by return value and an optional message.
 */
#include "engine/storage/FileSystem.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

std::filesystem::path FileSystem::executableFolder() {
    char* base = SDL_GetBasePath();
    // SDL gives null when it cannot tell, and the current folder stands in. The path copies the
    // text, so base can be freed.
    std::filesystem::path folder = base ? base : ".";
    SDL_free(base);
    return folder;
}

bool FileSystem::isFile(const std::filesystem::path& file) {
    // With an error code passed, a missing or unreachable path gives false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// An empty file gives an empty string; nullopt means failure, with the reason in error unless that
// is null.
std::optional<std::string> FileSystem::readText(const std::filesystem::path& file, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = "cannot read \"" + file.string() + "\": " + why;
        return std::nullopt;
    };
    // Opened without blocking and checked before any read: a FIFO in place of a file would
    // otherwise wait for a writer for ever, and a folder reads as an error with no name.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return fail(folder ? "it is a folder" : "it is not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::string text;
    // The size just spares reallocations; the loop reads until the file ends, even if it has
    // grown.
    if (status.st_size > 0) text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Taken before close, which may change errno.
            const std::string why = std::strerror(errno);
            ::close(fd);
            return fail(why);
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace engine
