/*
 * Reads the iPad edition's store link from the configuration.
 */
#include "application/ApplicationIpad.hpp"

#include "configuration/Configuration.hpp"

std::string ApplicationIpad::url() const { return Configuration::instance().urlApplicationIpad; }
