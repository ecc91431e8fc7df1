# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  AidePerso.cpp
  CheminImageDecalq.cpp
  EtatCommandes.cpp
  ParametresConfig.cpp
  TGenerateurArc.cpp
  TImportListes.cpp
  TModeleDecalq.cpp
  TVueDecalq.cpp
  TextesNdC.cpp
  ChampsFiche.cpp
  InterfaceAppli.cpp
  LectureFiche.cpp
  ParametresAppli.cpp
  TextesFiche.cpp
)
