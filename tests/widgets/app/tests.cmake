list(APPEND ORVANE_TESTS
  DialoguesAppliTest.cpp
  FenetrePrincipaleEssai.h
  FenetrePrincipaleDefaireCalculTest.cpp
  FenetrePrincipaleDocumentsTest.cpp
  FenetrePrincipaleOngletsTest.cpp
  FenetrePrincipalePagesTest.cpp
  FenetrePrincipaleSaisiesTest.cpp
  DocumentEndommageFenetreTest.cpp
  CopiesSvgFenetreTest.cpp
  LectureImageTest.cpp
  TFDecalqarcTest.cpp
  TFGenArcTest.cpp
  TFImportListesTest.cpp
  TFsyntheseTest.cpp
  TFOrvaneTest.cpp
)
