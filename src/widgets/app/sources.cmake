# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  Aide.cpp
  LectureImage.cpp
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
