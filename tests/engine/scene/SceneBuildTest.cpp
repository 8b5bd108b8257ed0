/*
 * Opens small build folders and checks what comes of them: the settings, the asset tables and
 * scenes they give, and the exact problem each mistake leads to. A test first writes its content
 * files under the fixture's root, then opens folder b, so whatever build.json refers to must be on
 * disk by then. Mistakes are gathered in a Problems list that the caller hands in, each with a
 * file, a JSON pointer and a sentence. Later tests cover shared settings taken from included
 * files, the check of a whole folder with its scenes, and the check that the sorting layers used
 * by code are listed.
 */
#include "engine/scene/SceneBuild.h"

#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"

namespace {

using namespace scenetest;

class SceneBuildTest : public ContentFixture {
 protected:
  // Writes b/build.json and opens folder b in one step. A second call in the same test replaces
  // the earlier build.json, which the loops over cases rely on, while the other files in b stay as
  // they are.
  std::shared_ptr<dh::SceneBuild> Open(const std::string& buildJson, dh::Problems& problems) {
    Write("b/build.json", buildJson);
    return dh::SceneBuild::Open(root / "b", registry, problems);
  }
};

TEST_F(SceneBuildTest, ReadsSettingsAssetsAndGivesThemToTheWorld) {
  // These bytes are no image, yet the build opens without a problem: opening looks for the
  // picture's file but does not decode it.
  Write("b/pictures/bed.png", "not really a picture");
  Write("b/more.json", R"({"pictures": {"rug": {"color": [0, 0, 1]}}})");
  dh::Problems problems;
  auto build = Open(R"({"name": "Small house", "scenes": ["b/start.json", null, "b/attic.json"],
    "sortingLayers": ["Back", "Floor01..Floor03", "Selected"], "screen": [1024, 768],
    "pictures": {"bed": "b/pictures/bed.png", "cup": {"file": "b/./pictures/bed.png", "color": "#0000ff"}},
    "assets": ["b/more.json"]})",
                    problems);
  ASSERT_TRUE(problems.Empty()) << problems.List()[0].Text();
  EXPECT_EQ(build->name, "Small house");
  // The null entry becomes an empty string and keeps its place, so b/attic.json stays scene 2
  // instead of moving up to 1.
  EXPECT_EQ(build->scenes, (std::vector<std::string>{"b/start.json", "", "b/attic.json"}));
  // "Default" is put first though the file does not list it, and the run Floor01..Floor03 opens
  // into three names that keep their leading zero.
  EXPECT_EQ(build->sortingLayers,
            (std::vector<std::string>{"Default", "Back", "Floor01", "Floor02", "Floor03", "Selected"}));
  // The cast is not checked at run time, so the kind given to Find must be the one whose assets
  // are Pictures.
  auto bed = std::static_pointer_cast<const Picture>(build->Assets().Find("picture", "bed"));
  ASSERT_NE(bed, nullptr);
  EXPECT_EQ(bed->name, "bed");
  // Front-ends open the checked file without knowing where the content folder is.
  EXPECT_EQ(std::filesystem::path(bed->file), std::filesystem::canonical(root / "b/pictures/bed.png"));
  auto cup = std::static_pointer_cast<const Picture>(build->Assets().Find("picture", "cup"));
  // Six hex digits give no alpha, so it is filled in as 1; 0000ff is therefore {0, 0, 1, 1}.
  EXPECT_EQ(cup->color, (dh::Color{0, 0, 1, 1}));
  // The rug is in b/more.json alone, so finding it shows that files under "assets" add to the same
  // tables as build.json.
  EXPECT_NE(build->Assets().Find("picture", "rug"), nullptr);
  EXPECT_EQ(build->Scene(1), nullptr);
  // b/attic.json is never written here, yet its entry gives a scene: a scene file that is not
  // there is found when the scene is checked, not when the build is opened.
  EXPECT_NE(build->Scene(2), nullptr);

  dh::World world;
  build->Install(world);
  // The empty entry counts too, so scene numbers in the world match those in build.json.
  EXPECT_EQ(world.Scenes().SceneCount(), 3);
  EXPECT_EQ(world.Scenes().Scene(1), nullptr);
  EXPECT_EQ(world.System<dh::SortingLayers>().Names(), build->sortingLayers);
  EXPECT_EQ(world.System<dh::Screen>().referenceWidth, 1024);
  EXPECT_EQ(world.System<dh::Screen>().referenceHeight, 768);
}

TEST_F(SceneBuildTest, ReportsEachMistakeInBuildJsonAndAssetTables) {
  // An empty file is enough. The case with the repeated name "bed" needs the picture to exist, or
  // a missing file would be reported as well.
  Write("b/pictures/bed.png", "");
  Write("b/dupe.json", R"({"pictures": {"bed": {}}})");
  Write("b/sounds.json", R"({"sounds": {}})");
  std::filesystem::create_symlink(root.parent_path(), root / "b" / "up");  // points out of the content folder
  struct Case {
    std::string buildJson;
    // The pointer is empty when the whole document is meant, and message is a part of the expected
    // sentence.
    std::string file, pointer, message;
  };
  // "scenes" is a required key, so the cases about other keys include it to keep their own mistake
  // the only one. b/s.json is never written, which opening does not mind.
  const std::string scenes = R"("scenes": ["b/s.json"])";
  // Each case holds one mistake, and the pointer leads to the entry that brings it in. In ["A",
  // "B", "A"] that is the second "A", at /sortingLayers/2. A picture name that is already taken is
  // reported in the later file, b/dupe.json.
  const Case cases[] = {
      {"[]", "b/build.json", "", "build.json must be a JSON object"},
      {"{}", "b/build.json", "", "build.json needs \"scenes\""},
      {"{" + scenes + R"(, "scene": 1})", "b/build.json", "/scene",
       "unknown key 'scene'; build.json has name,"},
      {R"({"scenes": ["../s.json"]})", "b/build.json", "/scenes/0", "leaves the content folder"},
      {R"({"scenes": ["/b/s.json"]})", "b/build.json", "/scenes/0", "is absolute"},
      {R"({"scenes": ["b/up/s.json"]})", "b/build.json", "/scenes/0", "leaves the content folder"},
      {R"({"scenes": [3]})", "b/build.json", "/scenes/0", "a scene must be the path of a scene file"},
      {"{" + scenes + R"(, "screen": [1024]})", "b/build.json", "/screen",
       "\"screen\" must be [width, height]"},
      {"{" + scenes + R"(, "screen": [0, 768]})", "b/build.json", "/screen",
       "\"screen\" must be [width, height]"},
      {"{" + scenes + R"(, "sortingLayers": ["A", "B", "A"]})", "b/build.json", "/sortingLayers/2",
       "the sorting layer 'A' is listed twice"},
      {"{" + scenes + R"(, "sortingLayers": ["A", 3]})", "b/build.json", "/sortingLayers/1",
       "a sorting layer must be a name"},
      {"{" + scenes + R"(, "pictures": {"bed": {"colour": "#ff0000"}}})", "b/build.json",
       "/pictures/bed/colour", "a picture has no field 'colour'; did you mean 'color'?"},
      {"{" + scenes + R"(, "pictures": {"bed": {"file": "b/pictures/bad.png"}}})", "b/build.json",
       "/pictures/bed/file", "there is no file 'b/pictures/bad.png'"},
      {"{" + scenes + R"(, "pictures": {"bed": "../../etc/passwd"}})", "b/build.json", "/pictures/bed",
       "leaves the content folder"},
      {"{" + scenes + R"(, "pictures": {"bed": {"file": "b/up/bed.png"}}})", "b/build.json",
       "/pictures/bed/file", "the file path 'b/up/bed.png' leaves the content folder"},
      {"{" + scenes + R"(, "assets": ["/b/dupe.json"]})", "b/build.json", "/assets/0", "is absolute"},
      {"{" + scenes + R"(, "pictures": {"bed": 3}})", "b/build.json", "/pictures/bed",
       "a picture must be an object of its fields"},
      {"{" + scenes + R"(, "pictures": {"bed": "b/pictures/bed.png"}, "assets": ["b/dupe.json"]})",
       "b/dupe.json", "/pictures/bed", "there is already a picture named 'bed'"},
      {"{" + scenes + R"(, "assets": ["b/sounds.json"]})", "b/sounds.json", "/sounds",
       "unknown asset table 'sounds'"},
      {"{" + scenes + R"(, "assets": ["b/none.json"]})", "b/build.json", "/assets/0", "there is no file"},
  };
  for (const Case& c : cases) {
    // A fresh list for each case, because the count below is exact.
    dh::Problems problems;
    Open(c.buildJson, problems);
    // An assertion and not an expectation, since List()[0] is read next and must exist. A failure
    // here ends the test, so later cases do not run.
    ASSERT_EQ(problems.Count(), 1u) << c.buildJson;
    const dh::SceneProblem& p = problems.List()[0];
    EXPECT_EQ(p.where.file, c.file) << c.buildJson;
    EXPECT_EQ(p.where.pointer, c.pointer) << c.buildJson;
    EXPECT_NE(p.message.find(c.message), std::string::npos) << c.buildJson << "\ngot: " << p.Text();
  }
}

// A path that is not a build folder is one problem about the path as given, whatever it is instead.
TEST_F(SceneBuildTest, APathThatIsNotABuildFolderIsOneProblemNamingIt) {
  // A valid build, so that the case giving the path of build.json itself is about a file and not
  // about its contents.
  Write("b/build.json", R"({"scenes": []})");
  std::filesystem::create_directories(root / "empty");
  struct Case {
    std::filesystem::path given;
    std::string message;
  };
  // The second path lacks its parent folders too and still gets the same single sentence as the
  // first.
  const Case cases[] = {
      {root / "nothing", "there is no such folder"},
      {root / "no" / "such" / "dir", "there is no such folder"},
      {root / "b" / "build.json", "is a file, not a build folder (give the folder that holds build.json)"},
      {root / "empty", "is not a build folder: it has no build.json"},
  };
  for (const Case& c : cases) {
    dh::Problems problems;
    EXPECT_EQ(dh::SceneBuild::Open(c.given, registry, problems), nullptr) << c.given;
    ASSERT_EQ(problems.Count(), 1u) << c.given;
    // The text is the path exactly as given, then the sentence, with no pointer between them, as
    // no JSON was read.
    EXPECT_EQ(problems.List()[0].Text(), c.given.string() + ": " + c.message);
    // CheckBuild opens the folder itself, so it must pass on the same problem when opening fails.
    EXPECT_EQ(dh::CheckBuild(c.given, registry).Texts(), problems.Texts());
  }
}

TEST_F(SceneBuildTest, CheckBuildReportsEveryScenesProblemsOnceEach) {
  // Both b/one.json and b/two.json include this file, so its unknown component type is met twice
  // while the list below has it once.
  Write("b/shared.json", R"({"objects": [{"name": "x", "components": [{"type": "Nope"}]}]})");
  Write("b/one.json", R"({"include": ["b/shared.json"], "objects": [{"name": "a", "layer": 40}]})");
  Write("b/two.json", R"({"include": ["b/shared.json"], "objects": []})");
  // b/three.json is never written; its absence is one more problem and does not stop the other
  // scenes from being checked.
  Write("b/build.json", R"({"scenes": ["b/one.json", "b/two.json", "b/three.json"]})");
  dh::Problems problems = dh::CheckBuild(root / "b", registry);
  std::vector<std::string> texts = problems.Texts();
  // A scene's file-level problems come before those of its components.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "b/one.json: /objects/0/layer: \"layer\" must be a whole number from 0 to 31",
                       "b/shared.json: /objects/0/components/0/type: there is no component type 'Nope'",
                       "b/three.json: there is no file 'b/three.json' in the content folder",
                   }));
}

TEST_F(SceneBuildTest, IncludedBuildFilesGiveSharedKeysThatBuildJsonsOwnReplace) {
  Write("b/layers.json", R"({"comment": "shared", "sortingLayers": ["Back", "Floor01..Floor02"],
    "screen": [800, 600], "pictures": {"rug": {}}, "assets": ["b/more.json"]})");
  Write("b/more.json", R"({"comment": "more", "pictures": {"cup": {}}})");
  Write("b/name.json", R"({"name": "Shared name", "sortingLayers": ["Front"]})");
  dh::Problems problems;
  // The order of the includes matters: b/layers.json comes after b/name.json, so where both give a
  // key, the one from b/layers.json stays.
  auto build = Open(R"({"comment": "a build", "scenes": [], "include": ["b/name.json", "b/layers.json"],
    "screen": [1024, 768]})",
                    problems);
  ASSERT_TRUE(problems.Empty()) << problems.List()[0].Text();
  EXPECT_EQ(build->name, "Shared name");
  // Lists are replaced whole, not joined, so "Front" from b/name.json is gone. The name survives
  // because b/layers.json does not give one.
  EXPECT_EQ(build->sortingLayers, (std::vector<std::string>{"Default", "Back", "Floor01", "Floor02"}))
      << "a later include replaces an earlier one's list";
  // The build remembers which file its layer list came from, so that later problems about the list
  // can point there.
  EXPECT_EQ(build->SortingLayersWhere().file, "b/layers.json");
  EXPECT_EQ(build->referenceWidth, 1024) << "build.json's own key wins";
  EXPECT_NE(build->Assets().Find("picture", "rug"), nullptr);
  // The cup is reached in two steps: build.json includes b/layers.json, whose own "assets" names
  // b/more.json.
  EXPECT_NE(build->Assets().Find("picture", "cup"), nullptr);

  // b/layers.json is still on disk from above. This time build.json has its own list, which
  // replaces the included one and moves the remembered place back to b/build.json.
  auto own = Open(R"({"scenes": [], "include": ["b/layers.json"], "sortingLayers": ["Mine"]})", problems);
  EXPECT_EQ(own->sortingLayers, (std::vector<std::string>{"Default", "Mine"}));
  EXPECT_EQ(own->SortingLayersWhere().file, "b/build.json");
}

TEST_F(SceneBuildTest, RefusesIncludesThatAreNotSharedBuildFiles) {
  Write("b/scenes.json", R"({"scenes": ["b/s.json"], "include": []})");
  Write("b/list.json", "[]");
  Write("b/odd.json", R"({"sortingLayer": []})");
  struct Case {
    // The include text is the raw JSON value that goes after the key, so a case can also give
    // something that is not a list.
    std::string include, file, pointer, message;
  };
  // A wrong path is reported at its entry in build.json. Once the file can be read, as with
  // b/list.json and b/odd.json, its mistakes are reported in that file.
  const Case cases[] = {
      {R"("b/layers.json")", "b/build.json", "/include", "\"include\" must be a list of files"},
      {"[3]", "b/build.json", "/include/0", "an included build file must be the path of a file"},
      {R"(["b/none.json"])", "b/build.json", "/include/0", "there is no file 'b/none.json'"},
      {R"(["../x.json"])", "b/build.json", "/include/0", "leaves the content folder"},
      {R"(["b/build.json"])", "b/build.json", "/include/0", "build.json cannot include itself"},
      {R"(["b/list.json"])", "b/list.json", "", "an included build file must be a JSON object"},
      {R"(["b/odd.json"])", "b/odd.json", "/sortingLayer", "unknown key 'sortingLayer'"},
  };
  for (const Case& c : cases) {
    dh::Problems problems;
    Open(R"({"scenes": ["b/s.json"], "include": )" + c.include + "}", problems);
    ASSERT_EQ(problems.Count(), 1u) << c.include;
    const dh::SceneProblem& p = problems.List()[0];
    EXPECT_EQ(p.where.file, c.file) << c.include;
    EXPECT_EQ(p.where.pointer, c.pointer) << c.include;
    EXPECT_NE(p.message.find(c.message), std::string::npos) << c.include << "\ngot: " << p.Text();
  }
  dh::Problems problems;
  // Kept out of the table because it gives two problems, one for each key that may not stand in an
  // included file.
  Open(R"({"scenes": ["b/s.json"], "include": ["b/scenes.json"]})", problems);
  EXPECT_EQ(
      problems.Texts(),
      (std::vector<std::string>{
          "b/scenes.json: /scenes: 'scenes' belongs in build.json itself, not in a file it includes",
          "b/scenes.json: /include: 'include' belongs in build.json itself, not in a file it includes"}));
}

TEST_F(SceneBuildTest, NamesTheLayersCodeGivesThatTheListLacksWithRunsFolded) {
  Write("b/layers.json", R"({"sortingLayers": ["Back", "Floor02"]})");
  dh::Problems problems;
  auto build = Open(R"({"scenes": [], "include": ["b/layers.json"]})", problems);
  // Floor02 and Back are listed and drop out. Without Floor02 the run is broken, so Floor01 stands
  // alone, while Floor03, Floor04 and Floor05 fold into one entry. Stair1 and Stair2 are only two
  // in a row and stay apart.
  const std::vector<std::string> wanted{"Selected", "Floor01", "Floor02", "Floor03", "Floor04",
                                        "Floor05",  "Stair1",  "Stair2",  "Back"};
  EXPECT_EQ(dh::CheckSortingLayersListed(*build, wanted, "the game").Texts(),
            (std::vector<std::string>{
                "b/layers.json: /sortingLayers: the sorting layers 'Selected', 'Floor01', "
                "'Floor03..Floor05', 'Stair1', 'Stair2' are not listed, but the game gives objects "
                "them; list them where they should draw (unlisted, a layer draws as \"Default\")"}));
  // With one layer lacking, the sentence changes to the singular, so both wordings are held here.
  EXPECT_EQ(dh::CheckSortingLayersListed(*build, {"Selected"}, "the game").Texts(),
            (std::vector<std::string>{"b/layers.json: /sortingLayers: the sorting layer 'Selected' is not "
                                      "listed, but the game gives objects it; list it where it should "
                                      "draw (unlisted, a layer draws as \"Default\")"}));
  // "Default" passes though no file lists it, because the build puts it in the list itself.
  EXPECT_TRUE(dh::CheckSortingLayersListed(*build, {"Back", "Default"}, "the game").Empty());

  // With no list anywhere there is no file to remember, so the problem falls back to build.json.
  auto bare = Open(R"({"scenes": []})", problems);
  EXPECT_EQ(dh::CheckSortingLayersListed(*bare, {"Selected"}, "the game").List()[0].where.file,
            "b/build.json");
}

}  // namespace
