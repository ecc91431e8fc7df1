list(APPEND ORVANE_TESTS
  TvaleurTest.cpp
  EvaluateurTest.cpp
  FonctionsTest.cpp
)
