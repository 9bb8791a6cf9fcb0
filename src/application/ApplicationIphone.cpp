/*
 * Reads the iPhone edition's store link from the configuration.
 */
#include "application/ApplicationIphone.hpp"

#include "configuration/Configuration.hpp"

std::string ApplicationIphone::url() const { return Configuration::instance().urlApplicationIphone; }
