#pragma once
// The department's adult-education tables: the official trainings, their
// history, the study areas, and the combinations training - study area,
// module - training and module - study area (floating modules). All six
// are adult-education tables, offered and marked only for a school with
// adult education.
//
// A training listed on several rows is stored once, with the earliest
// begin and the latest end of its rows (TMinMaxDateCollection). The history
// comes from the same file right after the trainings and is rebuilt on
// every import: the old rows and the new ones reach the server in one
// apply, so a refusal leaves the old history.
//
// A combination whose training, study area or module is not in the
// school's tables is logged as not found and not stored: stored without
// that reference it could never be found again by its key, and every run
// would add another such row.

#include "schoolcore_export.h"
#include "exchange/offtables/Tableimporter.h"

#include <QString>

#include <memory>

class TDataSet;
class TField;
class TMinMaxDateCollection;

// Official trainings ("opleiding VWO").
class SCHOOLCORE_EXPORT TOpleidingVWOImporter : public TCSVTableImporter
{
public:
    TOpleidingVWOImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                          const QDateTime& FilterDate);
    ~TOpleidingVWOImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void AfterImportTable() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

private:
    std::unique_ptr<TMinMaxDateCollection> FOpleidingData;

    TField* FOO_CODE = nullptr;
    TField* FOO_OMSCHRIJVING = nullptr;
    TField* FOO_TYPERECORD = nullptr;
    TField* FOO_BEGINDATUM = nullptr;
    TField* FOO_EINDDATUM = nullptr;
    TField* FOO_DELER = nullptr;
    TField* FOO_AFWIJKENDEMINIMUMLEEFTIJD = nullptr;
    TField* FOO_GEANNULEERD = nullptr;
    TField* FOO_OPLEIDINGSGEBIED_FK = nullptr;
    TField* FOO_TARIEVEN = nullptr;
    TField* FOO_WACHTLIJSTOPVOLGING = nullptr;
    TField* FOO_ISCEDNIVEAU_FK = nullptr;
    TField* FOO_ONDERWIJSVORM_FK = nullptr;
    TField* FOO_ORGANISATIEVORM_FK = nullptr;
    TField* FOO_TAAL_FK = nullptr;
    TField* FOO_VLAAMSKWALIFICATIENIVEAU_FK = nullptr;
    TField* Fopleiding = nullptr;
    TField* Fopleiding_omschrijving = nullptr;
    TField* FBEGINDATUM = nullptr;
    TField* FEINDDATUM = nullptr;
    TField* Fdatum_situatie_op = nullptr;
    TField* Fhomogene_opleiding = nullptr;
};

// The trainings' history, rebuilt from the trainings' file.
class SCHOOLCORE_EXPORT TOpleidingHistVwoImporter : public TFullCSVTableImporter
{
public:
    using TFullCSVTableImporter::TFullCSVTableImporter;
    ~TOpleidingHistVwoImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    // Also marks every stored history row for deletion; the deletions wait
    // for the rows of the file.
    void PrepareImport(const QString& typeImport, int admgroep) override;
    // The deletions and the new rows in one apply; a refusal leaves the
    // history as it was and is raised.
    void AfterImportTable() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

private:
    TDataSet* FOpleidingen = nullptr;
    TField* FOO_CODE = nullptr;
    TField* FOO_ID = nullptr;
    bool FBatch = false;

    TField* FOOH_BEGINDATUM = nullptr;
    TField* FOOH_EINDDATUM = nullptr;
    TField* FOOH_HOMOGENEOPLEIDING = nullptr;
    TField* FOOH_OSPOFFOPLEIDING_FK = nullptr;
    TField* Fopleiding = nullptr;
    TField* Fopleiding_omschrijving = nullptr;
    TField* FBEGINDATUM = nullptr;
    TField* FEINDDATUM = nullptr;
    TField* Fdatum_situatie_op = nullptr;
    TField* Fhomogene_opleiding = nullptr;
};

// Study areas ("studiegebied VWO").
class SCHOOLCORE_EXPORT TStudiegebiedVwoImporter : public TCSVTableImporter
{
public:
    using TCSVTableImporter::TCSVTableImporter;
    ~TStudiegebiedVwoImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

private:
    TField* FVSG_CODE = nullptr;
    TField* FVSG_OMSCHRIJVING = nullptr;
    TField* FVSG_RECORDTYPE = nullptr;
    TField* FVSG_BEGINDATUM = nullptr;
    TField* FVSG_EINDDATUM = nullptr;
    TField* Fstudiegebied = nullptr;
    TField* Fstudiegebied_omschrijving = nullptr;
    TField* FHS = nullptr;
    TField* FBEGINDATUM = nullptr;
    TField* FEINDDATUM = nullptr;
    TField* Fdatum_situatie_op = nullptr;
};

// What the three combination importers share: two codes of the file
// resolved to ids in two look-up tables, the combination found by the two
// ids. Each importer describes its two sides.
class SCHOOLCORE_EXPORT TVwoCombinatieImporter : public TCSVTableImporter
{
public:
    // One side of the combination: the code column of the file (and its
    // description column), the look-up provider with its code and id
    // fields, and the target field that holds the id.
    struct TSide
    {
        QString CsvCode;
        QString CsvDescription;
        QString Provider;
        QString LookupCode;
        QString LookupID;
        QString TargetField;

        TDataSet* Lookup = nullptr;
        TField* Code = nullptr;
        TField* Description = nullptr;
        TField* Target = nullptr;
        int ID = -1;
    };
    struct TLayout
    {
        QString Prefix; // of the target's fields: "VSO", "VMO", "VMS"
        TSide First;    // the side named first in the target's key
        TSide Second;
        // The key value names the second side first (the file's order).
        bool SecondFirstInKeyValue = false;
    };

    ~TVwoCombinatieImporter() override;

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void AfterImportTable() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

    // The ids found for the current record; -1 when not found.
    int FirstID() const { return FFirst.ID; }
    int SecondID() const { return FSecond.ID; }

protected:
    TVwoCombinatieImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                           const QDateTime& FilterDate, const TLayout& ALayout);

private:
    // The id of the code (exactly); -1 when not found.
    static int FindID(const TSide& side);
    bool CopySide(const TSide& side);

    QString FPrefix;
    TSide FFirst;
    TSide FSecond;
    bool FSecondFirstInKeyValue = false;
    TField* FBeginDatum = nullptr;
    TField* FEindDatum = nullptr;
    TField* FBEGINDATUM = nullptr;
    TField* FEINDDATUM = nullptr;
    TField* Fdatum_situatie_op = nullptr;
};

// Training - study area combinations ("opleiding_studiegebied VWO").
class SCHOOLCORE_EXPORT TOpleidingStudiegebiedVWoImporter : public TVwoCombinatieImporter
{
public:
    TOpleidingStudiegebiedVWoImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                                      const QDateTime& FilterDate);
    ~TOpleidingStudiegebiedVWoImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }
};

// Module - training combinations ("moduleEPD_opleiding VWO").
class SCHOOLCORE_EXPORT TModuleEpdVwoImporter : public TVwoCombinatieImporter
{
public:
    TModuleEpdVwoImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                          const QDateTime& FilterDate);
    ~TModuleEpdVwoImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }
};

// Floating modules: module - study area combinations ("zwevende moduleEPD
// VWO").
class SCHOOLCORE_EXPORT TZwevendeModuleEpdVwo : public TVwoCombinatieImporter
{
public:
    TZwevendeModuleEpdVwo(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                          const QDateTime& FilterDate);
    ~TZwevendeModuleEpdVwo() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }
};
