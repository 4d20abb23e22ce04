// A fixture with the whole platform and an empty scene. A fault fails the test unless the test takes it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brontar {

class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    void runFrames(int count = 1);
    /// Real seconds, at the target frame rate.
    void runSeconds(float seconds);

    Journal journal;
    TemporaryFolder dataFolder;
    World world;
};

testing::AssertionResult near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

} // namespace brontar
