# cmake -DRAIZ=<src folder> -DPASTAS=<folders under it, ;-separated> -P SemCirculos.cmake
#
# Fails when files of those folders include each other in a circle. A header and its source
# (Name.h, Name.cpp) count as one: Name.cpp including Other.h while Other.cpp includes Name.h
# is a circle, as two classes that each call into the other are one class in two files.
# Only quoted includes rooted at RAIZ ("ui/app/Name.h") are followed.
cmake_minimum_required(VERSION 3.25)

set(unidades)
foreach(pasta IN LISTS PASTAS)
  file(GLOB arquivos RELATIVE ${RAIZ} ${RAIZ}/${pasta}/*.h ${RAIZ}/${pasta}/*.cpp)
  foreach(arquivo IN LISTS arquivos)
    string(REGEX REPLACE "\\.(h|cpp)$" "" unidade "${arquivo}")
    list(APPEND unidades ${unidade})
    file(STRINGS ${RAIZ}/${arquivo} linhas REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(linha IN LISTS linhas)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" incluido "${linha}")
      string(REGEX REPLACE "\\.(h|cpp)$" "" alvo "${incluido}")
      string(MAKE_C_IDENTIFIER "${unidade}" id)
      if(NOT alvo STREQUAL unidade)
        list(APPEND inclui_${id} ${alvo})
      endif()
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES unidades)

set(circulos)
foreach(unidade IN LISTS unidades)
  # Everything the unit reaches, walked breadth first; a circle brings it back to itself.
  string(MAKE_C_IDENTIFIER "${unidade}" id)
  set(alcancadas)
  set(fila ${inclui_${id}})
  while(fila)
    list(POP_FRONT fila atual)
    if(atual IN_LIST alcancadas)
      continue()
    endif()
    list(APPEND alcancadas ${atual})
    string(MAKE_C_IDENTIFIER "${atual}" id_atual)
    list(APPEND fila ${inclui_${id_atual}})
  endwhile()
  if(unidade IN_LIST alcancadas)
    list(APPEND circulos ${unidade})
  endif()
endforeach()

if(circulos)
  list(JOIN circulos ", " nomes)
  message(FATAL_ERROR "Included in a circle: ${nomes}")
endif()
list(LENGTH unidades quantas)
message(STATUS "No circle among ${quantas} files")
