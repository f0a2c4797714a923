/*
 * Packs glyph bitmaps into shelves on one square sheet and remembers by shape where each lies.
 * Find and SizeLimit first let NoteFrame run, which acts once a frame and is the one place where
 * the sheet is cleared. A rising revision number stamps each added glyph and each clearing, and
 * from it ChangedSince works out what a copy lacks.
 */
#include "engine/render/text/glyph_sheet.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int ShelfStep = 8;
constexpr float SmallestLimit = 32;

std::uint64_t KeyOf(const GlyphShape& shape) {
    // Size takes bits 0 to 15, the index 16 to 31, the face 32 to 39 and the flags those from 40.
    // A new field that changes pixels needs bits here, or two shapes would share an entry.
    const std::uint64_t flags = shape.shift << 2 | shape.bold << 1 | shape.outline;
    return flags << 40 | std::uint64_t{shape.glyph.face} << 32 |
           std::uint64_t{shape.glyph.index} << 16 | shape.size;
}

}  // namespace

GlyphSheet& GlyphSheet::Shared() {
    static GlyphSheet sheet;
    return sheet;
}

GlyphSheet::Entry GlyphSheet::Find(const GlyphShape& shape) {
    NoteFrame();
    const auto key = KeyOf(shape);
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    // Empty results are kept too, so a glyph without ink or room is not rasterized again before
    // the sheet is cleared.
    return entries[key] = Add(Font::Rasterize(shape));
}

float GlyphSheet::SizeLimit() {
    NoteFrame();
    return sizeLimit;
}

GlyphSheet::Rows GlyphSheet::ChangedSince(std::uint64_t& revision) const {
    const std::uint64_t known = std::exchange(revision, latest);
    // The first clearing counts as revision 1, so a copy at 0 gets the whole sheet.
    if (known < clearedAt) return {0, Side};
    int first = Side;
    int end = 0;
    for (const Shelf& shelf : shelves) {
        if (shelf.changedAt <= known) continue;
        first = std::min(first, shelf.top);
        // Shelves run downwards, so the last changed one sets the end. Unchanged shelves in
        // between are included.
        end = shelf.top + shelf.height;
    }
    return end > 0 ? Rows{first, end - first} : Rows{};
}

void GlyphSheet::NoteFrame() {
    if (frame == Time::Frame()) return;
    frame = Time::Frame();
    if (entries.empty()) return;
    const bool firstFrame = ++framesSinceCleared == 1;
    // At this point the sheet holds just what the frame that followed the clearing drew.
    if (firstFrame) neededRows = UsedRows();
    // Starting afresh while there is still room spares a frame with letters missing.
    const bool runningShort = UsedRows() > neededRows + (Side - neededRows) * 3 / 4;
    // With 1000 rows needed, the sheet counts as running short above 1786.
    if (!overflowed && !runningShort) return;
    // One frame alone overflowed the sheet, so clearing would not help without smaller glyphs.
    if (firstFrame) {
        sizeLimit = std::max(sizeLimit / 2, SmallestLimit);
    } else if (neededRows < Side / 4) {
        sizeLimit = std::min(sizeLimit * 2, LargestSize);
    }
    StartAfresh();
}

void GlyphSheet::StartAfresh() {
    std::ranges::fill(pixels, 0);
    entries.clear();
    shelves.clear();
    clearedAt = ++latest;
    framesSinceCleared = 0;
    overflowed = false;
}

GlyphSheet::Entry GlyphSheet::Add(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    Shelf* shelf = ShelfFor(bitmap.size);
    if (!shelf) {
        overflowed = true;
        return {};
    }
    const Vec2i at{shelf->used, shelf->top};
    for (int y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(&bitmap.coverage[y * bitmap.size.x], bitmap.size.x,
                    &pixels[(at.y + y) * Side + at.x]);
    }
    shelf->used += bitmap.size.x;
    shelf->changedAt = ++latest;
    return {{bitmap.corner, bitmap.size},
            {Vec2{at} / float{Side}, Vec2{bitmap.size} / float{Side}}};
}

GlyphSheet::Shelf* GlyphSheet::ShelfFor(Vec2i size) {
    // Rounds up to a multiple of 8 and accepts shelves up to a third taller: a glyph 17 high needs
    // 24 and may use a shelf of up to 32.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height * 4 / 3;
        if (suits && shelf.used + size.x <= Side) return &shelf;
    }
    if (size.x > Side || UsedRows() + height > Side) return nullptr;
    // The pointer holds only until another shelf is added, as the vector may move.
    return &shelves.emplace_back(Shelf{UsedRows(), height});
}

int GlyphSheet::UsedRows() const {
    return shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
}

}  // namespace engine
