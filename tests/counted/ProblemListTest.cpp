#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/scene/SceneProblem.h"

// This test program counts its heap blocks, so that the work an append does is seen without
// timing it: the problem list must not rebuild what it knows of its earlier problems each time.
namespace {

std::atomic<std::size_t> gAllocations{0};

void* Allocate(std::size_t size) {
  ++gAllocations;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
// Every form the library calls must come from here, or a block got from one allocator is given
// back to the other (the standard library's temporary buffers use the nothrow form).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++gAllocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  ++gAllocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

dh::Problems One(int i) {
  dh::Problems one;
  one.Add({"b/build.json", "/scenes/" + std::to_string(i)},
          "there is no file 'b/scene" + std::to_string(i) + ".json'");
  return one;
}

TEST(ProblemListTest, AppendingOneAtATimeCostsTheSameForTheLastAsForTheFirst) {
  constexpr int kCount = 4000;
  std::vector<dh::Problems> singles;
  for (int i = 0; i < kCount; ++i) singles.push_back(One(i));
  dh::Problems all;
  const auto blocksFor = [&](int from, int to) {
    const std::size_t before = gAllocations;
    for (int i = from; i < to; ++i) all.Append(singles[i]);
    return gAllocations - before;
  };
  const std::size_t first = blocksFor(0, 100);
  blocksFor(100, kCount - 100);
  const std::size_t last = blocksFor(kCount - 100, kCount);
  EXPECT_LT(last, 2 * first + 100) << "first 100 appends: " << first << " blocks, last 100: " << last;
  EXPECT_EQ(all.Count(), static_cast<std::size_t>(kCount));
  all.Append(singles[7]);
  all.Append(all);
  EXPECT_EQ(all.Count(), static_cast<std::size_t>(kCount)) << "a problem already listed is not listed again";
}

}  // namespace
