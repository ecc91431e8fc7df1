# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  CouleurQt.cpp
  TPeintreTrace.cpp
  TFrmPbx.cpp
  TFParamsClrs.cpp
  TVuePageWB.cpp
  StyleTablesVue.cpp
  TRichEditQt.cpp
  DessinerCas.cpp
)
