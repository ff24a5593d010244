# Hardening, for the host build (ELF) and the Windows build (PE, from cmake/WindowsBuild.cmake):
# stack protector and FORTIFY for both; then what each format allows. ELF: position-independent
# executables and full RELRO. PE: address-space randomisation with high-entropy addresses and
# no executable data; MinGW's stack protector lives in libssp, which the flag at link time
# brings in (statically, as the Windows build links everything).
add_compile_options(-fstack-protector-strong)
# FORTIFY needs optimisation; debug builds would only warn about it.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)

if(WIN32)
  add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)
else()
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
