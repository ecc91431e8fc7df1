list(APPEND ORVANE_TESTS
  DialoguesAppliTest.cpp
  FenetrePrincipaleTest.cpp
  DocumentEndommageFenetreTest.cpp
  LectureImageTest.cpp
  TFDecalqarcTest.cpp
  TFGenArcTest.cpp
  TFImportListesTest.cpp
  TFsyntheseTest.cpp
  TFOrvaneTest.cpp
)
