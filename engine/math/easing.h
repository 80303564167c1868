#pragma once

// Easing functions of t in 0..1, each 0 at t = 0 and 1 at t = 1. Back and elastic overshoot
// 0..1 on the way; the others stay inside it.
namespace engine::Easing {

float Linear(float t);

float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);

float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);

float InSine(float t);
float OutSine(float t);
float InOutSine(float t);

float InBack(float t);
float OutBack(float t);
float InOutBack(float t);

float InElastic(float t);
float OutElastic(float t);
float InOutElastic(float t);

float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);

}  // namespace engine::Easing
