#pragma once
// The department's curriculum tree: structure-part groups, structure parts,
// their parameters and details, the study certificates and training
// trajectories the details name, and the items linking a detail to what it
// names.
//
// The group importer loads the whole tree once into the driver's
// StructuurOnderdeelGroepen (appended to, never emptied before the driver
// goes); the six others walk that list. Each importer writes the id of every
// processed row back into the tree (QumoID) and the later ones use those ids
// as foreign keys, so the seven run together and in register order. A child
// whose parent has no stored row is logged and skipped, not counted as an
// error.
//
// The department's Boolean texts are "true"/"false" (any case) or a number;
// an empty text reads as false (a group with an empty "niche" must not lose
// its whole subtree); any other text fails its record.

#include "schoolcore_export.h"
#include "exchange/offtables/Tableimporter.h"

#include <QString>

class TDataSet;
class TDepCodeOmschrijving;
class TDepLeerjaarSR;
class TDepOpleidingsTraject;
class TDepStructuurOnderdeel;
class TDepStructuurOnderdeelDetail;
class TDepStructuurOnderdeelGroep;
class TDepStudieBekrachtiging;
class TField;
class TParamsDataset;

namespace Structuuronderdeelimporters {

// The department's Boolean text; raises EConvertError for anything else
// than empty, "true", "false" (any case) or a number.
SCHOOLCORE_EXPORT bool BooleanOf(const QString& AText);

} // namespace Structuuronderdeelimporters

class SCHOOLCORE_EXPORT TStructuurOnderdeelGroepAPIImporter : public TAPITableImporter
{
public:
    using TAPITableImporter::TAPITableImporter;
    ~TStructuurOnderdeelGroepAPIImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void DoExecute() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;
    void AfterProcessRecord(qint64 aID) override;

private:
    TDepStructuurOnderdeelGroep* FCurrent = nullptr;
    TField* FSRG_GROEPNUMMER = nullptr;
    TField* FSRG_TITEL = nullptr;
    TField* FSRG_NICHE = nullptr;
    TField* FSRG_OPLEIDINGSVORM_FKP = nullptr;
    TField* FSRG_FINALITEIT_FKP = nullptr;
    TField* FSRG_GRAAD_FKP = nullptr;
    TField* FSRG_ONDERWIJSNIVEAU_FKP = nullptr;
    TField* FSRG_SOORTLEERJAAR_FKP = nullptr;
    TField* FSRG_LEERJAAR7TYPE_FKP = nullptr;
};

class SCHOOLCORE_EXPORT TStructuurOnderdeelImporter : public TAPITableImporter
{
public:
    using TAPITableImporter::TAPITableImporter;
    ~TStructuurOnderdeelImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void DoExecute() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;
    void AfterProcessRecord(qint64 aID) override;

private:
    TDepStructuurOnderdeelGroep* FGroep = nullptr;
    TDepStructuurOnderdeel* FCurrent = nullptr;
    TField* FSRO_STRUCTUURONDERDEELNUMMER = nullptr;
    TField* FSRO_TITEL = nullptr;
    TField* FSRO_BEGINDATUM = nullptr;
    TField* FSRO_EINDDATUM = nullptr;
    TField* FSRO_STRUCTUURONDERDEELGROEP_FK = nullptr;
    TField* FSRO_OV4MOGELIJK = nullptr;
    TField* FSRO_STUDIERICHTINGOUD_FKP = nullptr;
    TField* FSRO_AFDELINGNUMMEROUD_FKP = nullptr;
    TField* FSRO_DUAAL = nullptr;
    TField* FSRO_AANLOOP = nullptr;
    TField* FSRO_COEFFICIENT = nullptr;
    TField* FSRO_DISCIPLINE_FKP = nullptr;
    TField* FSRO_STEMCLASSIFICATIE_FKP = nullptr;
    TField* FSRO_ONDERWIJSVORM_FKP = nullptr;
    TField* FSRO_STUDIEDOMEIN_FKP = nullptr;
    TField* FSRO_FASEBUSO_FKP = nullptr;
};

class SCHOOLCORE_EXPORT TStructuurOnderdeelParamsImporter : public TAPITableImporter
{
public:
    using TAPITableImporter::TAPITableImporter;
    ~TStructuurOnderdeelParamsImporter() override;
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
    void ImportElement(TDepCodeOmschrijving* AElement, TDepLeerjaarSR* ALeerjaar);

    TDepStructuurOnderdeel* FStructuurOnderdeel = nullptr;
    QString FParamType;
    TDepCodeOmschrijving* FCurrent = nullptr;
    TDepLeerjaarSR* FCurrentDepLJ = nullptr;
    int FParamID = -1;
    TField* FSRP_PARAM_FKP = nullptr;
    TField* FSRP_STRUCTUURONDERDEEL_FK = nullptr;
    TField* FSRP_BEGINDATUM = nullptr;
    TField* FSRP_EINDDATUM = nullptr;
};

class SCHOOLCORE_EXPORT TStructuurOnderdeelDetailsImporter : public TAPITableImporter
{
public:
    using TAPITableImporter::TAPITableImporter;
    ~TStructuurOnderdeelDetailsImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void DoExecute() override;
    void AfterImportTable() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;
    void AfterProcessRecord(qint64 aID) override;
    // Resolves the ids the detail-item import links to.
    void AfterImportRecord() override;

private:
    TDepStructuurOnderdeel* FStructuurOnderdeel = nullptr;
    TDepStructuurOnderdeelDetail* FCurrent = nullptr;
    TDataSet* FBeroepskwalificaties = nullptr;
    TDataSet* FDeelkwalificaties = nullptr;
    TField* FSRD_NUMMER = nullptr;
    TField* FSRD_STRUCTUURONDERDEEL_FK = nullptr;
    TField* FSRD_ERKEND = nullptr;
    TField* FSRD_BEGINDATUM = nullptr;
    TField* FSRD_EINDDATUM = nullptr;
    TField* FSRD_OMSCHRIJVING = nullptr;
    TField* FSRD_DOORSTROOMPROFIEL = nullptr;
    TField* FSRD_VERPLICHTECONTEXT_FKP = nullptr;
    TField* FSRD_VERPLICHTECONTEXTAANTAL = nullptr;
};

class SCHOOLCORE_EXPORT TStudieBKImporter : public TAPITableImporter
{
public:
    using TAPITableImporter::TAPITableImporter;
    ~TStudieBKImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void DoExecute() override;
    void AfterImportTable() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;
    void AfterProcessRecord(qint64 aID) override;

private:
    TDepStudieBekrachtiging* FCurrent = nullptr;
    TDataSet* FBeroepskwalificaties = nullptr;
    TDataSet* FDeelkwalificaties = nullptr;
    TParamsDataset* FBewijstypes = nullptr;
    TField* FSBK_NAAM = nullptr;
    TField* FSBK_NAAMVOLLEDIG = nullptr;
    TField* FSBK_OFFSTUDIEBEWIJS_FK = nullptr;
    TField* FSBK_LEDBEWIJSTYPE_FKP = nullptr;
    TField* FSBK_VKSNIVEAU = nullptr;
    TField* FSBK_ONDERWIJSKWALIFICATIE = nullptr;
    TField* FSBK_CATEGORIE_FKP = nullptr;
    TField* FSBK_BEROEPSKWALIFICATIE_FK = nullptr;
    TField* FSBK_DEELKWALIFICATIE_FK = nullptr;
    TField* FSBK_MAXIMAAL = nullptr;
};

class SCHOOLCORE_EXPORT TOTrajectImporter : public TAPITableImporter
{
public:
    using TAPITableImporter::TAPITableImporter;
    ~TOTrajectImporter() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    void DoExecute() override;
    void InitFields() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    QString KeyValue() override;
    void AfterProcessRecord(qint64 aID) override;

private:
    TDepOpleidingsTraject* FCurrent = nullptr;
    TParamsDataset* FTypes = nullptr;
    TField* FOTJ_CODE = nullptr;
    TField* FOTJ_TITEL = nullptr;
    TField* FOTJ_TYPE_FKP = nullptr;
    TField* FOTJ_SOORT_FKP = nullptr;
};

class SCHOOLCORE_EXPORT TStructuurOnderdeelDetailItemImporter : public TAPITableImporter
{
public:
    using TAPITableImporter::TAPITableImporter;
    ~TStructuurOnderdeelDetailItemImporter() override;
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
    void ImportItem(int AKind, int ASourceID, int AOptionID, int& AStep);

    int FDetailID = -1;
    int FKind = 0;
    int FSourceID = -1;
    int FOptionID = -1;
    TField* FSRI_ITEMTYPE = nullptr;
    TField* FSRI_STRUCTUURONDERDEELDETAIL_FK = nullptr;
    TField* FSRI_SOURCE_FK = nullptr;
    TField* FSRI_OPTIE_FK = nullptr;
};
