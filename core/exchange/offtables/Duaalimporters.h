#pragma once
// The dual-learning tables of the department: the standard trajectories
// ("Duaal_standaardtrajecten") and the qualifications that belong to them
// ("Duaal_kwalificaties"). Both files have unquoted header names with
// blanks in them ("Nummer standaardtraject").
//
// The qualification import links every qualification to its trajectory and
// its parent, and keeps one placeholder trajectory "DUMMY" for the
// qualifications whose trajectory the department has not (yet) published.
// A qualification once stored is never changed by the import.

#include "schoolcore_export.h"
#include "exchange/offtables/Tableimporter.h"

#include <QString>

class TDataSet;
class TField;

class SCHOOLCORE_EXPORT TStandaardTrajectenDuaal : public TCSVTableImporter
{
public:
    using TCSVTableImporter::TCSVTableImporter;
    ~TStandaardTrajectenDuaal() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    // The agreement kinds; DT_SOORTOVEREENKOMST holds the index.
    static const QStringList& SoortOvereenkomsten(); // "SOAO", "OAO", "DA", "XXXX"
    // The description up to and including "duaal" when it holds "duaal (".
    static QString KorteOmschrijving(const QString& AOmschrijving);

    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

private:
    TField* FDT_CODE = nullptr;
    TField* FDT_OMSCHRIJVING = nullptr;
    TField* FDT_OMSCHRIJVINGVOLLEDIG = nullptr;
    TField* FDT_GELDIGVAN = nullptr;
    TField* FDT_GELDIGTOT = nullptr;
    TField* FDT_SOORTOVEREENKOMST = nullptr;
    TField* FDT_RECORDTYPE = nullptr;
    TField* FNummer = nullptr;
    TField* FOmschrijving = nullptr;
    TField* FKorteOmschrijving = nullptr;
    TField* FArbeidsovereenkomst = nullptr;
    TField* FBegindatum = nullptr;
    TField* FEinddatum = nullptr;
};

class SCHOOLCORE_EXPORT TKwalificatieImporter : public TCSVTableImporter
{
public:
    using TCSVTableImporter::TCSVTableImporter;
    ~TKwalificatieImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    // KW_FLAGS: the qualification can be awarded.
    static constexpr int flgUitreikbaar = 2;
    // The placeholder trajectory's code.
    static QString DummyCode(); // "DUMMY"

    // The placeholder trajectory's id (found or created in PrepareImport).
    int DummyTrajectID() const { return FDTID_DUMMY; }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void AfterImportTable() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

private:
    // Finds "DUMMY" or adds it, numbered by the trajectories' generator.
    void PrepareDummyTraject();

    TDataSet* fcdsbovenliggende = nullptr;
    TDataSet* fcdstraject = nullptr;
    int FDTID_DUMMY = -1;

    TField* FKW_BOVENLIGGEND_FK = nullptr;
    TField* FKW_CODE = nullptr;
    TField* FKW_DUAALTRAJECT_FK = nullptr;
    TField* FKW_GELDIGTOT = nullptr;
    TField* FKW_GELDIGVAN = nullptr;
    TField* FKW_NIVEAU = nullptr;
    TField* FKW_OMSCHRIJVING = nullptr;
    TField* FKW_RECORDTYPE = nullptr;
    TField* FKW_SOORTKWALIFICATIE = nullptr;
    TField* FKW_FLAGS = nullptr;
    TField* FKW_STRUCTONDNR = nullptr;
    TField* FId = nullptr;
    TField* FNummer = nullptr;
    TField* FSoort = nullptr;
    TField* FKwalificatie = nullptr;
    TField* FNiveau = nullptr;
    TField* FBovenliggende = nullptr;
    TField* FBegindatum = nullptr;
    TField* FEinddatum = nullptr;
    TField* FUitreikbaar = nullptr;
    TField* FStructuuronderdeel = nullptr;
};
