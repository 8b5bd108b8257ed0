/*
 * Checks what pressing a Button does: which bindings run, with which argument, in what order, and
 * what is logged for those that cannot run. The fixture wakes a button object and a Lamp carrying
 * a Receiver, whose operations append their name and argument to `calls`. Tests fill `onPress`
 * with bindings, mostly made by Bind, call Press directly, then compare `calls` or the world's log
 * lines. No frame is run, so the effects must be there when Press returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace dh {
namespace {

/// Records every operation a press calls, with its argument.
class Receiver : public Component {
  DH_COMPONENT(Receiver)
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
  void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
  // std::to_string prints six decimals, so 0.5 is recorded as "Scale 0.500000".
  void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
  void Light(bool on) { calls.push_back(on ? "Light on" : "Light off"); }
  void Say(std::string s) { calls.push_back("Say " + s); }
  void Reflect(Reflector& r) override {
    // Bindings name an operation by these strings. A name that is not listed here, such as "Jump",
    // must end in the "names no operation" log line.
    r.method("Ping", &Receiver::Ping);
    r.method("Count", &Receiver::Count);
    r.method("Scale", &Receiver::Scale);
    r.method("Light", &Receiver::Light);
    r.method("Say", &Receiver::Say);
  }
};

// Fills all four argument fields whatever `kind` is, so that `kind` alone decides which one a
// press passes on. With ArgKind::Int, Count must record "Count 7"; the other three values lie
// ready to expose a wrong choice.
ButtonBinding Bind(GameObject* target, std::string method, ArgKind kind = ArgKind::None) {
  ButtonBinding b;
  b.target = target;
  b.component = "Receiver";
  b.method = std::move(method);
  b.argKind = kind;
  b.intArg = 7;
  b.floatArg = 0.5f;
  b.boolArg = true;
  b.stringArg = "hello";
  return b;
}

class ButtonPress : public testing::Test {
 protected:
  ButtonPress() {
    GameObject* b = world.CreateObject("StartButton");
    button = b->AddComponent<Button>();
    target = world.CreateObject("Lamp");
    receiver = target->AddComponent<Receiver>();
    world.Awaken({b, target});
  }
  World world;
  Button* button;
  GameObject* target;
  Receiver* receiver;
};

struct ArgCase {
  std::string method;
  ArgKind kind;
  std::string expected;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const ArgCase& c, std::ostream* os) {
  *os << c.method;
}

class ButtonArguments : public ButtonPress, public testing::WithParamInterface<ArgCase> {};

TEST_P(ButtonArguments, EachKindReachesTheOperation) {
  button->onPress = {Bind(target, GetParam().method, GetParam().kind)};
  button->Press();
  EXPECT_EQ(receiver->calls, std::vector<std::string>{GetParam().expected});
  EXPECT_TRUE(world.GetLog().Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ButtonArguments,
                         testing::Values(ArgCase{"Ping", ArgKind::None, "Ping"},
                                         ArgCase{"Count", ArgKind::Int, "Count 7"},
                                         ArgCase{"Scale", ArgKind::Float, "Scale 0.500000"},
                                         ArgCase{"Light", ArgKind::Bool, "Light on"},
                                         ArgCase{"Say", ArgKind::String, "Say hello"}),
                         [](const testing::TestParamInfo<ArgCase>& info) { return info.param.method; });

TEST_F(ButtonPress, BindingsRunInOrderOnlyWhileInteractable) {
  button->onPress = {Bind(target, "Say", ArgKind::String), Bind(target, "Ping"),
                     Bind(target, "Count", ArgKind::Int)};
  button->Press();
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Say hello", "Ping", "Count 7"}));
  // Emptied so that the later checks see only what the following presses add.
  receiver->calls.clear();
  button->interactable = false;
  button->Press();
  EXPECT_TRUE(receiver->calls.empty());
  // Set back to true before the object is switched off, so that the second silent press can only
  // be due to SetActive(false).
  button->interactable = true;
  button->gameObject().SetActive(false);
  button->Press();
  EXPECT_TRUE(receiver->calls.empty());
}

// Each broken binding is logged and skipped; the ones after it still run.
TEST_F(ButtonPress, BindingsThatNameNothingAreLoggedAndSkipped) {
  GameObject* gone = world.CreateObject("Gone");
  world.Awaken(gone);
  // Only the component name differs from a working binding, so the look-up has to fail at the
  // component: Lamp has a Receiver but no Animator.
  ButtonBinding otherComponent = Bind(target, "Ping");
  otherComponent.component = "Animator";
  button->onPress = {Bind(gone, "Ping"),
                     Bind(nullptr, "Ping"),
                     otherComponent,
                     Bind(target, "Jump"),
                     Bind(target, "Count", ArgKind::Bool),
                     Bind(target, "Ping")};
  // Destroyed after binding 1 was stored, so that binding holds a target that was alive when it
  // was set. The expected log treats it just like the null target of binding 2.
  world.Destroy(gone);
  button->Press();
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"Ping"});
  // Bindings are numbered from 1 in the order of `onPress`. The sixth one works and leaves no
  // line. "Count(true)" shows the argument the binding would have passed, the `boolArg` set by
  // Bind.
  const std::vector<std::string> expected = {
      "Button StartButton: press binding 1 (Receiver.Ping) has no target object",
      "Button StartButton: press binding 2 (Receiver.Ping) has no target object",
      "Button StartButton: press binding 3 (Animator.Ping) names a component that Lamp does not have",
      "Button StartButton: press binding 4 (Receiver.Jump) names no operation of Receiver",
      "Button StartButton: press binding 5 (Receiver.Count(true)) gives the wrong kind of argument",
  };
  EXPECT_EQ(world.GetLog().Lines(), expected);
}

TEST_F(ButtonPress, GameObjectSetActiveAndBindingsChangedByAPress) {
  ButtonBinding hide;
  hide.target = target;
  // "GameObject" addresses the target object itself; Lamp has no component of that name. This
  // binding stands between two pings, so the second ping runs when Lamp is already inactive.
  hide.component = "GameObject";
  hide.method = "SetActive";
  hide.argKind = ArgKind::Bool;
  hide.boolArg = false;
  button->onPress = {Bind(target, "Ping"), hide, Bind(target, "Ping")};
  button->Press();
  EXPECT_FALSE(target->ActiveSelf());
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Ping", "Ping"}));  // a hidden component still answers
}

}  // namespace
}  // namespace dh
