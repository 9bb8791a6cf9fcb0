/*
 * Reads the Android tablet edition's store link from the configuration.
 */
#include "application/ApplicationAndroidHd.hpp"

#include "configuration/Configuration.hpp"

std::string ApplicationAndroidHd::url() const { return Configuration::instance().urlApplicationAndroidHd; }
