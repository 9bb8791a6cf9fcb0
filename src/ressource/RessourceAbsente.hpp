#pragma once

#include <stdexcept>
#include <string>

// A resource was asked for before its file was loaded (or after it was released).
class RessourceAbsente : public std::runtime_error {
public:
    explicit RessourceAbsente(const std::string& message) : std::runtime_error(message) {}
};
