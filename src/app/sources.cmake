list(APPEND ORVANE_SOURCES
  main.cpp
)
