/*
 * Builds the resource path of each built-in drawing and decodes every drawing in parallel into one
 * list, in index order. A drawing that fails to decode becomes a null image. Only after every
 * helper thread has been joined is the first null turned into an exception, so no thread is still
 * writing into the vector when it unwinds.
 */
#include "built_in_drawings.h"

#include "stored_layout.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace tervak {

QString builtInDrawingPath(int index)
{
    const std::string_view prefix = layout::image1::pictureResourcePrefix;
    return QString::fromUtf8(prefix.data(), static_cast<qsizetype>(prefix.size()))
        + QStringLiteral("%1.bmp").arg(index, 2, 10, QLatin1Char('0'));
}

namespace {

// Null when the drawing does not decode.
QImage decode(int index, QImage::Format format)
{
    QImage decoded(builtInDrawingPath(index));
    if (decoded.isNull())
        return decoded;
    return std::move(decoded).convertToFormat(format);
}

} // namespace

QList<QImage> loadBuiltInDrawings(QImage::Format format)
{
    constexpr int count = layout::image1::count;
    std::vector<QImage> decoded(count);

    // Each thread takes the next drawing nobody has taken yet; this one works as well.
    std::atomic<int> next{0};
    const auto decodeUntilDone = [&] {
        // next++ is atomic, so each index goes to exactly one thread; the first index at or past
        // count ends that thread's loop.
        for (int index = next++; index < count; index = next++)
            decoded[static_cast<std::size_t>(index)] = decode(index, format);
    };
    // hardware_concurrency may report 0, hence the floor of 1; more threads than drawings would
    // only find the loop already done.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, count);
    std::vector<std::future<void>> helpers;
    for (int helper = 1; helper < threads; ++helper)
        helpers.push_back(std::async(std::launch::async, decodeUntilDone));
    decodeUntilDone();
    for (std::future<void>& helper : helpers)
        helper.get();

    QList<QImage> drawings;
    drawings.reserve(count);
    for (QImage& drawing : decoded) {
        if (drawing.isNull())
            throw std::runtime_error(
                "cannot decode the built-in drawing " + builtInDrawingPath(static_cast<int>(drawings.size())).toStdString());
        drawings.append(std::move(drawing));
    }
    return drawings;
}

} // namespace tervak
