/*
 * Checks the Markdown text that lists each registered type with its fields, accepted values and
 * defaults. One test uses a local component that declares fields it fills in itself, the other the
 * test kit's types. Both search the text for exact fragments, so a change in wording, spacing or
 * row order inside a fragment fails.
 */
#include "engine/scene/FieldCatalogue.h"

#include <gtest/gtest.h>

#include "SceneTestKit.h"

namespace {

// Finds its own collider when it wakes, whatever a scene says.
class Sensor : public dh::Component {
  DH_COMPONENT(Sensor)
  int range = 2;
  dh::Ref<dh::Component> myCollider;
  float reach = 0;
  void Reflect(dh::Reflector& r) override {
    r.field("range", range);
    r.field("myCollider", myCollider);
    r.field("reach", reach);
    // Marks a field already declared above; it stays in the table and also gets an entry in the
    // list before it. range has no such mark and appears in the table alone.
    r.computed("myCollider", "when it is created: its own collider");
    r.computed("reach", "when it is created: range times its scale");
  }
};

TEST(FieldCatalogueTest, FieldsTheComponentSetsItselfAreListedFirstAndMarkedInTheTable) {
  dh::ComponentRegistry registry;
  registry.Register<Sensor>();
  // One unbroken fragment, so it fixes the order too: heading, list of computed fields, then the
  // table in the order of the field calls.
  EXPECT_NE(dh::FieldCatalogue(registry).find(
                "## Sensor\n\nSet by the game itself (a value written in a scene is replaced):\n\n"
                "- `myCollider`: when it is created: its own collider\n"
                "- `reach`: when it is created: range times its scale\n\n"
                "| field | value | default |\n|---|---|---|\n"
                "| `range` | whole number | `2` |\n"
                "| `myCollider` | component reference; **set by the game** | `null` |\n"
                "| `reach` | number; **set by the game** | `0.0` |\n"),
            std::string::npos)
      << dh::FieldCatalogue(registry);
}

TEST(FieldCatalogueTest, ListsEveryTypeWithItsFieldsValuesAndDefaults) {
  std::string text = dh::FieldCatalogue(scenetest::TestRegistry());
  // Each fragment stands for one kind of field. A record has an empty default and a row for each
  // inner field, such as `step.seconds`; a list of records writes its inner rows with brackets, as
  // in `steps[].seconds`, because the list is empty by default and has no entry to show.
  const char* expected[] = {
      ("## Asset: picture (table \"pictures\" in build.json)\n\n| field | value | default |\n|---|---|---|\n"
       "| `file` | text | `\"\"` |\n| `color` | colour | `\"#ffffff\"` |\n"),
      "## Bulb\n\n| field | value | default |\n|---|---|---|\n| `watts` | whole number | `40` |\n",
      "| `radius` | number | `0.5` |\n",
      "| `size` | [x, y] | `[1.0,1.0]` |\n",
      "| `mood` | one of `Calm`, `Happy`, `Sleepy` | `\"Calm\"` |\n",
      "| `picture` | name of a picture | `null` |\n",
      "| `sortingLayerName` | sorting layer name | `\"Default\"` |\n",
      "| `levels` | list of: whole number | `[]` |\n",
      "| `pair` | list of 2: number | `[0.0,0.0]` |\n",
      "| `step` | object (fields below) |  |\n| `step.seconds` | number | `0.0` |\n| `step.name` | text |",
      "| `steps` | list of: objects (fields below) | `[]` |\n| `steps[].seconds` | number | `0.0` |\n",
      "| `lamp` | reference to `Lamp` | `null` |\n",
      "| `any` | component reference | `null` |\n",
      "| `templates` | list of: object reference | `[]` |\n",
  };
  for (const char* part : expected)
    EXPECT_NE(text.find(part), std::string::npos) << part << "\nin:\n" << text;
  // Types come in name order, after the asset kinds.
  EXPECT_LT(text.find("## Asset: picture"), text.find("## Bulb"));
  EXPECT_LT(text.find("## Bulb"), text.find("## Lamp"));
  EXPECT_LT(text.find("## Lamp"), text.find("## Switch"));
}

}  // namespace
