#pragma once
// The engine's quality switches that developer tools change at run time. `antiAliasing` is the
// multisample count asked for the frame (0: off); the SDL renderer draws without multisampling,
// so it is recorded for its readers and applied by no drawing path on the desktop.
namespace render {

class RenderQuality {
public:
    static int antiAliasing() { return antiAliasing_; }
    // Negative counts are stored as 0.
    static void SetAntiAliasing(int samples) { antiAliasing_ = samples > 0 ? samples : 0; }

private:
    inline static int antiAliasing_ = 0;
};

}  // namespace render
