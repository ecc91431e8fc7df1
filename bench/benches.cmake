# One program per file.
list(APPEND ORVANE_BENCHES
  RechercheFuniculairesBench.cpp
  DessinBench.cpp
  DecalqBench.cpp
  ExtraireEntierBench.cpp
)
# Programs that write their own main (a Qt application must outlive the run).
list(APPEND ORVANE_BENCHES_MAIN_PROPRE
  DessinBench.cpp
)
