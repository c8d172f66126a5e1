#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/village/TestVillage.h"

namespace lumora::test {

/// For a suite that asks the whole village, with its supply fittings, as a player finds it: built once for the suite.
class PlayersVillage : public testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static const WorldSite& Site() { return village_->site; }
    /// What and where, for a message.
    static std::string Where(std::string_view what, Vec3 point);
    static std::string Where(const engine::Node& node, Vec3 point) { return Where(node.Path(), point); }

    static TestVillage* village_;
};

}  // namespace lumora::test
