#ifndef TERVAK_WINDOW_STORED_LAYOUT_H
#define TERVAK_WINDOW_STORED_LAYOUT_H

#include <string_view>

// The window and its controls as stored: every value on which the look or the behaviour
// depends. Places and sizes are in twips, 15 to a pixel.
namespace tervak::layout {

inline constexpr int twipsPerPixel = 15;

namespace window {
inline constexpr std::string_view caption = "Tervak  Quenmora     Use: ESC , . /  Mouse SpaceBar";
inline constexpr int clientWidth = 4995;
inline constexpr int clientHeight = 10530;
inline constexpr bool fixedSingleBorder = true;
inline constexpr bool controlBox = false;
inline constexpr bool maxButton = false;
inline constexpr bool minButton = false;
inline constexpr bool centredOnScreen = true;
inline constexpr bool keyPreview = false;
} // namespace window

namespace picture1 {
inline constexpr int left = 0;
inline constexpr int top = 0;
inline constexpr int width = 15255;
inline constexpr int height = 11535;
inline constexpr int borderWidth = 30; // sunken edge on every side
inline constexpr float scaleLeft = 0.0f;
inline constexpr float scaleTop = 0.0f;
inline constexpr float scaleWidth = 14.9550028f;
inline constexpr float scaleHeight = 14.9250040f;
inline constexpr int tabIndex = 0;
inline constexpr bool autoSize = false;
} // namespace picture1

namespace timer1 {
inline constexpr int interval = 500; // milliseconds
inline constexpr bool enabled = true;
} // namespace timer1

namespace image1 {
inline constexpr int count = 21;
inline constexpr int width = 4995;
inline constexpr int height = 10500;
inline constexpr bool stretch = false;
inline constexpr bool visible = false;
// Holder i carries the built-in drawing stored at this resource path followed by i as two
// digits and ".bmp".
inline constexpr std::string_view pictureResourcePrefix = ":/assets/drawing";
} // namespace image1

} // namespace tervak::layout

#endif
