#pragma once
// The institutions of the department's register ("scholen"): one row of
// SCHOOL per institution number and main structure, kept in line with the
// institutions API. The run takes the institutions changed since the stored
// version and those valid on the next 1 September; main structures are
// imported from the last to the first, and an institution of type "400",
// "410" or "420" without any gets "000".
//
// A row the school changed for a main structure of its own is protected:
// a primary row ("211", "221") is not turned into nursery ("111", "121"),
// boarding and adult-education rows only move to a later code, and a main
// structure the school locked (sign bit of IS_FLAGS) is never written.

#include "schoolcore_export.h"
#include "exchange/offtables/Tableimporter.h"

#include <QString>

#include <memory>

class TDataSet;
class TDepInstellingDetail;
class TDepInstellingListResponse;
class TField;
class TParamsDataset;

class SCHOOLCORE_EXPORT TScholenAPIImporter : public TAPITableImporter
{
public:
    TScholenAPIImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                        const QDateTime& FilterDate);
    ~TScholenAPIImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    // SC_FLAGS: the institution is recognised.
    static constexpr int flgErkend = 1;
    // The institution types that are imported without a main structure.
    static bool IsTypeZonderHoofdstructuur(const QString& ATypeCode); // "400", "410", "420"
    // The house number's part before "_" and the box after the first "_"
    // (trimmed; empty without "_").
    static QString Huisnummer(const QString& ANummer);
    static QString Busnummer(const QString& ANummer);

    TDepInstellingListResponse* Instellingen() const { return FInstellingen.get(); }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void DoExecute() override;
    void AfterImportTable() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

protected:
    void PrepareInstellingList();

private:
    // The stored row's main-structure code, read back from its "HOOF" id.
    QString StoredHoofdstructuur() const;
    bool StoredDiffers(const QString& huisnummer, const QString& bus) const;
    bool IsLocked(const QString& storedHS) const;
    int RequireDefault(TDataSet* ds, const QString& keyField, TField* idField, const QString& message);

    std::unique_ptr<TDepInstellingListResponse> FInstellingen;
    TDepInstellingDetail* FCurrentIS = nullptr;
    int FCurrentIndex = -1;
    QString FCurrentHS;
    int FCurrentHSID = -1;
    int FHSID = -1;
    QString FCurrentScNR;
    int defGMID = -1;
    int defSG = -1;
    int defIM = -1;

    TParamsDataset* FHOOF = nullptr;
    TDataSet* FGemeenten = nullptr;
    TDataSet* FScholenGemeenschappen = nullptr;
    TDataSet* FInrichtendeMachten = nullptr;
    TDataSet* FInstellingSchool = nullptr;

    TField* FSC_INSTELLINGSNUMMER = nullptr;
    TField* FSC_HOOFDSTRUCTUUR_FKP = nullptr;
    TField* FSC_STRAAT = nullptr;
    TField* FSC_STRAATNR = nullptr;
    TField* FSC_STRAATBUS = nullptr;
    TField* FSC_GEMEENTE_FK = nullptr;
    TField* FSC_TELEFOON = nullptr;
    TField* FSC_FAX = nullptr;
    TField* FSC_EMAIL = nullptr;
    TField* FSC_WWW = nullptr;
    TField* FSC_SCHOLENGEMEENSCHAP_FK = nullptr;
    TField* FSC_INRICHTENDEMACHT_FK = nullptr;
    TField* FSC_NAAM = nullptr;
    TField* FSC_DATUMOPRICHTING = nullptr;
    TField* FSC_DATUMOPHEFFING = nullptr;
    TField* FSC_DATUMELEKTRONISCH = nullptr;
    TField* FSC_FLAGS = nullptr;
    TField* FP_CODE = nullptr;
};
