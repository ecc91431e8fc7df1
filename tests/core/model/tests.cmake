list(APPEND ORVANE_TESTS
  TDonneesAppliTest.cpp
  EntreesCasTest.cpp
  JointsTest.cpp
  ChargesTest.cpp
  ValidationTest.cpp
  CalculTest.cpp
  RechercheParBlocsTest.cpp
)
