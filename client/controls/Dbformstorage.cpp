/*
 * Lets form storage keep its entries in a dataset. IniNeeded builds the ini object with the field
 * names set by then, GetIniFile lends it out, null when there is none, and IniFree destroys it.
 */
#include "Dbformstorage.h"

#include "Dbinifile.h"

TDBFormStorage::TDBFormStorage(QWidget* form)
    : TQumoFormStorage(form)
{
}

TDBFormStorage::~TDBFormStorage() = default;

void TDBFormStorage::Notification(TDataSet* removed)
{
    if (removed && removed == FDataSet)
        FDataSet = nullptr;
}

void TDBFormStorage::IniNeeded()
{
    if (!FDataSet)
        throw EStorageError(QStringLiteral("Cannot create inifile : Dataset not assigned."));
    FIniFile = std::make_unique<TDBInifile>(FDataSet);
    FIniFile->SetSectionFieldName(FSectionFieldName);
    FIniFile->SetIdentFieldName(FIdentFieldName);
    FIniFile->SetValueFieldName(FValueFieldName);
}

void TDBFormStorage::IniFree()
{
    FIniFile.reset();
}

TCustomIniFile* TDBFormStorage::GetIniFile() const
{
    return FIniFile.get();
}
