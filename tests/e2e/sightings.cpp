#include "sightings.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// Far shorter than a tick at the start-up interval, so that every drawing shown is seen, yet
// long enough that the looks themselves (a whole picture from the X server each) do not load
// a machine that runs several of these tests at once.
constexpr unsigned long lookSpacingMs = 20;

} // namespace

Sightings::Sightings(const DrawingCatalog& drawingCatalog, WId watched) : catalog(drawingCatalog), window(watched)
{
    look();
}

bool Sightings::waitUntil(const Condition& condition, std::chrono::milliseconds bound)
{
    const QDeadlineTimer deadline(bound);
    while (!condition(drawings)) {
        if (gone || deadline.hasExpired())
            return false;
        look();
        QThread::msleep(lookSpacingMs);
    }
    return true;
}

bool Sightings::waitForCount(qsizetype count, std::chrono::milliseconds bound)
{
    return waitUntil([count](const Drawings& seenSoFar) { return seenSoFar.size() >= count; }, bound);
}

bool Sightings::watch(std::chrono::milliseconds span)
{
    waitUntil([](const Drawings&) { return false; }, span);
    return !gone;
}

const Sightings::Drawings& Sightings::seen() const
{
    return drawings;
}

bool Sightings::windowGone() const
{
    return gone;
}

int Sightings::unidentifiedLooks() const
{
    return unidentified;
}

const QImage& Sightings::lastUnidentified() const
{
    return unidentifiedArea;
}

void Sightings::look()
{
    // Straight from the X server into one buffer: a look must cost little, so that the
    // watching keeps up with the ticks also on a loaded machine and in a sanitized build.
    xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const QRect area = DrawingCatalog::pictureArea;
    const auto reply = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_drawable_t>(window),
                                          static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                                          static_cast<std::uint16_t>(area.width()),
                                          static_cast<std::uint16_t>(area.height()), ~0u),
                            nullptr),
        &std::free);
    if (!reply) {
        gone = true;
        return;
    }
    const qsizetype rowBytes = area.width() * qsizetype(sizeof(QRgb));
    if (reply->depth != 24 || xcb_get_image_data_length(reply.get()) != rowBytes * area.height())
        throw std::runtime_error("the window's pixels are not 24-bit colour in 32-bit words");
    const QImage grabbed(xcb_get_image_data(reply.get()), area.width(), area.height(), rowBytes,
                         QImage::Format_RGB32);

    // A look that catches the window half painted, or before its first drawing, shows none.
    const std::optional<int> drawing = catalog.identify(grabbed);
    if (!drawing) {
        ++unidentified;
        unidentifiedArea = grabbed.copy();
        return;
    }
    if (drawings.isEmpty() || drawings.last() != *drawing)
        drawings.append(*drawing);
}
