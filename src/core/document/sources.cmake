# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  TDoUndo.cpp
  TFileHeader.cpp
  TCalcul.cpp
  RapportLecture.cpp
  ReconnaissanceCorps.cpp
  TFichPb.cpp
  LigneCommande.cpp
  NomsDocument.cpp
  TCopieBak.cpp
  TCtrlFic.cpp
  TDocFich.cpp
  TDocFichOuverture.cpp
  TDocFichAppli.cpp
)
