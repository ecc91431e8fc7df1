list(APPEND ORVANE_TESTS
  ApplicationTest.cpp
  PlateformeQtTest.cpp
  WinRegFicheTest.cpp
)
