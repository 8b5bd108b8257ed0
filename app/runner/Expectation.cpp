/*
 * Checks one expect step: CheckExpect looks the object up, then picks a checker by the step's
 * kind, which returns the verdict together with the expected and seen texts for the message. Field
 * values are turned into the JSON a scene file would hold, so that JsonAgrees can compare them
 * with the script's value, calling itself for colours, lists and records. A missing object,
 * component or field gives a result that did not hold, with the reason in its seen text.
 */
#include "app/runner/Expectation.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/media/MediaJournal.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/FieldWriter.h"
#include "engine/scene/ObjectIds.h"

namespace dh::app {

namespace {

// Passes over components that are no longer alive. With several of one type, the first in the
// object's order is the one checked.
Component* ComponentOfType(const GameObject& object, const std::string& type) {
  for (const auto& c : object.Components())
    if (c->IsAlive() && c->TypeName() == type) return c.get();
  return nullptr;
}

// The field's value as the dump writes it; "field/more/path" reaches into lists and records.
std::optional<Json> FieldValue(World& world, Component& component, const std::string& field) {
  // For "points/0/x" the name is "points" and the rest, "/0/x", keeps its leading slash because a
  // JSON pointer has to start with one. Without a slash the whole text is the name.
  const std::size_t slash = field.find('/');
  const std::string name = field.substr(0, slash);
  ObjectIds& ids = world.System<ObjectIds>();
  // References to other objects are written as their paths, so a script can name the object it
  // expects a field to point to.
  FieldWriter writer([&ids](const GameObject& o) { return ids.PathOf(o); });
  for (const auto& [fieldName, ref] : ListFields(component)) {
    if (fieldName != name) continue;
    Json value = writer.Write(ref);
    if (slash == std::string::npos) return value;
    // A malformed pointer throws. That counts as a field that is not there, so a slip in the
    // script fails the step instead of ending the run.
    try {
      const Json::json_pointer pointer(field.substr(slash));
      if (!value.contains(pointer)) return std::nullopt;
      return value.at(pointer);
    } catch (const Json::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// A colour written either way ("#ff0000" or [1, 0, 0]) compares by its channels.
std::optional<Json> AsColourChannels(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  // Text that is no colour gives nothing here, and is then compared as ordinary text.
  const auto colour = JsonToColor(value);
  if (!colour) return std::nullopt;
  return Json::array({colour->r, colour->g, colour->b, colour->a});
}

std::string Vec3Text(Vec3 v, bool withZ) {
  Json j = withZ ? Vec3ToJson(v) : Vec2ToJson(v.xy());
  return j.dump();
}

// A list holds the entry when any of its entries agrees with it.
bool Holds(const ScriptExpect& e, const Json& value) {
  // Without "contains" the whole value has to agree. With it, a value that is not a list never
  // holds, and neither does an empty list.
  if (!e.contains) return JsonAgrees(e.equals, value, e.tolerance);
  if (!value.is_array()) return false;
  for (const Json& entry : value)
    if (JsonAgrees(e.equals, entry, e.tolerance)) return true;
  return false;
}

ExpectResult CheckField(World& world, const GameObject& object, const ScriptExpect& e) {
  ExpectResult r{
      false, e.component + "." + e.field + (e.contains ? " contains " : " = ") + e.equals.dump(), {}};
  Component* component = ComponentOfType(object, e.component);
  if (!component) {
    r.seen = "the object has no " + e.component;
    return r;
  }
  const std::optional<Json> value = FieldValue(world, *component, e.field);
  if (!value) {
    r.seen = e.component + " has no field " + e.field;
    return r;
  }
  r.seen = e.component + "." + e.field + " = " + value->dump();
  r.held = Holds(e, *value);
  return r;
}

ExpectResult CheckPosition(const GameObject& object, const ScriptExpect& e) {
  const Vec3 p = object.transform.Position();
  ExpectResult r{
      false,
      "position " + Vec3Text(e.position, e.checkZ) + " (within " + FloatToJson(e.tolerance).dump() + ")",
      "position " + Vec3Text(p, e.checkZ)};
  const Vec3 d = p - e.position;
  // The tolerance applies to each axis, not to the distance: at 0.1, an offset of 0.09 in both x
  // and y holds although the points are about 0.13 apart. Z counts only when the step gave one to
  // check.
  r.held = std::abs(d.x) <= e.tolerance && std::abs(d.y) <= e.tolerance &&
           (!e.checkZ || std::abs(d.z) <= e.tolerance);
  return r;
}

MediaJournal::Kind JournalKind(PlayedKind kind) {
  switch (kind) {
    case PlayedKind::Sound:
      return MediaJournal::Kind::Sound;
    case PlayedKind::Effect:
      return MediaJournal::Kind::Effect;
    case PlayedKind::Trigger:
      return MediaJournal::Kind::Trigger;
    case PlayedKind::State:
      return MediaJournal::Kind::State;
  }
  return MediaJournal::Kind::Sound;
}

std::string PlayedWhat(const ScriptExpect& e) {
  switch (e.played) {
    case PlayedKind::Sound:
      return e.playedName.empty() ? "a sound" : "the sound " + Quote(e.playedName);
    case PlayedKind::Effect:
      return "a particle effect";
    case PlayedKind::Trigger:
      return "the animator trigger " + Quote(e.playedName);
    case PlayedKind::State:
      return "the animator state " + Quote(e.playedName);
  }
  return {};
}

std::string Times(int n) {
  return n == 1 ? "once" : std::to_string(n) + " times";
}

ExpectResult CheckPlayed(World& world, const GameObject& object, const ScriptExpect& e, uint64_t since) {
  // Only plays from the serial `since` on are counted, so earlier ones cannot satisfy the step.
  const int count = world.System<MediaJournal>().Count(object, JournalKind(e.played), e.playedName, since);
  const std::string window = e.since.empty() ? " in the last frame" : " since step " + Quote(e.since);
  const std::string how = e.times ? Times(*e.times) : "at least once";
  // A given count has to match exactly, so 0 expects that nothing played and 2 fails on a third
  // play. Without a count, one play or more is enough.
  return {e.times ? count == *e.times : count > 0, PlayedWhat(e) + " played " + how + window,
          "it played " + Times(count)};
}

}  // namespace

bool JsonAgrees(const Json& expected, const Json& seen, float tolerance) {
  if (expected.is_number() && seen.is_number()) {
    const double a = expected.get<double>(), b = seen.get<double>();
    // Fields hold floats: a value written in the script with more digits than a float keeps
    // still agrees with what the field holds.
    const double slack = std::max<double>(tolerance, 1e-6 * std::max({1.0, std::abs(a), std::abs(b)}));
    // The slack grows with the values: at tolerance 0 it is 0.000001 for values up to 1, and 0.001
    // around 1000.
    return std::abs(a - b) <= slack;
  }
  // Only a colour facing something other than a string is converted. It is an array from then on,
  // so the nested call cannot convert it again.
  if (auto colour = AsColourChannels(seen); colour && !expected.is_string())
    return JsonAgrees(expected, *colour, tolerance);
  if (auto colour = AsColourChannels(expected); colour && !seen.is_string())
    return JsonAgrees(*colour, seen, tolerance);
  if (expected.is_array() && seen.is_array()) {
    if (expected.size() != seen.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (!JsonAgrees(expected[i], seen[i], tolerance)) return false;
    return true;
  }
  if (expected.is_object() && seen.is_object()) {
    // Equal sizes, with each expected key found in the other record, mean that neither side has a
    // key the other lacks. The order of keys plays no part.
    if (expected.size() != seen.size()) return false;
    for (const auto& [key, value] : expected.items())
      if (!seen.contains(key) || !JsonAgrees(value, seen.at(key), tolerance)) return false;
    return true;
  }
  // Strings, booleans, nulls and values of different kinds have to be equal outright; the
  // tolerance has no say here.
  return expected == seen;
}

std::string SortingLayerOf(const GameObject& object, bool& found) {
  found = true;
  if (const auto* group = object.GetComponent<SortingGroup>()) return group->sortingLayerName;
  if (const auto* renderer = object.GetComponentInChildren<Renderer>(true)) return renderer->sortingLayerName;
  found = false;
  return {};
}

ExpectResult CheckExpect(World& world, const ScriptExpect& e, uint64_t playedSince) {
  const GameObject* object = world.System<ObjectIds>().Find(e.object);
  if (!object) {
    ExpectResult r;
    r.expected = "an object at " + e.object;
    r.seen = "no object there";
    return r;
  }
  switch (e.kind) {
    case ScriptExpect::Kind::Field:
      return CheckField(world, *object, e);
    case ScriptExpect::Kind::Active: {
      const bool active = object->ActiveSelf();
      return {active == e.active, std::string("active ") + (e.active ? "true" : "false"),
              std::string("active ") + (active ? "true" : "false")};
    }
    case ScriptExpect::Kind::Position:
      return CheckPosition(*object, e);
    case ScriptExpect::Kind::Played:
      return CheckPlayed(world, *object, e, playedSince);
    case ScriptExpect::Kind::SortingLayer: {
      bool found = false;
      const std::string layer = SortingLayerOf(*object, found);
      // The found flag matters when the script expects an empty layer name, which would otherwise
      // agree with the empty text returned for an object that has no layer.
      return {found && layer == e.sortingLayer, "sorting layer " + e.sortingLayer,
              found ? "sorting layer " + layer : "no sprite renderer or sorting group"};
    }
  }
  return {};
}

}  // namespace dh::app
