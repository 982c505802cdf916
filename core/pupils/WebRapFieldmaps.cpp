/*
 * Binds the columns of six datasets to TField pointers, one class per dataset. Constructing a map
 * hands the dataset to TFieldMap and runs InitFields, which looks up every column by name a single
 * time; the accessors then just return the stored pointers. Because a TField gives the value of
 * the dataset's current record, one map serves a whole loop over the records. The maps share no
 * state with one another.
 */
#include "pupils/WebRapFieldmaps.h"

#include "db/Db.h"

TWebRapVakkenBlokFieldMap::TWebRapVakkenBlokFieldMap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    // The qualified name makes this a plain, non-virtual call. During construction an override in
    // a further derived class would not run in any case, so such a class has to bind its extra
    // columns from its own constructor.
    TWebRapVakkenBlokFieldMap::InitFields();
}

// The pointers are raw and are not deleted here. They stay usable only as long as the dataset
// keeps the same field objects; after a change of those, InitFields must run again.
TWebRapVakkenBlokFieldMap::~TWebRapVakkenBlokFieldMap() = default;

void TWebRapVakkenBlokFieldMap::InitFields()
{
    // The override replaces the base method, so without this call the base's own step would be
    // skipped.
    TFieldMap::InitFields();
    // Every column named here is required, also those a caller never reads: a query without
    // RVL_FLAGS makes the constructor fail even if just the id is wanted.
    FID = FieldByName(QStringLiteral("RVL_ID"));
    FVERANDERDDOOR = FieldByName(QStringLiteral("RVL_VERANDERDDOOR"));
    FVERANDERDOP = FieldByName(QStringLiteral("RVL_VERANDERDOP"));
    FRAPPORTVAKKENMODELFK = FieldByName(QStringLiteral("RVL_RAPPORTVAKKENMODEL_FK"));
    FCode = FieldByName(QStringLiteral("RVL_CODE"));
    FOmschrijving = FieldByName(QStringLiteral("RVL_OMSCHRIJVING"));
    FGEWICHT = FieldByName(QStringLiteral("RVL_GEWICHT"));
    FVOLGORDE = FieldByName(QStringLiteral("RVL_VOLGORDE"));
    FFlags = FieldByName(QStringLiteral("RVL_FLAGS"));
}

TWebRapVakkenFieldMap::TWebRapVakkenFieldMap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    TWebRapVakkenFieldMap::InitFields();
}

TWebRapVakkenFieldMap::~TWebRapVakkenFieldMap() = default;

void TWebRapVakkenFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FID = FieldByName(QStringLiteral("RVV_ID"));
    FVERANDERDDOOR = FieldByName(QStringLiteral("RVV_Veranderddoor"));
    FVERANDERDOP = FieldByName(QStringLiteral("RVV_VeranderdOp"));
    FRAPPORTVAKKENMODEL_FK = FieldByName(QStringLiteral("RVV_RAPPORTVAKKENMODEL_FK"));
    FRAPPORTVAKKENBLOK_FK = FieldByName(QStringLiteral("RVV_RAPPORTVAKKENBLOK_FK"));
    FCODE = FieldByName(QStringLiteral("RVV_CODE"));
    FOMSCHRIJVING = FieldByName(QStringLiteral("RVV_OMSCHRIJVING"));
    FGEWICHT = FieldByName(QStringLiteral("RVV_GEWICHT"));
    FVOLGORDE = FieldByName(QStringLiteral("RVV_VOLGORDE"));
    FFLAGS = FieldByName(QStringLiteral("RVV_FLAGS"));
}

TWebRapVakonderdelenFieldmap::TWebRapVakonderdelenFieldmap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    TWebRapVakonderdelenFieldmap::InitFields();
}

TWebRapVakonderdelenFieldmap::~TWebRapVakonderdelenFieldmap() = default;

void TWebRapVakonderdelenFieldmap::InitFields()
{
    TFieldMap::InitFields();
    FID = FieldByName(QStringLiteral("RVO_ID"));
    FVERANDERDDOOR = FieldByName(QStringLiteral("RVO_VERANDERDDOOR"));
    FVERANDERDOP = FieldByName(QStringLiteral("RVO_VERANDERDOP"));
    FRAPPORTVAKKENMODEL_FK = FieldByName(QStringLiteral("RVO_RAPPORTVAKKENMODEL_FK"));
    // A part has a link to its subject but no block column, so its block has to be found through
    // the subject.
    FRAPPORTVAKKENVAK_FK = FieldByName(QStringLiteral("RVO_RAPPORTVAKKENVAK_FK"));
    FCODE = FieldByName(QStringLiteral("RVO_CODE"));
    FOMSCHRIJVING = FieldByName(QStringLiteral("RVO_OMSCHRIJVING"));
    FINGERICHTVAK_FK = FieldByName(QStringLiteral("RVO_INGERICHTVAK_FK"));
    FGEWICHT = FieldByName(QStringLiteral("RVO_GEWICHT"));
    FVOLGORDE = FieldByName(QStringLiteral("RVO_VOLGORDE"));
    FSCHOOLJAARINDELING_FK = FieldByName(QStringLiteral("RVO_SCHOOLJAARINDELING_FK"));
}

TWebRapKolomSjabloonFieldmap::TWebRapKolomSjabloonFieldmap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    TWebRapKolomSjabloonFieldmap::InitFields();
}

TWebRapKolomSjabloonFieldmap::~TWebRapKolomSjabloonFieldmap() = default;

void TWebRapKolomSjabloonFieldmap::InitFields()
{
    TFieldMap::InitFields();
    FID = FieldByName(QStringLiteral("RKS_ID"));
    FVERANDERDOP = FieldByName(QStringLiteral("RKS_VERANDERDOP"));
    FVERANDERDDOOR = FieldByName(QStringLiteral("RKS_VERANDERDDOOR"));
    FRAPPORTAFDRUKSJABLOON_FK = FieldByName(QStringLiteral("RKS_RAPPORTAFDRUKSJABLOON_FK"));
    // Stored as an enum ordinal, so reordering the enum would change the meaning of existing
    // records.
    F_TYPE = FieldByName(QStringLiteral("RKS_TYPE"));
    FNOEMER = FieldByName(QStringLiteral("RKS_NOEMER"));
    // The bits combine: 3 means both relative and weighed, so test with a mask and not by
    // equality.
    FFLAGS = FieldByName(QStringLiteral("RKS_FLAGS"));
    FVOLGORDE = FieldByName(QStringLiteral("RKS_VOLGORDE"));
    FDefaultCode = FieldByName(QStringLiteral("RKS_DEFAULTCODE"));
    FDefaultOmschrijving = FieldByName(QStringLiteral("RKS_DEFAULTOMSCHRIJVING"));
    FPuntType = FieldByName(QStringLiteral("RKS_PUNTTYPE"));
}

TWebRapPeriodesFieldmap::TWebRapPeriodesFieldmap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    TWebRapPeriodesFieldmap::InitFields();
}

TWebRapPeriodesFieldmap::~TWebRapPeriodesFieldmap() = default;

void TWebRapPeriodesFieldmap::InitFields()
{
    TFieldMap::InitFields();
    // These names carry no common table prefix; the query must deliver exactly these result
    // columns.
    FSchooljaarIndelingCode = FieldByName(QStringLiteral("SI_CODE"));
    FEvaluatieperiodeID = FieldByName(QStringLiteral("PeriodeID"));
    FEvaluatiePeriodeCode = FieldByName(QStringLiteral("CODE"));
    FEvaluatieVerwijzingID = FieldByName(QStringLiteral("EV_ID"));
    FSynthesePeriodeCode = FieldByName(QStringLiteral("SYNTHESEPERIODE"));
}

TWebRapReceptVakkenFieldMap::TWebRapReceptVakkenFieldMap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    TWebRapReceptVakkenFieldMap::InitFields();
}

TWebRapReceptVakkenFieldMap::~TWebRapReceptVakkenFieldMap() = default;

void TWebRapReceptVakkenFieldMap::InitFields()
{
    TFieldMap::InitFields();
    // ID alone does not identify a record. Recipe rows are looked up by id and type together, so a
    // block 7 (RecordType 2) and a subject 7 (RecordType 3) are different entries.
    FRecordType = FieldByName(QStringLiteral("RecordType"));
    FId = FieldByName(QStringLiteral("ID"));
    FOmschrijving = FieldByName(QStringLiteral("Omschrijving"));
    FCode = FieldByName(QStringLiteral("CODE"));
    FGewicht = FieldByName(QStringLiteral("Gewicht"));
    FBlokId = FieldByName(QStringLiteral("BlokID"));
    FVakID = FieldByName(QStringLiteral("VakID"));
    FOnderdeelID = FieldByName(QStringLiteral("OnderdeelId"));
    FSchooljaarIndelingID = FieldByName(QStringLiteral("SchooljaarIndelingID"));
}
