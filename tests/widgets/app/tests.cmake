list(APPEND ORVANE_TESTS
  LectureImageTest.cpp
  TFDecalqarcTest.cpp
  TFGenArcTest.cpp
  TFImportListesTest.cpp
  TFsyntheseTest.cpp
)
