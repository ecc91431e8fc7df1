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
  Garde.cpp
  Attente.cpp
  Curseurs.cpp
  RepartiteurRepos.cpp
  Valeurs.cpp
  Placement.cpp
  Chemins.cpp
  Systeme.cpp
  Verrous.cpp
  MagasinReg.cpp
  WinReg.cpp
)
