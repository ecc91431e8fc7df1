# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  TFPropEdit.cpp
  TMinuterieSvgAuto.cpp
  TMenusDocFich.cpp
)
