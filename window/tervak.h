#ifndef TERVAK_WINDOW_TERVAK_H
#define TERVAK_WINDOW_TERVAK_H

#include "form_events.h"
#include "platform.h"
#include "playback_state.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tervak {

// The animation window: the frame table, the playback state and the six handlers.
class Tervak final : public FormEvents {
public:
    explicit Tervak(Platform& runtime);

    void onActivate() override;
    void onTick() override;
    void onKeyPress(std::int16_t keyAscii) override;
    void onMouseMove(std::int16_t button, std::int16_t shift, float X, float Y) override;
    void onClick() override;
    void onDblClick() override;

    PlaybackState state() const;

private:
    static constexpr int picSlots = 21;

    // Every slot number is checked before the table is touched.
    static std::size_t picIndex(int slot);

    Platform& platform;

    std::array<PictureRef, picSlots> pic;
    std::int16_t n = 0;
    std::int16_t m = 0;
    std::int16_t mm = 0;
    std::int16_t l = 0;
    std::int16_t hl = 0;
    std::int16_t v1 = 0;
    std::int16_t v2 = 0;
    std::int16_t spe = 0;
    std::int16_t nm = 0;
    std::int16_t n1 = 0;
    std::int16_t mm1 = 0;
    std::int16_t m1 = 0;
    float XYold = 0.0f;
};

} // namespace tervak

#endif
