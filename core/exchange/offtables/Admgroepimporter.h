#pragma once
// The administrative groups ("AG") of primary and secondary education,
// from the department's administrative-group API into the school's table
// ADMGROEP, with the official parameters derived from each group (main
// structure, education form, grade, year, study direction, department,
// phase, domain, finality, learning path, dual trajectory, counting flags)
// and its study-certificate combination group.
//
// Import kinds (ExecuteImport of the driver):
//   "agVolledig"   every group of both offers (this and next school year);
//   "agIngericht"  the groups the school's institutions organise;
//   "agGroep"      one group, by code (the administrative-groups screen);
//   anything else  only the groups whose code is not stored yet.
// The primary offer is loaded before the secondary one, each with a fresh
// API client (Depapibron.h). "Today" is the driver's clock.

#include "schoolcore_export.h"
#include "exchange/deptapi/Deprestclient.h"
#include "exchange/offtables/Tableimporter.h"

#include <QString>

class TDataSet;
class TDepAGDetail;
class TField;
class TParamsDataset;

// AG_TELLINGTYPES flags this import writes.
namespace Admgroepimporter {

constexpr int flgModulair = 128;
constexpr int flgDuaal = 2048;
constexpr int flgNiche = 32768;

// The provider the import writes through: the school's administrative
// groups with every column the import fills.
SCHOOLCORE_EXPORT QString DoelProvider(); // "DSPAdmGroepOffTab"

// What the study-certificate combination group is chosen from.
struct SCHOOLCORE_EXPORT TCombinatieGegevens
{
    int Hoofdstructuur = -1; // integer main-structure code, -1 when none
    int SoortLeerjaar = -1;
    int Leerjaar = -1;
    int LeerjaarInGraad = -1;
    int Graad = -1;
    int OpleidingsvormBuso = -1;
    QString Studierichting;
    QString Onderwijsvorm;
    QString Leerweg;
    QString FaseBuso;
    int AGCode = 0;
    bool Modulair = false; // AG_TELLINGTYPES has 128 or kind of year 14
};

// The combination-group code of the first rule that applies; empty when
// none does (the field is then left alone).
SCHOOLCORE_EXPORT QString StudiebewijsCombinatieGroep(const TCombinatieGegevens& g);
// Rule 4: the learning-path table; empty when it gives none.
SCHOOLCORE_EXPORT QString LeerwegCombinatieGroep(const TCombinatieGegevens& g);

// Year − 2 × grade + 2 when both codes are integers above 0, else "0".
SCHOOLCORE_EXPORT QString LeerjaarInGraad(const QString& ALeerjaar, const QString& AGraad);

// The first 1 September on or after the date.
SCHOOLCORE_EXPORT QDate VolgendSchooljaarBegin(const QDate& ADate);

} // namespace Admgroepimporter

// In the namespace of its unit: the study-certificate data have their own
// TAdmgroep.
namespace Admgroepimporter {

class SCHOOLCORE_EXPORT TAdmgroep : public TAPITableImporter
{
public:
    TAdmgroep(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink, const QDateTime& FilterDate);
    ~TAdmgroep() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    // The groups loaded for the run, by code.
    const TDepAGDict& AdmgroepDict() const { return FAdmgroepDict; }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void DoExecute() override;
    void AfterImportTable() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;

protected:
    // Fills the dictionary for the import kind.
    void PrepareAdmGroepenList(const QString& typeImport, int admgroep);

private:
    void LoadParameters();
    void CopyStudierichting(const TDepAGDetail& ag);
    void CopyStructuuronderdeel(const TDepAGDetail& ag);
    void CopyStudiegebied(const TDepAGDetail& ag);
    void CopyCombinatieGroep(const TDepAGDetail& ag, const QString& leerjaarInGraad);
    QList<int> StoredCodes();
    QStringList InstellingNummers(const QString& AProvider);

    TDepAGDict FAdmgroepDict;
    int FCurrentCode = 0;
    TDepAGDetail* FCurrentAG = nullptr;

    TDataSet* Fcdstraject = nullptr;
    TDataSet* FcdsDefaultOSPOffOpleiding = nullptr;
    TDataSet* FCDSStudiebewijsCombinatieGroep = nullptr;
    TDataSet* FDSSelectSRO = nullptr;

    TParamsDataset* FHOOF = nullptr;
    TParamsDataset* FONDV = nullptr;
    TParamsDataset* FKGGR = nullptr;
    TParamsDataset* FKGLJ = nullptr;
    TParamsDataset* FKGLG = nullptr;
    TParamsDataset* FAGSR = nullptr;
    TParamsDataset* FBSAF = nullptr;
    TParamsDataset* FKGOV = nullptr;
    TParamsDataset* FKGFA = nullptr;
    TParamsDataset* FAGSJ = nullptr;
    TParamsDataset* FAGRU = nullptr;
    TParamsDataset* FSTGB = nullptr;
    TParamsDataset* FSTEM = nullptr;
    TParamsDataset* FDOM = nullptr;
    TParamsDataset* FFINA = nullptr;
    TParamsDataset* FLW = nullptr;
    TParamsDataset* FBSKW = nullptr;
    TParamsDataset* FKGCY = nullptr;

    TField* FAG_BEROEPENVELD = nullptr;
    TField* FAG_CODE = nullptr;
    TField* FAG_GELDIGTOT = nullptr;
    TField* FAG_GELDIGVAN = nullptr;
    TField* FAG_OMSCHRIJVING = nullptr;
    TField* FAG_RECORDTYPE = nullptr;
    TField* FAG_AFDELING_FKP = nullptr;
    TField* FAG_CYCLUS_FKP = nullptr;
    TField* FAG_FASE_FKP = nullptr;
    TField* FAG_GRAAD_FKP = nullptr;
    TField* FAG_HOOFDSTRUCTUUR_FKP = nullptr;
    TField* FAG_KWALIFICATIE_FKP = nullptr;
    TField* FAG_LEERJAAR_FKP = nullptr;
    TField* FAG_LEERJAARINGRAAD_FKP = nullptr;
    TField* FAG_ONDERWIJSVORM_FKP = nullptr;
    TField* FAG_OPLEIDINGSVORM_FKP = nullptr;
    TField* FAG_STUDIEGEBIED_FKP = nullptr;
    TField* FAG_TELLINGTYPES = nullptr;
    TField* FAG_OFFOSPOPLEIDING_FK = nullptr;
    TField* FAG_DKOGRAAD_FKP = nullptr;
    TField* FAG_DKOOPTIE_FKP = nullptr;
    TField* FAG_DKOOPTIEONDERVERDELING_FKP = nullptr;
    TField* FAG_DKOSECTIE_FKP = nullptr;
    TField* FAG_OMSCHRIJVINGVOLLEDIG = nullptr;
    TField* FAG_SOORTLEERJAAR_FKP = nullptr;
    TField* FAG_STUDIERICHTING_FKP = nullptr;
    TField* FAG_RUBRIEKDBSO_FKP = nullptr;
    TField* FAG_MODULEGRAAD_FKP = nullptr;
    TField* FAG_MODULELEERJAAR_FKP = nullptr;
    TField* FAG_MODULE_FK = nullptr;
    TField* FAG_STUDIEBEWIJSCOMBGROEP_FK = nullptr;
    TField* FAG_DKODOMEIN_FKP = nullptr;
    TField* FAG_DKOLEERTRAJECT_FKP = nullptr;
    TField* FAG_DKOSTRUCTUURONDERDEEL_FK = nullptr;
    TField* FAG_DKOSTUDIERICHTING_FKP = nullptr;
    TField* FAG_DUAALTRAJECT_FK = nullptr;
    TField* FAG_STEMCATEGORIE_FKP = nullptr;
    TField* FAG_FINALITEIT_FKP = nullptr;
    TField* FAG_DOMEIN_FKP = nullptr;
    TField* FAG_STRUCTUURONDERDEEL_FK = nullptr;
    TField* FAG_LEERWEG_FKP = nullptr;
};

} // namespace Admgroepimporter
