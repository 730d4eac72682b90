#pragma once
// The arithmetic of the map view: cell sizes of the zoom level, which hexes the window
// shows, the scroll bars, zooming, centring and the hex under a window position.

#include <cstdint>

namespace ov {

struct Game;

// Cell size, column pitch and row pitch of the current zoom level.
int32_t CurSymCell(const Game& g);
int32_t CurHexPixW(const Game& g);
int32_t CurHexPixH(const Game& g);

int32_t HexCol(const Game& g, int32_t hex);
int32_t HexRow(const Game& g, int32_t hex);

// The map window became winW x winH: VisCols and VisRows follow, and with a map loaded
// TopLeftHex is moved back inside the map (even row and column).
void AllocMap(Game& g, int32_t winW, int32_t winH);

// The part of the map buffer in use.
int32_t BufW(const Game& g);
int32_t BufH(const Game& g);

// Where in the buffer the window's top-left corner lies: one hex of margin on each side
// that has map beyond it.
int32_t MarginX(const Game& g);
int32_t MarginY(const Game& g);

struct ScrollBarState {
  bool Enabled = false;
  int32_t Max = 0;
  int32_t Pos = 0;
};
struct ScrollBars {
  ScrollBarState Horz;
  ScrollBarState Vert;
};
// The scroll bars for the current view.
ScrollBars SetDisplayVars(const Game& g);

// Changes the zoom level keeping the centre of the view; false when level is the current
// one or out of range. The caller then reallocates and redraws.
bool SetZoomView(Game& g, int32_t level);

// Changes the zoom level keeping hex at the window position (x, y), as near as the view's even
// corner and the map's edges allow, and always in view; false when level is the current one or
// out of range, or hex is off the map. The caller then reallocates and redraws.
bool SetZoomAround(Game& g, int32_t level, int32_t hex, int32_t x, int32_t y);

// Moves the view so that hex lies near its centre; false for hex 0 and hexes off the map.
bool CenterOnHexView(Game& g, int32_t hex);
// The view's top left hex once centred on hex; NoHex when hex cannot be centred on.
int32_t CentredCorner(const Game& g, int32_t hex);

// A scroll by n columns or rows: odd amounts round up to even, and 0 to 2 when asked.
int32_t ScrollAmount(int32_t n, bool zeroMeansTwo);
// Moves TopLeftHex by the given columns and rows, staying on the map.
void MoveView(Game& g, int32_t dcols, int32_t drows);

struct PixelPos {
  int32_t X = 0;
  int32_t Y = 0;
};

// Where the view's top-left corner is drawn in the window: a map narrower or lower than the
// window is centred in it; (0, 0) otherwise.
PixelPos MapWindowOffset(const Game& g);

// The hex under the window position (x, y), or NoHex.
int32_t PixelToHex(const Game& g, int32_t x, int32_t y);
// The position of hex's cell relative to the drawing origin hex.
PixelPos HexOffset(const Game& g, int32_t origin, int32_t hex);

// The jump map: 2 pixels per hex; the hex under (x, y) of its picture, or NoHex.
inline constexpr int JumpScale = 2;
int32_t JumpMapHex(const Game& g, int32_t x, int32_t y);

}  // namespace ov
