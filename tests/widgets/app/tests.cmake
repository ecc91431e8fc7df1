list(APPEND ORVANE_TESTS
  TFDecalqarcTest.cpp
)
