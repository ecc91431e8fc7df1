# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  IconeBouton.cpp
  TTabsNavButton.cpp
  TCustomTabsZQ.cpp
  ../../../resources/controls.qrc
  TFMiniInput.cpp
  MenuEditeur.cpp
  TCustomGenEdit.cpp
  TdcGenEdit.cpp
  TdcMemo.cpp
  TDataControl.cpp
  TdcTabControl.cpp
  TFSelUR.cpp
  TPageControl.cpp
)
