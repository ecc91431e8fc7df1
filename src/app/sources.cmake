list(APPEND ORVANE_SOURCES
  main.cpp
  MainWindow.cpp
)
