# 64-bit Arm Linux with Debian's cross compilers (g++-aarch64-linux-gnu).
# Target programs, including the tests and their discovery, run under qemu's
# user-mode emulation (qemu-user-static).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(SORBALEM_TARGET_TRIPLE aarch64-linux-gnu)
set(SORBALEM_TARGET_ROOT /usr/${SORBALEM_TARGET_TRIPLE})

# C as well: GoogleTest's own build enables it.
set(CMAKE_C_COMPILER ${SORBALEM_TARGET_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${SORBALEM_TARGET_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${SORBALEM_TARGET_TRIPLE})

# Debian's cross compiler also searches the host's /usr/include. Compiling
# against the target root alone keeps host headers out; linking stays
# without a sysroot because the target's libc.so names its files by their
# absolute paths.
set(CMAKE_SYSROOT_COMPILE ${SORBALEM_TARGET_ROOT})

# Libraries, headers and packages from the target root only, so nothing
# built for the host (GoogleTest, for one) can be picked up; tools from the host.
set(CMAKE_FIND_ROOT_PATH ${SORBALEM_TARGET_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(SORBALEM_QEMU_AARCH64 qemu-aarch64-static)
if(SORBALEM_QEMU_AARCH64)
  # -L: where the emulated dynamic loader finds the target's shared libraries.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SORBALEM_QEMU_AARCH64} -L ${SORBALEM_TARGET_ROOT})
endif()
