list(APPEND ORVANE_TESTS
  TDoUndoTest.cpp
  TObjTabTest.cpp
  TFileHeaderTest.cpp
  TFichPbTest.cpp
  TCalculTest.cpp
  RelectureCalculTest.cpp
  ExemplesTest.cpp
  LignesDeJointExempleTest.cpp
  DocumentEndommageTest.cpp
  DocumentSansEnteteTest.cpp
  LigneCommandeTest.cpp
  NomsDocumentTest.cpp
  TDocFichTest.cpp
  TDocFichOuvertureTest.cpp
  TDocFichAppliTest.cpp
  DocFichEndommageTest.cpp
)
