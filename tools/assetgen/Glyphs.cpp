/*
 * Builds two glyph sheets from character patterns in which a hash stands for a black pixel. A
 * white page is made first, then the patterns are stamped on it at fixed offsets that readers of
 * the sheet rely on. Digits are stamped directly, while size bars are first measured and then
 * centred in their slot.
 */
#include "Glyphs.h"

#include <array>

namespace assetgen {

namespace {

// 5 x 8 digits for the small strip.
constexpr std::array<std::array<const char*, 8>, 10> Small = {{
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "#####"},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#....", "#####"},
    {".###.", "#...#", "....#", "..##.", "....#", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "...#.", "..#..", "..#..", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
}};

// 8 x 12 bold digits for the large strip.
constexpr std::array<std::array<const char*, 12>, 10> Large = {{
    {"..####..", ".##..##.", "##....##", "##...###", "##..####", "##.##.##", "####..##", "###...##", "##....##",
     "##....##", ".##..##.", "..####.."},
    {"...##...", "..###...", ".####...", "##.##...", "...##...", "...##...", "...##...", "...##...", "...##...",
     "...##...", "...##...", "########"},
    {"..####..", ".##..##.", "##....##", "......##", ".....##.", "....##..", "...##...", "..##....", ".##.....",
     "##......", "##......", "########"},
    {"..####..", ".##..##.", "##....##", "......##", ".....##.", "...###..", ".....##.", "......##", "......##",
     "##....##", ".##..##.", "..####.."},
    {".....##.", "....###.", "...####.", "..##.##.", ".##..##.", "##...##.", "########", ".....##.", ".....##.",
     ".....##.", ".....##.", ".....##."},
    {"########", "##......", "##......", "##......", "######..", ".....##.", "......##", "......##", "......##",
     "##....##", ".##..##.", "..####.."},
    {"...####.", "..##....", ".##.....", "##......", "######..", "###..##.", "##....##", "##....##", "##....##",
     "##....##", ".##..##.", "..####.."},
    {"########", "......##", "......##", ".....##.", ".....##.", "....##..", "....##..", "...##...", "...##...",
     "..##....", "..##....", "..##...."},
    {"..####..", ".##..##.", "##....##", "##....##", ".##..##.", "..####..", ".##..##.", "##....##", "##....##",
     "##....##", ".##..##.", "..####.."},
    {"..####..", ".##..##.", "##....##", "##....##", "##....##", ".##..###", "..###.##", "......##", ".....##.",
     "....##..", "..###...", ".##....."},
}};

QImage WhitePage(int w, int h) {
  QImage img(w, h, QImage::Format_RGB888);
  img.fill(Qt::white);
  return img;
}

template <std::size_t Rows>
void Stamp(QImage& img, const std::array<const char*, Rows>& rows, int left, int top) {
  // A row ends at its terminator, so glyphs of different widths share this code. Nothing is
  // clipped here; the caller has to keep the glyph inside the image.
  for (std::size_t y = 0; y < Rows; ++y)
    for (int x = 0; rows[y][x] != '\0'; ++x)
      if (rows[y][x] == '#') img.setPixel(left + x, top + static_cast<int>(y), qRgb(0, 0, 0));
}

// A size bar: the NATO echelon marks, centred in 30 x 5 pixels.
void SizeBar(QImage& img, int size, int left, int top) {
  static constexpr std::array<const char*, 5> X5 = {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"};
  static constexpr std::array<const char*, 5> X4 = {"#..#", "#..#", ".##.", "#..#", "#..#"};
  static constexpr std::array<const char*, 5> Bar = {"#", "#", "#", "#", "#"};
  static constexpr std::array<const char*, 5> Plus = {".....", "..#..", ".###.", "..#..", "....."};
  static constexpr std::array<const char*, 5> Dot = {"...", "##.", "##.", "...", "..."};
  struct Mark {
    const std::array<const char*, 5>* Glyph;
    int Width, Count, Gap;
  };
  // Both entries start with a null Glyph, which the loops below skip; only size 8 fills the
  // second.
  Mark marks[2] = {};
  switch (size) {
    case 1: marks[0] = {&X4, 4, 6, 1}; break;
    // Sizes 2 to 6 give five crosses down to one: size 2 has 7 - 2 = 5, which take 5 * 5 + 4 * 1 =
    // 29 pixels.
    case 2: case 3: case 4: case 5: case 6: marks[0] = {&X5, 5, 7 - size, 1}; break;
    case 7: marks[0] = {&Bar, 1, 3, 2}; break;
    case 8: marks[0] = {&Bar, 1, 2, 2}, marks[1] = {&Plus, 5, 1, 0}; break;
    case 9: marks[0] = {&Bar, 1, 2, 2}; break;
    case 10: marks[0] = {&Bar, 1, 1, 0}; break;
    case 11: marks[0] = {&Dot, 3, 3, 0}; break;
    default: marks[0] = {&Dot, 3, 1, 0}; break;
  }
  int total = 0;
  // Gaps count only between copies, and a second mark adds one pixel of distance. For size 8 the
  // bars take 2 * 1 + 2 = 4 and the plus 5 + 1, so the total is 10 and drawing starts 10 pixels
  // in.
  for (const Mark& m : marks)
    if (m.Glyph) total += m.Count * m.Width + (m.Count - 1) * m.Gap + (total > 0 ? 1 : 0);
  int x = left + (30 - total) / 2;
  for (const Mark& m : marks) {
    if (!m.Glyph) continue;
    if (x > left + (30 - total) / 2) x += 1;
    for (int i = 0; i < m.Count; ++i, x += m.Width + m.Gap) Stamp(img, *m.Glyph, x, top);
    // The loop adds a gap after the last copy too. Taking it back lets size 8 put its bars at 10
    // and 13 and its plus at 15, ending at 19 as measured.
    x -= m.Gap;
  }
}

}  // namespace

QImage Alpha3() {
  // Digit cells are 7 wide but step by 6, so neighbours share a blank border column; the tenth
  // starts at 54 and ends the page at 61.
  QImage img = WhitePage(6 * 9 + 7, 10);
  for (int d = 0; d < 10; ++d) Stamp(img, Small[static_cast<std::size_t>(d)], 6 * d + 1, 1);
  return img;
}

QImage Alpha4() {
  // The last size bar starts at y = 7 * 11 = 77 and is 5 high, hence a height of 82.
  QImage img = WhitePage(101 + 30, 7 * 11 + 5);
  for (int d = 0; d < 10; ++d) Stamp(img, Large[static_cast<std::size_t>(d)], 10 * d + 1, 1);
  for (int size = 1; size <= 12; ++size) SizeBar(img, size, 101, 7 * (size - 1));
  return img;
}

}  // namespace assetgen
