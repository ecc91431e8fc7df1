list(APPEND ORVANE_TESTS
  DialoguesTest.cpp
  GeometrieTest.cpp
  NombresTest.cpp
  FormatTest.cpp
  AnsiCrcTest.cpp
  StringUtilsTest.cpp
  FichiersTexteTest.cpp
  LocaleVirguleTest.cpp
  ValeursPlacementTest.cpp
  CurseursReposTest.cpp
  CheminsSystemeTest.cpp
  VerrousTest.cpp
  WinRegTest.cpp
  TableauTest.cpp
  BalisesTest.cpp
)
