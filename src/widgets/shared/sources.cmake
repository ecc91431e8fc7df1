# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  TApplicationOrvane.cpp
  CurseursQt.cpp
  DialoguesQt.cpp
  PressePapiersSysteme.cpp
  Fiches.cpp
  Polices.cpp
  WinRegFiche.cpp
  OuvrirDocument.cpp
  PressePapiersQt.cpp
)
