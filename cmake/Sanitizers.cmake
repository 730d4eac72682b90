# The sanitizer build is the test build: its reports need the line tables (-g1), not the whole
# debug information, which costs a good part of its compile and link time. Debug in a plain
# Debug build.
if(ORDAVIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -g1)
  add_link_options(-fsanitize=address,undefined)
endif()
# Fuzz builds (clang): everything is instrumented for the fuzzer and runs under the sanitizers.
if(ORDAVIN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
