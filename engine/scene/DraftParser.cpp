/*
 * Expands a scene file into object drafts by recursive descent: files lead to objects, objects to
 * components, children and templates. ParseScene and ParseTemplate share a chain of open files,
 * which stops a file from using itself, and a running object count. Bad input adds a problem and
 * drops the smallest part that cannot be used, so one pass can report many mistakes. A template
 * instance is built by parsing the template, parsing the instance's own keys into a second draft,
 * and laying that over the first with MergeOverride, which calls itself through MergeChildren for
 * nested objects.
 */
#include "engine/scene/DraftParser.h"

#include <algorithm>

namespace dh {

namespace {

// Spells out the loop for the message: with a.json and b.json open and a.json asked for again, it
// gives "a.json -> b.json -> a.json".
std::string Joined(const std::vector<std::string>& chain, const std::string& last) {
  std::string text;
  for (const std::string& file : chain) text += file + " -> ";
  return text + last;
}

// The id an object would have among its siblings, for matching an override against a template.
std::string MatchKey(const ObjectDraft& draft) {
  return draft.id ? *draft.id : IdFromName(draft.name.value_or(""));
}

}  // namespace

std::vector<ObjectDraft> DraftParser::ParseScene(const std::string& name) {
  std::vector<ObjectDraft> objects;
  ParseSceneFile(name, {name, ""}, objects);
  return objects;
}

// A true result must be matched by exactly one LeaveFile. On false nothing was pushed, so calling
// LeaveFile then would drop the entry of a file that is still being expanded.
bool DraftParser::EnterFile(const std::string& name, const Where& from, const char* what) {
  if (std::find(chain_.begin(), chain_.end(), name) != chain_.end()) {
    problems_->Add(
        from, std::string("the ") + what + " " + Quote(name) + " uses itself (" + Joined(chain_, name) + ")");
    return false;
  }
  chain_.push_back(name);
  return true;
}

void DraftParser::ParseSceneFile(const std::string& name, const Where& from, std::vector<ObjectDraft>& out) {
  if (!EnterFile(name, from, "file")) return;
  // Unlike the chain, this set keeps the name after the file is left; ParseIncludes relies on that
  // to skip a file that was taken in through another branch.
  included_.insert(name);
  const Json* doc = reader_.LoadNamed(name, from, *problems_);
  Where top{name, ""};
  if (doc && !doc->is_object()) problems_->Add(top, "a scene file must be a JSON object with \"objects\"");
  if (doc && doc->is_object()) {
    for (const auto& [key, value] : doc->items())
      if (key != "include" && key != "objects" && key != "comment")
        problems_->Add(top / key, "unknown key " + Quote(key) +
                                      "; a scene file has \"include\", \"objects\" and \"comment\"");
    // Includes are handled before "objects" whatever the order of the keys in the file, so
    // included objects come first in `out`.
    if (doc->contains("include")) ParseIncludes(doc->at("include"), top / "include", out);
    if (doc->contains("objects")) {
      const Json& objects = doc->at("objects");
      if (!objects.is_array()) problems_->Add(top / "objects", "\"objects\" must be a list of objects");
      for (std::size_t i = 0; objects.is_array() && i < objects.size(); ++i)
        if (auto draft = ParseObject(objects[i], top / "objects" / i, 0)) out.push_back(std::move(*draft));
    }
  }
  // Reached even when the file could not be read or is not an object, so that the chain is always
  // restored.
  LeaveFile();
}

void DraftParser::ParseIncludes(const Json& list, const Where& where, std::vector<ObjectDraft>& out) {
  if (!list.is_array()) {
    problems_->Add(where, "\"include\" must be a list of file paths");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    Where at = where / i;
    if (!list[i].is_string()) {
      problems_->Add(at, std::string("an include must be a file path, not ") + DescribeJson(list[i]));
      continue;
    }
    std::optional<std::string> name = reader_.Folder().Name(list[i].get<std::string>(), at, *problems_);
    if (!name) continue;
    // If b.json and c.json both include d.json, the second include is skipped quietly and d's
    // objects appear once. A file still on the chain is let through on purpose, so that EnterFile
    // reports the loop.
    if (std::find(chain_.begin(), chain_.end(), *name) == chain_.end() && included_.contains(*name))
      continue;  // already part of this scene
    ParseSceneFile(*name, at, out);
  }
}

// Each template file is parsed once and then served from templates_. A failed parse is stored as
// an empty draft, so later uses fail as well without repeating the template's problems.
std::optional<ObjectDraft> DraftParser::ParseTemplate(std::string_view written, const Where& where,
                                                      int depth) {
  std::string name;
  std::optional<std::string> named = reader_.Folder().Name(written, where, *problems_);
  if (!named) return std::nullopt;
  name = *named;
  if (!EnterFile(name, where, "template")) return std::nullopt;
  auto cached = templates_.find(name);
  if (cached == templates_.end()) {
    // The difference in the count around the parse is the template's full size, nested templates
    // included.
    int before = objectCount_;
    CachedTemplate entry;
    if (const Json* doc = reader_.LoadNamed(name, where, *problems_))
      entry.draft = ParseObject(*doc, {name, ""}, depth);
    entry.objectCount = objectCount_ - before;
    cached = templates_.emplace(name, std::move(entry)).first;
  } else if (!CountObjects(cached->second.objectCount, where)) {
    LeaveFile();
    return std::nullopt;
  }
  LeaveFile();
  // Returns a copy of the cached draft, so the overrides that ParseObject merges into it do not
  // leak into other instances.
  return cached->second.draft;
}

// Exactly kMaxObjects objects are accepted. The count stays above the limit after a refusal, so
// later objects are refused too, but tooMany_ lets the problem be added only once.
bool DraftParser::CountObjects(int count, const Where& where) {
  objectCount_ += count;
  if (objectCount_ <= kMaxObjects) return true;
  if (!tooMany_) problems_->Add(where, "the scene has more than " + std::to_string(kMaxObjects) + " objects");
  tooMany_ = true;
  return false;
}

// Checks run before any recursion: depth first, then the JSON type, then the count. An instance
// counts as one object on top of its template, so using a template of 5 objects adds 6, plus any
// children the instance lists itself.
std::optional<ObjectDraft> DraftParser::ParseObject(const Json& entry, const Where& where, int depth) {
  if (depth > kMaxDepth) {
    problems_->Add(where, "objects are nested more than " + std::to_string(kMaxDepth) + " levels deep");
    return std::nullopt;
  }
  if (!entry.is_object()) {
    problems_->Add(where, std::string("an object must be a JSON object, not ") + DescribeJson(entry));
    return std::nullopt;
  }
  if (!CountObjects(1, where)) return std::nullopt;
  std::optional<ObjectDraft> base;
  if (entry.contains("template")) {
    const Json& file = entry.at("template");
    if (!file.is_string()) {
      problems_->Add(where / "template", "\"template\" must be the path of a template file");
      return std::nullopt;
    }
    // The depth is passed on unchanged because the template's root takes the place of this object
    // instead of sitting below it.
    base = ParseTemplate(file.get<std::string>(), where / "template", depth);
    if (!base) return std::nullopt;
  }
  ObjectDraft draft;
  draft.where = where;
  for (const auto& [key, value] : entry.items()) ParseObjectKey(key, value, where / key, depth, draft);
  if (!base) {
    // Only an object without a template must name itself; an instance can fall back on the id or
    // name of its template.
    if (!draft.id && !draft.name) problems_->Add(where, "an object needs an \"id\" or a \"name\"");
    return draft;
  }
  // An instance is known by its own id, else by its own name, else by the template's.
  if (!draft.id && draft.name) base->id.reset();
  MergeOverride(*base, std::move(draft));
  // Later problems with this object should point at the instance, not into the template file. The
  // fromTemplate mark makes MergeChildren add such an object instead of matching it.
  base->where = where;
  base->fromTemplate = true;
  return base;
}

void DraftParser::ParseObjectKey(const std::string& key, const Json& value, const Where& where, int depth,
                                 ObjectDraft& draft) {
  // On a value that is not text this reports and leaves `out` unset, so an override with a bad
  // value keeps what the template had.
  auto text = [&](std::optional<std::string>& out) {
    if (value.is_string()) {
      out = value.get<std::string>();
    } else {
      problems_->Add(where, Quote(key) + " must be text, not " + DescribeJson(value));
    }
  };
  if (key == "id") {
    text(draft.id);
    if (draft.id && !IdProblem(*draft.id).empty()) problems_->Add(where, IdProblem(*draft.id));
  } else if (key == "name") {
    text(draft.name);
  } else if (key == "tag") {
    text(draft.tag);
  } else if (key == "layer") {
    std::optional<int> layer = JsonToInt(value);
    if (layer && *layer >= 0 && *layer <= 31) {
      draft.layer = layer;
    } else {
      problems_->Add(where, "\"layer\" must be a whole number from 0 to 31");
    }
  } else if (key == "active") {
    if (value.is_boolean()) {
      draft.active = value.get<bool>();
    } else {
      problems_->Add(where, std::string("\"active\" must be true or false, not ") + DescribeJson(value));
    }
  } else if (key == "transform") {
    ParseTransform(value, where, draft);
  } else if (key == "components") {
    ParseComponents(value, where, draft);
  } else if (key == "children") {
    if (!value.is_array()) {
      problems_->Add(where, "\"children\" must be a list of objects");
      return;
    }
    // Children that fail to parse are left out and the rest are still read. Each level adds one to
    // the depth that ParseObject checks.
    for (std::size_t i = 0; i < value.size(); ++i)
      if (auto child = ParseObject(value[i], where / i, depth + 1))
        draft.children.push_back(std::move(*child));
  } else if (key != "template" && key != "world" && key != "comment") {  // dumps write "world"
    problems_->Add(where,
                   "unknown key " + Quote(key) +
                       "; an object has id, name, tag, layer, active, transform, components, children, "
                       "template, comment");
  }
}

void DraftParser::ParseTransform(const Json& value, const Where& where, ObjectDraft& draft) {
  if (!value.is_object()) {
    problems_->Add(where, "\"transform\" must be an object with position, rotation and scale");
    return;
  }
  for (const auto& [key, v] : value.items()) {
    Where at = where / key;
    if (key == "position") {
      draft.position = JsonToVec3(v);
      if (!draft.position)
        problems_->Add(at, "\"position\" must be a list of 2 or 3 numbers: [x, y] or [x, y, z]");
    } else if (key == "rotation") {
      draft.rotation = JsonToFloat(v);
      if (!draft.rotation) problems_->Add(at, "\"rotation\" must be a number of degrees");
    } else if (key == "scale") {
      if (auto s = JsonToFloat(v)) {
        // A single number applies to x and y and leaves z at 1, so 2 becomes {2, 2, 1}.
        draft.scale = Vec3{*s, *s, 1};
      } else {
        draft.scale = JsonToVec3(v, 1);
      }
      if (!draft.scale) problems_->Add(at, "\"scale\" must be a number or a list of 2 or 3 numbers");
    } else if (key != "comment") {
      problems_->Add(at, "unknown key " + Quote(key) + "; a transform has position, rotation and scale");
    }
  }
}

void DraftParser::ParseComponents(const Json& value, const Where& where, ObjectDraft& draft) {
  if (!value.is_array()) {
    problems_->Add(where, "\"components\" must be a list of components");
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i)
    if (auto component = ParseComponent(value[i], where / i))
      draft.components.push_back(std::move(*component));
}

// All keys are checked before the result is decided, so a component without a usable type still
// has its other mistakes reported.
std::optional<ComponentDraft> DraftParser::ParseComponent(const Json& entry, const Where& where) {
  if (!entry.is_object()) {
    problems_->Add(where, std::string("a component must be a JSON object, not ") + DescribeJson(entry));
    return std::nullopt;
  }
  ComponentDraft draft;
  draft.where = where;
  bool typed = false;
  for (const auto& [key, value] : entry.items()) {
    Where at = where / key;
    if (key == "type" && value.is_string()) {
      draft.type = value.get<std::string>();
      typed = true;
    } else if (key == "type") {
      problems_->Add(at, "\"type\" must be the name of a component type");
    } else if (key == "enabled" && value.is_boolean()) {
      draft.enabled = value.get<bool>();
    } else if (key == "enabled") {
      problems_->Add(at, "\"enabled\" must be true or false");
    } else if (key == "fields" && value.is_object()) {
      // The address of each value is handed on, and that value lives in the document the
      // ContentReader owns, so the reader has to outlive the use of it.
      for (const auto& [field, fieldValue] : value.items())
        draft.fields.push_back({field, &fieldValue, at / field});
    } else if (key == "fields") {
      problems_->Add(at, "\"fields\" must be an object of field names and values");
    } else if (key != "comment") {
      problems_->Add(at, "unknown key " + Quote(key) + "; a component has type, enabled, fields and comment");
    }
  }
  // A "type" of the wrong kind was already reported in the loop; only a missing one is reported
  // here.
  if (!typed && !entry.contains("type")) problems_->Add(where, "a component needs a \"type\"");
  if (!typed) return std::nullopt;
  return draft;
}

namespace {

void MergeComponents(std::vector<ComponentDraft>& base, std::vector<ComponentDraft> over) {
  std::map<std::string, int> seen;  // how many of each type the override has named so far
  for (ComponentDraft& change : over) {
    // Picks the n-th component of the type. For base Box, Circle, Box and a second Box in the
    // override, nth starts at 1: the first Box lowers it to 0, Circle leaves it alone because the
    // type test comes first, and the last Box matches.
    int nth = seen[change.type]++;
    auto target = std::find_if(base.begin(), base.end(),
                               [&](const ComponentDraft& c) { return c.type == change.type && nth-- == 0; });
    if (target == base.end()) {
      base.push_back(std::move(change));
      continue;
    }
    if (change.enabled) target->enabled = change.enabled;
    for (FieldDraft& field : change.fields) {
      // Fields are matched by name and replaced whole; a list or record in the override is not
      // merged with the template's value.
      auto same = std::find_if(target->fields.begin(), target->fields.end(),
                               [&](const FieldDraft& f) { return f.name == field.name; });
      if (same == target->fields.end()) {
        target->fields.push_back(std::move(field));
      } else {
        *same = std::move(field);
      }
    }
  }
}

void MergeChildren(std::vector<ObjectDraft>& base, std::vector<ObjectDraft> over) {
  std::vector<const ObjectDraft*> siblings;
  for (const ObjectDraft& child : base) siblings.push_back(&child);
  std::vector<std::string> ids = SiblingIds(siblings);
  // Fixed before anything is appended, so overrides match only children the template had, and two
  // new children with the same id are both added. The pointers in `siblings` are not used past
  // this point, since growing `base` may move its elements.
  std::size_t originalCount = base.size();
  for (ObjectDraft& change : over) {
    // A match equal to originalCount means "add". An id that is not found gives the same number,
    // as find then returns the end of `ids`.
    std::size_t match = originalCount;
    if (!change.fromTemplate) {
      std::string key = MatchKey(change);
      match = std::find(ids.begin(), ids.end(), key) - ids.begin();
    }
    if (match < originalCount) {
      MergeOverride(base[match], std::move(change));
    } else {
      base.push_back(std::move(change));
    }
  }
}

}  // namespace

// An unset value keeps the template's, so an override can change a value but not clear it. `where`
// and `fromTemplate` are not carried over; ParseObject sets them for an instance's root, and
// matched children keep theirs.
void MergeOverride(ObjectDraft& base, ObjectDraft over) {
  if (over.id) base.id = over.id;
  if (over.name) base.name = over.name;
  if (over.tag) base.tag = over.tag;
  if (over.layer) base.layer = over.layer;
  if (over.active) base.active = over.active;
  if (over.position) base.position = over.position;
  if (over.rotation) base.rotation = over.rotation;
  if (over.scale) base.scale = over.scale;
  MergeComponents(base.components, std::move(over.components));
  MergeChildren(base.children, std::move(over.children));
}

}  // namespace dh
