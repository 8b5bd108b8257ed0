/*
 * Checks that a registry can make components and assets from nothing but a name, and reach an
 * asset's fields without knowing its C++ type. Small local types cover the general rules, and the
 * last test applies the naming rule to the engine's own components.
 */
#include "engine/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

#include "engine/scene/EngineComponents.h"

namespace {

class Lamp : public dh::Component {
  DH_COMPONENT(Lamp)
  int brightness = 3;
  void Update() override {}
};

struct Picture {
  static constexpr std::string_view kAssetKind = "picture";
  std::string name;
  std::string file;
  // Only the file is reflected. The name is set through the kind's setName, so the field list
  // below has one entry.
  void Reflect(dh::Reflector& r) { r.field("file", file); }
};

TEST(ComponentRegistry, CreatesRegisteredTypesByName) {
  dh::ComponentRegistry registry;
  registry.Register<Lamp>();
  ASSERT_TRUE(registry.Contains("Lamp"));
  EXPECT_FALSE(registry.Contains("lamp"));
  std::unique_ptr<dh::Component> c = registry.Create("Lamp");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->TypeName(), "Lamp");
  EXPECT_EQ(c->Hooks(), dh::kHookUpdate);  // made through MakeComponent, so it is scheduled
  EXPECT_EQ(registry.Create("Nothing"), nullptr);
}

TEST(ComponentRegistry, MakesAssetsWithNameAndFields) {
  dh::ComponentRegistry registry;
  registry.RegisterAsset<Picture>();
  const dh::AssetKindInfo* kind = registry.AssetKind("picture");
  ASSERT_NE(kind, nullptr);
  std::shared_ptr<void> asset = kind->make();
  kind->setName(asset.get(), "bed");
  ASSERT_NE(kind->reflect, nullptr);
  auto fields = dh::ListFields(asset.get(), kind->reflect);
  ASSERT_EQ(fields.size(), 1u);
  // The field reference points into the asset itself, so this assignment changes the Picture that
  // is read back below.
  fields[0].second.As<std::string>() = "bed.png";
  EXPECT_EQ(static_cast<Picture*>(asset.get())->name, "bed");
  EXPECT_EQ(static_cast<Picture*>(asset.get())->file, "bed.png");
  EXPECT_EQ(registry.AssetKind("sound"), nullptr);
}

// A component must report the same name it was registered under; otherwise a name taken from
// TypeNames() and one taken from the made object would disagree.
TEST(ComponentRegistry, EngineTypesHaveTheirOwnNames) {
  dh::ComponentRegistry registry;
  dh::RegisterEngineComponents(registry);
  for (const std::string& name : registry.TypeNames()) {
    std::unique_ptr<dh::Component> c = registry.Create(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->TypeName(), name);
  }
}

}  // namespace
