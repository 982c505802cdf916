#pragma once
// The department's organised offices ("ingerichte ambten": which office may
// be organised in which main structure) and organised subjects ("ingerichte
// vakken": which subject each office may teach in which main structure),
// loaded into the office-control table and the subject-office table.
//
// Both add, for a few offices and subjects, a second row valid for the
// school-group institution (the SG flag). Codes are resolved through the
// office and subject code tables and the school's parameter types "HOOF"
// (main structure), "KGOV" (training form), "AMSO" (office kind), "PSCA"
// (staff category), "KGGR" (grade) and "ONDV" (education form).
//
// The subject table is rebuilt on every import: the official rows that
// are there and the rows of the file reach the server in one apply, so a
// refused row or a run that stops halfway leaves the old rows in place. The
// school's own rows (another record type) are never touched. Each subject
// row must find its office organised in its main structure in the
// office-control table, which is why the offices are imported first.
//
// "Now" (SG rows are made only for an end date still to come) is the
// driver's CurrentDateTime, so tests can fix it.

#include "schoolcore_export.h"
#include "exchange/offtables/Tableimporter.h"

#include <QString>

class TDataSet;
class TField;
class TParamsDataset;

namespace Ingerichteambten {

// The code lists the SG rows are decided by.
SCHOOLCORE_EXPORT bool IsBasisHoofdstructuur(const QString& hs);     // 111, 211, 121, 221
SCHOOLCORE_EXPORT bool IsSecundairHoofdstructuur(const QString& hs); // cHoofdSecundair
SCHOOLCORE_EXPORT bool IsBasisAmbtMetSG(const QString& ambt);
SCHOOLCORE_EXPORT bool IsBasisAmbtNietVakgebonden(const QString& ambt);
SCHOOLCORE_EXPORT bool IsSecundairePersCatMetSG(const QString& persCat);
SCHOOLCORE_EXPORT bool IsSecundairAmbtMetSG(const QString& ambt);

} // namespace Ingerichteambten

// Organised offices ("ingerichte ambten") into the office-control table.
class SCHOOLCORE_EXPORT TIngerichteAmbtenImporter : public TFullCSVTableImporter
{
public:
    using TFullCSVTableImporter::TFullCSVTableImporter;
    ~TIngerichteAmbtenImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void SetDataSetParams() override;
    void PrepareImport(const QString& typeImport, int admgroep) override;
    void AfterImportTable() override;
    void InitFields() override;
    void BeforeImportRecord() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    // The SG row of the record (AddIngAmbtSGI).
    void AfterImportRecord() override;
    QString KeyValue() override;

    // Adds or updates the SG row of the current record when its main
    // structure and office (or staff category) ask for one.
    void AddIngAmbtSGI();

    // The ids of the current record; -1 for none.
    int HOOFID = -1;
    int KGOVID = -1;
    int AMSOID = -1;
    int PSCAID = -1;
    int PSCARID = -1;
    int AmbtId = -1;

private:
    // The parameter ids of the current record (FindRecord of the ordinary
    // row; the SG row reuses them).
    void ResolveParameterIds();
    // The id of the staff category of the code, created from the code and
    // the description when the school's table lacks it; -1 when none.
    int PersoneelscategorieID(const QString& ACode, const QString& ADescription);

    TDataSet* FCdsAmbten = nullptr;
    TField* FAM_ID = nullptr;
    TField* FAM_CODE = nullptr;
    // "-" for the ordinary row, "+" for the SG row.
    QString FstrSGInstelling = QStringLiteral("-");

    TField* FAC_SGINSTELLING = nullptr;
    TField* FAC_VAKVERPLICHT = nullptr;
    TField* FAC_RECORDTYPE = nullptr;
    TField* FAC_OPLEIDINGSVORM_FKP = nullptr;
    TField* FAC_HOOFDSTRUCTUUR_FKP = nullptr;
    TField* FAC_SOORT_FKP = nullptr;
    TField* FAC_PERSONEELSCATEGORIE_FKP = nullptr;
    TField* FAC_PERSONEELSCATEGORIE_REGL_FKP = nullptr;
    TField* FAC_AMBT_FK = nullptr;
    TField* FAC_GELDIGVAN = nullptr;
    TField* FAC_GELDIGTOT = nullptr;
    TField* FAC_EINDEREGISTRATIE = nullptr;

    TField* Fhs = nullptr;
    TField* Fpers_cat = nullptr;
    TField* Fko_pers_cat = nullptr;
    TField* Fpers_cat_regl = nullptr;
    TField* Fko_pers_cat_regl = nullptr;
    TField* Fambt = nullptr;
    TField* Fko_ambt = nullptr;
    TField* Fsoort_ambt = nullptr;
    TField* Fko_soort_ambt = nullptr;
    TField* Fopl_vorm = nullptr;
    TField* Fdatum_begin = nullptr;
    TField* Fdatum_einde = nullptr;
    TField* Fdatum_begin_registratie = nullptr;
    TField* Fdatum_einde_registratie = nullptr;
    TField* Fverplicht_met_vak = nullptr;
    TField* Fdatum_situatie_op = nullptr;
};

// Organised subjects ("ingerichte vakken") into the subject-office table,
// rebuilt on every import.
class SCHOOLCORE_EXPORT TIngerichteVakkenImporter : public TFullCSVTableImporter
{
public:
    using TFullCSVTableImporter::TFullCSVTableImporter;
    // Drops deletions and rows that never reached the server.
    ~TIngerichteVakkenImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    // Also marks every official row of the target for deletion; the
    // deletions wait for the rows of the file.
    void PrepareImport(const QString& typeImport, int admgroep) override;
    // Sends the deletions and the new rows in one apply; a refusal leaves
    // the table as it was and is raised.
    void AfterImportTable() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    // The SG row of the record (AddIngVakSGI).
    void AfterImportRecord() override;
    QString KeyValue() override;

    void AddIngVakSGI();

private:
    TParamsDataset* FGraad = nullptr;
    TParamsDataset* FHoofdstructuur = nullptr;
    TParamsDataset* FOnderwijsvorm = nullptr;
    TParamsDataset* FOpleidingsvorm = nullptr;
    TDataSet* FCdsAmbten = nullptr;
    TField* FAM_CODE = nullptr;
    TField* FAM_ID = nullptr;
    TDataSet* FCDSVakken = nullptr;
    TField* FOV_CODE = nullptr;
    TField* FOV_ID = nullptr;
    TDataSet* FCdsAmbtControle = nullptr;
    // Whether the target waits for one apply at the end.
    bool FBatch = false;
    TField* FAC_AMBT_FK = nullptr;
    TField* FAC_HOOFDSTRUCTUUR_FKP = nullptr;

    TField* FOA_RECORDTYPE = nullptr;
    TField* FOA_OFFICIEELVAK_FK = nullptr;
    TField* FOA_AMBT_FK = nullptr;
    TField* FOA_HOOFDSTRUCTUUR_FKP = nullptr;
    TField* FOA_OPLEIDINGSVORM_FKP = nullptr;
    TField* FOA_ONDERWIJSVORM_FKP = nullptr;
    TField* FOA_GRAAD_FKP = nullptr;
    TField* FOA_GEEN_LESUUR = nullptr;
    TField* FOA_GELIJKSTELLING = nullptr;
    TField* FOA_BEGINDATUM = nullptr;
    TField* FOA_EINDDATUM = nullptr;
    TField* FOA_EINDEREGISTRATIE = nullptr;
    TField* FOA_SGINSTELLING = nullptr;

    TField* Fhs = nullptr;
    TField* Fvak = nullptr;
    TField* Fvakrubricering = nullptr;
    TField* Fko_vak = nullptr;
    TField* Fgraad = nullptr;
    TField* Fov = nullptr;
    TField* Fopl_vorm = nullptr;
    TField* Fambt = nullptr;
    TField* Fko_ambt = nullptr;
    TField* Furen_gn_lesuren = nullptr;
    TField* Fgelijkstelling_nodig = nullptr;
    TField* FRG_OSP = nullptr;
    TField* Fdatum_begin = nullptr;
    TField* Fdatum_einde = nullptr;
    TField* Fdatum_begin_registratie = nullptr;
    TField* Fdatum_einde_registratie = nullptr;
    TField* Fdatum_situatie_op = nullptr;
};
