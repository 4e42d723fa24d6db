/*
 * Formats the form's playback state, the drawing shown on Picture1 and the last timer interval
 * into the fixed key=value line that the replay prints after each event.
 */
#include "state_line.h"

#include <cstdio>

namespace tervak::replay {

std::string stateLine(const PlaybackState& state, std::optional<int> shownDrawing, std::int32_t interval)
{
    // An empty optional prints as "none".
    const std::string shown = shownDrawing ? std::to_string(*shownDrawing) : "none";
    char line[512];
    // %.9g gives any float enough significant digits to read back to the same value. The 512-byte
    // buffer is far longer than this fixed format needs.
    std::snprintf(line, sizeof line,
                  "l=%d n=%d m=%d mm=%d spe=%d nm=%d n1=%d mm1=%d m1=%d hl=%d v1=%d v2=%d xyold=%.9g "
                  "shown=%s interval=%d",
                  state.l, state.n, state.m, state.mm, state.spe, state.nm, state.n1, state.mm1, state.m1,
                  state.hl, state.v1, state.v2, static_cast<double>(state.XYold), shown.c_str(),
                  static_cast<int>(interval));
    return line;
}

} // namespace tervak::replay
