# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  Erreur.cpp
  Dialogues.cpp
  DialoguesScript.cpp
  UtilsVect.cpp
  UtilsGeom.cpp
  TSeg2D.cpp
  TLigneBrisee2D.cpp
  ArrondiDecimal.cpp
  Nombres.cpp
  Format.cpp
  Ansi.cpp
  Crc32.cpp
  StringUtils.cpp
  FichiersTexte.cpp
)
