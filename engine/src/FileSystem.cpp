/*
 * Finds the program's folder and reads whole files, telling of failure through return values and
 * an optional message.
 */
#include "engine/FileSystem.hpp"

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

std::filesystem::path FileSystem::executableFolder() {
    // SDL hands over a string the caller must free, or null; null falls back to the current
    // folder, and SDL_free accepts it.
    char* base = SDL_GetBasePath();
    std::filesystem::path folder = base ? base : ".";
    SDL_free(base);
    return folder;
}

bool FileSystem::isFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

std::optional<std::string> FileSystem::readText(const std::filesystem::path& file, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = "cannot read \"" + file.string() + "\": " + why;
        return std::nullopt;
    };
    std::error_code code;
    if (std::filesystem::is_directory(file, code)) return fail("it is a folder");
    // Cleared so that an earlier call's error is not given as the reason; a stream need not set
    // errno, hence the fallback texts.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(errno ? std::strerror(errno) : "it cannot be opened");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return fail(errno ? std::strerror(errno) : "read error");
    return text;
}

}  // namespace engine
