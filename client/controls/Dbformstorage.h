#pragma once
// The screen placement and property store (Qumoformstorage.h) with its
// entries in the rows of a dataset, through a TDBInifile (Dbinifile.h):
//
//     TDBFormStorage storage(form);
//     storage.SetDataset(&cdsInstellingen);
//     storage.SetSectionFieldName(QStringLiteral("IN_SECTIE"));
//     storage.SetIdentFieldName(QStringLiteral("IN_SLEUTEL"));
//     storage.SetValueFieldName(QStringLiteral("IN_WAARDE"));
//     storage.SaveFormPlacement();
//
// Without a dataset, saving and restoring raise EStorageError "Cannot create
// inifile : Dataset not assigned.". The dataset is not owned; its owner
// calls Notification when it frees it while the storage lives on.

#include "uicontrols_export.h"
#include "Qumoformstorage.h"

#include <QString>

#include <memory>

class TDataSet;
class TDBInifile;

class UICONTROLS_EXPORT TDBFormStorage : public TQumoFormStorage
{
public:
    explicit TDBFormStorage(QWidget* form = nullptr);
    ~TDBFormStorage() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataset(TDataSet* dataset) { FDataSet = dataset; }
    const QString& SectionFieldName() const { return FSectionFieldName; }
    void SetSectionFieldName(const QString& value) { FSectionFieldName = value; }
    const QString& IdentFieldName() const { return FIdentFieldName; }
    void SetIdentFieldName(const QString& value) { FIdentFieldName = value; }
    const QString& ValueFieldName() const { return FValueFieldName; }
    void SetValueFieldName(const QString& value) { FValueFieldName = value; }

    // The dataset is being freed: forget it when it is ours.
    void Notification(TDataSet* removed);

protected:
    void IniNeeded() override;
    void IniFree() override;
    TCustomIniFile* GetIniFile() const override;

private:
    TDataSet* FDataSet = nullptr;
    QString FSectionFieldName;
    QString FIdentFieldName;
    QString FValueFieldName;
    std::unique_ptr<TDBInifile> FIniFile;
};
