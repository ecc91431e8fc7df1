list(APPEND ORVANE_TESTS
  TModeleDecalqTest.cpp
  TVueDecalqTest.cpp
  CheminImageDecalqTest.cpp
  TGenerateurArcTest.cpp
  TImportListesTest.cpp
)
