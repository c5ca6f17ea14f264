// No window, no GL, no focus changes of its own: every message comes from Post().
#pragma once
#include "platform/Platform.h"

// Stands in for a window by remembering just a width and a height: creating the window or leaving
// full screen sets them, and the drawable size reports them back.
class HeadlessPlatform : public Platform {
 public:
  bool CreateMainWindow(const std::string&, int width, int height) override {
    width_ = width;
    height_ = height;
    return true;
  }
  void ShowWindow() override {}
  bool IsHeadless() const override { return true; }
  // Reports success but leaves the stored size alone, so the drawable size stays as it was.
  bool EnterFullscreen() override { return true; }
  void LeaveFullscreen(int, int, int width, int height) override {
    width_ = width;
    height_ = height;
  }
  void Minimize() override {}
  void GetDrawableSize(int& width, int& height) override {
    width = width_;
    height = height_;
  }
  void HideCursor() override {}
  bool CreateGLContext(bool) override { return false; }
  void SwapBuffers() override {}

 protected:
  void Pump(int) override {}

 private:
  int width_ = 0;
  int height_ = 0;
};
