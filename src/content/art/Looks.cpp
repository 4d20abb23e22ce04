/*
 * Builds the light and sky for a time of day from one viewing distance. Dusk and night start from
 * the day's look and replace only its colours, sun direction, sky and night value, so the
 * distances set for the day hold for both.
 */
#include "content/art/Looks.h"

namespace brontar::art {

Look dayLook(float reach) {
    Look look;
    // With a reach of 400, fog starts at 140 and shadows end at 144.
    look.fogStart = reach * 0.35f;
    look.fogEnd = reach;
    look.shadowDistance = reach * 0.36f;
    return look;
}

Look duskLook(float reach) {
    Look look = dayLook(reach);
    look.sunDirection = {0.74f, -0.46f, 0.42f};
    look.sunColor = {0.80f, 0.46f, 0.16f};
    look.shadeColor = {0.52f, 0.48f, 0.68f};
    look.fogColor = rgb(0xFBBE94);
    look.sky = {.zenith = rgb(0x5A55B8), .clouds = rgb(0xFFD2C0)};
    look.night = 0.55f;
    return look;
}

Look nightLook(float reach) {
    Look look = dayLook(reach);
    look.sunDirection = {-0.42f, -0.76f, 0.5f};
    look.sunColor = {0.20f, 0.25f, 0.30f};
    look.shadeColor = {0.30f, 0.35f, 0.56f};
    look.fogColor = rgb(0x2C3A6B);
    look.sky = {.zenith = rgb(0x0B1235), .clouds = rgb(0x56649C, 0.6f), .stars = 1};
    look.night = 1;
    return look;
}

} // namespace brontar::art
