/*
 * Copies the root window of an X display into a bitmap: it connects, asks for the size, fetches
 * the image in one request and splits each pixel into colours by the masks that come with the
 * image. Both handles free themselves on each way out, the image before the connection.
 */
#include "support/ScreenCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <memory>
#include <stdexcept>

namespace Orbek {
namespace {

std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    // With the mask 0xFF0000, pixel 0x123456 gives 0x120000, shifted by 16 to 0x12. A zero mask
    // would shift by the full width, which is undefined.
    return mask == 0 ? 0 : static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask) & 0xFF);
}

} // namespace

Bitmap CaptureScreen(const std::string& display) {
    const std::unique_ptr<::Display, int (*)(::Display*)> connection(XOpenDisplay(display.c_str()), XCloseDisplay);
    if (!connection)
        throw std::runtime_error("cannot open the display " + display);
    const ::Window root = DefaultRootWindow(connection.get());
    XWindowAttributes screen{};
    XGetWindowAttributes(connection.get(), root, &screen);
    // XDestroyImage is a macro, so it has no address to pass as a deleter.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(connection.get(), root, 0, 0, static_cast<unsigned>(screen.width),
                  static_cast<unsigned>(screen.height), AllPlanes, ZPixmap),
        destroy);
    if (!image)
        throw std::runtime_error("cannot read the screen of " + display);
    Bitmap shown(screen.width, screen.height);
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            shown.At(x, y) = {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                              Channel(pixel, image->blue_mask), 255};
        }
    }
    return shown;
}

} // namespace Orbek
