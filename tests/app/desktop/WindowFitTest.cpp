#include "app/desktop/WindowFit.h"

#include <gtest/gtest.h>

namespace {

using dh::app::DesktopWindow;
using dh::app::WindowFit;
using dh::app::WindowSize;

constexpr WindowSize kWindowed{800, 500};
constexpr WindowSize kDisplay{1600, 1000};

// A window as SDL 2 and an X server make it: asking for full screen makes SDL believe the
// display's size at once, and SDL keeps believing it after leaving full screen until a size is
// set; the server's size is what the window manager made of the request, `grantAfter` seconds
// later (never: refused).
class FakeWindow : public DesktopWindow {
 public:
  explicit FakeWindow(std::optional<double> grantAfter, bool canAskServer = true)
      : grantAfter_(grantAfter), canAskServer_(canAskServer) {}

  double now = 0;

  WindowSize Size() const override { return believed_; }
  std::optional<WindowSize> RealSize() const override {
    if (!canAskServer_) return std::nullopt;
    if (grantAfter_ && askedAt_ && now >= *askedAt_ + *grantAfter_) return full_ ? kDisplay : windowed_;
    return real_;
  }
  bool FullScreen() const override { return full_; }
  void SetFullScreen(bool on) override {
    if (on == full_) return;
    full_ = on;
    if (on) believed_ = kDisplay;  // and after leaving, SDL still believes it
    if (grantAfter_) {
      real_ = *RealSize();
      askedAt_ = now;
    }
  }
  void SetSize(WindowSize size) override {
    ++sizesSet;
    if (full_) return;  // SDL keeps it for later
    believed_ = real_ = windowed_ = size;
    askedAt_.reset();
  }

  int sizesSet = 0;

 private:
  std::optional<double> grantAfter_;
  bool canAskServer_;
  bool full_ = false;
  WindowSize believed_ = kWindowed, real_ = kWindowed, windowed_ = kWindowed;
  std::optional<double> askedAt_;
};

// Plays frames of 1/60 s for `seconds`; the size the game was last laid out for.
WindowSize Frames(FakeWindow& window, WindowFit& fit, double seconds) {
  WindowSize laidOut;
  const double end = window.now + seconds;
  for (; window.now < end; window.now += 1.0 / 60) laidOut = fit.Update(window.now);
  return laidOut;
}

TEST(WindowFitTest, ARefusedFullScreenLeavesTheLayoutForTheWindowThatIsThereEveryTime) {
  FakeWindow window(std::nullopt);
  WindowFit fit(window);
  for (int press = 1; press <= 3; ++press) {
    fit.ToggleFullScreen(window.now);
    EXPECT_EQ(Frames(window, fit, 1.0), kWindowed) << "F11 number " << press;
    EXPECT_FALSE(window.FullScreen()) << "F11 number " << press;
    EXPECT_EQ(window.RealSize(), kWindowed);
  }
}

TEST(WindowFitTest, AFullScreenGrantedLateIsKeptAndLeftAgain) {
  FakeWindow window(0.3);
  WindowFit fit(window);
  fit.ToggleFullScreen(window.now);
  EXPECT_EQ(Frames(window, fit, 2.0), kDisplay);
  EXPECT_TRUE(window.FullScreen());
  EXPECT_EQ(window.sizesSet, 0);

  // Leaving it: SDL goes on believing the display's size, the server shrinks the window back.
  fit.ToggleFullScreen(window.now);
  EXPECT_EQ(Frames(window, fit, 2.0), kWindowed);
  EXPECT_FALSE(window.FullScreen());
}

TEST(WindowFitTest, WhereTheServerCannotBeAskedSdlsSizeIsTaken) {
  FakeWindow window(std::nullopt, false);
  WindowFit fit(window);
  fit.ToggleFullScreen(window.now);
  EXPECT_EQ(Frames(window, fit, 4.0), kDisplay);
  EXPECT_TRUE(window.FullScreen());
  EXPECT_EQ(window.sizesSet, 0);
}

TEST(WindowFitTest, LongAfterAChangeTheServerIsNotAskedAndNothingIsMended) {
  FakeWindow window(std::nullopt);
  WindowFit fit(window);
  Frames(window, fit, WindowFit::kWatch + 1);
  window.SetFullScreen(true);  // a change the fit was not told of
  EXPECT_EQ(Frames(window, fit, 1.0), kDisplay);
  fit.SizeChanged(window.now);  // and then SDL's size event
  EXPECT_EQ(Frames(window, fit, 1.0), kWindowed);
}

}  // namespace
