/*
 * Checks what the interface draws, from markup over text layout to the finished pixels. The first
 * tests look at letters and their positions and need no world; the canvas tests build widgets,
 * take a shot of the whole screen and look at single pixels. Pixel y grows downwards from the top,
 * while letter positions grow upwards from the middle of their rectangle.
 */
#include "CanvasFixture.h"
#include "platform/desktop/GlSurface.h"
#include "platform/render/Gl.h"
#include "platform/render/Texture.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

namespace brontar::ui {
namespace {

// Leaves room for rounding in the colour channels, yet tells red from white, whose green is high
// too.
bool isRed(const Shot& shot, int x, int y) { return shot.pixel(x, y)[0] > 240 && shot.pixel(x, y)[1] < 15; }

std::u32string codesOf(const std::vector<Letter>& letters) {
    std::u32string codes;
    for (const Letter& letter : letters) codes += letter.code;
    return codes;
}

TEST(Markup, NestsAndLeavesAnythingElseAsText) {
    const auto letters = readMarkup("<size=35>a<color=#FF0000>b</size>c</color>d", 20);
    ASSERT_EQ(codesOf(letters), U"abcd");
    EXPECT_EQ(letters[1].size, 35);
    // The closing tag brings back the outer size of 20, while the colour, opened inside but not
    // closed yet, stays red.
    EXPECT_EQ(letters[2].size, 20);
    EXPECT_EQ(letters[2].color, kRed);
    EXPECT_FALSE(letters[3].color);

    // Signs without a tag and sizes that are no number stay text, whereas a closing tag with
    // nothing open vanishes. In the last case a three-byte character breaks off after two bytes,
    // which give one replacement sign; the x is kept, and the lone last byte gives another.
    const std::pair<const char*, const char32_t*> cases[] = {{"1 < 2 > 0", U"1 < 2 > 0"},
                                                             {"<size=big>x", U"<size=big>x"},
                                                             {"</color>x<", U"x<"},
                                                             {"é★", U"é★"},
                                                             {"\xE2\x98x\x80", U"\uFFFDx\uFFFD"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(codesOf(readMarkup(text, 20)), expected) << text;
}

TEST(TextLayout, WrapsAtSpacesOrShrinksToStayInItsRectangle) {
    const TextLayout wrapped("SMASH THE CITY", {.size = 40, .wraps = true}, {260, 200});
    EXPECT_EQ(wrapped.scale, 1);
    // Spaces get no letter: SMASH is 0 to 4, THE 5 to 7 and CITY begins at 8, so the break falls
    // between two words.
    EXPECT_EQ(wrapped.letters[7].position.y, wrapped.letters[0].position.y);
    EXPECT_LT(wrapped.letters[8].position.y, wrapped.letters[0].position.y);

    const TextLayout shrunk("SMASH THE CITY", {.size = 40}, {260, 200});
    EXPECT_LT(shrunk.scale, 1);
    // The rectangle is 260 wide around 0, so its left edge lies at -130.
    EXPECT_GE(shrunk.letters.front().position.x, -130);
}

TEST(TextLayout, KernsAsItMeasuresSoThatCentredTextStaysCentred) {
    const float kerning = font::kerningOf(U'A', U'V');
    ASSERT_LT(kerning, 0) << "the shipped face kerns these";
    EXPECT_EQ(font::kerningOf(U'A', U'\u2605'), 0) << "letters of two faces";

    const TextLayout set("AVA", {.size = 100}, {600, 200});
    ASSERT_EQ(set.letters.size(), 3u);
    // Centred, the first A starts as far left of the middle as the last one ends right of it. Both As are as wide,
    // so the three pens add up to the one kerned pair that the last A does not follow.
    const float x0 = set.letters[0].position.x, x1 = set.letters[1].position.x, x2 = set.letters[2].position.x;
    EXPECT_LT(x1 - x0, font::advanceOf(U'A') * 100);
    EXPECT_NEAR(x1 + x2, kerning * 100, 0.01);
}

TEST_F(CanvasTest, AnImageIsCutToItsFill) {
    auto& image = create(canvas, "Gauge", centred({200, 200})).add<Image>();
    image.color = kRed;
    // Whether each quarter is painted, clockwise from the top right.
    const struct {
        // A fill of 0.5 from the left paints the last two quarters, which are the lower and the
        // upper left. An amount of 7 counts as full.
        Fill mode;
        float amount;
        const char* quarters;
    } cases[] = {{Fill::FromLeft, 0.5f, "..##"}, {Fill::FromBottom, 0.5f, ".##."}, {Fill::FromRight, 0.5f, "##.."},
                 {Fill::Dial, 0.25f, "#..."},    {Fill::Dial, 0.75f, "###."},      {Fill::Dial, 7, "####"}};
    for (const auto& [mode, amount, quarters] : cases) {
        image.fillMode = mode;
        image.setFill(amount);
        const Shot shot = takeShot(world);
        std::string painted;
        // The square reaches from 540 to 740 across and from 260 to 460 down; the samples lie 50
        // pixels from its middle, away from the edges of the fill.
        for (const auto& [x, y] : {std::pair{690, 310}, {690, 410}, {590, 410}, {590, 310}})
            painted += isRed(shot, x, y) ? '#' : '.';
        EXPECT_EQ(painted, quarters);
    }
}

TEST_F(CanvasTest, ATextureIsUprightAndClipped) {
    Object& window = create(canvas, "Window", centred({100, 400}));
    window.get<Rect>()->clips = true;
    // One pixel wide and two high, with the upper row first: red above blue.
    auto redOverBlue = std::make_shared<Texture>(1, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    // Smoothing would blend the two rows, and the samples would no longer be pure red.
    redOverBlue->filter = Texture::Filter::Nearest;
    create(window, "View", centred({400, 400})).add<RawImage>().texture = redOverBlue;
    const Shot shot = takeShot(world);
    EXPECT_TRUE(isRed(shot, 640, 260));
    EXPECT_FALSE(isRed(shot, 640, 460));
    // The view itself reaches to 840, but the window ends at 690 and cuts it there.
    EXPECT_FALSE(isRed(shot, 700, 260));
}

TEST_F(CanvasTest, WithProgramsHeldBackTheCanvasLooksTheSame) {
    // The shapes lie over one another and two are translucent, so a change in drawing order or
    // blending alters the pixels too.
    for (const auto& [size, color] : {std::pair(Vec2{900, 600}, kWhite),
                                      {Vec2{500, 300}, kGreen.withAlpha(0.5f)},
                                      {Vec2{100, 100}, kRed},
                                      {Vec2{60, 40}, kYellow.withAlpha(0.3f)}})
        create(canvas, "Shape", centred(size)).add<Image>().color = color;
    const Shot usual = takeShot(world);
    for (const HeldBack less : {HeldBack::FasterPrograms, HeldBack::Scene}) {
        heldBack = less;
        // Compared byte for byte, without the tolerance that isRed has.
        EXPECT_EQ(takeShot(world).rgba, usual.rgba) << int(less);
    }
    heldBack = HeldBack::Nothing;
}

TEST_F(CanvasTest, DrawingsStillShowOnceTheAtlasHasFilledUp) {
    auto& image = create(canvas, "Icon", centred({512, 512})).add<Image>();
    for (int i = 0; i < 12; ++i) {
        // A new Drawing each time, so that no earlier picture can serve again. Twelve at 512 by
        // 512 come to 3,145,728 pixels, and the late ones must show like the first.
        image.sprite = {std::make_shared<const Drawing>(Drawing().pen(kRed).disc({50, 50}, 5))};
        EXPECT_TRUE(isRed(takeShot(world), 640, 360)) << i;
    }
}

} // namespace
} // namespace brontar::ui
