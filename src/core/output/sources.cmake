# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  CouleursTrace.cpp
  TScriptTrace.cpp
  TVueTrace.cpp
  TraceDonnees.cpp
  ColonnesListages.cpp
  THtmlTable.cpp
  TblHtml.cpp
  TexteDePageHtml.cpp
  TPageWB.cpp
  IPressePapiers.cpp
  TListeur.cpp
  NoteCalcul.cpp
  Synthese.cpp
  ReglesCss.cpp
  CellulesHtml.cpp
)
