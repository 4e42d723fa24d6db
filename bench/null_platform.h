#ifndef TERVAK_BENCH_NULL_PLATFORM_H
#define TERVAK_BENCH_NULL_PLATFORM_H

#include "platform.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace tervak {

// A platform that does nothing, so that a benchmark of the form measures the form alone.
class NullPlatform final : public Platform {
public:
    void setPicture1Picture(PictureRef picture) override { shown = std::move(picture); }
    void setPicture1Enabled(bool) override {}
    PictureRef image1Picture(std::int16_t) override { return drawing; }
    void doEvents() override {}
    void setTimer1Interval(std::int32_t) override {}
    [[noreturn]] void end() override { std::abort(); }

    // What the last call showed, so that the compiler cannot drop the hand-over.
    const PictureRef& picture1Picture() const { return shown; }

private:
    PictureRef drawing = std::make_shared<const Picture>();
    PictureRef shown;
};

} // namespace tervak

#endif
