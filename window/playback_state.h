#ifndef TERVAK_WINDOW_PLAYBACK_STATE_H
#define TERVAK_WINDOW_PLAYBACK_STATE_H

#include <cstdint>

namespace tervak {

// A copy of the form's playback state, for those who watch it: the replay tool and the tests.
struct PlaybackState {
    std::int16_t l = 0;
    std::int16_t n = 0;
    std::int16_t m = 0;
    std::int16_t mm = 0;
    std::int16_t spe = 0;
    std::int16_t nm = 0;
    std::int16_t n1 = 0;
    std::int16_t mm1 = 0;
    std::int16_t m1 = 0;
    std::int16_t hl = 0;
    std::int16_t v1 = 0;
    std::int16_t v2 = 0;
    float XYold = 0.0f;

    friend bool operator==(const PlaybackState&, const PlaybackState&) = default;
};

} // namespace tervak

#endif
