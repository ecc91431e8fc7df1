list(APPEND ORVANE_TESTS
  TCustomTabsZQTest.cpp
  TGenEditTest.cpp
  TDataControlTest.cpp
)
