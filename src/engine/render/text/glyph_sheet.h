#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/text/font.h"

namespace engine {

/// The one-channel picture that all text is drawn from. Glyphs are added as they are first drawn.
/// When room runs short it starts afresh, but only between frames, so what it gave out holds for
/// the rest of the frame. It knows nothing of the graphics card: the painter uploads its rows.
class GlyphSheet {
public:
    /// Its width and height in pixels.
    static constexpr int Side = 2048;

    struct Entry {
        /// In pixels from the pen, y up. Empty when there is nothing to draw.
        Rect area;
        /// In fractions of the sheet, from its top left corner.
        Rect uv;
    };
    struct Rows {
        int first = 0;
        int count = 0;
    };

    static GlyphSheet& Shared();

    Entry Find(const GlyphShape& shape);
    /// The largest em, in pixels, to ask for. It drops when one frame's text does not fit.
    float SizeLimit();

    /// Coverage, row by row from the top.
    std::span<const std::uint8_t> Pixels() const { return pixels; }
    /// The rows to upload for a copy made at `revision`, which is brought up to date. A copy that
    /// has nothing yet starts at 0.
    Rows ChangedSince(std::uint64_t& revision) const;

private:
    static constexpr float LargestSize = 256;

    /// A strip of the sheet that fills from the left with glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
        std::uint64_t changedAt = 0;
    };

    void NoteFrame();
    void StartAfresh();
    Entry Add(const GlyphBitmap& bitmap);
    Shelf* ShelfFor(Vec2i size);
    int UsedRows() const;

    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(Side * Side);
    std::unordered_map<std::uint64_t, Entry> entries;
    std::vector<Shelf> shelves;
    std::uint64_t latest = 1;
    std::uint64_t clearedAt = 1;
    std::int64_t frame = -1;
    int framesSinceCleared = 0;
    /// What the first frame after a fresh start took up: clearing cannot win that back.
    int neededRows = 0;
    bool overflowed = false;
    float sizeLimit = LargestSize;
};

}  // namespace engine
