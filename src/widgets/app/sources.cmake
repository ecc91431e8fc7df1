# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  Aide.cpp
  ConfigurerAppli.cpp
  DemarrageAppli.cpp
  LectureImage.cpp
  TFBaseM2.cpp
  TFBaseM2Demarrage.cpp
  TFBaseM2Document.cpp
  TFBaseM2Onglets.cpp
  TFConfig.cpp
  TFDecalqarc.cpp
  TFGenArc.cpp
  TFImportListes.cpp
  TFSelLangue.cpp
  TFSelListe.cpp
  TFinfoRev.cpp
  TFsynthese.cpp
  TPBxDecalq.cpp
  InitialiserAppli.cpp
  TFOrvane.cpp
  TFOrvaneBoutons.cpp
  TFOrvaneCas.cpp
)
