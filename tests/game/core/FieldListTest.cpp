// Writes the field list of every type a scene file can name, engine and game, to FIELDS.md in the
// build folder: the reference content authors read beside content/FORMAT.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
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

// A mark that names no field (a typo, a field renamed) would leave authors warned of nothing.
TEST(FieldListTest, EveryFieldMarkedAsSetByTheComponentIsOneOfItsFields) {
  dh::ComponentRegistry registry;
  dh::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  int marks = 0;
  for (const std::string& type : registry.TypeNames()) {
    std::unique_ptr<dh::Component> component = registry.Create(type);
    const auto fields = dh::ListFields(*component);
    for (const auto& [name, how] : dh::ListComputed(*component)) {
      ++marks;
      EXPECT_TRUE(std::any_of(fields.begin(), fields.end(),
                              [&marked = name](const auto& f) { return f.first == marked; }))
          << type << " marks " << name << ", which it does not list";
      EXPECT_FALSE(how.empty()) << type << "." << name;
    }
  }
  EXPECT_GT(marks, 0) << "the game's own marks are read";
}

}  // namespace
