// Questions to the X server that Qt does not answer, or answers from an outdated copy.
#include "widgets/x11_window_manager.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace korvex::widgets {
namespace {

// xcb replies are allocated with malloc and the caller must free them; this deleter lets ReplyPtr
// do that.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Null without a QGuiApplication or off the X11 platform, and every query below then gives up.
xcb_connection_t* Connection() {
  const auto* x11 =
      qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// only_if_exists is 1, so an atom no client has interned comes back as XCB_ATOM_NONE instead of
// being created; a failed request gives XCB_ATOM_NONE too.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, name.size(), name.data()), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

std::optional<bool> X11WindowManagerRuns() {
  xcb_connection_t* connection = Connection();
  if (!connection) return std::nullopt;
  // A window manager announces itself by owning the selection WM_S0 of the screen it manages.
  const xcb_atom_t selection = Atom(connection, "WM_S0");
  // An atom no client has interned cannot name a selection anyone owns.
  if (selection == XCB_ATOM_NONE) return false;
  const ReplyPtr<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selection), nullptr));
  return owner && owner->owner != XCB_WINDOW_NONE;
}

std::optional<QMargins> X11FrameExtents(const QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window.windowHandle()) return std::nullopt;
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (extents == XCB_ATOM_NONE) return std::nullopt;
  const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.windowHandle()->winId()),
                       extents, XCB_ATOM_CARDINAL, 0, 4),
      nullptr));
  // The property must hold four 32-bit values, which is 16 bytes; a window manager that set none
  // gives an empty value.
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
    return std::nullopt;
  // Left, right, top, bottom.
  const auto* side = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // QMargins takes left, top, right, bottom, so the second and third values swap places: extents
  // 1, 2, 3, 4 give left 1, top 3, right 2, bottom 4.
  return QMargins(int(side[0]), int(side[2]), int(side[1]), int(side[3]));
}

void X11ForgetIconicStart(const QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window.windowHandle()) return;
  const auto id = static_cast<xcb_window_t>(window.windowHandle()->winId());
  const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9),
      nullptr));
  // Reading the initial state needs the first three 32-bit fields, 12 bytes.
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 12) return;
  // Flags, input, initial state, ...; the state counts only with its flag (StateHint).
  constexpr std::uint32_t kStateHint = 1u << 1;
  constexpr std::uint32_t kNormalState = 1;
  auto* hints = static_cast<std::uint32_t*>(xcb_get_property_value(reply.get()));
  // Nothing is written where the window manager would ignore the state or it is already normal.
  if (!(hints[0] & kStateHint) || hints[2] == kNormalState) return;
  hints[2] = kNormalState;
  // The hints go back whole, with the length just read and only the state changed; the flush sends
  // the request at once instead of with the next one.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                      32, reply->value_len, hints);
  xcb_flush(connection);
}

}  // namespace korvex::widgets
