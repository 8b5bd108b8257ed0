#pragma once
// Test helpers for the engine core: a component that writes every callback it gets into a shared
// journal ("label.Hook"), with optional actions run inside chosen hooks, and a fixture that owns a
// fresh world per test.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace dh::test {

/// Every callback of every probe, in the order they happened.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

inline std::vector<std::string> TakeJournal() {
  std::vector<std::string> out;
  out.swap(Journal());
  return out;
}

inline void Note(const std::string& line) {
  Journal().push_back(line);
}

/// Writes each lifecycle callback to the journal; `actions` run inside the hook of that name.
class Probe : public Component {
  DH_COMPONENT(Probe)

  std::string label = "probe";
  std::map<std::string, std::function<void(Probe&)>> actions;

  void Reflect(Reflector& r) override { r.field("label", label); }

  void Awake() override { Hook("Awake"); }
  void OnEnable() override { Hook("OnEnable"); }
  void OnDisable() override { Hook("OnDisable"); }
  void Start() override { Hook("Start"); }
  void FixedUpdate() override { Hook("FixedUpdate"); }
  void Update() override { Hook("Update"); }
  void LateUpdate() override { Hook("LateUpdate"); }
  void OnDestroy() override { Hook("OnDestroy"); }

 private:
  void Hook(const std::string& hook) {
    Note(label + "." + hook);
    if (auto it = actions.find(hook); it != actions.end()) it->second(*this);
  }
};

inline Probe& ProbeOf(GameObject* o) {
  return *o->GetComponent<Probe>();
}

/// A fresh world (a new run) and an empty journal for every test.
class CoreTest : public ::testing::Test {
 protected:
  CoreTest() { Journal().clear(); }
  ~CoreTest() override { Journal().clear(); }

  /// A new object (not yet live) with a probe labelled after the object.
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    o->AddComponent<Probe>()->label = name;
    return o;
  }

  World world;
};

}  // namespace dh::test
