// Every kind of mistake in a scene is refused with the file, the place and a plain sentence, and
// the running scene stays exactly as it was.
#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/SceneDump.h"

namespace {

using namespace scenetest;

// One broken scene and what must be said about it. Rows fill the members by order, so one that
// needs links must also write out count, even when it is 1.
struct BrokenScene {
  // Becomes part of the test's name below, so it must be unique among the rows and use only
  // characters that GoogleTest accepts there, such as letters and digits.
  const char* name;
  std::string scene;  // b/scene.json
  // Further files as pairs of path and text, for rows whose mistake runs through an include or a
  // template.
  std::vector<std::pair<std::string, std::string>> files;
  // The file the problem must name. A mistake inside a template or an include is laid on that
  // file, but a wrong override of a template is laid on the scene that wrote it.
  std::string file;
  // A JSON pointer into that file, empty when the document as a whole is refused, as with text
  // that is not JSON.
  std::string pointer;
  std::string message;  // a part of the sentence
  // The match is exact, so a mistake that sets off a second report fails its case unless the row
  // counts it.
  int count = 1;        // problems in all
  // Symbolic links to make first, by path in the content folder; an empty target is the folder
  // that holds the content folder, which is outside it.
  std::vector<std::pair<std::string, std::string>> links = {};
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const BrokenScene& c, std::ostream* os) {
  *os << c.name;
}

// Puts the fields into a scene with one object and one component, so a wrong field is always found
// at /objects/0/components/0/fields/ and its name.
std::string Lamp(const std::string& fields) {
  return R"({"objects": [{"id": "house", "components": [{"type": "Lamp", "fields": )" + fields + "}]}]}";
}

// The house has a Bulb; the switch refers to something.
std::string Switch(const std::string& fields) {
  // The switch sits one level below the house. From there ".." is the house, "../.." is the top of
  // the scene and "../../.." is above it, which the rows on relative references count on.
  return R"({"objects": [{"id": "house", "components": [{"type": "Bulb"}],
    "children": [{"id": "switch", "components": [{"type": "Switch", "fields": )" +
         fields + "}]}]}]}";
}

// The place of the fields that Switch() wraps, so the two must change together. It also has to
// stay above kCases: both are filled when the program starts, in the order they stand in the file,
// and the rows read this string.
const std::string kSwitchFields = "/objects/0/children/0/components/0/fields";

// The house has a Bulb, whose operations are Flicker() and SetWatts(int); its button presses.
std::string Press(const std::string& binding) {
  // The binding is one JSON object and becomes the only entry of the list. The Bulb comes first,
  // which makes the Button component 1.
  return R"({"objects": [{"id": "house", "components": [{"type": "Bulb"}, {"type": "Button", "fields":
    {"onPress": [)" +
         binding + "]}}]}]}";
}

// Follows the scene that Press() builds: object 0, component 1, first binding. Like the pointer
// for the switch, it must be defined before the table.
const std::string kPress = "/objects/0/components/1/fields/onPress/0";

// The house has a Bulb and an animator with one state.
std::string Event(const std::string& state) {
  // The state becomes the only entry of the animator's list. The Bulb is on the same object
  // because an event is looked up among the operations of that object's components.
  return R"({"objects": [{"id": "house", "components": [{"type": "Bulb"}, {"type": "Animator", "fields":
    {"states": [)" +
         state + "]}}]}]}";
}

// Makes a single chain with depth objects around one leaf, so Nested(70) holds 71 objects.
std::string Nested(int depth) {
  std::string text = R"({"name": "leaf"})";
  // Builds from the inside out: each pass makes the text so far the only child of a new object.
  for (int i = 0; i < depth; ++i) text = R"({"name": "n", "children": [)" + text + "]}";
  return R"({"objects": [)" + text + "]}";
}

// Points at the object that many steps below the first root: 0 gives /objects/0 and 2 gives
// /objects/0/children/0/children/0.
std::string DeepPointer(int depth) {
  std::string pointer = "/objects/0";
  for (int i = 0; i < depth; ++i) pointer += "/children/0";
  return pointer;
}

// Names close to a known one get a "did you mean" hint; for names far from any, the sentence may
// list the choices instead. A cycle is reported where it closes: b/t1.json uses b/t2.json, which
// uses b/t1.json again, so the problem is in b/t2.json. In the chain from Nested(70) the one
// report is at 65 steps below the root, the first object past the limit of 64, and the objects
// under it add none.
const BrokenScene kCases[] = {
    {"UnknownComponentType",
     R"({"objects": [{"name": "a", "components": [{"type": "Lamb"}]}]})",
     {},
     "b/scene.json",
     "/objects/0/components/0/type",
     "there is no component type 'Lamb'; did you mean 'Lamp'?"},
    {"UnknownComponentTypeFarFromAny",
     R"({"objects": [{"name": "a", "components": [{"type": "Toaster"}]}]})",
     {},
     "b/scene.json",
     "/objects/0/components/0/type",
     "there is no component type 'Toaster'"},
    {"ComponentWithoutType",
     R"({"objects": [{"name": "a", "components": [{"fields": {}}]}]})",
     {},
     "b/scene.json",
     "/objects/0/components/0",
     "needs a \"type\""},
    {"UnknownField",
     Lamp(R"({"brightnes": 3})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/brightnes",
     "'Lamp' has no field 'brightnes'; did you mean 'brightness'?"},
    {"FieldInTheWrongCase",
     Lamp(R"({"Radius": 3})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/Radius",
     "'Lamp' has no field 'Radius'; did you mean 'radius'?"},
    {"UnknownFieldFarFromAny",
     Lamp(R"({"wattage": 3})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/wattage",
     "'Lamp' has no field 'wattage'; its fields are on, brightness, radius,"},
    {"TextForWholeNumber",
     Lamp(R"({"brightness": "3"})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/brightness",
     "'brightness' needs a whole number, not text"},
    {"FractionForWholeNumber",
     Lamp(R"({"brightness": 2.5})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/brightness",
     "needs a whole number"},
    {"NumberForBool",
     Lamp(R"({"on": 1})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/on",
     "'on' needs true or false, not a number"},
    {"WrongListEntry",
     Lamp(R"({"levels": [1, "x"]})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/levels/1",
     "'levels[1]' needs a whole number"},
    {"WrongRecordField",
     Lamp(R"({"step": {"seconds": "x"}})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/step/seconds",
     "'step.seconds' needs a number"},
    {"UnknownRecordField",
     Lamp(R"({"steps": [{}, {"secs": 1}]})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/steps/1/secs",
     "'steps[1]' has no field 'secs'; its fields are seconds, name"},
    {"FixedListWrongLength",
     Lamp(R"({"pair": [1, 2, 3]})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/pair",
     "'pair' needs exactly 2 entries, not 3"},
    {"UnknownEnumName",
     Lamp(R"({"mood": "Angry"})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/mood",
     "'mood' needs one of Calm, Happy, Sleepy, not 'Angry'"},
    {"ShortVector",
     Lamp(R"({"size": [1]})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/size",
     "'size' needs a list of 2 numbers [x, y]"},
    {"ColourByName",
     Lamp(R"({"tint": "red"})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/tint",
     "'tint' needs a colour"},
    {"UnknownAsset",
     Lamp(R"({"picture": "sofa"})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/picture",
     "'picture' names the picture 'sofa', which the build's \"pictures\" table does not have"},
    {"AssetNameNearAnother",
     Lamp(R"({"picture": "cups"})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/picture",
     "'picture' names the picture 'cups', which the build's \"pictures\" table does not have; did you mean "
     "'cup'?"},
    {"UnknownSortingLayer",
     Lamp(R"({"sortingLayerName": "Floor04"})"),
     {},
     "b/scene.json",
     "/objects/0/components/0/fields/sortingLayerName",
     "names the sorting layer 'Floor04'"},
    {"DanglingReference",
     Switch(R"({"target": "house/swich"})"),
     {},
     "b/scene.json",
     kSwitchFields + "/target",
     "the reference 'house/swich' names no object: 'house' has nothing with the id 'swich'; did you mean "
     "'switch'?"},
    {"DanglingRootReference",
     Switch(R"({"target": "garden"})"),
     {},
     "b/scene.json",
     kSwitchFields + "/target",
     "'garden' names no object: the scene has nothing with the id 'garden'"},
    {"RelativeAboveTheTop",
     Switch(R"({"target": "../../.."})"),
     {},
     "b/scene.json",
     kSwitchFields + "/target",
     "goes above the top of the scene"},
    {"ReferenceToTheTop",
     Switch(R"({"target": "../.."})"),
     {},
     "b/scene.json",
     kSwitchFields + "/target",
     "names the top of the scene, not an object"},
    {"DanglingReferenceInList",
     Switch(R"({"templates": ["house", "nowhere"]})"),
     {},
     "b/scene.json",
     kSwitchFields + "/templates/1",
     "'nowhere' names no object"},
    {"NoComponentOfTheFieldsType",
     Switch(R"({"lamp": "house"})"),
     {},
     "b/scene.json",
     kSwitchFields + "/lamp",
     "'house' has no component that 'lamp' takes (a Lamp)"},
    {"ComponentOfAnotherType",
     Switch(R"({"lamp": "house:Bulb"})"),
     {},
     "b/scene.json",
     kSwitchFields + "/lamp",
     "'house':Bulb is a Bulb, which 'lamp' does not take (a Lamp)"},
    {"ComponentIndexTooHigh",
     Switch(R"({"bulb": "house:Bulb[2]"})"),
     {},
     "b/scene.json",
     kSwitchFields + "/bulb",
     "'house' has only 1 component of type 'Bulb'"},
    {"MalformedComponentSelector",
     Switch(R"({"bulb": "house:Bulb[x]"})"),
     {},
     "b/scene.json",
     kSwitchFields + "/bulb",
     "after ':' a reference needs a component type"},
    {"ComponentForObjectField",
     Switch(R"({"target": "house:Bulb"})"),
     {},
     "b/scene.json",
     kSwitchFields + "/target",
     "'target' takes an object, but the reference names a component"},
    {"NumberForReference",
     Switch(R"({"target": 3})"),
     {},
     "b/scene.json",
     kSwitchFields + "/target",
     "'target' needs an object path such as \"house/door\""},
    {"LayerOutOfRange",
     R"({"objects": [{"name": "a", "layer": 32}]})",
     {},
     "b/scene.json",
     "/objects/0/layer",
     "\"layer\" must be a whole number from 0 to 31"},
    {"UnknownObjectKey",
     R"({"objects": [{"name": "a", "colour": 3}]})",
     {},
     "b/scene.json",
     "/objects/0/colour",
     "unknown key 'colour'; an object has id, name,"},
    {"UnknownTransformKey",
     R"({"objects": [{"name": "a", "transform": {"pos": [1, 2]}}]})",
     {},
     "b/scene.json",
     "/objects/0/transform/pos",
     "unknown key 'pos'; a transform has position, rotation and scale"},
    {"ShortPosition",
     R"({"objects": [{"name": "a", "transform": {"position": [1]}}]})",
     {},
     "b/scene.json",
     "/objects/0/transform/position",
     "\"position\" must be a list of 2 or 3 numbers"},
    {"DuplicateIds",
     R"({"objects": [{"id": "a"}, {"id": "b"}, {"id": "a", "name": "other"}]})",
     {},
     "b/scene.json",
     "/objects/2",
     "another object here already has the id 'a'"},
    {"NeitherIdNorName",
     R"({"objects": [{"tag": "x"}]})",
     {},
     "b/scene.json",
     "/objects/0",
     "an object needs an \"id\" or a \"name\""},
    {"IdWithSlash",
     R"({"objects": [{"id": "a/b"}]})",
     {},
     "b/scene.json",
     "/objects/0/id",
     "may not contain '/' or ':'"},
    {"UnknownSceneKey", R"({"object": []})", {}, "b/scene.json", "/object", "unknown key 'object'"},
    {"NotJson", "{\"objects\": [\n", {}, "b/scene.json", "", "is not valid JSON (line 2"},
    {"NotAnObject", "[]", {}, "b/scene.json", "", "a scene file must be a JSON object"},
    {"IncludeLeavesTheFolder",
     R"({"include": ["../outside.json"], "objects": []})",
     {},
     "b/scene.json",
     "/include/0",
     "the file path '../outside.json' leaves the content folder"},
    {"IncludeAbsolute",
     R"({"include": ["/etc/passwd"], "objects": []})",
     {},
     "b/scene.json",
     "/include/0",
     "is absolute"},
    {"IncludeMissing",
     R"({"include": ["b/none.json"]})",
     {},
     "b/scene.json",
     "/include/0",
     "there is no file 'b/none.json' in the content folder"},
    {"IncludeCycle",
     R"({"include": ["b/inc.json"]})",
     {{"b/inc.json", R"({"include": ["b/scene.json"]})"}},
     "b/inc.json",
     "/include/0",
     "the file 'b/scene.json' uses itself (b/scene.json -> b/inc.json -> b/scene.json)"},
    {"TemplateCycle",
     R"({"objects": [{"template": "b/t1.json"}]})",
     {{"b/t1.json", R"({"name": "t1", "children": [{"template": "b/t2.json"}]})"},
      {"b/t2.json", R"({"name": "t2", "children": [{"template": "b/t1.json"}]})"}},
     "b/t2.json",
     "/children/0/template",
     "the template 'b/t1.json' uses itself (b/scene.json -> b/t1.json -> b/t2.json -> b/t1.json)"},
    {"TemplateUsesItselfThroughAField",
     R"({"objects": [{"template": "b/t.json"}]})",
     {{"b/t.json", R"({"name": "t", "children": [{"template": "b/t.json"}]})"}},
     "b/t.json",
     "/children/0/template",
     "uses itself"},
    {"ProblemInsideATemplate",
     R"({"objects": [{"template": "b/t.json"}]})",
     {{"b/t.json", R"({"name": "t", "components": [{"type": "Nope"}]})"}},
     "b/t.json",
     "/components/0/type",
     "there is no component type 'Nope'"},
    {"ProblemInAnOverride",
     R"({"objects": [{"template": "b/t.json", "components": [{"type": "Lamp", "fields": {"on": "yes"}}]}]})",
     {{"b/t.json", R"({"name": "t", "components": [{"type": "Lamp"}]})"}},
     "b/scene.json",
     "/objects/0/components/0/fields/on",
     "'on' needs true or false"},
    {"TemplateMissing",
     R"({"objects": [{"template": "b/none.json", "name": "x"}]})",
     {},
     "b/scene.json",
     "/objects/0/template",
     "there is no file 'b/none.json'"},
    {"TemplateFieldLeavesTheFolder",
     Switch(R"({"templates": [{"template": "../t.json"}]})"),
     {},
     "b/scene.json",
     kSwitchFields + "/templates/0/template",
     "leaves the content folder"},
    {"TemplateFieldUnknownKey",
     Switch(R"({"templates": [{"template": "b/t.json", "at": 1}]})"),
     {{"b/t.json", R"({"name": "t"})"}},
     "b/scene.json",
     kSwitchFields + "/templates/0/at",
     "unknown key 'at' in a template reference"},
    {"TemplateHolderIdTaken",
     R"({"objects": [{"id": "Templates"}, {"id": "s", "components": [{"type": "Switch",
        "fields": {"target": {"template": "b/t.json"}}}]}]})",
     {{"b/t.json", R"({"name": "t"})"}},
     "b/scene.json",
     "/objects/0",
     "the id 'Templates' is kept"},
    {"NestedTooDeep",
     Nested(70),
     {},
     "b/scene.json",
     DeepPointer(65),
     "objects are nested more than 64 levels deep"},
    {"IncludeThroughALinkOut",
     R"({"include": ["b/up/outside.json"], "objects": []})",
     {},
     "b/scene.json",
     "/include/0",
     "the file path 'b/up/outside.json' leaves the content folder",
     1,
     {{"b/up", ""}}},
    {"TemplateThroughALinkOut",
     R"({"objects": [{"template": "b/up/t.json"}]})",
     {},
     "b/scene.json",
     "/objects/0/template",
     "leaves the content folder",
     1,
     {{"b/up", ""}}},
    {"TemplateAbsolute",
     R"({"objects": [{"template": "/etc/hostname"}]})",
     {},
     "b/scene.json",
     "/objects/0/template",
     "the file path '/etc/hostname' is absolute; write it relative to the content folder"},
    {"TemplateUpAndOut",
     R"({"objects": [{"template": "b/../../t.json"}]})",
     {},
     "b/scene.json",
     "/objects/0/template",
     "the file path 'b/../../t.json' leaves the content folder"},
    {"DanglingReferenceInsideATemplate",
     R"({"objects": [{"template": "b/t.json"}]})",
     {{"b/t.json", R"({"name": "t", "components": [{"type": "Switch", "fields": {"target": "./lid"}}]})"}},
     "b/t.json",
     "/components/0/fields/target",
     "the reference './lid' names no object: 't' has nothing with the id 'lid'"},
    {"DanglingReferenceInAnInclude",
     R"({"include": ["b/inc.json"], "objects": [{"id": "house"}]})",
     {{"b/inc.json",
       R"({"objects": [{"id": "s", "components": [{"type": "Switch", "fields": {"target": "garden"}}]}]})"}},
     "b/inc.json",
     "/objects/0/components/0/fields/target",
     "'garden' names no object"},
    {"UnknownSortingLayerInAnOverride",
     R"({"objects": [{"template": "b/t.json", "components": [{"type": "Lamp",
        "fields": {"sortingLayerName": "Floor4"}}]}]})",
     {{"b/t.json",
       R"({"name": "t", "components": [{"type": "Lamp", "fields": {"sortingLayerName": "Floor01"}}]})"}},
     "b/scene.json",
     "/objects/0/components/0/fields/sortingLayerName",
     "'sortingLayerName' names the sorting layer 'Floor4', which the build's \"sortingLayers\" does not "
     "list; "
     "did you mean 'Floor01'?"},
    {"NumberForName",
     R"({"objects": [{"name": 3}]})",
     {},
     "b/scene.json",
     "/objects/0/name",
     "'name' must be text, not a number",
     2},  // and then it has neither id nor name
    {"TextForRotation",
     R"({"objects": [{"name": "a", "transform": {"rotation": "90"}}]})",
     {},
     "b/scene.json",
     "/objects/0/transform/rotation",
     "\"rotation\" must be a number of degrees"},
    {"TextForEnabled",
     R"({"objects": [{"name": "a", "components": [{"type": "Bulb", "enabled": "no"}]}]})",
     {},
     "b/scene.json",
     "/objects/0/components/0/enabled",
     "\"enabled\" must be true or false"},
    {"EveryProblemIsReportedNotJustTheFirst",
     R"({"objects": [{"name": "a", "components": [{"type": "Lamb"}, {"type": "Lamp", "fields": {"on": 1}}]},
                     {"name": "b", "components": [{"type": "Switch", "fields": {"target": "c"}}]}]})",
     {},
     "b/scene.json",
     "/objects/1/components/0/fields/target",
     "'c' names no object",
     3},
    {"BindingNamesNoOperation",
     Press(R"({"target": "house", "component": "Bulb", "method": "Flickr"})"),
     {},
     "b/scene.json",
     kPress + "/method",
     "'Bulb' has no operation 'Flickr'; did you mean 'Flicker'?"},
    {"BindingNamesAnOperationFarFromAny",
     Press(R"({"target": "house", "component": "Bulb", "method": "Explode"})"),
     {},
     "b/scene.json",
     kPress + "/method",
     "'Bulb' has no operation 'Explode'; its operations are Flicker, SetWatts"},
    {"BindingWithoutTheArgumentItsOperationTakes",
     Press(R"({"target": "house", "component": "Bulb", "method": "SetWatts"})"),
     {},
     "b/scene.json",
     kPress,
     "'SetWatts' takes an Int argument; set \"argKind\": \"Int\" and \"intArg\""},
    {"BindingWithAnArgumentItsOperationDoesNotTake",
     Press(R"({"target": "house", "component": "Bulb", "method": "Flicker", "argKind": "Bool"})"),
     {},
     "b/scene.json",
     kPress + "/argKind",
     "'Flicker' takes no argument"},
    {"BindingWithoutTarget",
     Press(R"({"component": "Bulb", "method": "Flicker"})"),
     {},
     "b/scene.json",
     kPress,
     "a press binding needs a \"target\""},
    {"BindingWithoutMethod",
     Press(R"({"target": "house", "component": "Bulb"})"),
     {},
     "b/scene.json",
     kPress,
     "a press binding needs a \"component\" type and a \"method\""},
    {"BindingCallsAnObjectOperationThatIsNotThere",
     Press(R"({"target": "house", "component": "GameObject", "method": "Destroy"})"),
     {},
     "b/scene.json",
     kPress + "/method",
     "GameObject has only the operation 'SetActive'"},
    {"EventNamesNoOperationOfTheObject",
     Event(R"({"name": "on", "endEvent": "Flick"})"),
     {},
     "b/scene.json",
     "/objects/0/components/1/fields/states/0/endEvent",
     "no component of this object has the operation 'Flick'; did you mean 'Flicker'?"},
    {"EventWithTheWrongArgument",
     Event(R"({"name": "on", "endEvent": "SetWatts", "argKind": "Float"})"),
     {},
     "b/scene.json",
     "/objects/0/components/1/fields/states/0/endEvent",
     "'SetWatts' takes an Int argument"},
};

// The content folder comes from the fixture and GetParam() from the interface. TestWithParam would
// not fit here, as it brings in a second testing::Test beside the one that TEST_F already needs
// from the fixture.
class SceneProblemsTest : public ContentFixture, public ::testing::WithParamInterface<BrokenScene> {};

// Sends each row down two paths. First the scene is checked directly, which shows what is
// reported; then it is loaded over a running scene, which shows that the refusal changes nothing
// and reaches the log.
TEST_P(SceneProblemsTest, IsRefusedWithFileAndPlaceAndTheRunningSceneStays) {
  const BrokenScene& c = GetParam();
  // The scene that keeps running. Its object, component and field give the dumps below something
  // to compare.
  Write("b/good.json", R"({"objects": [{"name": "keeper", "components": [{"type": "Lamp",
                           "fields": {"brightness": 5}}]}]})");
  Write("b/scene.json", c.scene);
  // All files and links are put in place before the build is opened and the scene checked, so the
  // rows can refer to them freely.
  for (const auto& [file, text] : c.files) Write(file, text);
  for (const auto& [link, target] : c.links) {
    // Making a link does not make the folders above it, so they are created first.
    std::filesystem::create_directories((root / link).parent_path());
    // The link itself is always placed under the root. With an empty target it leads to the root's
    // parent, so for {"b/up", ""} the path b/up/t.json is really a file beside the content folder.
    std::filesystem::create_symlink(target.empty() ? root.parent_path() : root / target, root / link);
  }
  // The order sets the scene numbers used below: 0 is the good scene and 1 the broken one.
  auto build = OpenBuild(R"(["b/good.json", "b/scene.json"])");

  // No world exists yet, so all the problems must be found from the build and the files alone.
  dh::Problems problems = build->Scene(1)->Check();
  // Joined only for the failure messages, so that a wrong count shows every sentence that was
  // found.
  std::string all;
  for (const auto& p : problems.List()) all += "\n  " + p.Text();
  // The row keeps a signed int; the cast makes both sides unsigned for the comparison.
  EXPECT_EQ(problems.Count(), static_cast<std::size_t>(c.count)) << all;
  // The row's problem may stand anywhere in the list, as a row with a count of 3 describes just
  // one of its problems. File and pointer must be equal, while the message need only contain the
  // expected part.
  bool found = false;
  for (const auto& p : problems.List())
    found = found || (p.where.file == c.file && p.where.pointer == c.pointer &&
                      p.message.find(c.message) != std::string::npos);
  EXPECT_TRUE(found) << "expected " << c.file << ": " << c.pointer << ": " << c.message << "\ngot:" << all;

  dh::World world;
  build->Install(world);
  // LoadNow returns the problems as texts, so an empty list means that the good scene is in place.
  // Without it there would be nothing for the refused load to disturb.
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  // A frame runs before the snapshot, so that changes made by the first frame are not taken for
  // effects of the refused load.
  world.Frame();
  std::string before = dh::DumpWorldText(world);
  // A whole frame follows before anything is compared, so a change that waits for the frame would
  // show up as well.
  world.Scenes().LoadScene(1);
  world.Frame();
  EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 0);
  // The dump covers ids, transforms, components and fields, so an object left behind by a
  // half-made scene, or a keeper that was replaced or altered, would change the text.
  EXPECT_EQ(dh::DumpWorldText(world), before);
  // Guards the access to the first problem on the next line, because the earlier count is only an
  // expectation and lets the test go on.
  ASSERT_FALSE(problems.Empty());
  // The log must hold the same text that the check gave, with file, pointer and sentence.
  EXPECT_TRUE(world.GetLog().Contains(problems.List()[0].Text()));
}

// Makes one test from each row and names it after the row, so the first ends in
// /UnknownComponentType and can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(Scene, SceneProblemsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

using namespace scenetest;

// A fixture of its own, because these tests write their own scenes and take no row from the table.
class SceneOperationsTest : public ContentFixture {};

// The checks above refuse only what can never be called: real operations load and work, and a
// binding to a type that is not registered yet is left for the press to report.
TEST_F(SceneOperationsTest, BindingsAndEventsThatNameRealOperationsLoadAndCall) {
  // Three bindings of different kinds: an operation with an Int argument, the object's own
  // SetActive through ".", which is the house itself, and a component type that is not registered.
  // The last must not stop the scene from loading.
  Write("b/scene.json", R"({"objects": [{"id": "house", "components": [{"type": "Bulb"},
    {"type": "Animator", "fields": {"entryState": "on", "states": [{"name": "on", "endEvent": "Flicker"}]}},
    {"type": "Button", "fields": {"onPress": [
      {"target": "house", "component": "Bulb", "method": "SetWatts", "argKind": "Int", "intArg": 75},
      {"target": ".", "component": "GameObject", "method": "SetActive", "argKind": "Bool", "boolArg": true},
      {"target": ".", "component": "NotWrittenYet", "method": "Anything"}]}}]}]})");
  auto build = OpenBuild();
  dh::World world;
  build->Install(world);
  // The texts are kept in a variable so that a failed load can print the first of them.
  std::vector<std::string> problems = world.Scenes().LoadNow(0);
  ASSERT_TRUE(problems.empty()) << problems[0];
  // Lets the animator run its entry state. Flicker is called only through that state's endEvent,
  // as no binding names it, so the last check depends on this frame.
  world.Frame();
  dh::GameObject* house = world.System<dh::ObjectIds>().Find("house");
  // Runs all the bindings in one go. The one with the unregistered type must not keep the others
  // from taking effect.
  house->GetComponent<dh::Button>()->Press();
  // A Bulb starts with 40 watts, so 75 can only have come from the binding's intArg.
  EXPECT_EQ(house->GetComponent<Bulb>()->watts, 75);
  // At least one and not exactly one, since the test does not fix how often the state's end is
  // reached.
  EXPECT_GE(house->GetComponent<Bulb>()->flickers, 1);
}

}  // namespace

namespace {

using namespace scenetest;

class SceneInterfaceReferenceTest : public ContentFixture {};

// A field of an interface type takes any component that implements it, and when the object has
// none the sentence does not claim the field wants "a Component".
TEST_F(SceneInterfaceReferenceTest, TakesAnImplementingComponentAndSaysPlainlyWhenThereIsNone) {
  // Object "lamp" has a Bulb and then a Lamp, while "bulb" has only a Bulb. A Bulb does not fit
  // the dimmer field, so the first Switch is valid and the second gives the single problem.
  Write("b/scene.json", R"({"objects": [{"id": "lamp", "components": [{"type": "Bulb"}, {"type": "Lamp"}]},
    {"id": "bulb", "components": [{"type": "Bulb"}]},
    {"id": "s", "components": [{"type": "Switch", "fields": {"dimmer": "lamp"}}, {"type": "Switch", "fields": {"dimmer": "bulb"}}]}]})");
  auto build = OpenBuild();
  dh::Problems problems = build->Scene(0)->Check();
  // Must hold before the first problem is read below, and also shows that the Switch aimed at
  // "lamp" raised none.
  ASSERT_EQ(problems.Count(), 1u);
  EXPECT_EQ(
      problems.List()[0].Text(),
      "b/scene.json: /objects/2/components/1/fields/dimmer: 'bulb' has no component that 'dimmer' takes");
  // Replaces the scene file after the build was opened and the scene checked. The load below can
  // only succeed if it reads the file again instead of keeping the earlier result.
  Write("b/scene.json", R"({"objects": [{"id": "lamp", "components": [{"type": "Bulb"}, {"type": "Lamp"}]},
    {"id": "s", "components": [{"type": "Switch", "fields": {"dimmer": "lamp"}}]}]})");
  dh::World world;
  build->Install(world);
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  auto& ids = world.System<dh::ObjectIds>();
  // The Bulb stands first on the object, so getting the Lamp shows that the search goes by type
  // and passes over components that do not fit. The types need scenetest:: here, because the
  // functions Lamp() and Switch() above hide the plain names.
  EXPECT_EQ(ids.Find("s")->GetComponent<scenetest::Switch>()->dimmer.Get(),
            ids.Find("lamp")->GetComponent<scenetest::Lamp>());
}

}  // namespace
