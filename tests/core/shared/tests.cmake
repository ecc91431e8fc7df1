list(APPEND ORVANE_TESTS
  DialoguesTest.cpp
  GeometrieTest.cpp
)
