#pragma once
// The base of every test fixture: the engine's statics are reset before the
// fixture's members are made and again after they are gone, so a test finds
// the same engine whether it runs alone in its process or after others.
#include <gtest/gtest.h>

#include "engine/EngineState.h"

namespace hl::test {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { ResetEngineState(); }
  ~EngineTest() override { ResetEngineState(); }
};

}  // namespace hl::test
