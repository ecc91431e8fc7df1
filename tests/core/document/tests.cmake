list(APPEND ORVANE_TESTS
  TDoUndoTest.cpp
  TObjTabTest.cpp
)
