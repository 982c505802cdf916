#pragma once
// Bringing a points model in step with the period and subject models it was
// built from.
//
// A model is built from both models at one moment; afterwards periods,
// blocks, subjects and subject parts come and go or get other codes and
// descriptions. The updater compares the model's columns and rows with the
// current models and lists the differences as proposed updates, each with a
// Dutch sentence for the user; Execute applies the selected ones.
//
// Execute changes only the columns and rows: the caller builds the cells
// again (BuildCells) and binds the rows before the model is used or saved.

#include "reportbase_export.h"

#include "Rapporten.h"

#include "classes/Classes.h"

#include <QString>

#include <memory>

class TAxisDef;
class TPeriodeDef;
class TPeriodeDefs;
class TPuntenModel;
class TVakRijDef;
class TVakkenModel;

enum TModelUpdateAction : int
{
    muaAdd = 0,
    muaDelete = 1,
    muaChangeCode = 2,
    muaChangeOmschrijving = 3
};

enum TUpdateSourceType : int
{
    ustPeriode = 0,
    ustVakOnderdeel = 1,
    ustVak = 2,
    ustBlok = 3
};

namespace Puntenmodelupdate {

// The name the update sentences use: "Periode", "VakOnderdeel", "Vak",
// "Blok".
REPORTBASE_EXPORT QString UpdateSrcDescr(TUpdateSourceType sourceType);

} // namespace Puntenmodelupdate

// One proposed update.
class REPORTBASE_EXPORT TPuntenModelUpdate
{
public:
    TPuntenModelUpdate() = default;
    TPuntenModelUpdate(const TPuntenModelUpdate&) = delete;
    TPuntenModelUpdate& operator=(const TPuntenModelUpdate&) = delete;

    TModelUpdateAction UpdateAction() const { return FUpdateAction; }
    void SetUpdateAction(TModelUpdateAction value) { FUpdateAction = value; }
    TUpdateSourceType SourceType() const { return FSourceType; }
    void SetSourceType(TUpdateSourceType value) { FSourceType = value; }

    // The period (ustPeriode) or the block, subject or subject part of the
    // current models; none for a deletion.
    TPeriodeDef* SourcePeriode() const { return FSourcePeriode; }
    void SetSourcePeriode(TPeriodeDef* value) { FSourcePeriode = value; }
    TVakRijDef* SourceVak() const { return FSourceVak; }
    void SetSourceVak(TVakRijDef* value) { FSourceVak = value; }

    // The model's column or row concerned; none for an addition, and none
    // once a deletion has been carried out.
    TAxisDef* Destination() const { return FDestination; }
    void SetDestination(TAxisDef* value) { FDestination = value; }

    // The new code or description; for an addition the code, a space and
    // the description; empty for a deletion.
    const QString& NewValue() const { return FNewValue; }
    void SetNewValue(const QString& value) { FNewValue = value; }
    // The sentence shown to the user.
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value) { FDescription = value; }
    // Only selected updates are applied.
    bool Selected() const { return FSelected; }
    void SetSelected(bool value) { FSelected = value; }

private:
    TModelUpdateAction FUpdateAction = muaAdd;
    TUpdateSourceType FSourceType = ustPeriode;
    TPeriodeDef* FSourcePeriode = nullptr;
    TVakRijDef* FSourceVak = nullptr;
    TAxisDef* FDestination = nullptr;
    QString FNewValue;
    QString FDescription;
    bool FSelected = false;
};

class REPORTBASE_EXPORT TPuntenModelUpdates : public TRapportList<TPuntenModelUpdate>
{
public:
    TPuntenModelUpdate* Add();
};

class REPORTBASE_EXPORT TPuntenModelUpdater : public TComponent
{
    QUMO_CLASS(TPuntenModelUpdater)
public:
    explicit TPuntenModelUpdater(TComponent* owner = nullptr);
    ~TPuntenModelUpdater() override;

    // Not owned. The editor passes the model's own Cols().PeriodeDefs() and
    // Rows().VakkenModel(), to which the model is bound.
    TPuntenModel* PuntenModel() const { return FPuntenModel; }
    void SetPuntenModel(TPuntenModel* value) { FPuntenModel = value; }
    TPeriodeDefs* Periodes() const { return FPeriodes; }
    void SetPeriodes(TPeriodeDefs* value) { FPeriodes = value; }
    TVakkenModel* VakkenModel() const { return FVakkenModel; }
    void SetVakkenModel(TVakkenModel* value) { FVakkenModel = value; }

    TPuntenModelUpdates& Updates() { return FUpdates; }
    const TPuntenModelUpdates& Updates() const { return FUpdates; }

    // Appends the differences to Updates (the list is not emptied first).
    void Prepare();
    // Applies the selected updates in list order.
    void Execute();

private:
    void CheckReferences() const;
    TPuntenModelUpdate* AddUpdate(TModelUpdateAction action, TUpdateSourceType sourceType, TAxisDef* destination,
                                  const QString& newValue, const QString& description);
    void Compare(TAxisDef* destination, TUpdateSourceType sourceType, const QString& code,
                 const QString& omschrijving, TPeriodeDef* periode, TVakRijDef* vak);
    void ListAddition(TUpdateSourceType sourceType, const QString& code, const QString& omschrijving,
                      TPeriodeDef* periode, TVakRijDef* vak);
    void CompareVakRij(TUpdateSourceType sourceType, TVakRijDef* vak, TAxisDef* row);

    void ExecuteUpdate(TPuntenModelUpdate& update);
    void AddPeriode(TPeriodeDef* periode);
    void AddVakRij(TUpdateSourceType sourceType, TVakRijDef* vak);

    TPuntenModel* FPuntenModel = nullptr;
    TPeriodeDefs* FPeriodes = nullptr;
    TVakkenModel* FVakkenModel = nullptr;
    TPuntenModelUpdates FUpdates;
};
