list(APPEND ORVANE_TESTS
  CouleursTraceTest.cpp
  TScriptTraceTest.cpp
  TVueTraceTest.cpp
  TraceDonneesTest.cpp
)
