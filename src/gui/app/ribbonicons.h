#pragma once

#include <QIcon>

// Icons for the ribbon commands that the style has no fitting large picture for.
namespace RibbonIcons {
enum class TKind { CloseAll, Horizontal, Vertical, Cascade, Maximize, Minimize, Device, Software, Rename };
QIcon Icon(TKind kind);
} // namespace RibbonIcons
