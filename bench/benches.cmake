# One program per file.
list(APPEND ORVANE_BENCHES
  RechercheFuniculairesBench.cpp
  DessinBench.cpp
  DecalqBench.cpp
)
