#pragma once
// Checks that every field of a registered component type can be set from a scene file: for each
// field it writes a value that differs from the default and that the loader must accept (an enum
// name, a colour, a list with an entry, a reference to an object or to a component of a type the
// field takes, an asset of the build, ...), loads that scene, and compares what the component then
// holds, as the dump writes it, with what the file said.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/FieldWriter.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneFile.h"

namespace scenetest {

/// Makes the sample value of each field and the objects its references need.
class FieldSampler {
 public:
  static constexpr const char* kSortingLayer = "Sample";
  static constexpr const char* kAsset = "sample";
  static constexpr const char* kTarget = "target";

  explicit FieldSampler(const dh::ComponentRegistry& registry) : registry_(registry) {}

  /// Sample values of every field of `component`, by field name.
  dh::Json SampleFields(dh::Component& component) { return SampleRecord(dh::ListFields(component), 0); }

  /// Component types that references need an object for, with that object's id.
  const std::map<std::string, std::string>& Holders() const { return holders_; }
  /// Fields no sample could be made for (a reference to a type nothing registered is).
  const std::vector<std::string>& Unsampled() const { return unsampled_; }

 private:
  dh::Json SampleRecord(const std::vector<std::pair<std::string_view, dh::FieldRef>>& fields, int depth) {
    dh::Json out = dh::Json::object();
    for (const auto& [name, field] : fields) {
      dh::Json value = Sample(name, field, depth);
      if (!value.is_discarded()) out[std::string(name)] = value;
    }
    return out;
  }

  // The first candidate that differs from the current value (or the first, when none does).
  static dh::Json Differing(const dh::FieldRef& field, std::vector<dh::Json> candidates) {
    dh::FieldWriter writer([](const dh::GameObject&) { return std::string("?"); });
    dh::Json current = writer.Write(field);
    for (const dh::Json& c : candidates)
      if (c != current) return c;
    return candidates.front();
  }

  dh::Json Sample(std::string_view name, const dh::FieldRef& field, int depth) {
    using K = dh::FieldKind;
    switch (field.kind) {
      case K::Bool:
        return !field.As<bool>();
      case K::Int:
        return Differing(field, {7, 3});
      case K::Float:
      case K::Double:
        return Differing(field, {2.5, -1.25});
      case K::String:
        if (dh::IsSortingLayerField(name)) return Differing(field, {kSortingLayer, "Default"});
        return Differing(field, {"sample text", "other text"});
      case K::Vec2:
        return Differing(field, {{1.5, -2.0}, {0.25, 4.0}});
      case K::Vec3:
        return Differing(field, {{1.5, -2.0, 3.0}, {0.25, 4.0, -1.0}});
      case K::Color:
        return Differing(field, {"#336699", "#99663380"});
      case K::Enum: {
        std::vector<dh::Json> names;
        for (const std::string& n : field.Enum().info().names) names.push_back(n);
        return Differing(field, names);
      }
      case K::ObjectRef:
        return kTarget;
      case K::ComponentRef:
        return ComponentSample(name, field);
      case K::Asset:
        return kAsset;
      case K::List:
        return ListSample(name, field, depth);
      case K::Record:
        if (depth > 4) return dh::Json::object();
        return SampleRecord(dh::ListFields(field.ptr, field.Record().reflect), depth + 1);
    }
    return nullptr;
  }

  dh::Json ListSample(std::string_view name, const dh::FieldRef& field, int depth) {
    const dh::ListOps& list = field.List();
    bool growable = list.resize(field.ptr, 1);
    dh::Json out = dh::Json::array();
    for (std::size_t i = 0; i < list.size(field.ptr); ++i) {
      dh::Json entry = Sample(name, list.at(field.ptr, i), depth);
      if (entry.is_discarded()) return entry;
      out.push_back(entry);
    }
    if (growable) list.resize(field.ptr, 0);
    return out;
  }

  // "holder:Type" for an object that has a component of a registered type the field takes.
  dh::Json ComponentSample(std::string_view name, const dh::FieldRef& field) {
    const dh::ComponentRefOps& ops = field.ComponentRef();
    std::vector<std::string> types{std::string(ops.typeName)};
    for (const std::string& t : registry_.TypeNames()) types.push_back(t);
    for (const std::string& type : types) {
      std::unique_ptr<dh::Component> made = registry_.Create(type);
      if (!made || !ops.assign(field.ptr, made.get())) continue;
      ops.assign(field.ptr, nullptr);
      std::string holder = "holder_" + type;
      holders_[type] = holder;
      return holder + ":" + type;
    }
    unsampled_.push_back(std::string(name) + " (takes a " + std::string(ops.typeName) + ")");
    return dh::Json::value_t::discarded;
  }

  const dh::ComponentRegistry& registry_;
  std::map<std::string, std::string> holders_;
  std::vector<std::string> unsampled_;
};

/// Loads one object with a component of `type` whose every field is set to a sample value, and
/// checks that each field holds what the file said.
/// `adjust` may change samples that only make sense together (an operation name and its argument
/// kind), which the loader checks against each other.
inline void ExpectEveryFieldLoads(const dh::ComponentRegistry& registry, const std::string& type,
                                  const std::function<void(dh::Json&)>& adjust = nullptr) {
  SCOPED_TRACE(type);
  std::unique_ptr<dh::Component> fresh = registry.Create(type);
  ASSERT_NE(fresh, nullptr);
  FieldSampler sampler(registry);
  dh::Json fields = sampler.SampleFields(*fresh);
  if (adjust) adjust(fields);
  // Such a field waits for a type that implements what it takes; until one is registered no
  // scene can set it, which is worth seeing but not a fault of the loader.
  for (const std::string& f : sampler.Unsampled())
    std::cout << type << ": no registered component type fits the reference field " << f << "\n";

  dh::Json objects = dh::Json::array({{{"id", FieldSampler::kTarget}}});
  for (const auto& [holderType, id] : sampler.Holders())
    objects.push_back({{"id", id}, {"components", dh::Json::array({{{"type", holderType}}})}});
  objects.push_back(
      {{"id", "subject"}, {"components", dh::Json::array({{{"type", type}, {"fields", fields}}})}});
  dh::Json build = {{"scenes", {"b/scene.json"}},
                    {"sortingLayers", {"Default", FieldSampler::kSortingLayer}}};
  for (const std::string& kind : registry.AssetKinds())
    build[kind + "s"] = {{FieldSampler::kAsset, dh::Json::object()}};

  dh::ContentFolder content(std::filesystem::temp_directory_path() / "dh_field_samples");
  content.AddMemoryFile("b/build.json", build.dump());
  content.AddMemoryFile("b/scene.json", dh::Json{{"objects", objects}}.dump());
  dh::Problems problems;
  auto opened = dh::SceneBuild::Open(content, "b", registry, problems);
  ASSERT_TRUE(problems.Empty()) << problems.List()[0].Text();
  auto scene = opened->Scene(0);
  std::vector<std::string> sceneProblems = scene->Prepare();
  ASSERT_TRUE(sceneProblems.empty()) << sceneProblems[0];

  // Built but not yet live: what the loader set, before any Awake could change it.
  dh::World world;
  scene->Build(world);
  auto& ids = world.System<dh::ObjectIds>();
  dh::GameObject* subject = ids.Find("subject");
  ASSERT_NE(subject, nullptr);
  ASSERT_EQ(subject->Components().size(), 1u);
  dh::FieldWriter writer([&](const dh::GameObject& o) { return ids.PathOf(o); });
  dh::Json loaded = writer.WriteFields(dh::ListFields(*subject->Components()[0]));
  for (const auto& [name, value] : fields.items()) EXPECT_EQ(loaded[name], value) << "field " << name;
}

}  // namespace scenetest
