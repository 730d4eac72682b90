// ov_assetgen: writes the data the program reads at run time into a program folder:
// the default symbol set, the terrain definition, the pictures, sounds and photographs, the
// program's icons and the manual. Every file is made here from code and from the texts in data/manual.
//
//   ov_assetgen --out DIR --manual DIR [--contact DIR]

#include <QGuiApplication>
#include <QHashFunctions>
#include <cstdio>
#include <cstring>
#include <string>

#include "ContactSheets.h"
#include "Glyphs.h"
#include "Icons.h"
#include "Manual.h"
#include "Output.h"
#include "Photos.h"
#include "Pictures.h"
#include "Sounds.h"
#include "SymbolSet.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: ov_assetgen --out DIR --manual DIR [--contact DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Hash order decides the order of fonts in the manual; a fixed seed keeps it from run to run.
  QHashSeed::setDeterministicGlobalSeed();
  std::string out, manual, contact;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    else if (std::strcmp(argv[i], "--manual") == 0) manual = argv[i + 1];
    else if (std::strcmp(argv[i], "--contact") == 0) contact = argv[i + 1];
    else return Usage();
  }
  if (out.empty() || manual.empty() || argc % 2 == 0) return Usage();

  // No window is ever shown; the offscreen platform gives fonts without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("TZ", "UTC");  // the manual's date stamp is replaced; its form must not depend on the zone
  QGuiApplication app(argc, argv);

  using namespace assetgen;
  const BuiltSet set = BuildSymbolSet();
  bool ok = WriteSymbolSet(set, out);
  const QImage alpha3 = Alpha3(), alpha4 = Alpha4();
  ok = WriteOut(out + "/bmps", "alpha3.bmp", ImageBytes(alpha3, "BMP")) && ok;
  ok = WriteOut(out + "/bmps", "alpha4.bmp", ImageBytes(alpha4, "BMP")) && ok;
  ok = WritePictures(out + "/bmps") && ok;
  ok = WritePhotos(out + "/photos") && ok;
  ok = WriteSounds(out + "/wavs") && ok;
  ok = WriteIcons(out + "/icons") && ok;
  ok = WriteManual(manual, out) && ok;
  if (!contact.empty()) {
    ok = WriteContactSheets(set, alpha3, alpha4, contact) && ok;
    ok = WritePictureMontage(out, contact) && ok;
    ok = WriteManualPreview(manual, contact) && ok;
  }
  return ok ? 0 : 1;
}
