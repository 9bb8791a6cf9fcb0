#pragma once

#include <stdexcept>
#include <string>

// The package lacks every folder that a choice could take; start-up reports it and stops.
class PaquetIncomplet : public std::runtime_error {
public:
    explicit PaquetIncomplet(const std::string& message) : std::runtime_error(message) {}
};
