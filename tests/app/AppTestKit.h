#pragma once
// Shared pieces of the front-end tests: the small builds under fixtures/, a session playing one,
// and a scratch folder for output files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TempPath.h"
#include "app/common/GameSession.h"
#include "engine/render/Screen.h"

namespace apptest {

inline std::filesystem::path Fixture(const std::string& build) {
  return std::filesystem::path(DH_SOURCE_DIR) / "tests/app/fixtures" / build;
}

/// A session on a fixture build with its first scene loaded, on the build's reference screen.
inline std::unique_ptr<dh::app::GameSession> OpenFixture(const std::string& build, int scene = 0) {
  dh::Problems problems;
  auto session = dh::app::GameSession::Open(Fixture(build), 1, problems);
  if (!session) {
    ADD_FAILURE() << "fixture " << build << " does not open: " << problems.Texts().at(0);
    return nullptr;
  }
  session->GetWorld().System<dh::Screen>().SetSize(session->Build().referenceWidth,
                                                   session->Build().referenceHeight);
  const auto loadProblems = session->LoadScene(scene);
  if (!loadProblems.empty()) {
    ADD_FAILURE() << "fixture " << build << " scene " << scene << ": " << loadProblems[0];
    return nullptr;
  }
  return session;
}

/// A fresh empty folder per test, removed afterwards.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = dh::test::UniqueTempPath("dh-app-" + std::string(info->test_suite_name()) + "-" + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  /// Files in the folder, hidden ones (half-written temporaries) included.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path folder;
};

}  // namespace apptest
