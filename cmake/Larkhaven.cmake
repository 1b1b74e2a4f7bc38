# One library per folder: every .cpp in the folder and its module subfolders belongs to it,
# except subfolders with a CMakeLists.txt of their own, which are libraries themselves.
# Headers are included from the root by their full path ("kit/core/json/Json.h").
function(lark_sources out dir)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  foreach(list IN LISTS nested)
    get_filename_component(sub ${list} DIRECTORY)
    list(FILTER all EXCLUDE REGEX "^${sub}/")
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Sources compiled on their own when batches are on (paths from the root): each defines a
# file-local name that another source of its program defines too (scripts/unity-apart lists them).
# None today.
set(LARK_UNITY_APART)

function(lark_unity_apart sources)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    if(path IN_LIST LARK_UNITY_APART)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# ICU, libmd and libevent with OpenSSL and zlib as a program links them: shared for tests and
# benchmarks, from their archives for the programs marked by lark_program.
set(lark_carried "$<BOOL:$<TARGET_PROPERTY:LARK_CARRIES_LIBRARIES>>")
add_library(lark_icu INTERFACE)
target_link_libraries(lark_icu INTERFACE
  "$<${lark_carried}:${LARK_ICU_I18N_ARCHIVE};${LARK_ICU_UC_ARCHIVE};${LARK_ICU_DATA_ARCHIVE};${CMAKE_DL_LIBS}>"
  "$<$<NOT:${lark_carried}>:ICU::i18n;ICU::uc>")
target_include_directories(lark_icu INTERFACE ${ICU_INCLUDE_DIRS})
add_library(lark_md INTERFACE)
target_link_libraries(lark_md INTERFACE "$<IF:${lark_carried},${LARK_MD_ARCHIVE},PkgConfig::MD>")
# libevent, the HTTP client's and the sample servers' transport, the same way, with OpenSSL for its
# TLS and zlib for compressed answers.
add_library(lark_event INTERFACE)
target_link_libraries(lark_event INTERFACE
  "$<${lark_carried}:${LARK_EVENT_OPENSSL_ARCHIVE};${LARK_EVENT_EXTRA_ARCHIVE};${LARK_EVENT_PTHREADS_ARCHIVE};${LARK_EVENT_CORE_ARCHIVE};${LARK_SSL_ARCHIVE};${LARK_CRYPTO_ARCHIVE};${LARK_Z_ARCHIVE};${CMAKE_DL_LIBS}>"
  "$<$<NOT:${lark_carried}>:PkgConfig::EVENT;OpenSSL::SSL;OpenSSL::Crypto;ZLIB::ZLIB>"
  Threads::Threads)
target_include_directories(lark_event INTERFACE ${EVENT_INCLUDE_DIRS})

# A program users start: each shared library costs a start here a few hundred microseconds to
# map and bind, so the program carries ICU, libmd, libevent, OpenSSL, zlib and the C++ runtime
# itself (the shared OpenSSL alone was 3.5 MB of the demo's resident memory, carried it is about
# 1 MB). Sanitizer builds keep the shared runtime, which their own runtime needs to intercept.
# Its 18,000 relative relocations are packed (DT_RELR, which this C library reads): a bitmap of
# 3 KB instead of a 435 KB table read at every start. GNU ld links it, since lld 14 packs them
# without the version mark the loader asks for.
find_program(LARK_BFD ld.bfd)
function(lark_program target)
  set_target_properties(${target} PROPERTIES LARK_CARRIES_LIBRARIES ON)
  if(NOT LARK_SANITIZE AND NOT LARK_TSAN)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
    if(LARK_BFD)
      target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
    endif()
  endif()
endfunction()

function(lark_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  lark_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(sources)
    lark_unity_apart("${sources}")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

function(lark_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  lark_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT sources)
    return()
  endif()
  lark_unity_apart("${sources}")
  add_executable(${name} ${sources})
  # A test's own code runs once: optimising it took a third of the test programs' compile time.
  # The libraries under test keep their build type's flags.
  target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0>)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} lark_test_support GTest::gmock_main)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120 ENVIRONMENT "LARK_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content")
endfunction()

function(lark_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
endfunction()
