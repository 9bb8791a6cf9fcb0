/*
 * Checks the registry that links an identifier to a maker of extension contexts. A test registers
 * a maker from the fixture, asks the registry for contexts and calls them; the maker notes the
 * requested type and the context notes the call, both in vectors owned by the fixture. The
 * registry is static and shared between tests, so the fixture removes its identifier after each
 * one.
 */
#include "engine/platform/Extensions.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::ExtensionContext;
using engine::Extensions;
using engine::ExtensionValue;

namespace {

// Answers each call with its method name and keeps the calls it was given.
class EchoContext : public ExtensionContext {
public:
    // The calls vector is borrowed, not owned, and must outlive the context. Several contexts
    // write to the same one, which is why each entry starts with the tag.
    explicit EchoContext(std::string tag, std::vector<std::string>* calls) : tag_(std::move(tag)), calls_(calls) {}
    ExtensionValue call(std::string_view method, const std::vector<ExtensionValue>& arguments) override {
        // The entry is tag, method and number of arguments: play with three arguments on context a
        // gives "a:play/3".
        calls_->push_back(tag_ + ":" + std::string(method) + "/" + std::to_string(arguments.size()));
        return tag_ + ":" + std::string(method);
    }

private:
    std::string tag_;
    std::vector<std::string>* calls_;
};

constexpr std::string_view ID = "test.engine.Echo";

class ExtensionsTest : public testing::Test {
protected:
    // Besides keeping the tests apart, this drops the maker, which holds a pointer to the fixture
    // that is about to be destroyed.
    void TearDown() override { Extensions::unregisterExtension(ID); }
    // The tag is copied into the maker, so each context made by it tells which registration it
    // came from.
    Extensions::Maker maker(std::string tag) {
        return [this, tag](std::string_view type) {
            types.emplace_back(type);
            return std::make_unique<EchoContext>(tag, &calls);
        };
    }
    std::vector<std::string> calls;
    std::vector<std::string> types;
};

TEST_F(ExtensionsTest, NothingIsRegisteredOnTheDesktop) {
    EXPECT_FALSE(Extensions::registered(ID));
    EXPECT_EQ(Extensions::createContext(ID), nullptr);
    EXPECT_EQ(Extensions::createContext(""), nullptr);
}

TEST_F(ExtensionsTest, ARegisteredMakerGivesANewContextAtEachRequest) {
    Extensions::registerExtension(std::string(ID), maker("a"));
    auto first = Extensions::createContext(ID);
    // The type is optional and is passed on to the maker; when left out it arrives as an empty
    // string, as the first entry of types shows.
    auto second = Extensions::createContext(ID, "player");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(types, (std::vector<std::string>{"", "player"}));

    const ExtensionValue answer = first->call("play", {std::string("tir"), 0.5, true});
    EXPECT_EQ(std::get<std::string>(answer), "a:play");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:play/3"}));
    // The asked name begins with the registered one and is one character longer, so a prefix match
    // would wrongly find it.
    EXPECT_EQ(Extensions::createContext("test.engine.Echo2"), nullptr) << "identifiers match whole";
}

TEST_F(ExtensionsTest, RegisteringAgainReplacesAndUnregisteringRemoves) {
    Extensions::registerExtension(std::string(ID), maker("a"));
    auto old = Extensions::createContext(ID);
    Extensions::registerExtension(std::string(ID), maker("b"));
    // The new maker answers from here on, while the context made before keeps its own tag a:
    // replacing a maker does not reach objects already handed out.
    EXPECT_EQ(std::get<std::string>(Extensions::createContext(ID)->call("x", {})), "b:x");
    EXPECT_EQ(std::get<std::string>(old->call("x", {})), "a:x") << "a context already made stays";

    Extensions::unregisterExtension(ID);
    EXPECT_FALSE(Extensions::registered(ID));
    EXPECT_EQ(Extensions::createContext(ID), nullptr);

    Extensions::registerExtension(std::string(ID), maker("c"));
    // Registering a null maker over an existing one removes it, so registered never says yes for
    // an identifier that cannot make anything.
    Extensions::registerExtension(std::string(ID), nullptr);
    EXPECT_FALSE(Extensions::registered(ID)) << "an empty maker counts as none";
}

}  // namespace
