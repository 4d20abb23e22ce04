/*
 * Turns characters into advances, kerning and coverage bitmaps through FreeType. Everything goes
 * through one shared Library, opened on first use, and through find, which picks the face and
 * glyph for a character. Measurements are read unscaled and divided by the face's units per em, so
 * they hold for every text size; only paintLetter sets a pixel size. The faces and the stroker are
 * shared and changed by these calls, so calls must not overlap on several threads.
 */
#include "platform/ui/Font.h"

#include "platform/core/Log.h"
#include "platform/ui/Kerning.h"

#include <algorithm>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TAGS_H
#include FT_TRUETYPE_TABLES_H

namespace brontar::ui::font {
namespace {

/// In the order they are tried.
constexpr const char* kFontFiles[] = {"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf",
                                      "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"};
/// FreeType measures in 64ths of a pixel.
constexpr float kFixedPoint = 64;

struct Library {
    Library() {
        // FreeType returns nonzero for an error, and the stroker needs the handle from the first
        // call. After a failure the list of faces stays empty, which find reports as a null face.
        if (FT_Init_FreeType(&handle) || FT_Stroker_New(handle, &stroker)) {
            logError("FreeType did not start: no text will be drawn");
            return;
        }
        for (const char* file : kFontFiles) {
            FT_Face face = nullptr;
            if (FT_New_Face(handle, file, 0, &face) == 0) {
                // Both lists grow together, so a file that cannot be opened leaves no gap and the
                // two indices still match.
                faces.push_back(face);
                kernings.push_back(kerningOf(face));
            } else {
                logError(std::string("Cannot read the font ") + file);
            }
        }
    }
    ~Library() {
        // The stroker must go before the library that it was made from. FT_Done_FreeType then
        // closes the faces as well.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(handle);
    }

    FT_Library handle = nullptr;
    FT_Stroker stroker = nullptr;
    std::vector<FT_Face> faces;
    /// One to a face.
    std::vector<Kerning> kernings;

private:
    static Kerning kerningOf(FT_Face face) {
        FT_ULong size = 0;
        // With no buffer FreeType only reports the table's length, which sizes the buffer for the
        // second call.
        if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &size) || size == 0) return {};
        std::vector<std::uint8_t> table(size);
        if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &size)) return {};
        return Kerning(std::move(table));
    }
};

Library& library() {
    static Library shared;
    return shared;
}

struct Letter {
    FT_Face face = nullptr;
    FT_UInt index = 0;
};

/// One that no face has is the first face's empty box.
Letter find(char32_t letter) {
    // Index 0 means that the face lacks the character, so the search moves on to the next face.
    for (FT_Face face : library().faces)
        if (const FT_UInt index = FT_Get_Char_Index(face, letter)) return {face, index};
    return {library().faces.empty() ? nullptr : library().faces.front()};
}

} // namespace

float advanceOf(char32_t letter) {
    const auto [face, index] = find(letter);
    FT_Fixed advance = 0;
    if (!face || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance)) return 0;
    return float(advance) / float(face->units_per_EM);
}

float kerningOf(char32_t left, char32_t right) {
    const Letter first = find(left), second = find(right);
    // Glyph indices from two faces cannot be compared, and each kerning table knows only its own.
    if (!first.face || first.face != second.face) return 0;
    const auto& faces = library().faces;
    const auto face = std::size_t(std::ranges::find(faces, first.face) - faces.begin());
    const int units = library().kernings[face].between(std::uint16_t(first.index), std::uint16_t(second.index));
    return float(units) / float(first.face->units_per_EM);
}

float capitalHeight() {
    static const float height = [] {
        const auto [face, index] = find(U'H');
        if (!face || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) return 0.7f;
        return float(face->glyph->metrics.horiBearingY) / float(face->units_per_EM);
    }();
    return height;
}

LetterPicture paintLetter(char32_t letter, int sizePixels, float outlinePixels) {
    const auto [face, index] = find(letter);
    FT_Glyph glyph = nullptr;
    if (!face || FT_Set_Pixel_Sizes(face, 0, FT_UInt(sizePixels)) ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph))
        return {};
    if (outlinePixels > 0) {
        // The radius is in 64ths too: an outline of 1.5 pixels becomes 96.
        FT_Stroker_Set(library().stroker, FT_Fixed(outlinePixels * kFixedPoint), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, which is the fattened letter, and replaces the glyph with
        // it.
        FT_Glyph_StrokeBorder(&glyph, library().stroker, false, true);
    }
    LetterPicture picture;
    // On success the bitmap takes the outline's place in glyph; on failure the outline stays
    // there. The release below therefore fits both cases.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* painted = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = painted->bitmap;
        picture = {int(bitmap.width), int(bitmap.rows), Vec2(painted->left, painted->top)};
        for (int row = 0; row < picture.height; ++row) {
            // The pitch can exceed the width, so rows are copied one by one to leave no padding in
            // the coverage.
            const std::uint8_t* start = bitmap.buffer + row * bitmap.pitch;
            picture.coverage.insert(picture.coverage.end(), start, start + picture.width);
        }
    }
    FT_Done_Glyph(glyph);
    return picture;
}

} // namespace brontar::ui::font
