/*
 * Checks how written content paths become files and how those files become JSON. Resolve refuses a
 * path that would end outside the content folder, and the reader builds on it, adding the size
 * limit, parse errors and files held in memory. Failures are collected in a Problems list,
 * together with the place that asked for the path, and the caller gets an empty result.
 */
#include "engine/scene/ContentFolder.h"

#include <gtest/gtest.h>

#include "SceneTestKit.h"

namespace {

namespace fs = std::filesystem;
using scenetest::ContentFixture;

class ContentFolderTest : public ContentFixture {
 protected:
  void SetUp() override {
    // The base setup comes first because the lines below already write under root.
    ContentFixture::SetUp();
    fs::create_directories(root / "content" / "b");
    Write("content/b/scene.json", "{}");
    // Lies beside the content folder, not in it, and really exists, so the escaping paths below
    // are refused for where they lead and not for a missing target.
    Write("secret.json", "{}");
  }
  // The problem a written path gives, or "" when it resolves.
  std::string ProblemOf(const std::string& written) {
    // Each call starts with a new folder and an empty problem list, so one case cannot affect the
    // next. The place passed in must come back unchanged in the problem.
    dh::ContentFolder folder(root / "content");
    dh::Problems problems;
    auto path = folder.Resolve(written, {"b/build.json", "/scenes/0"}, problems);
    if (problems.Empty()) {
      EXPECT_TRUE(path.has_value());
      return "";
    }
    EXPECT_FALSE(path.has_value());
    EXPECT_EQ(problems.List()[0].where.file, "b/build.json");
    EXPECT_EQ(problems.List()[0].where.pointer, "/scenes/0");
    return problems.List()[0].message;
  }
};

TEST_F(ContentFolderTest, PathsMustStayInsideTheContentFolder) {
  // Three links: a file link that leads out, a folder link that leads out, and one that leads to a
  // file inside. Only the last may resolve, so the check has to follow links and not just look at
  // the written text.
  fs::create_symlink(root / "secret.json", root / "content" / "b" / "link.json");
  fs::create_symlink(root, root / "content" / "up");
  fs::create_symlink(root / "content" / "b" / "scene.json", root / "content" / "inner.json");
  struct Case {
    std::string written;
    std::string problem;  // a part of the message; "" when allowed
  };
  // The case with a zero byte gives its length, 34, because a plain literal would end at that byte
  // and become the valid path "b/scene.json". The folder itself, written as ".", counts as leaving
  // too.
  const Case cases[] = {
      {"b/scene.json", ""},
      {"b/./scene.json", ""},
      {"b/../b/scene.json", ""},  // ".." that stays inside is fine
      {"inner.json", ""},         // a link that stays inside is fine
      {"", "empty"},
      {"/etc/passwd", "absolute"},
      {(root / "secret.json").string(), "absolute"},
      {"../secret.json", "leaves the content folder"},
      {"b/../../secret.json", "leaves the content folder"},
      {"..", "leaves the content folder"},
      {".", "leaves the content folder"},
      {"b/link.json", "leaves the content folder"},
      {"up/secret.json", "leaves the content folder"},
      {std::string("b/scene.json\0/../../../secret.json", 34), "control characters"},
      {"b/sce\nne.json", "control characters"},
      {"b/missing.json", "no file 'b/missing.json'"},
      {"b", "no file"},  // a folder is not a file
  };
  for (const Case& c : cases) {
    std::string problem = ProblemOf(c.written);
    if (c.problem.empty()) {
      EXPECT_EQ(problem, "") << c.written;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.written << " gave: " << problem;
    }
  }
}

TEST_F(ContentFolderTest, ReaderReportsBadJsonWithLineAndColumnOnce) {
  Write("content/b/bad.json", "{\n  \"objects\": [,]\n}");
  dh::ContentFolder folder(root / "content");
  dh::ContentReader reader(folder);
  dh::Problems problems;
  EXPECT_EQ(reader.Load("b/bad.json", {"b/scene.json", "/include/0"}, problems), nullptr);
  // The second load fails as well but adds no problem, so a broken file included from two places
  // is reported once.
  EXPECT_EQ(reader.Load("b/bad.json", {"b/scene.json", "/include/1"}, problems), nullptr);
  ASSERT_EQ(problems.Count(), 1u);
  EXPECT_EQ(problems.List()[0].Text(), "b/bad.json: is not valid JSON (line 2, column 15)");
}

TEST_F(ContentFolderTest, AFileOverTheSizeLimitIsRefusedUnreadNamingFileAndLimit) {
  Write("content/b/huge.json", "");
  fs::resize_file(root / "content/b/huge.json", dh::kMaxJsonFileBytes + 1);  // sparse: nothing to read
  // Two brackets and the spaces between them add up to exactly the limit, which is still allowed.
  Write("content/b/fits.json", "[" + std::string(dh::kMaxJsonFileBytes - 2, ' ') + "]");
  dh::ContentFolder folder(root / "content");
  dh::ContentReader reader(folder);
  dh::Problems problems;
  EXPECT_EQ(reader.Load("b/huge.json", {"b/scene.json", "/include/0"}, problems), nullptr);
  ASSERT_EQ(problems.Count(), 1u);
  EXPECT_EQ(problems.List()[0].Text(),
            "b/scene.json: /include/0: the file 'b/huge.json' is 16777217 bytes, more than the 16 MiB a JSON "
            "file may have");
  EXPECT_NE(reader.Load("b/fits.json", {"b/scene.json", "/include/1"}, problems), nullptr);
  EXPECT_EQ(problems.Count(), 1u);
}

TEST_F(ContentFolderTest, MemoryFilesStandInForFilesButPathsAreStillChecked) {
  dh::ContentFolder folder(root / "content");
  folder.AddMemoryFile("b/only-in-memory.json", "{\"objects\": []}");
  dh::ContentReader reader(folder);
  dh::Problems problems;
  // The "./" is resolved before the lookup, so this finds the entry added without it.
  const dh::Json* doc = reader.Load("b/./only-in-memory.json", {"x", ""}, problems);
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->contains("objects"));
  EXPECT_EQ(reader.Load("../b/only-in-memory.json", {"x", ""}, problems), nullptr);
  EXPECT_EQ(problems.Count(), 1u);
}

}  // namespace
