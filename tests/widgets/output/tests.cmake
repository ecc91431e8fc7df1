list(APPEND ORVANE_TESTS
  TFrmPbxTest.cpp
  TFParamsClrsTest.cpp
  TVuePageWBTest.cpp
)
