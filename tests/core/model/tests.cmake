list(APPEND ORVANE_TESTS
  TDonneesAppliTest.cpp
  JointsTest.cpp
  ChargesTest.cpp
  ValidationTest.cpp
  CalculTest.cpp
  RechercheParBlocsTest.cpp
)
