// The widgets by name alone, for headers that only hold handles to them.
#pragma once

namespace brontar::ui {

class Button;
class CanvasGroup;
class Image;
class RawImage;
class Slider;
class Stick;
class Text;

} // namespace brontar::ui
