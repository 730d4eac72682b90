// The files the asset generator writes into the program folder: their presence, their
// formats and their contents, and that a second run writes the same bytes.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <bit>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

#include "SymbolSetFiles.h"
#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "state/DefaultSymbols.h"

namespace ovtest {
namespace {

using namespace ov::defsym;

// The tests read the generated files back from the program folder and compare them with the
// numbering plan in DefaultSymbols.h, with fixed pixel positions and size limits, or with a fresh
// run of the generator. This list of names drives both the presence test and the second-run
// comparison, so a new output file is covered by those two only once it is added here. Bitmaps are
// checked through Bmp, Cell and AllWhite, and sounds through ReadWav, which decodes its header
// numbers and samples with Le.
std::vector<std::string> ExpectedFiles() {
  std::vector<std::string> files = {"OVTERRAIN.DEF",    "Battles/ov.set",   "Battles/ov.sdx",  "bmps/zempal.bmp",
                                    "bmps/alpha3.bmp",  "bmps/alpha4.bmp",  "bmps/GMEIND.bmp", "bmps/WSTIND.bmp",
                                    "bmps/ESTIND.bmp",  "bmps/EstAir.bmp",  "bmps/WstAir.bmp", "bmps/splash.bmp",
                                    "bmps/zem.bmp",     "bmps/WSTTRN.BMP",  "bmps/ESTTRN.BMP", "Ordavin Docs.pdf"};
  for (int z = 1; z <= 4; ++z)
    for (const char* kind : {"t", "u", "m"}) files.push_back("Battles/ov-" + std::string(kind) + std::to_string(z) + ".bmp");
  // Numbers are padded to two digits after the fixed prefix: 7 gives ov007.wav and 12 gives
  // ov012.wav.
  for (int n = 1; n <= 26; ++n) files.push_back("wavs/ov0" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".wav");
  for (int n = 1; n <= 11; ++n) files.push_back("photos/ovimg" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".bmp");
  for (int size : {16, 24, 32, 48, 64, 128, 256}) files.push_back("icons/ordavin-" + std::to_string(size) + ".png");
  return files;
}

TEST(GeneratedData, EveryFileOfTheProgramFolderExists) {
  for (const std::string& f : ExpectedFiles()) EXPECT_TRUE(ov::FileExists(RunPath(f))) << f;
}

TEST(GeneratedData, TheSetFileDescribesEverySymbolOnItsSheets) {
  const LoadedSet& loaded = DefaultSet();
  // The checks below index the loaded sheets and tables directly, so a failed load has to end the
  // test here.
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  const ov::SymbolSet& set = loaded.Set;
  EXPECT_EQ(set.SetMasked, 1);
  ASSERT_EQ(set.TerSymInSet(), TerrainSymbolCount);
  ASSERT_EQ(set.UnitSymInSet(), UnitSymbolCount);
  // Zoom 2 has the 50-pixel cell the renderer's 48 x 39 hex pitch comes from; cells grow with the level.
  EXPECT_EQ(SymCell(2), 50);
  EXPECT_EQ(HexPixW(2), 48);
  EXPECT_EQ(HexPixH(2), 39);
  for (int z = 1; z < 4; ++z) EXPECT_GT(SymCell(z), SymCell(z - 1));
  for (int z = 0; z < 4; ++z) {
    const std::array<const QImage*, 3> sheets = {&loaded.TerrainSheet[z], &loaded.UnitSheet[z], &loaded.MaskSheet[z]};
    for (std::size_t kind = 0; kind < 3; ++kind) {
      // Values are stored in pairs per zoom, width first: zoom 3 uses entries 6 and 7. The kinds
      // run terrain, unit, mask, in the order of the array above.
      ASSERT_FALSE(sheets[kind]->isNull()) << "kind " << kind << " zoom " << z;
      // The two values per level that nothing reads hold the sheet's width and height.
      EXPECT_EQ(loaded.SheetValues[kind][static_cast<std::size_t>(2 * z)], static_cast<uint32_t>(sheets[kind]->width()));
      EXPECT_EQ(loaded.SheetValues[kind][static_cast<std::size_t>(2 * z + 1)],
                static_cast<uint32_t>(sheets[kind]->height()));
    }
    EXPECT_EQ(loaded.MaskSheet[z].depth(), 1) << "masks are 1-bit";
    // Right and Bottom are taken as the last pixel inside the rectangle: on a sheet 500 pixels
    // wide, Right may be 499 but not 500. A rectangle one pixel wide still passes.
    auto inside = [](const Rect& r, const QImage& sheet) {
      return r.Left >= 0 && r.Top >= 0 && r.Right < sheet.width() && r.Bottom < sheet.height() && r.Right >= r.Left &&
             r.Bottom >= r.Top;
    };
    for (std::size_t n = 0; n < set.TerSymbols.size(); ++n) {
      const ov::SymbolRec& s = set.TerSymbols[n];
      EXPECT_STREQ(s.SymName, DescribeTerrainSymbol(static_cast<int32_t>(n)).Name);
      EXPECT_TRUE(inside(At(s, z), loaded.TerrainSheet[z])) << n;
      EXPECT_EQ(At(s, z).Width(), SymCell(z)) << n;
      EXPECT_EQ(At(s, z).Height(), SymCell(z)) << n;
      EXPECT_GE(s.MaskNo, 1) << n;
    }
    for (std::size_t n = 0; n < set.UnitSymbols.size(); ++n) {
      const ov::SymbolRec& s = set.UnitSymbols[n];
      EXPECT_EQ(std::string_view(s.SymName), DescribeUnitSymbol(static_cast<int32_t>(n)).Name);
      EXPECT_TRUE(inside(At(s, z), loaded.UnitSheet[z])) << n;
      // Mask numbers count from 1, so mask 1 is MaskSymbols[0]. This must be an ASSERT, because a
      // 0 would turn into an index far outside the table on the next line.
      ASSERT_GE(s.MaskNo, 1);
      const Rect mask = At(set.MaskSymbols[static_cast<std::size_t>(s.MaskNo - 1)], z);
      // A counter and its mask must have the same size, so that each pixel of the counter has one
      // mask bit.
      EXPECT_EQ(mask.Width(), At(s, z).Width());
      EXPECT_EQ(mask.Height(), At(s, z).Height());
    }
    for (const ov::SymbolRec& m : set.MaskSymbols) EXPECT_TRUE(inside(At(m, z), loaded.MaskSheet[z])) << m.SymName;
  }
  // Counters leave room for the digits the renderer lays on them at zooms 2 and 3.
  EXPECT_GE(At(set.UnitSymbols[0], 2).Width(), 26);
  EXPECT_GE(At(set.UnitSymbols[0], 2).Height(), 27);
  EXPECT_GE(At(set.UnitSymbols[0], 3).Width(), 37);
  EXPECT_GE(At(set.UnitSymbols[0], 3).Height(), 39);
}

TEST(GeneratedData, TheOrderFileListsEverySymbolOnce) {
  const auto bytes = ov::ReadWholeFile(RunPath("Battles/ov.sdx"));
  ASSERT_TRUE(bytes.has_value());
  std::istringstream in(std::string(bytes->begin(), bytes->end()));
  std::vector<int> numbers;
  std::string line;
  while (std::getline(in, line)) {
    // getline removes only the line feed, so a line ending in CR LF still carries its CR, which
    // would count as a fifth character in the length check.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ASSERT_LE(line.size(), 4u) << "at most four digits a line";
    // An empty or non-numeric line makes stoi throw, which also fails the test.
    numbers.push_back(std::stoi(line));
  }
  // The order file holds the terrain rows first, then the unit rows. The total must be right
  // before the iterators below split the list at TerrainSymbolCount.
  ASSERT_EQ(numbers.size(), static_cast<std::size_t>(TerrainSymbolCount + UnitSymbolCount));
  // A set drops duplicates, so a full-sized set whose smallest value is 0 and largest is the count
  // less one must hold each number exactly once. With four symbols, only 0, 1, 2, 3 would pass.
  std::set<int> terrain(numbers.begin(), numbers.begin() + TerrainSymbolCount);
  std::set<int> units(numbers.begin() + TerrainSymbolCount, numbers.end());
  EXPECT_EQ(terrain.size(), static_cast<std::size_t>(TerrainSymbolCount));
  EXPECT_EQ(*terrain.begin(), 0);
  EXPECT_EQ(*terrain.rbegin(), TerrainSymbolCount - 1);
  // Unit rows hold the symbol number plus one.
  EXPECT_EQ(units.size(), static_cast<std::size_t>(UnitSymbolCount));
  EXPECT_EQ(*units.begin(), 1);
  EXPECT_EQ(*units.rbegin(), UnitSymbolCount);
  EXPECT_EQ(numbers[0], SymClear) << "the editor's list opens on plain ground";
}

TEST(GeneratedData, TheTerrainDefinitionClassifiesEverySymbol) {
  const auto bytes = ov::ReadWholeFile(RunPath("OVTERRAIN.DEF"));
  ASSERT_TRUE(bytes.has_value());
  ov::ItemReader r(*bytes);
  ASSERT_EQ(r.ReadFileInt(), TerrainSymbolCount);
  // Each symbol takes eight integers: its type, the number of sides it touches, and a 0 or 1 for
  // each of the six sides. The reads must stay in this order, as one too many or too few shifts
  // all that follow.
  for (int n = 0; n < TerrainSymbolCount; ++n) {
    const TerrainSymbolInfo info = DescribeTerrainSymbol(n);
    EXPECT_EQ(r.ReadFileInt(), info.TerType) << n;
    EXPECT_EQ(r.ReadFileInt(), std::popcount(info.Sides)) << n;
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(r.ReadFileInt(), (info.Sides & SideBit(d)) ? 1 : 0) << n;
  }
  // Ok shows that no read failed, and AtEnd that nothing is left over after the last symbol.
  EXPECT_TRUE(r.Ok());
  EXPECT_TRUE(r.AtEnd());
}

QImage Bmp(const std::string& relative) { return QImage(QString::fromStdString(RunPath(relative))); }

// Converting to RGB32 makes comparisons depend on the colours and not on palette indexes. The
// caller checks the sheet size first, because copy fills any area outside the image instead of
// failing.
QImage Cell(const QImage& img, int x, int y, int w, int h) { return img.copy(x, y, w, h).convertToFormat(QImage::Format_RGB32); }

bool AllWhite(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) return false;
  return true;
}

TEST(GeneratedData, GlyphBitmapsHoldDistinctDigitsAndSizeBarsWhereTheRendererLooks) {
  const QImage alpha3 = Bmp("bmps/alpha3.bmp"), alpha4 = Bmp("bmps/alpha4.bmp");
  // Ten digits stand 6 pixels apart and are 7 wide: digit 9 starts at column 54 and ends at 60, so
  // 61 columns are needed.
  ASSERT_GE(alpha3.width(), 6 * 9 + 7);
  ASSERT_GE(alpha3.height(), 10);
  ASSERT_GE(alpha4.width(), 101 + 30);
  // Twelve bars stand 7 rows apart and are 5 high: the last starts at row 77, so 82 rows are
  // needed.
  ASSERT_GE(alpha4.height(), 7 * 11 + 5);
  for (int d = 0; d < 10; ++d) {
    // Small digits overlap their neighbours by one column, which is blank on both sides.
    EXPECT_TRUE(AllWhite(Cell(alpha3, 6 * d, 0, 1, 10))) << d;
    EXPECT_TRUE(AllWhite(Cell(alpha3, 6 * d + 6, 0, 1, 10))) << d;
    EXPECT_FALSE(AllWhite(Cell(alpha3, 6 * d, 0, 7, 10))) << d;
    EXPECT_FALSE(AllWhite(Cell(alpha4, 10 * d, 0, 10, 14))) << d;
    // Comparing with the earlier digits only covers each pair once.
    for (int e = 0; e < d; ++e) {
      EXPECT_NE(Cell(alpha3, 6 * d, 0, 7, 10), Cell(alpha3, 6 * e, 0, 7, 10)) << d << " " << e;
      EXPECT_NE(Cell(alpha4, 10 * d, 0, 10, 14), Cell(alpha4, 10 * e, 0, 10, 14)) << d << " " << e;
    }
  }
  for (int size = 1; size <= 12; ++size) {
    const QImage bar = Cell(alpha4, 101, 7 * (size - 1), 30, 5);
    EXPECT_FALSE(AllWhite(bar)) << size;
    // Two blank rows part a bar from the next: bar 3 fills rows 14 to 18, and 19 and 20 are white.
    // The last bar is exempt, since the sheet need not reach below it.
    if (size < 12) {
      EXPECT_TRUE(AllWhite(Cell(alpha4, 101, 7 * (size - 1) + 5, 30, 2))) << size;
    }
    for (int other = 1; other < size; ++other) EXPECT_NE(bar, Cell(alpha4, 101, 7 * (other - 1), 30, 5)) << size;
  }
}

TEST(GeneratedData, PicturesAndPhotographsLoadAtUsableSizes) {
  struct Case { std::string File; int MinW, MinH, MaxW, MaxH; };
  // Equal lower and upper limits demand an exact size, here 409 x 338 for zem.bmp.
  std::vector<Case> cases = {{"bmps/splash.bmp", 320, 200, 1024, 768}, {"bmps/zem.bmp", 409, 338, 409, 338},
                             {"bmps/WSTTRN.BMP", 119, 119, 400, 400},  {"bmps/ESTTRN.BMP", 119, 119, 400, 400},
                             {"bmps/zempal.bmp", 16, 16, 512, 512}};
  for (const char* f : {"GMEIND", "WSTIND", "ESTIND", "EstAir", "WstAir"}) cases.push_back({std::string("bmps/") + f + ".bmp", 8, 8, 64, 64});
  for (int n = 1; n <= 11; ++n)
    cases.push_back({"photos/ovimg" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".bmp", 160, 120, 400, 300});
  std::set<std::size_t> seen;
  for (const Case& c : cases) {
    const QImage img = Bmp(c.File);
    ASSERT_FALSE(img.isNull()) << c.File;
    EXPECT_GE(img.width(), c.MinW) << c.File;
    EXPECT_GE(img.height(), c.MinH) << c.File;
    EXPECT_LE(img.width(), c.MaxW) << c.File;
    EXPECT_LE(img.height(), c.MaxH) << c.File;
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    // The hash covers the pixels alone, so the same picture under two names is caught. RGB32 lines
    // need no padding, so no stray bytes enter the hash.
    EXPECT_TRUE(seen.insert(qHashBits(rgb.constBits(), static_cast<size_t>(rgb.sizeInBytes()))).second)
        << c.File << " repeats another picture";
  }
  EXPECT_EQ(Bmp("bmps/zempal.bmp").format(), QImage::Format_Indexed8);
}

// Ok turns true only after all header checks pass; until then the other fields may be partly
// filled and must not be relied on.
struct Wav {
  bool Ok = false;
  int Channels = 0, Rate = 0, Bits = 0;
  std::vector<int16_t> Samples;
};

// Reads an n-byte little-endian number, at most four bytes, by starting from the highest byte: the
// bytes 0x10, 0x27 give 0x2710, or 10000. The caller must keep at + n within the buffer.
uint32_t Le(const std::vector<uint8_t>& b, std::size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}

// Accepts only the plain layout, with the fmt chunk at byte 12 and the data chunk at byte 36. A
// file with another chunk between them is refused, and each refusal returns with Ok false.
Wav ReadWav(const std::string& path) {
  Wav w;
  const auto bytes = ov::ReadWholeFile(path);
  if (!bytes || bytes->size() < 44) return w;
  const std::vector<uint8_t>& b = *bytes;
  if (std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return w;
  // Format code 1 is uncompressed PCM.
  if (std::memcmp(b.data() + 12, "fmt ", 4) != 0 || Le(b, 20, 2) != 1) return w;
  w.Channels = static_cast<int>(Le(b, 22, 2));
  w.Rate = static_cast<int>(Le(b, 24, 4));
  w.Bits = static_cast<int>(Le(b, 34, 2));
  if (std::memcmp(b.data() + 36, "data", 4) != 0) return w;
  const std::size_t n = Le(b, 40, 4);
  // Both stored sizes must agree with the file. With 1000 data bytes the file has 1044, and the
  // RIFF size is 1036, as it leaves out its own first 8 bytes.
  if (44 + n != b.size() || Le(b, 4, 4) != b.size() - 8) return w;
  // Samples are taken as 16-bit whatever the header says, so the caller checks Bits. The cast
  // restores the sign: 0xFFFF becomes -1.
  for (std::size_t i = 44; i + 1 < b.size(); i += 2) w.Samples.push_back(static_cast<int16_t>(Le(b, i, 2)));
  w.Ok = true;
  return w;
}

TEST(GeneratedData, SoundsAreShortDistinctPcmFiles) {
  std::set<std::vector<int16_t>> seen;
  for (int n = 1; n <= 26; ++n) {
    const std::string file = "wavs/ov0" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".wav";
    const Wav w = ReadWav(RunPath(file));
    ASSERT_TRUE(w.Ok) << file;
    EXPECT_EQ(w.Channels, 1);
    EXPECT_EQ(w.Bits, 16);
    // Samples divided by rate is a duration only for a single channel, as checked above: 11025
    // samples at 22050 Hz last 0.5 seconds.
    const double seconds = static_cast<double>(w.Samples.size()) / w.Rate;
    EXPECT_GE(seconds, 0.05) << file;
    EXPECT_LE(seconds, 2.5) << file;
    int peak = 0;
    for (int16_t s : w.Samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 16000) << file << " is nearly silent";
    seen.insert(w.Samples);
  }
  // Sounds 9 and 10 are both footsteps; every other number has a sound of its own.
  EXPECT_GE(seen.size(), 25u);
}

TEST(GeneratedData, TheManualIsAPdfOfSeveralPages) {
  const auto bytes = ov::ReadWholeFile(RunPath("Ordavin Docs.pdf"));
  ASSERT_TRUE(bytes.has_value());
  const std::string text(bytes->begin(), bytes->end());
  EXPECT_EQ(text.rfind("%PDF-", 0), 0u);
  std::size_t pages = 0;
  // The line feed in the pattern keeps the page tree's "/Type /Pages" out of the count. The search
  // relies on page objects being stored as plain text in the file.
  for (std::size_t at = text.find("/Type /Page\n"); at != std::string::npos; at = text.find("/Type /Page\n", at + 1))
    ++pages;
  EXPECT_GE(pages, 6u);
}

// Generation is deterministic: a second run into an empty folder writes the same bytes, with
// the offscreen platform named in the environment or chosen by the generator itself.
TEST(GeneratedData, ASecondRunWritesTheSameBytes) {
  for (const bool platformInEnvironment : {true, false}) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess gen;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Under AddressSanitizer, leaks reported at exit would make the exit code nonzero and fail the
    // check below.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    if (platformInEnvironment) {
      env.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
      // The inherited environment may already name a platform, so it is removed for the generator
      // to have to choose one itself.
      env.remove("QT_QPA_PLATFORM");
    }
    gen.setProcessEnvironment(env);
    gen.start(ORDAVIN_ASSETGEN, {"--out", dir.path(), "--manual", ORDAVIN_MANUAL_DIR});
    // False if the generator could not start or is still running after two minutes.
    ASSERT_TRUE(gen.waitForFinished(120000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    for (const std::string& f : ExpectedFiles()) {
      const auto again = ov::ReadWholeFile(dir.path().toStdString() + "/" + f);
      const auto built = ov::ReadWholeFile(RunPath(f));
      ASSERT_TRUE(again.has_value()) << f;
      ASSERT_TRUE(built.has_value()) << f;
      // Compared inside EXPECT_TRUE so that a failure prints the file name and not the contents of
      // both files.
      EXPECT_TRUE(*again == *built) << f << " differs between runs, platform in the environment: "
                                    << platformInEnvironment;
    }
  }
}

// The bits that pad each line of a mask sheet to whole 32-bit words are set like the map's
// side of a mask, never left as memory happened to hold them.
TEST(GeneratedData, MaskSheetLinesArePaddedWithSetBits) {
  for (int z = 1; z <= 4; ++z) {
    const std::string f = "Battles/ov-m" + std::to_string(z) + ".bmp";
    const auto bytes = ov::ReadWholeFile(RunPath(f));
    // 62 bytes are the 14-byte file header, the 40-byte info header and a palette of two 4-byte
    // colours. The check also covers the fixed offsets read below.
    ASSERT_TRUE(bytes && bytes->size() > 62) << f;
    const auto le32 = [&](std::size_t at) {
      return static_cast<uint32_t>((*bytes)[at] | (*bytes)[at + 1] << 8 | (*bytes)[at + 2] << 16 | (*bytes)[at + 3] << 24);
    };
    // The BMP header keeps the start of the pixels at byte 10, the width at 18 and the height at
    // 22.
    const uint32_t pixels = le32(10), width = le32(18), height = le32(22);
    ASSERT_EQ((*bytes)[28], 1) << f << " is not one bit per pixel";
    // Lines are rounded up to whole 32-bit words: a width of 500 needs 16 words, or 64 bytes,
    // which leaves 12 padding bits. A width that is a multiple of 32 has none, and the inner loop
    // does not run.
    const uint32_t line = (width + 31) / 32 * 4;
    ASSERT_GE(bytes->size(), pixels + line * height) << f;
    for (uint32_t y = 0; y < height; ++y)
      for (uint32_t x = width; x < line * 8; ++x) {
        const uint8_t byte = (*bytes)[pixels + y * line + x / 8];
        // The leftmost pixel is the highest bit of its byte: bit 500 of a line is in byte 62 under
        // mask 0x08.
        ASSERT_TRUE(byte & (0x80 >> (x % 8))) << f << " line " << y << " bit " << x;
      }
  }
}

}  // namespace
}  // namespace ovtest
