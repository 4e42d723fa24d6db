#ifndef TERVAK_TESTS_STATE_LINE_H
#define TERVAK_TESTS_STATE_LINE_H

#include "playback_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tervak::replay {

// The one line the replay prints after an event: the form's members, the drawing on Picture1
// and the last interval set.
std::string stateLine(const PlaybackState& state, std::optional<int> shownDrawing, std::int32_t interval);

} // namespace tervak::replay

#endif
