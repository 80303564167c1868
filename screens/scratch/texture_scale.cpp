/*
 * Resizes a texture in memory on several threads. The public calls lead to the ThreadedScale
 * overload with a core count, which fills a Job, cuts the new rows into slices and runs them
 * through RunSlice. Slices write separate rows of newColors, so the pixels need no lock; the mutex
 * guards just the finish counter. The texture takes the new size and pixels after the workers have
 * been joined.
 */
#include "screens/scratch/texture_scale.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/rendering/texture_2d.h"

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(1);

// hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
int ProcessorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// 1 / (newSize / (size - 1)) in float divisions; 0 for a source one pixel across, which then
// samples its one column or row.
float BilinearRatio(const int size, const int newSize) {
    if (size <= 1) return 0.0f;
    // Four pixels scaled to eight give 3 / 8 = 0.375, so the last new pixel samples at 7 x 0.375 =
    // 2.625, between source pixels 2 and 3.
    return 1.0f / (static_cast<float>(newSize) / static_cast<float>(size - 1));
}

}  // namespace

void TextureScale::Point(engine::Texture2D& tex, const int newWidth, const int newHeight) {
    ThreadedScale(tex, newWidth, newHeight, false);
}

void TextureScale::Bilinear(engine::Texture2D& tex, const int newWidth, const int newHeight) {
    ThreadedScale(tex, newWidth, newHeight, true);
}

void TextureScale::ThreadedScale(engine::Texture2D& tex, const int newWidth, const int newHeight,
                                 const bool useBilinear) {
    ThreadedScale(tex, newWidth, newHeight, useBilinear, ProcessorCount());
}

void TextureScale::ThreadedScale(engine::Texture2D& tex, int newWidth, int newHeight, const bool useBilinear,
                                 const int cores) {
    newWidth = std::max(1, newWidth);
    newHeight = std::max(1, newHeight);
    Job job;
    // The span owns no pixels: the texture must keep its old contents until the last slice has
    // read them.
    job.texColors = tex.GetPixels();
    job.newColors.resize(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight));
    job.w = tex.width();
    job.h = tex.height();
    job.w2 = newWidth;
    if (useBilinear) {
        job.ratioX = BilinearRatio(tex.width(), newWidth);
        job.ratioY = BilinearRatio(tex.height(), newHeight);
    } else {
        job.ratioX = static_cast<float>(tex.width()) / static_cast<float>(newWidth);
        job.ratioY = static_cast<float>(tex.height()) / static_cast<float>(newHeight);
    }

    const std::vector<ThreadData> slices = Slices(cores, newHeight);
    std::vector<std::thread> workers;
    // Slices returns at least one entry, so the unsigned subtraction can't wrap.
    workers.reserve(slices.size() - 1);
    for (std::size_t i = 0; i + 1 < slices.size(); ++i) {
        // The slice is copied into the lambda, but job is a reference to a local, so no worker may
        // outlive this call.
        workers.emplace_back([&job, data = slices[i], useBilinear] { RunSlice(job, data, useBilinear); });
    }
    RunSlice(job, slices.back(), useBilinear);
    while (job.Finished() < static_cast<int>(slices.size())) std::this_thread::sleep_for(kPollInterval);
    // Destroying a std::thread that is still joinable ends the program, so the join is needed even
    // though the counter already shows that the slices are done.
    for (std::thread& worker : workers) worker.join();

    tex.Reinitialize(newWidth, newHeight);
    tex.SetPixels(job.newColors);
    tex.Apply();
}

std::vector<TextureScale::ThreadData> TextureScale::Slices(const int cores, const int newHeight) {
    // Limiting the count to the number of rows avoids empty slices. Ten rows on four cores give
    // slices of 2 rows: [0, 2), [2, 4), [4, 6) and [6, 10).
    const int count = std::max(1, std::min(cores, newHeight));
    if (count == 1) return {{0, newHeight}};
    const int slice = newHeight / count;
    std::vector<ThreadData> slices;
    slices.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count - 1; ++i) slices.push_back({i * slice, (i + 1) * slice});
    slices.push_back({(count - 1) * slice, newHeight});
    return slices;
}

engine::Color TextureScale::ColorLerpUnclamped(const engine::Color& c1, const engine::Color& c2, const float value) {
    return {c1.r + (c2.r - c1.r) * value, c1.g + (c2.g - c1.g) * value, c1.b + (c2.b - c1.b) * value,
            c1.a + (c2.a - c1.a) * value};
}

int TextureScale::Job::Finished() {
    const std::lock_guard lock(mutex);
    return finishCount;
}

void TextureScale::Job::FinishSlice() {
    const std::lock_guard lock(mutex);
    ++finishCount;
}

void TextureScale::RunSlice(Job& job, const ThreadData data, const bool useBilinear) {
    if (useBilinear) BilinearScale(job, data);
    else PointScale(job, data);
    // Counted after the pixels are written, since the waiting caller takes the count as proof of
    // finished rows.
    job.FinishSlice();
}

void TextureScale::BilinearScale(Job& job, const ThreadData data) {
    const auto at = [&job](const int index) { return job.texColors[static_cast<std::size_t>(index)]; };
    // Indices stay inside the source, also one pixel across (ratio 0) and under float rounding.
    const int lastColumn = job.w - 1;
    const int lastRow = job.h - 1;
    for (int y = data.start; y < data.end; ++y) {
        const float yf = std::floor(static_cast<float>(y) * job.ratioY);
        const int row = std::min(static_cast<int>(yf), lastRow);
        const int y1 = row * job.w;
        // On the last row the lower and upper samples are the same row, so nothing past the source
        // is read.
        const int y2 = std::min(row + 1, lastRow) * job.w;
        // With ratioY 0.375, y = 3 samples at 1.125: rows 1 and 2 are blended with weight 0.125
        // for row 2.
        const float ty = static_cast<float>(y) * job.ratioY - yf;
        const int line = y * job.w2;
        for (int x = 0; x < job.w2; ++x) {
            const float xl = static_cast<float>(x) * job.ratioX;
            const float xfl = std::floor(xl);
            const int xf = std::min(static_cast<int>(xfl), lastColumn);
            const int xn = std::min(xf + 1, lastColumn);
            const float tx = xl - xfl;
            job.newColors[static_cast<std::size_t>(line + x)] =
                ColorLerpUnclamped(ColorLerpUnclamped(at(y1 + xf), at(y1 + xn), tx),
                                   ColorLerpUnclamped(at(y2 + xf), at(y2 + xn), tx), ty);
        }
    }
}

void TextureScale::PointScale(Job& job, const ThreadData data) {
    for (int y = data.start; y < data.end; ++y) {
        // Truncated to a whole row before the multiplication, so base is the index of a row's
        // first pixel. Halving a width of 8 gives ratioX 2 and picks columns 0, 2, 4 and 6.
        const int base = std::min(static_cast<int>(job.ratioY * static_cast<float>(y)), job.h - 1) * job.w;
        // Caps the index so that float rounding can't carry a sample into the next row.
        const int rowEnd = base + job.w - 1;
        const int line = y * job.w2;
        for (int x = 0; x < job.w2; ++x) {
            const int source =
                std::min(static_cast<int>(static_cast<float>(base) + job.ratioX * static_cast<float>(x)), rowEnd);
            job.newColors[static_cast<std::size_t>(line + x)] = job.texColors[static_cast<std::size_t>(source)];
        }
    }
}
