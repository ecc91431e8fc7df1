list(APPEND ORVANE_TESTS
  CouleursTraceTest.cpp
  TScriptTraceTest.cpp
  TVueTraceTest.cpp
  TraceDonneesTest.cpp
  ColonnesListagesTest.cpp
  HtmlTableTest.cpp
  ListeurTest.cpp
  NoteCalculTest.cpp
  SyntheseTest.cpp
  ReglesCssTest.cpp
  CellulesHtmlTest.cpp
)
