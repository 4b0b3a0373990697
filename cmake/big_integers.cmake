# Integers of any size: GMP where the platform has it, else Boost's portable,
# header-only cpp_int. Both are used through Boost.Multiprecision, and only
# src/rational/big_integer.h names the choice (MATCALC_USE_GMP). Integer
# stores the library's value inside itself, so its header, and every file
# that includes it, sees that one header.

if(MINGW OR CMAKE_CROSSCOMPILING)
  set(matcalc_gmp_default OFF)
else()
  set(matcalc_gmp_default ON)
endif()
option(MATCALC_USE_GMP "Compute big integers with GMP (else Boost's cpp_int)" ${matcalc_gmp_default})

# Boost.Multiprecision is header-only and the same on every platform, so a
# cross build takes the host's copy. Only the boost/ folder is exposed to it,
# through a link in the build tree: the host's other headers must stay out.
find_path(MATCALC_BOOST_INCLUDE_DIR boost/multiprecision/cpp_int.hpp
          PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT MATCALC_BOOST_INCLUDE_DIR)
  message(FATAL_ERROR "Boost.Multiprecision not found: install libboost-dev")
endif()
set(matcalc_boost_only ${CMAKE_BINARY_DIR}/boost-headers)
file(MAKE_DIRECTORY ${matcalc_boost_only})
file(CREATE_LINK ${MATCALC_BOOST_INCLUDE_DIR}/boost ${matcalc_boost_only}/boost SYMBOLIC)
target_include_directories(matcalc_core SYSTEM PUBLIC ${matcalc_boost_only})

if(MATCALC_USE_GMP)
  find_path(MATCALC_GMP_INCLUDE_DIR gmp.h)
  find_library(MATCALC_GMP_LIBRARY gmp)
  if(NOT MATCALC_GMP_INCLUDE_DIR OR NOT MATCALC_GMP_LIBRARY)
    message(FATAL_ERROR "GMP not found: install libgmp-dev, or configure with -DMATCALC_USE_GMP=OFF")
  endif()
  target_include_directories(matcalc_core SYSTEM PUBLIC ${MATCALC_GMP_INCLUDE_DIR})
  target_link_libraries(matcalc_core PUBLIC ${MATCALC_GMP_LIBRARY})
  target_compile_definitions(matcalc_core PUBLIC MATCALC_USE_GMP=1)
endif()
