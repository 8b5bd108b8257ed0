/*
 * Checks that a component can describe itself at run time: its enums as name lists, its fields as
 * typed references and its methods as operations called by name. Bed registers its members in
 * Reflect, and the tests read them back through ListFields, ListMethods and CallMethod. The bed's
 * operations append to one string, so a single comparison at the end shows which calls got
 * through, in what order and with what value.
 */
#include "engine/core/Reflect.h"

#include <gtest/gtest.h>

#include "engine/core/MethodCall.h"
#include "engine/core/World.h"

namespace dh {
namespace {

DH_ENUM(Colour, red, green, blue)

class Bed : public Component {
  DH_COMPONENT(Bed)
  DH_NESTED_ENUM(paintColour, pink, mint)
  int bedNumber = 0;
  paintColour colour = paintColour::pink;
  Colour blanket = Colour::red;
  std::array<int, 3> slots{};
  std::vector<std::string> names;
  std::string said;

  // The order of these calls is the order the tests index by: fields[3] is slots and methods[2] is
  // Scale. Inserting or moving a line here shifts those indexes.
  void Reflect(Reflector& r) override {
    r.field("bedNumber", bedNumber);
    r.field("colour", colour);
    r.field("blanket", blanket);
    r.field("slots", slots);
    r.field("names", names);
    r.method("Make", &Bed::Make);
    r.method("Number", &Bed::Number);
    r.method("Scale", &Bed::Scale);
    r.method("Toggle", &Bed::Toggle);
    r.method("Say", &Bed::Say);
  }
  void Make() { said += "made;"; }
  void Number(int n) { said += "n" + std::to_string(n) + ";"; }
  // Tenths are written as an integer, which keeps float formatting out of the expected text: 1.5
  // becomes f15.
  void Scale(float f) { said += "f" + std::to_string(static_cast<int>(f * 10)) + ";"; }
  void Toggle(bool b) { said += b ? "on;" : "off;"; }
  void Say(std::string s) { said += s + ";"; }
};

TEST(ReflectTest, EnumNamesAreTrimmedAndIndexedInValueOrder) {
  const EnumInfo& info = DhEnumInfo(Colour{});
  EXPECT_EQ(info.names, (std::vector<std::string>{"red", "green", "blue"}));
  EXPECT_EQ(info.IndexOf("blue"), 2);
  // Lookup is case-sensitive, and -1 means not found.
  EXPECT_EQ(info.IndexOf("Blue"), -1);
  // Blanks around a name are trimmed and the empty entry between the two commas is dropped, so c
  // ends up at index 2, not 3.
  EXPECT_EQ(EnumInfo::FromList(" a ,b,, c ").names, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ReflectTest, FieldsAreListedInDeclarationOrderWithTheirKinds) {
  Bed bed;
  auto fields = ListFields(bed);
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[0].first, "bedNumber");
  EXPECT_EQ(fields[0].second.kind, FieldKind::Int);
  EXPECT_EQ(fields[1].second.kind, FieldKind::Enum);
  EXPECT_EQ(fields[1].second.Enum().info().names, (std::vector<std::string>{"pink", "mint"}));

  // Enum values are read and written through their index.
  fields[1].second.Enum().set(fields[1].second.ptr, 1);
  // Index 1 is mint. The write goes through the field's pointer, so the bed itself changes.
  EXPECT_EQ(bed.colour, Bed::paintColour::mint);
  EXPECT_EQ(fields[2].second.Enum().get(fields[2].second.ptr), 0);

  // A fixed-size list refuses another size; a vector grows.
  const FieldRef& slots = fields[3].second;
  EXPECT_FALSE(slots.List().resize(slots.ptr, 4));
  EXPECT_TRUE(slots.List().resize(slots.ptr, 3));
  slots.List().at(slots.ptr, 2).As<int>() = 8;
  EXPECT_EQ(bed.slots[2], 8);
  const FieldRef& names = fields[4].second;
  EXPECT_TRUE(names.List().resize(names.ptr, 2));
  EXPECT_EQ(bed.names.size(), 2u);
}

TEST(ReflectTest, BindableOperationsAreCalledByNameWithTheirArgumentKind) {
  World world;
  Bed* bed = world.CreateObject("bed")->AddComponent<Bed>();
  auto methods = ListMethods(*bed);
  ASSERT_EQ(methods.size(), 5u);
  EXPECT_EQ(methods[1].arg, ArgKind::Int);
  EXPECT_EQ(methods[2].arg, ArgKind::Float);
  EXPECT_EQ(methods[3].arg, ArgKind::Bool);
  EXPECT_EQ(methods[4].arg, ArgKind::String);

  EXPECT_EQ(CallMethod(*bed, "Make", MakeMethodArg(ArgKind::None, 0, 0, false, "")), CallResult::Called);
  EXPECT_EQ(CallMethod(*bed, "Number", MakeMethodArg(ArgKind::Int, 3, 0, false, "")), CallResult::Called);
  EXPECT_EQ(CallMethod(*bed, "Scale", MakeMethodArg(ArgKind::Float, 0, 1.5f, false, "")), CallResult::Called);
  EXPECT_EQ(CallMethod(*bed, "Toggle", MakeMethodArg(ArgKind::Bool, 0, 0, true, "")), CallResult::Called);
  EXPECT_EQ(CallMethod(*bed, "Say", MakeMethodArg(ArgKind::String, 0, 0, false, "hi")), CallResult::Called);
  // Number needs an int, so a call without an argument is refused before the method runs. The
  // string compared below holds a single n entry for that reason.
  EXPECT_EQ(CallMethod(*bed, "Number", MakeMethodArg(ArgKind::None, 0, 0, false, "")),
            CallResult::WrongArgument);
  EXPECT_EQ(CallMethod(*bed, "Missing", MethodArg{}), CallResult::NoSuchMethod);
  EXPECT_EQ(bed->said, "made;n3;f15;on;hi;");
}

}  // namespace
}  // namespace dh
