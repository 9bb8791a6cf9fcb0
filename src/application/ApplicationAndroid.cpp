/*
 * Reads the Android phone edition's store link from the configuration.
 */
#include "application/ApplicationAndroid.hpp"

#include "configuration/Configuration.hpp"

std::string ApplicationAndroid::url() const { return Configuration::instance().urlApplicationAndroid; }
