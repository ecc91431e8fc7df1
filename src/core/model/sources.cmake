# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  TJoint.cpp
  TDonneesAppli.cpp
  EntreesCas.cpp
  TDonneesAppliJoints.cpp
  TDonneesAppliCharges.cpp
  ValidationCas.cpp
  CalculCas.cpp
  TRechercheFuniculaires.cpp
)
