#pragma once

// The arithmetic by which the dragging widgets (knobs, faders) follow the mouse.

// The change of a normalised value for a drag of `pixels` along a control `length`
// pixels long: pixels x factor / max(60, length), ten times finer when `fine` (Alt).
// Positive pixels give a positive change; the caller picks the direction.
float dragValueChange (int pixels, float factor, bool fine, int length) noexcept;

// The value after one wheel step: 0.2 of the wheel's vertical delta (0.02 when fine),
// added in double precision, limited to 0..1.
float valueAfterWheel (float value, float wheelDeltaY, bool fine) noexcept;
