# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  Arithmetique.cpp
  ErreursValeur.cpp
  Tvaleur.cpp
  Operateurs.cpp
  TLecteur.cpp
  Fonctions.cpp
  TEvaluateur.cpp
  Evaluateur.cpp
)
