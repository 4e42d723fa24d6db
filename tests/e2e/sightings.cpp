#include "sightings.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

namespace {

// Far shorter than a tick at the start-up interval, so that every drawing shown is seen.
constexpr unsigned long lookSpacingMs = 5;

} // namespace

Sightings::Sightings(const DrawingCatalog& drawingCatalog, WId watched) : catalog(drawingCatalog), window(watched) {}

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

void Sightings::watch(std::chrono::milliseconds span)
{
    waitUntil([](const Drawings&) { return false; }, span);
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
    const QRect area = DrawingCatalog::pictureArea;
    const QImage grabbed = QGuiApplication::primaryScreen()
                               ->grabWindow(window, area.x(), area.y(), area.width(), area.height())
                               .toImage();
    if (grabbed.isNull()) {
        gone = true;
        return;
    }
    // A look that catches the window half painted, or before its first drawing, shows none.
    const std::optional<int> drawing = catalog.identify(grabbed);
    if (!drawing) {
        ++unidentified;
        unidentifiedArea = grabbed;
        return;
    }
    if (drawings.isEmpty() || drawings.last() != *drawing)
        drawings.append(*drawing);
}
