#pragma once
// The LLinkID platform's school credentials and group configuration.

#include "schoolcore_export.h"

#include "exchange/sync/Qumoexternalsync.h"

#include <QString>

#include <memory>

class TCustomIniFile;

class SCHOOLCORE_EXPORT TLLinkIDSchoolCredentials : public TSchoolCredentials
{
    QUMO_CLASS(TLLinkIDSchoolCredentials)
public:
    // The scrambling key is a setting ([LLinkID] EncryptKey in the settings
    // file); without one the program's long-standing key applies, so
    // credentials stored before stay readable.
    QString EncryptKey() const override;

    static QString DefaultEncryptKey();
    static QString ReadEncryptKey(TCustomIniFile& ini);
};

class SCHOOLCORE_EXPORT TLLinkIDSchoolConfig : public TInstellingGroepConfig
{
    QUMO_CLASS(TLLinkIDSchoolConfig)
public:
    TLLinkIDSchoolConfig();
    ~TLLinkIDSchoolConfig() override;

    // Made on first read; the configuration owns what it holds.
    TSchoolCredentials* GetSchoolCredentials() const;
    // Takes ownership of value and frees the credentials held before.
    void SetSchoolCredentials(TSchoolCredentials* value);
    TSchoolCredentials* SchoolCredentials() const { return GetSchoolCredentials(); }

private:
    mutable std::unique_ptr<TSchoolCredentials> FSchoolCredentials;
};
