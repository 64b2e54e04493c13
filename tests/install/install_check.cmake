# Installs the build into a fresh folder and checks what a desktop's menu
# needs of it: a desktop entry that desktop-file-validate accepts, that starts
# the installed program and names its icon, and the icon at every size in the
# icon theme's folders, each a PNG of that size.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -DICON_SIZES=16;32 -DVALIDATE=... -P install_check.cmake

cmake_minimum_required(VERSION 3.21)

if(NOT VALIDATE)
  message(FATAL_ERROR "desktop-file-validate is missing: install the package desktop-file-utils "
                      "(bash scripts/setup does so) and configure again.")
endif()

# Installed as README.md's "Installing" says: without the debug information.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --strip
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()

set(entry "${PREFIX}/share/applications/korvanex.desktop")
execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
# Errors fail the validator; warnings only print.
if(NOT result EQUAL 0 OR said MATCHES ": (error|warning): ")
  message(FATAL_ERROR "desktop-file-validate ${entry}:\n${said}")
endif()

file(STRINGS "${entry}" lines)
foreach(expected "Exec=${PREFIX}/lib/korvanex/korvanex" "Icon=korvanex")
  if(NOT expected IN_LIST lines)
    message(FATAL_ERROR "${entry} has no line ${expected}:\n${lines}")
  endif()
endforeach()
if(NOT EXISTS "${PREFIX}/lib/korvanex/korvanex")
  message(FATAL_ERROR "the desktop entry starts ${PREFIX}/lib/korvanex/korvanex, which is not installed")
endif()
# A program built with debug information names its sections .debug_*.
file(STRINGS "${PREFIX}/lib/korvanex/korvanex" debug REGEX "^\\.debug_" LIMIT_COUNT 1)
if(debug)
  message(FATAL_ERROR "${PREFIX}/lib/korvanex/korvanex is installed with its debug information (${debug})")
endif()
# The program reads its font configuration beside itself, as the build made
# it: the folder of the program's faces filled in.
set(fonts "${PREFIX}/lib/korvanex/korvanex-fonts.conf")
if(NOT EXISTS "${fonts}")
  message(FATAL_ERROR "the font configuration is not installed beside the program")
endif()
file(READ "${fonts}" conf)
if(conf MATCHES "@[A-Z_]+@" OR NOT conf MATCHES "<dir>/[^<]+</dir>")
  message(FATAL_ERROR "${fonts} names no folder of fonts:\n${conf}")
endif()

# A PNG starts with its 8-byte signature and the IHDR chunk, whose data opens
# with the width and the height as 4-byte big-endian numbers.
foreach(size IN LISTS ICON_SIZES)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/korvanex.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "the icon ${icon} is not installed")
  endif()
  file(READ "${icon}" head LIMIT 24 HEX)
  math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex}" 2 -1 hex)
  string(LENGTH "${hex}" digits)
  while(digits LESS 8)
    string(PREPEND hex "0")
    math(EXPR digits "${digits} + 1")
  endwhile()
  string(TOLOWER "89504e470d0a1a0a0000000d49484452${hex}${hex}" expected)
  if(NOT head STREQUAL expected)
    message(FATAL_ERROR "${icon} is not a ${size} by ${size} PNG (it starts ${head})")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
