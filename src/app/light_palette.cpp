#include "app/light_palette.h"

#include <QApplication>
#include <QColor>

namespace korvex {
namespace {

struct RoleColour {
  QPalette::ColorRole role;
  QRgb normal;
  QRgb disabled;
};

// The colours of Qt's own light look, which the windows' RGB colours (the mortgage window's teal
// captions, the display's blue and red digits) were chosen against.
constexpr RoleColour kRoles[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

}  // namespace

QPalette LightPalette() {
  QPalette palette;
  for (const RoleColour& entry : kRoles) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, entry.role, QColor::fromRgba(entry.normal));
    palette.setColor(QPalette::Disabled, entry.role, QColor::fromRgba(entry.disabled));
  }
  return palette;
}

// A dark desktop theme would otherwise give the system colours the windows name (button face,
// window text, tooltip colours) dark values beside their fixed light and teal ones. Every role
// is set explicitly, so a theme that changes while the program runs cannot fill any back in.
void UseLightPalette() { QApplication::setPalette(LightPalette()); }

}  // namespace korvex
