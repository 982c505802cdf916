#include "exchange/sync/Qumoexternalsync.h"

QUMO_BEGIN_CLASS(TInstellingGroepConfig, TPersistent)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TSchoolCredentials, TPersistent)
    .String("APIKey", &TSchoolCredentials::GetApiKey, &TSchoolCredentials::SetAPIKey)
    .String("GUID", &TSchoolCredentials::GetGuid, &TSchoolCredentials::SetGuid)
QUMO_END_CLASS
