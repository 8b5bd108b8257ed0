// A prop let go below every floor lands on the lowest floor that carries props, within its width.
#include "PropScene.h"

namespace props_test {
namespace {

using PropFloorCatch = PropSceneTest;

TEST_F(PropFloorCatch, APropFallingPastEveryFloorLandsOnTheLowestThatCarriesProps) {
  Surface(2, -3);
  Surface(0, 1, Carries::Prop, Layer::kPropSurface);  // a shelf, above the floor
  Surface(5, -5, Carries::Doll);                      // lower, but for dolls only
  Prop_Controller* cup = Prop({0, 3, -12}, "Untagged", "Cup");
  Prop_Controller* jar = Prop({4, 3, -12}, "Untagged", "Jar");
  CarryTo(*cup, {3, -9});
  cup->OnTouchEnded();
  CarryTo(*jar, {25, -30});  // beside the floor, which reaches x = 10
  jar->OnTouchEnded();
  ASSERT_TRUE(RunUntilSettled(*cup));
  ASSERT_TRUE(RunUntilSettled(*jar));
  for (Prop_Controller* prop : {cup, jar}) {
    EXPECT_EQ(LayerOf(*prop), "Floor02") << prop->gameObject().name;
    Run(0.3);  // after the hop
    EXPECT_NEAR(At(*prop).y, -2.5f, 1e-4) << prop->gameObject().name;
  }
  EXPECT_NEAR(At(*cup).x, 3, 1e-4);
  EXPECT_NEAR(At(*jar).x, 9.5f, 1e-4) << "its box just inside the floor's end";
}

}  // namespace
}  // namespace props_test
