#pragma once
// The importers of the department's simple code tables: nationalities,
// office codes, subject codes, service interruptions, basic options,
// packages per basic option and the links between administrative groups and
// basic options. Each maps the columns of one published CSV file onto one
// target provider, finds the stored row by the table's key and copies with
// the change-detecting copies of TTableImporterHelper.

#include "schoolcore_export.h"
#include "exchange/offtables/Tableimporter.h"

class TDataSet;
class TField;
class TParamsDataset;

// Nationalities ("nationaliteiten"): NIS codes padded to five digits.
class SCHOOLCORE_EXPORT TNationaliteitImporter : public TCSVTableImporter
{
public:
    using TCSVTableImporter::TCSVTableImporter;
    ~TNationaliteitImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

private:
    TField* FNA_NISCODE = nullptr;
    TField* FNA_VLUCHTELING = nullptr;
    TField* FNA_OMSCHRIJVING = nullptr;
    TField* FNA_GELDIGVAN = nullptr;
    TField* FNA_GELDIGTOT = nullptr;
    TField* FNAT_CODE = nullptr;
    TField* FKORTE_OMSCHRIJVING = nullptr;
    TField* FBEGINDATUM = nullptr;
    TField* FEINDDATUM = nullptr;
    TField* FOMSCHRIJVING = nullptr;
    TField* FEEG_LIDMAATSCHAP = nullptr;
    TField* Fdatum_situatie_op = nullptr;
};

// Office codes ("ambtcodes"): official rows (record type "O") beside the
// school's own; the seniority office is filled once and then kept.
class SCHOOLCORE_EXPORT TAmbtCodes : public TCSVTableImporter
{
public:
    using TCSVTableImporter::TCSVTableImporter;
    ~TAmbtCodes() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    // The seniority office of an office code (the code itself for most).
    static QString AncienniteitsAmbt(const QString& AAmbt);

    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

private:
    TField* FAM_CODE = nullptr;
    TField* FAM_ANCIENNITEITSAMBT = nullptr;
    TField* FAM_RECORDTYPE = nullptr;
    TField* FAM_OMSCHRIJVING = nullptr;
    TField* Fambt = nullptr;
    TField* Fko_ambt = nullptr;
    TField* Fsoort_ambt = nullptr;
    TField* Fko_soort_ambt = nullptr;
    TField* Fpers_cat = nullptr;
    TField* Fko_pers_cat = nullptr;
    TField* Fpers_cat_regl = nullptr;
    TField* Fko_pers_cat_regl = nullptr;
    TField* Fdatum_geldig_van = nullptr;
    TField* Fdatum_geldig_tot = nullptr;
    TField* Fdatum_situatie_op = nullptr;
};

// Subject codes ("vakcodes"): a school's subject with an official code is
// taken over; the rubric is a parameter of type "OVRU" ("NVT" by default).
class SCHOOLCORE_EXPORT TVakCodesImporter : public TCSVTableImporter
{
public:
    using TCSVTableImporter::TCSVTableImporter;
    ~TVakCodesImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

private:
    TParamsDataset* FRubricering = nullptr;
    TField* FOV_CODE = nullptr;
    TField* FOV_RUBRICERING_FKP = nullptr;
    TField* FOV_BEGINDATUM = nullptr;
    TField* FOV_EINDDATUM = nullptr;
    TField* FOV_TAALVAK = nullptr;
    TField* FOV_RECORDTYPE = nullptr;
    TField* FOV_OMSCHRIJVING = nullptr;
    TField* Fvak = nullptr;
    TField* Fko_vak = nullptr;
    TField* Fdatum_begin = nullptr;
    TField* Fdatum_einde = nullptr;
    TField* Fvakrubricering = nullptr;
    TField* Fdatum_situatie_op = nullptr;
};

// Service interruptions ("dienstonderbrekingen"): parameters of type
// "TPDO"; a new row gets the type, an existing one keeps its own.
class SCHOOLCORE_EXPORT TDienstonderbrekingImporter : public TCSVTableImporter
{
public:
    using TCSVTableImporter::TCSVTableImporter;
    ~TDienstonderbrekingImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

private:
    TField* FP_CODE = nullptr;
    TField* FP_OMSCHRIJVING = nullptr;
    TField* FP_EXTRA = nullptr;
    TField* FP_RECORDTYPE = nullptr;
    TField* FP_GELDIGVAN = nullptr;
    TField* FP_GELDIGTOT = nullptr;
    TField* FP_TYPE = nullptr;
    TField* Fdo = nullptr;
    TField* Fko_do = nullptr;
    TField* Fbereik = nullptr;
    TField* Fko_bereik = nullptr;
    TField* FHogeschool = nullptr;
    TField* FCentra_voor_Basiseducatie = nullptr;
    TField* FRL = nullptr;
    TField* Fdatum_begin = nullptr;
    TField* Fdatum_einde = nullptr;
    TField* Fvervanging_toegelaten = nullptr;
    TField* Fdatum_situatie_op = nullptr;
};

// Basic options ("Basisoptie").
class SCHOOLCORE_EXPORT TBasisoptieImporter : public TCSVTableImporter
{
public:
    using TCSVTableImporter::TCSVTableImporter;
    ~TBasisoptieImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

private:
    TField* FBO_CODE = nullptr;
    TField* FBO_OMSCHRIJVING = nullptr;
    TField* FBO_ADMGRCLUSTER = nullptr;
    TField* FCODE = nullptr;
    TField* FADMGR_CLUSTER = nullptr;
    TField* FOMSCHRIJVING = nullptr;
    TField* FNICHE = nullptr;
};

// Packages per basic option ("Pakket").
class SCHOOLCORE_EXPORT TPakketbijbasisoptieImporter : public TCSVTableImporter
{
public:
    using TCSVTableImporter::TCSVTableImporter;
    ~TPakketbijbasisoptieImporter() override;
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
    TDataSet* FBasisopties = nullptr;
    TField* FBO_ID = nullptr;
    TField* FBO_CODE = nullptr;
    TField* FPBO_CODE = nullptr;
    TField* FPBO_SCHOOLCODE = nullptr;
    TField* FPBO_BASISOPTIE_FK = nullptr;
    TField* FPBO_OMSCHRIJVING = nullptr;
    TField* FCODE = nullptr;
    TField* FSCHOOLCODE = nullptr;
    TField* FKO_PAKKET = nullptr;
    TField* FBASISOPTIE = nullptr;
    TField* FNICHE = nullptr;
};

// Links between administrative groups and basic options
// ("Admgr_in_basisoptie"); a record whose group or option is unknown is
// not stored.
class SCHOOLCORE_EXPORT TADMGroepBasisoptie : public TCSVTableImporter
{
public:
    using TCSVTableImporter::TCSVTableImporter;
    ~TADMGroepBasisoptie() override;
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
    TDataSet* FBasisopties = nullptr;
    TField* FBO_ID = nullptr;
    TField* FBO_CODE = nullptr;
    TDataSet* FAdmGroepen = nullptr;
    TField* FAG_ID = nullptr;
    TField* FAG_CODE = nullptr;
    TField* FAGB_ADMGROEP_FK = nullptr;
    TField* FAGB_BASISOPTIE_FK = nullptr;
    TField* FADMGR_CODE = nullptr;
    TField* FBASISOPTIE = nullptr;
    // The ids FindRecord found for the current record; -1 when not found.
    int FAdmGroepID = -1;
    int FBasisoptieID = -1;
};
