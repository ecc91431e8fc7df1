list(APPEND ORVANE_TESTS
  DialoguesAppliTest.cpp
  FenetrePrincipaleEssai.h
  FenetrePrincipaleDocumentsTest.cpp
  FenetrePrincipaleOngletsTest.cpp
  FenetrePrincipalePagesTest.cpp
  FenetrePrincipaleSaisiesTest.cpp
  FenetrePrincipaleTouchesTest.cpp
  DocumentEndommageFenetreTest.cpp
  CopiesSvgFenetreTest.cpp
  CopieSvgATousMomentsTest.cpp
  LectureImageTest.cpp
  TFDecalqarcTest.cpp
  TFGenArcTest.cpp
  TFImportListesTest.cpp
  TFsyntheseTest.cpp
  TFOrvaneTest.cpp
)
