/*
 * Sets the _MOTIF_WM_HINTS property on a widget's native X window through xcb, so that the window
 * manager shows only a title and border and allows only moving. It interns the atom, replaces the
 * property with five 32-bit words and flushes the connection. When the application is not on X11,
 * has no xcb connection, or the atom cannot be interned, it returns without writing anything.
 */
#include "x11_window_hints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace tervak {

namespace {

// The _MOTIF_WM_HINTS property: flags, functions, decorations, input mode, status.
constexpr std::uint32_t functionsGiven = 1U << 0;
// The flag bits belong to the first word, the function bits to the second and the decoration bits
// to the third. decorationBorder therefore shares its value with decorationsGiven without
// clashing.
constexpr std::uint32_t decorationsGiven = 1U << 1;
constexpr std::uint32_t functionMove = 1U << 2;
constexpr std::uint32_t decorationBorder = 1U << 1;
constexpr std::uint32_t decorationTitle = 1U << 3;

// With only_if_exists 0 the server creates the atom if it is absent. The reply is freed with free,
// which does nothing for a null reply, and XCB_ATOM_NONE reports failure.
xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply != nullptr)
        atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

void hintTitleAndBorderOnly(QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return;
    // Qt's offscreen platform also answers as X11, with no xcb connection.
    xcb_connection_t* connection = x11->connection();
    if (connection == nullptr)
        return;
    const xcb_atom_t motifHints = internAtom(connection, "_MOTIF_WM_HINTS");
    if (motifHints == XCB_ATOM_NONE)
        return;
    // The words are: flags saying functions and decorations are given, moving as the only
    // function, border and title as the only decorations, then input mode 0 and status 0.
    const std::array<std::uint32_t, 5> hints {
        functionsGiven | decorationsGiven, functionMove, decorationBorder | decorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), motifHints,
        motifHints, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
    // Flushing sends the request now rather than leaving it buffered until some later xcb call.
    xcb_flush(connection);
}

} // namespace tervak
