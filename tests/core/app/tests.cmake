list(APPEND ORVANE_TESTS
  AidePersoTest.cpp
  CheminImageDecalqTest.cpp
  EtatCommandesTest.cpp
  ParametresConfigTest.cpp
  TGenerateurArcTest.cpp
  TImportListesTest.cpp
  TModeleDecalqTest.cpp
  TVueDecalqTest.cpp
  TextesNdCTest.cpp
  ChampsFicheTest.cpp
  ParametresAppliTest.cpp
)
