# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  TTabsNavButton.cpp
  TCustomTabsZQ.cpp
  ../../../resources/controls.qrc
  TFMiniInput.cpp
  TCustomGenEdit.cpp
)
