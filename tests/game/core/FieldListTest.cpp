// Writes the field list of every type a scene file can name, engine and game, to FIELDS.md in the
// build folder: the reference content authors read beside content/FORMAT.md.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/scene/EngineComponents.h"
#include "engine/scene/FieldCatalogue.h"
#include "game/GameComponents.h"

namespace {

TEST(FieldListTest, WritesEveryEngineAndGameTypeToTheBuildFolder) {
  dh::ComponentRegistry registry;
  dh::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  std::string text = dh::FieldCatalogue(registry);
  for (const std::string& type : registry.TypeNames())
    EXPECT_NE(text.find("\n## " + type + "\n"), std::string::npos) << type;
  const std::string path = std::string(DH_BINARY_DIR) + "/FIELDS.md";
  std::ofstream(path) << text;
  std::ifstream in(path);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), text) << "could not write " << path;
}

}  // namespace
