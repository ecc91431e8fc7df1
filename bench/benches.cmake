# One program per file.
list(APPEND ORVANE_BENCHES
  RechercheFuniculairesBench.cpp
  DessinBench.cpp
  DecalqBench.cpp
  ExtraireEntierBench.cpp
  FrameOrvaneBench.cpp
  DemarrageBench.cpp
)
# Programs that paint: they run under the GUI application of MainApplication.cpp
# (never one of their own, which would outlive Qt's statics).
list(APPEND ORVANE_BENCHES_QT
  DessinBench.cpp
  DecalqBench.cpp
  FrameOrvaneBench.cpp
  DemarrageBench.cpp
)
