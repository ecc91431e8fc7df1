# Files of this folder, relative to it.
list(APPEND ORVANE_SOURCES
  TObjTab.cpp
  TModeleTabsZQ.cpp
  TModeleGenEdit.cpp
  EnregistrementUR.cpp
  THistoriqueUR.cpp
  TdcBaseRelais.cpp
  TModeleDataControl.cpp
  TModeleDataControlUR.cpp
  TModeleDcTabControl.cpp
  TModeleDcTabControlOps.cpp
  TModeleDcTabControlUR.cpp
)
