/*
 * Checks that the two exception makers return objects with their fixed messages, both catchable as
 * std::logic_error yet distinct by type.
 */
#include "outils/Exceptions.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Exceptions, CarryTheirMessagesAndAreLogicErrors) {
    try {
        throw Exceptions::aImplementer();
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "A implémenter");
    }
    try {
        throw Exceptions::operationInterdite();
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Opération interdite");
    }
}

TEST(Exceptions, AreToldApartByType) {
    EXPECT_THROW(throw Exceptions::aImplementer(), ErreurAImplementer);
    EXPECT_THROW(throw Exceptions::operationInterdite(), ErreurOperationInterdite);
    // The clause for the other type stands first, so the flag would be set if the thrown type
    // derived from it.
    bool attrapeeCommeAImplementer = false;
    try {
        throw Exceptions::operationInterdite();
    } catch (const ErreurAImplementer&) {
        attrapeeCommeAImplementer = true;
    } catch (const ErreurOperationInterdite&) {
    }
    EXPECT_FALSE(attrapeeCommeAImplementer);
}

}  // namespace
