// The fixed step of scripts and physics, in seconds. It lives below both systems so that
// physics can step without knowing about scripts.
#pragma once

inline constexpr float kFixedStep = 0.016666668f;
