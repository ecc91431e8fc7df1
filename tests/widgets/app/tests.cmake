list(APPEND ORVANE_TESTS
  LectureImageTest.cpp
  TFDecalqarcTest.cpp
)
