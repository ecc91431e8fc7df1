list(APPEND ORVANE_TESTS
  ApplicationTest.cpp
  PlateformeQtTest.cpp
  PolicesTest.cpp
  WinRegFicheTest.cpp
)
