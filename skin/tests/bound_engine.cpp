// The skin tests run against the statically linked engine core, bound once for the whole test
// program as the binding's start notice binds the loaded engine in the program.
#include <gtest/gtest.h>

#include "binding/engine_entries.h"
#include "testing/linked_engine/linked_engine.h"

namespace {

class BoundEngine : public ::testing::Environment {
 public:
  void SetUp() override { ::lumo::testing::BindLinkedEngine(); }
  void TearDown() override { lumo::binding::UnbindEngineEntries(); }
};

const auto* const kBoundEngine = ::testing::AddGlobalTestEnvironment(new BoundEngine);

}  // namespace
