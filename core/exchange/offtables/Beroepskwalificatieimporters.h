#pragma once
// The department's professional qualifications: the versions, their partial
// qualifications, the links between administrative groups and
// qualifications (a published CSV file) and the full description of every
// qualification the school uses.
//
// The API importers write the id of each processed row back into the answer
// tree (QumoID) so that importers later in the same run can point to it;
// the qualification answer is shared through the driver's
// AllBeroepskwalificatieversies, which nothing empties before the driver
// goes (a second run on one driver walks both runs' answers).
//
// Links: a mark-and-sweep. Every link met in the file is marked "+"; at the
// end the unmarked links are deleted and all marks reset, both by named
// server commands. A run that met no link at all deletes nothing: a file
// that no longer matches anything says nothing about the links.
//
// Descriptions: the rows of one qualification are replaced in one apply of
// the target (old rows deleted, new rows inserted, one server transaction),
// so a failure leaves the old description in place.

#include "schoolcore_export.h"
#include "exchange/offtables/Tableimporter.h"

#include <QString>

#include <memory>

class TDataSet;
class TDepBeroepsKwalificatieDetail;
class TDepBeroepsKwalificatiesListResponse;
class TDepBeroepsKwalificatieVersie;
class TDepBeroepskwalificatieVersies;
class TDepDeelKwalificatie;
class TDepTabelAPi;
class TField;
class TParamsDataset;

class SCHOOLCORE_EXPORT TBeroepsKwalificatieAPIImporter : public TAPITableImporter
{
public:
    using TAPITableImporter::TAPITableImporter;
    ~TBeroepsKwalificatieAPIImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    // Only these versions are stored ("ERKEND", "GESCHRAPT", without case).
    static bool IsStoredStatus(const QString& AStatuscode);

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void DoExecute() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;
    void AfterProcessRecord(qint64 aID) override;

private:
    void PrepareList();

    std::unique_ptr<TDepBeroepsKwalificatiesListResponse> FResponse;
    TDepBeroepskwalificatieVersies* FCurrentVersies = nullptr;
    TDepBeroepsKwalificatieVersie* FCurrentVersie = nullptr;
    TField* FBKW_CODE = nullptr;
    TField* FBKW_VERSIENUMMER = nullptr;
    TField* FBKW_TITEL = nullptr;
    TField* FBKW_VKSNIVEAU = nullptr;
    TField* FBKW_ERKENNINGSDATUM = nullptr;
    TField* FBKW_EINDDATUM = nullptr;
};

class SCHOOLCORE_EXPORT TDeelKwalificatieAPIImporter : public TAPITableImporter
{
public:
    using TAPITableImporter::TAPITableImporter;
    ~TDeelKwalificatieAPIImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void DoExecute() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

private:
    TDepBeroepsKwalificatieVersie* FBKW = nullptr;
    TDepDeelKwalificatie* FDKW = nullptr;
    TField* FDKW_NRKORT = nullptr;
    TField* FDKW_NRLANG = nullptr;
    TField* FDKW_TITEL = nullptr;
    TField* FDKW_BEROEPSKWALIFICATIE_FK = nullptr;
};

class SCHOOLCORE_EXPORT TAdmGroepKoppelingBKW : public TFullCSVTableImporter
{
public:
    using TFullCSVTableImporter::TFullCSVTableImporter;
    ~TAdmGroepKoppelingBKW() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    // The header names the file must have (all bound; two are read).
    static const QStringList& HeaderNames();
    // The named commands of the sweep.
    static QString DeleteUnmarkedCommand(); // "AdmGroepBKWOpruimen"
    static QString ResetMarksCommand();     // "AdmGroepBKWMarkeringWissen"

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void DoExecute() override;
    void AfterImportTable() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

    int Linked() const { return FLinked; }

private:
    TDataSet* FAdmGroepen = nullptr;
    TDataSet* FBeroepskwalificaties = nullptr;
    int AdmgroepID = -1;
    int BKWID = -1;
    QString FCode;
    int FVersie = 0;
    int FLinked = 0;
    TField* FAGK_ADMGROEP_FK = nullptr;
    TField* FAGK_BKWID_FK = nullptr;
    TField* FAGK_CHECK = nullptr;
    TField* FNummerAdmgr = nullptr;
    TField* FSamenstelling = nullptr;
};

class SCHOOLCORE_EXPORT TBeroepsKwalificatieDetailsAPIImporter : public TAPITableImporter
{
public:
    TBeroepsKwalificatieDetailsAPIImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                                           const QDateTime& FilterDate);
    ~TBeroepsKwalificatieDetailsAPIImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void DoExecute() override;
    void AfterImportTable() override;
    void SetDataSetParams() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;
    void AfterProcessRecord(qint64 aID) override;

private:
    void SetKind(const QString& AKind, int AParent);
    void WriteRecord();
    void WriteDescription();
    int ExtraKind(const QString& ADescription);

    std::unique_ptr<TDepTabelAPi> FApi;
    TDataSet* FIngBKW = nullptr;
    TDepBeroepsKwalificatieDetail* FCurrentBKW = nullptr;
    TParamsDataset* FKinds = nullptr;
    TParamsDataset* FExtraKinds = nullptr;
    int FCurrentBKWID = -1;
    QString FCurrentVersieNrLang;
    qint64 FLastID = -1;
    int FCurrentDetailType = -1;
    int FCurrentExtraType = -1;
    int FCurrentNummer = -1;
    int FCurrentDetailParent = -1;
    QString FCurrentWaarde;
    QString FCurrentWaarde2;
    QString FCurrentWaarde3;
    TField* FBKD_BEROEPSKWALIFICATIE_FK = nullptr;
    TField* FBKD_DETAILTYPE_FKP = nullptr;
    TField* FBKD_WAARDE = nullptr;
    TField* FBKD_WAARDE2 = nullptr;
    TField* FBKD_WAARDE3 = nullptr;
    TField* FBKD_EXTRATYPE_FKP = nullptr;
    TField* FBKD_NUMMER = nullptr;
    TField* FBKD_BKDETAILPARENT = nullptr;
};
