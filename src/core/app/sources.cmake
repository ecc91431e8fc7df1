# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  TModeleDecalq.cpp
  TVueDecalq.cpp
  CheminImageDecalq.cpp
  TGenerateurArc.cpp
  TImportListes.cpp
)
