list(APPEND ORVANE_TESTS
  TModeleTabsZQTest.cpp
  TModeleGenEditTest.cpp
  THistoriqueURTest.cpp
  TModeleDataControlTest.cpp
  TModeleDcTabControlTest.cpp
)
