# Cross build for ARM64 Linux with Debian's g++-aarch64-linux-gnu. The
# libraries come from Debian's arm64 packages, unpacked by
# scripts/arm64-libraries.sh into build/arm64-libraries; the programs are
# linked statically and run under qemu-user (also by ctest):
#
#   scripts/arm64-libraries.sh
#   cmake -S . -B build/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
#         -DZIRKOTA_BUILD_UI=OFF
#   cmake --build build/arm64 -t zirkota-render
#   qemu-aarch64 build/arm64/zirkota-render --trace
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

get_filename_component(zirkota_arm64_libraries "${CMAKE_CURRENT_LIST_DIR}/../build/arm64-libraries"
  ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu "${zirkota_arm64_libraries}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static programs (the folder holds only archives) need no arm64 loader
# paths under the emulator.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
