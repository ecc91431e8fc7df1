list(APPEND ORVANE_TESTS
  TFPropEditTest.cpp
  TMinuterieSvgAutoTest.cpp
)
