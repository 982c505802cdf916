#pragma once
// Field maps of the web-report print recipe: each binds, once, the columns
// the recipe reads of one dataset (blocks, subjects and parts of a subject
// model, the column templates of a print template, the evaluation periods,
// the whole subject model as one list), so that the recipe reads values by
// property instead of by column name. A map is laid over an open dataset;
// a missing column raises the dataset's missing-field error.
//
//     TWebRapVakkenFieldMap vakken(&cdsVakken);
//     for (cdsVakken.First(); !cdsVakken.Eof(); cdsVakken.Next())
//         use(vakken.ID()->AsInteger(), vakken.OMSCHRIJVING()->AsString());

#include "schoolcore_export.h"
#include "db/Fieldmap.h"

class TDataSet;
class TField;

// Blocks of a subject model.
class SCHOOLCORE_EXPORT TWebRapVakkenBlokFieldMap : public TFieldMap
{
public:
    explicit TWebRapVakkenBlokFieldMap(TDataSet* dataSet);
    ~TWebRapVakkenBlokFieldMap() override;
    void InitFields() override;

    TField* ID() const { return FID; }
    TField* VERANDERDDOOR() const { return FVERANDERDDOOR; }
    TField* VERANDERDOP() const { return FVERANDERDOP; }
    TField* RAPPORTVAKKENMODELFK() const { return FRAPPORTVAKKENMODELFK; }
    TField* Code() const { return FCode; }
    TField* Omschrijving() const { return FOmschrijving; }
    TField* GEWICHT() const { return FGEWICHT; }
    TField* VOLGORDE() const { return FVOLGORDE; }
    TField* Flags() const { return FFlags; }

private:
    TField* FID = nullptr;
    TField* FVERANDERDDOOR = nullptr;
    TField* FVERANDERDOP = nullptr;
    TField* FRAPPORTVAKKENMODELFK = nullptr;
    TField* FCode = nullptr;
    TField* FOmschrijving = nullptr;
    TField* FGEWICHT = nullptr;
    TField* FVOLGORDE = nullptr;
    TField* FFlags = nullptr;
};

// Subjects of a subject model.
class SCHOOLCORE_EXPORT TWebRapVakkenFieldMap : public TFieldMap
{
public:
    explicit TWebRapVakkenFieldMap(TDataSet* dataSet);
    ~TWebRapVakkenFieldMap() override;
    void InitFields() override;

    TField* ID() const { return FID; }
    TField* VERANDERDDOOR() const { return FVERANDERDDOOR; }
    TField* VERANDERDOP() const { return FVERANDERDOP; }
    TField* RAPPORTVAKKENMODEL_FK() const { return FRAPPORTVAKKENMODEL_FK; }
    TField* RAPPORTVAKKENBLOK_FK() const { return FRAPPORTVAKKENBLOK_FK; }
    TField* CODE() const { return FCODE; }
    TField* OMSCHRIJVING() const { return FOMSCHRIJVING; }
    TField* GEWICHT() const { return FGEWICHT; }
    TField* VOLGORDE() const { return FVOLGORDE; }
    TField* FLAGS() const { return FFLAGS; }

private:
    TField* FID = nullptr;
    TField* FVERANDERDDOOR = nullptr;
    TField* FVERANDERDOP = nullptr;
    TField* FRAPPORTVAKKENMODEL_FK = nullptr;
    TField* FRAPPORTVAKKENBLOK_FK = nullptr;
    TField* FCODE = nullptr;
    TField* FOMSCHRIJVING = nullptr;
    TField* FGEWICHT = nullptr;
    TField* FVOLGORDE = nullptr;
    TField* FFLAGS = nullptr;
};

// Subject parts.
class SCHOOLCORE_EXPORT TWebRapVakonderdelenFieldmap : public TFieldMap
{
public:
    explicit TWebRapVakonderdelenFieldmap(TDataSet* dataSet);
    ~TWebRapVakonderdelenFieldmap() override;
    void InitFields() override;

    TField* ID() const { return FID; }
    TField* VERANDERDDOOR() const { return FVERANDERDDOOR; }
    TField* VERANDERDOP() const { return FVERANDERDOP; }
    TField* RAPPORTVAKKENMODEL_FK() const { return FRAPPORTVAKKENMODEL_FK; }
    TField* RAPPORTVAKKENVAK_FK() const { return FRAPPORTVAKKENVAK_FK; }
    TField* CODE() const { return FCODE; }
    TField* OMSCHRIJVING() const { return FOMSCHRIJVING; }
    TField* INGERICHTVAK_FK() const { return FINGERICHTVAK_FK; }
    TField* GEWICHT() const { return FGEWICHT; }
    TField* VOLGORDE() const { return FVOLGORDE; }
    TField* SCHOOLJAARINDELING_FK() const { return FSCHOOLJAARINDELING_FK; }

private:
    TField* FID = nullptr;
    TField* FVERANDERDDOOR = nullptr;
    TField* FVERANDERDOP = nullptr;
    TField* FRAPPORTVAKKENMODEL_FK = nullptr;
    TField* FRAPPORTVAKKENVAK_FK = nullptr;
    TField* FCODE = nullptr;
    TField* FOMSCHRIJVING = nullptr;
    TField* FINGERICHTVAK_FK = nullptr;
    TField* FGEWICHT = nullptr;
    TField* FVOLGORDE = nullptr;
    TField* FSCHOOLJAARINDELING_FK = nullptr;
};

// Column templates of a print template. RKS_TYPE is the ordinal of
// TWebRapKOLOMSJABLOONType, RKS_PUNTTYPE that of TWebRapPunttype; in
// RKS_FLAGS bit value 1 means relative, 2 weigh by denominator in vertical
// totals.
class SCHOOLCORE_EXPORT TWebRapKolomSjabloonFieldmap : public TFieldMap
{
public:
    explicit TWebRapKolomSjabloonFieldmap(TDataSet* dataSet);
    ~TWebRapKolomSjabloonFieldmap() override;
    void InitFields() override;

    TField* ID() const { return FID; }
    TField* VERANDERDOP() const { return FVERANDERDOP; }
    TField* VERANDERDDOOR() const { return FVERANDERDDOOR; }
    TField* RAPPORTAFDRUKSJABLOON_FK() const { return FRAPPORTAFDRUKSJABLOON_FK; }
    TField* _TYPE() const { return F_TYPE; }
    TField* NOEMER() const { return FNOEMER; }
    TField* FLAGS() const { return FFLAGS; }
    TField* VOLGORDE() const { return FVOLGORDE; }
    TField* DefaultCode() const { return FDefaultCode; }
    TField* DefaultOmschrijving() const { return FDefaultOmschrijving; }
    TField* PuntType() const { return FPuntType; }

private:
    TField* FID = nullptr;
    TField* FVERANDERDOP = nullptr;
    TField* FVERANDERDDOOR = nullptr;
    TField* FRAPPORTAFDRUKSJABLOON_FK = nullptr;
    TField* F_TYPE = nullptr;
    TField* FNOEMER = nullptr;
    TField* FFLAGS = nullptr;
    TField* FVOLGORDE = nullptr;
    TField* FDefaultCode = nullptr;
    TField* FDefaultOmschrijving = nullptr;
    TField* FPuntType = nullptr;
};

// Evaluation periods that can feed a score cell.
class SCHOOLCORE_EXPORT TWebRapPeriodesFieldmap : public TFieldMap
{
public:
    explicit TWebRapPeriodesFieldmap(TDataSet* dataSet);
    ~TWebRapPeriodesFieldmap() override;
    void InitFields() override;

    TField* SchooljaarIndelingCode() const { return FSchooljaarIndelingCode; }
    TField* EvaluatieperiodeID() const { return FEvaluatieperiodeID; }
    TField* EvaluatiePeriodeCode() const { return FEvaluatiePeriodeCode; }
    TField* EvaluatieVerwijzingID() const { return FEvaluatieVerwijzingID; }
    TField* SynthesePeriodeCode() const { return FSynthesePeriodeCode; }

private:
    TField* FSchooljaarIndelingCode = nullptr;
    TField* FEvaluatieperiodeID = nullptr;
    TField* FEvaluatiePeriodeCode = nullptr;
    TField* FEvaluatieVerwijzingID = nullptr;
    TField* FSynthesePeriodeCode = nullptr;
};

// The whole subject model as one list: RecordType 2 block, 3 subject, 4
// subject part (the ordinals of TWebRapVaktype).
class SCHOOLCORE_EXPORT TWebRapReceptVakkenFieldMap : public TFieldMap
{
public:
    explicit TWebRapReceptVakkenFieldMap(TDataSet* dataSet);
    ~TWebRapReceptVakkenFieldMap() override;
    void InitFields() override;

    TField* RecordType() const { return FRecordType; }
    TField* Id() const { return FId; }
    TField* Omschrijving() const { return FOmschrijving; }
    TField* Code() const { return FCode; }
    TField* Gewicht() const { return FGewicht; }
    TField* BlokId() const { return FBlokId; }
    TField* VakID() const { return FVakID; }
    TField* OnderdeelID() const { return FOnderdeelID; }
    TField* SchooljaarIndelingID() const { return FSchooljaarIndelingID; }

private:
    TField* FRecordType = nullptr;
    TField* FId = nullptr;
    TField* FOmschrijving = nullptr;
    TField* FCode = nullptr;
    TField* FGewicht = nullptr;
    TField* FBlokId = nullptr;
    TField* FVakID = nullptr;
    TField* FOnderdeelID = nullptr;
    TField* FSchooljaarIndelingID = nullptr;
};
