#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The few file operations the runtime offers its applications; none of them throws.
class FileSystem {
public:
    // True for a file that can be opened as one (a folder is not a file); false on any error.
    static bool isFile(const std::filesystem::path& file);
    // The whole file as bytes. Nothing when it cannot be read, with the reason, naming the file,
    // in *error when given.
    static std::optional<std::string> readText(const std::filesystem::path& file, std::string* error = nullptr);
    // The folder of the running program ("." when the system cannot tell), where a desktop build
    // keeps its package.
    static std::filesystem::path executableFolder();
};

}  // namespace engine
