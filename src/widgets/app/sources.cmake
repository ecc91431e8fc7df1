# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  LectureImage.cpp
  TPBxDecalq.cpp
  TFDecalqarc.cpp
  TFGenArc.cpp
  TFImportListes.cpp
  TFsynthese.cpp
)
