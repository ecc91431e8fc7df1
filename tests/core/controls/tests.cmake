list(APPEND ORVANE_TESTS
  TModeleTabsZQTest.cpp
  TModeleGenEditTest.cpp
)
