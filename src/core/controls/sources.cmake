# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  TObjTab.cpp
  TModeleTabsZQ.cpp
  TModeleGenEdit.cpp
)
