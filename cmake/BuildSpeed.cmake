# Build time on small machines. Most of a file's compile time goes into the standard, Qt and
# GoogleTest headers it includes, so each large target precompiles the ones its files use most,
# and compiles its files in batches (a unity build), so that a batch reads its headers once.
# A unity build puts several files into one translation unit: names in anonymous namespaces
# must differ between the files of a target.
option(ORDAVIN_UNITY "Compile each large target's files in batches" ON)

set(ORDAVIN_STD_PCH <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <utility> <vector>)
set(ORDAVIN_QT_PCH <QAction> <QApplication> <QCheckBox> <QDialog> <QFileDialog> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QHeaderView> <QImage> <QLabel> <QListWidget> <QPainter> <QPixmap> <QPushButton> <QRadioButton>
    <QSpinBox> <QString> <QTableWidget> <QTimer> <QVBoxLayout>)
set(ORDAVIN_TEST_PCH <gtest/gtest.h>)

# ordavin_build_fast(target [QT] [TEST]): precompiles the standard headers, with QT the Qt
# Widgets headers, with TEST GoogleTest; and batches the target's files.
function(ordavin_build_fast target)
  cmake_parse_arguments(arg "QT;TEST" "" "" ${ARGN})
  set(headers ${ORDAVIN_STD_PCH})
  if(arg_QT)
    list(APPEND headers ${ORDAVIN_QT_PCH})
  endif()
  if(arg_TEST)
    list(APPEND headers ${ORDAVIN_TEST_PCH})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${ORDAVIN_UNITY} UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# ccache caches compiles that use a precompiled header only when it may ignore the defines
# and time macros hidden in it (see "Precompiled headers" in the ccache manual).
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
