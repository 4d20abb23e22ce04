/*
 * Puts a promoted picture on the object's raw image. A subclass blanks the image, lets
 * `chooseFrom` pick an entry and passes it to `show`, which notes the entry and its package and
 * starts the loading. The package decides which store page is opened later.
 */
#include "ADstuff/promotion/PromotedImage.h"

#include "ADstuff/promotion/PromotedPictures.h"
#include "platform/services/Device.h"
#include "platform/services/Store.h"
#include "platform/ui/Image.h"

namespace brontar {

void PromotedImage::blank() { object().get<ui::RawImage>()->setEnabled(false); }

std::optional<std::string> PromotedImage::chooseFrom(const std::vector<std::string>& list, bool firstCached,
                                                     bool allCached) {
    if (!firstCached || list.empty()) return std::nullopt;
    dice_ = Random(std::uint64_t(use<Device>().now().time_since_epoch().count()));
    return allCached ? dice_.pick(list) : list.front();
}

void PromotedImage::show(const std::string& entry, const std::string& key) {
    temp_iconurl = entry;
    // An entry without a usable package leaves this empty, and `openStorePage` then does nothing.
    temp_addpackage = promotion::packageOf(entry).value_or("");
    run<&PromotedImage::LoadSave_Icon_Routine>(key);
}

// The key is copied because the routine goes on after `show` has returned.
Routine PromotedImage::LoadSave_Icon_Routine(std::string key) {
    TexturePtr tex;
    co_await promotion::loadPicture(world(), temp_iconurl, key, tex);
    if (!tex) {
        logInfo("icon not find");
        co_return object().setActive(false);
    }
    ui::RawImage& image = *object().get<ui::RawImage>();
    image.texture = tex;
    image.setEnabled(true);
}

void PromotedImage::openStorePage() const {
    if (!temp_addpackage.empty()) use<Links>().open(storePageOf(temp_addpackage));
}

} // namespace brontar
