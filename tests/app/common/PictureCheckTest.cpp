/*
 * Runs the picture check over small builds written on the spot and looks at which problems come
 * out, and where they point. `Build` writes a sprite table, `Check` opens the build and gathers
 * the problems, and the tests supply good, damaged or missing files. One table of bad files goes
 * through the same test body. The last tests go through the runner's `check` command and call the
 * PNG inspection directly.
 */
#include "app/common/PictureCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/AppTestKit.h"
#include "app/common/GameSession.h"
#include "app/common/PictureSource.h"
#include "app/runner/Runner.h"

namespace {

const std::string kGood =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10'><rect width='20' height='10' "
    "fill='#e84a4a'/></svg>";

// A build "b" in a scratch content folder whose sprites name the given picture files.
class PictureCheckTest : public apptest::ScratchFolder {
 protected:
  // Pairs of sprite name and file become the build's table, such as `"a": "good.svg","b":
  // "star.png"`. The picture files are the test's to write; they go in the scratch folder itself,
  // beside "b", since that is where the names are looked up.
  void Build(const std::vector<std::pair<std::string, std::string>>& sprites) {
    std::filesystem::create_directories(folder / "b");
    std::string table;
    for (const auto& [name, file] : sprites)
      table += (table.empty() ? "" : ",") + ("\"" + name + "\": \"" + file + "\"");
    Write("b/build.json", "{\"scenes\": [], \"sprites\": {" + table + "}}");
  }
  dh::Problems Check() {
    dh::Problems problems;
    auto build = dh::SceneBuild::Open(folder / "b", dh::app::GameSession::MakeRegistry(), problems);
    // Problems from opening and from the pictures share one list, so a count of one also shows
    // that opening the build raised none.
    problems.Append(dh::app::CheckPictures(*build));
    return problems;
  }
  std::string StarPng() const {
    return Read(std::filesystem::path(DH_SOURCE_DIR) / "content/example/pictures/star.png");
  }
};

struct Bad {
  const char* name;
  std::string bytes;
  const char* message;  // after "picture b/p.ext: "
};
void PrintTo(const Bad& c, std::ostream* out) {
  *out << c.name;
}

// Joins the scratch build helpers with a parameter, so each bad file runs in a folder of its own.
class BadPictureTest : public PictureCheckTest, public ::testing::WithParamInterface<Bad> {};

TEST_P(BadPictureTest, IsReportedAtTheSpriteThatNamesIt) {
  // Markup starts with "<" and goes into an SVG file; all else, plain words too, is written as a
  // PNG.
  const bool svg = GetParam().bytes.starts_with("<");
  const std::string file = svg ? "p.svg" : "p.png";
  Write(file, GetParam().bytes);
  // A good picture stands beside the bad one, so the single problem expected below also shows that
  // the good one passes.
  Build({{"fine", "good.svg"}, {"bad", file}});
  Write("good.svg", kGood);
  const dh::Problems problems = Check();
  ASSERT_EQ(problems.Count(), 1u) << (problems.Empty() ? "" : problems.Texts()[0]);
  const dh::SceneProblem& p = problems.List()[0];
  EXPECT_EQ(p.where.file, "b/build.json");
  EXPECT_EQ(p.where.pointer, "/sprites/bad");
  EXPECT_EQ(p.message.rfind("picture " + file + ": ", 0), 0u) << p.message;
  EXPECT_NE(p.message.find(GetParam().message), std::string::npos) << p.message;
}

std::string Cut(const std::string& bytes, std::size_t keep) {
  return bytes.substr(0, keep);
}
// An exclusive-or with a value other than zero always changes the byte, while the length stays the
// same.
std::string Flip(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
  return bytes;
}
// Read outside the fixture, because the parameter list below has no fixture object on which to
// call `StarPng`.
const std::string kStar = [] {
  std::ifstream in(std::filesystem::path(DH_SOURCE_DIR) / "content/example/pictures/star.png",
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}();

// A PNG's signature and header chunk take 33 bytes, so the cut at 70 and the changed byte 45 come
// after them. The end chunk takes 12 bytes, so dropping the last 12 removes just that.
INSTANTIATE_TEST_SUITE_P(
    Pictures, BadPictureTest,
    ::testing::Values(
        Bad{"TextInSvg", "<svg viewBox='0 0 1 1'>\n<text>hello</text></svg>", "line 2: <text> is not drawn"},
        Bad{"EmptyDrawing", "<svg viewBox='0 0 10 10'><g></g></svg>", "it draws nothing"},
        Bad{"ClearShapesOnly", "<svg viewBox='0 0 10 10'><rect width='10' height='10' fill='none'/></svg>",
            "it draws nothing"},
        Bad{"BrokenMarkup", "<svg viewBox='0 0 10 10'><rect", "line 1: the tag <rect is never closed"},
        Bad{"NotAPicture", "just some words", "neither an SVG nor a PNG"},
        Bad{"TruncatedPng", Cut(kStar, 70), "cut off inside its"},
        Bad{"PngCutBeforeItsEnd", Cut(kStar, kStar.size() - 12), "cut off before its end chunk"},
        Bad{"DamagedPng", Flip(kStar, 45), "damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureCheckTest, AMissingFileIsNamedWhereTheBuildNamesIt) {
  Build({{"lost", "lost.svg"}});
  const dh::Problems problems = Check();
  ASSERT_EQ(problems.Count(), 1u);
  EXPECT_EQ(problems.List()[0].where.pointer, "/sprites/lost");
  EXPECT_NE(problems.List()[0].message.find("lost.svg"), std::string::npos) << problems.Texts()[0];
}

TEST_F(PictureCheckTest, GoodPicturesPassAndAFileNamedTwiceIsReportedOnce) {
  Write("good.svg", kGood);
  Write("star.png", StarPng());
  Write("bad.svg", "<svg viewBox='0 0 1 1'><use/></svg>");
  // `c` and `d` name the same bad file, and the one report points at `c`.
  Build({{"a", "good.svg"}, {"b", "star.png"}, {"c", "bad.svg"}, {"d", "bad.svg"}});
  const dh::Problems problems = Check();
  ASSERT_EQ(problems.Count(), 1u);
  EXPECT_EQ(problems.List()[0].where.pointer, "/sprites/c");
}

TEST_F(PictureCheckTest, TheRunnersCheckRefusesABadPictureWithoutTheDecodersOwnLines) {
  Write("cut.png", Cut(kStar, 70));
  Write("text.svg", "<svg viewBox='0 0 1 1'><text>x</text></svg>");
  Build({{"cut", "cut.png"}, {"words", "text.svg"}});
  std::ostringstream out, err;
  ::testing::internal::CaptureStderr();
  const int status = dh::app::RunRunner({"check", (folder / "b").string()}, out, err);
  // Holds what was written to the process's own error stream, where a decoding library would
  // print; `err` receives only what the runner writes to it.
  const std::string terminal = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.str().find("b/build.json: /sprites/cut: picture cut.png: it is cut off"), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("b/build.json: /sprites/words: picture text.svg: line 1: <text>"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(terminal, "") << "the decoder printed on its own";
}

TEST(PictureSourceTest, AWholePngHasNoDamage) {
  EXPECT_EQ(dh::app::PictureSource::PngDamage(kStar), std::nullopt);
  // The opening bytes of another picture format are refused as no PNG, not as a damaged one.
  EXPECT_EQ(dh::app::PictureSource::PngDamage("GIF89a"), "it is not a PNG file");
}

}  // namespace
