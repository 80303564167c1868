#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/math/color.h"

namespace engine {
class Texture2D;
}

// Resizes textures by point or bilinear sampling, the rows split over one worker thread per
// processor core with the calling thread taking the last slice. The call blocks until every
// slice is done, so only the caller ever touches the texture. Each call keeps its own arrays,
// ratios and counter, so resizes never share state.
class TextureScale {
public:
    // Rows [start, end) of one slice.
    struct ThreadData {
        int start = 0;
        int end = 0;
    };

    static void Point(engine::Texture2D& tex, int newWidth, int newHeight);
    static void Bilinear(engine::Texture2D& tex, int newWidth, int newHeight);
    // Sizes below 1 become 1.
    static void ThreadedScale(engine::Texture2D& tex, int newWidth, int newHeight, bool useBilinear);
    // The same on `cores` processors (at least 1).
    static void ThreadedScale(engine::Texture2D& tex, int newWidth, int newHeight, bool useBilinear, int cores);

    // The slices of a resize to `newHeight` rows on `cores` processors: min(cores, newHeight) of
    // newHeight / slices rows each, the last one taking the rest. The last runs on the caller,
    // the others on workers.
    static std::vector<ThreadData> Slices(int cores, int newHeight);

    // c1 + (c2 - c1) x value per channel, without clamping.
    static engine::Color ColorLerpUnclamped(const engine::Color& c1, const engine::Color& c2, float value);

private:
    // One resize: the source, the result and the shared finish counter.
    struct Job {
        std::span<const engine::Color> texColors;
        std::vector<engine::Color> newColors;
        int w = 0;  // source width
        int h = 0;  // source height
        int w2 = 0;  // new width
        float ratioX = 0.0f;
        float ratioY = 0.0f;
        int finishCount = 0;
        std::mutex mutex;

        int Finished();
        void FinishSlice();
    };
    static void BilinearScale(Job& job, ThreadData data);
    static void PointScale(Job& job, ThreadData data);
    static void RunSlice(Job& job, ThreadData data, bool useBilinear);
};
