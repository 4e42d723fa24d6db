#ifndef TERVAK_TESTS_SCRIPTED_PLATFORM_H
#define TERVAK_TESTS_SCRIPTED_PLATFORM_H

#include "form_events.h"
#include "platform.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tervak::testing {

// What end() throws: the program is over, and the caller of the handler is told so.
class ProgramEnded : public std::exception {
public:
    const char* what() const noexcept override { return "program ended"; }
};

// A platform without a window: it records every call the form makes, in order, and holds 21
// pictures that tell apart which drawing Picture1 shows.
class ScriptedPlatform final : public Platform {
public:
    static constexpr int drawingCount = 21;
    static constexpr std::int32_t intervalAtStart = 500;

    ScriptedPlatform();

    void setPicture1Picture(PictureRef picture) override;
    void setPicture1Enabled(bool on) override;
    PictureRef image1Picture(std::int16_t index) override;
    void doEvents() override;
    void setTimer1Interval(std::int32_t milliseconds) override;
    [[noreturn]] void end() override;

    // Runs inside every doEvents call, after it is recorded.
    void whileHandlingEvents(std::function<void()> pendingEvents);
    // Inside every doEvents call, delivers this many ticks to the form.
    void deliverTicksWhileHandlingEvents(FormEvents& form, int ticks);

    // Every call so far, one line each, e.g. "image1Picture 3", "setPicture1Picture none".
    const std::vector<std::string>& calls() const { return callLog; }
    // The number of the drawing on Picture1, or nothing while no drawing is shown.
    std::optional<int> shownDrawing() const { return shown; }
    // The last interval the form set, 500 before any.
    std::int32_t lastInterval() const { return interval; }
    bool picture1Enabled() const { return enabled; }

private:
    std::optional<int> drawingOf(const PictureRef& picture) const;

    std::array<PictureRef, drawingCount> drawings;
    std::vector<std::string> callLog;
    std::function<void()> pendingEventHandler;
    std::optional<int> shown;
    std::int32_t interval = intervalAtStart;
    bool enabled = true;
};

} // namespace tervak::testing

#endif
