// The canvas's widgets by name only, for headers that just hold links to them.
#pragma once

namespace brontar::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace brontar::ui
