/*
 * Checks that the base timer factory throws instead of making a timer, and that the shared factory
 * can be swapped.
 */
#include "horloge/FabriqueDeChronometre.hpp"

#include <gtest/gtest.h>

#include "outils/Exceptions.hpp"

TEST(FabriqueDeChronometre, TheBaseHasNoBackEnd) {
    FabriqueDeChronometre base;
    try {
        base.creeChronometre(1, [] {});
        FAIL() << "expected an error";
    } catch (const ErreurAImplementer& e) {
        EXPECT_STREQ(e.what(), "A implémenter");
    }
}

TEST(FabriqueDeChronometre, InstanceIsReplaceable) {
    auto fabrique = std::make_unique<FabriqueDeChronometre>();
    FabriqueDeChronometre* attendue = fabrique.get();
    FabriqueDeChronometre::definisInstance(std::move(fabrique));
    EXPECT_EQ(FabriqueDeChronometre::instance(), attendue);
    // Null is a value instance() can return, and setting it here leaves no factory behind for
    // later tests.
    FabriqueDeChronometre::definisInstance(nullptr);
    EXPECT_EQ(FabriqueDeChronometre::instance(), nullptr);
}
