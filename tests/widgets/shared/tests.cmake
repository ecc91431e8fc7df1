list(APPEND ORVANE_TESTS
  ApplicationTest.cpp
)
