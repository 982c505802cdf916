/*
 * Works out where the columns and rows of a points model differ from the periods and subjects they
 * stand for, lists the differences as proposals, and carries out the ones that were selected.
 * Prepare walks the sources first, which yields additions and changed texts, and then the model,
 * which yields deletions for columns and rows that have lost their source. Execute goes through
 * the same list and hands each selected entry to one routine that edits, deletes or inserts. The
 * proposals hold bare pointers to model and source objects, so those must stay alive between
 * Prepare and Execute.
 */
#include "Puntenmodelupdate.h"

#include "Puntenmodel.h"
#include "Rapporten.h"

#include "rtl/Format.h"

namespace {

[[noreturn]] void RaiseUpdater(const char* text)
{
    throw EPuntenModel(QString::fromLatin1(text));
}

// False for a null period and for a period that is not a total, so TotaalDef() is consulted only
// where the total type has a meaning.
bool IsTotaalVanType(const TPeriodeDef* periode, TTotaalType totaalType)
{
    return periode != nullptr && periode->PeriodeType() == ptTotaal &&
           periode->TotaalDef().TotaalType() == totaalType;
}

// The neighbour of an item in its own list (block, subject or part), or
// nullptr at either end.
TVakRijDef* Buur(const TVakRijDef* vak, int stap)
{
    const TVakrijDefs* defs = vak->Defs();
    if (defs == nullptr)
        return nullptr;
    const int index = defs->IndexOf(vak) + stap;
    if (index < 0 || index >= defs->Count())
        return nullptr;
    return defs->Items(index);
}

// A row about to be removed leaves every parent and child list it is in, so
// that no other row keeps pointing at it until the rows are bound again.
void LosKoppelen(TRowDef* row)
{
    TRowDefs* rows = row->Rows();
    for (int i = 0; i < rows->Count(); ++i) {
        TRowDef* ander = rows->Items(i);
        if (ander == row)
            continue;
        ander->RemoveChild(row);
        if (ander->Parent() == row)
            ander->SetParent(nullptr);
    }
    row->SetParent(nullptr);
}

bool IsEerste(const TVakRijDef* vak)
{
    return vak->Defs() == nullptr || vak->Defs()->IndexOf(vak) == 0;
}

} // namespace

namespace Puntenmodelupdate {

QString UpdateSrcDescr(TUpdateSourceType sourceType)
{
    switch (sourceType) {
    case ustPeriode:
        return QStringLiteral("Periode");
    case ustVakOnderdeel:
        return QStringLiteral("VakOnderdeel");
    case ustVak:
        return QStringLiteral("Vak");
    case ustBlok:
        return QStringLiteral("Blok");
    }
    return {};
}

} // namespace Puntenmodelupdate

using Puntenmodelupdate::UpdateSrcDescr;

// ====================================================================== TPuntenModelUpdates

TPuntenModelUpdate* TPuntenModelUpdates::Add()
{
    return Append(std::make_unique<TPuntenModelUpdate>());
}

// ====================================================================== TPuntenModelUpdater

QUMO_BEGIN_CLASS(TPuntenModelUpdater, TComponent)
QUMO_END_CLASS

TPuntenModelUpdater::TPuntenModelUpdater(TComponent* owner) : TComponent(owner) {}

TPuntenModelUpdater::~TPuntenModelUpdater() = default;

// Prepare and Execute both call this first, so a missing reference raises EPuntenModel before the
// list or the model has been touched.
void TPuntenModelUpdater::CheckReferences() const
{
    if (FPeriodes == nullptr)
        RaiseUpdater("PuntenModelModelUpdater Interne fout: Geen periodes");
    if (FPuntenModel == nullptr)
        RaiseUpdater("PuntenModelModelUpdater Interne fout: Geen model");
    if (FVakkenModel == nullptr)
        RaiseUpdater("PuntenModelModelUpdater Interne fout: Geen vakkenmodel");
}

// The entry starts unselected, so Execute passes over it until it is picked. The source pointers
// are left null here: callers with a period or subject fill them in afterwards, and a deletion has
// none.
TPuntenModelUpdate* TPuntenModelUpdater::AddUpdate(TModelUpdateAction action, TUpdateSourceType sourceType,
                                                   TAxisDef* destination, const QString& newValue,
                                                   const QString& description)
{
    TPuntenModelUpdate* update = FUpdates.Add();
    update->SetUpdateAction(action);
    update->SetSourceType(sourceType);
    update->SetDestination(destination);
    update->SetNewValue(newValue);
    update->SetDescription(description);
    return update;
}

// Gives up to two proposals, one for the code and one for the description, so that the one can be
// accepted without the other. With code "A" in the model, "B" in the source and equal
// descriptions, just the code change is listed. The callers pass either periode or vak and null
// for the other.
void TPuntenModelUpdater::Compare(TAxisDef* destination, TUpdateSourceType sourceType, const QString& code,
                                  const QString& omschrijving, TPeriodeDef* periode, TVakRijDef* vak)
{
    const QString naam = UpdateSrcDescr(sourceType);
    const QString huidigeCode = destination->GetCode();
    if (huidigeCode != code) {
        TPuntenModelUpdate* update =
            AddUpdate(muaChangeCode, sourceType, destination, code,
                      Sysutils::Format(QStringLiteral("Code %s aanpassen van \"%s\" naar \"%s\""),
                                       {naam, huidigeCode, code}));
        update->SetSourcePeriode(periode);
        update->SetSourceVak(vak);
    }
    const QString huidigeOmschrijving = destination->GetDescr();
    if (huidigeOmschrijving != omschrijving) {
        TPuntenModelUpdate* update =
            AddUpdate(muaChangeOmschrijving, sourceType, destination, omschrijving,
                      Sysutils::Format(QStringLiteral("Omschrijving %s aanpassen van \"%s\" naar \"%s\""),
                                       {naam, huidigeOmschrijving, omschrijving}));
        update->SetSourcePeriode(periode);
        update->SetSourceVak(vak);
    }
}

// The destination is null because there is no column or row yet. The combined text in NewValue is
// not read when the addition is carried out: ExecuteUpdate works from the source pointer stored
// here, so the new column or row gets the code and description the source has at that moment.
void TPuntenModelUpdater::ListAddition(TUpdateSourceType sourceType, const QString& code,
                                       const QString& omschrijving, TPeriodeDef* periode, TVakRijDef* vak)
{
    TPuntenModelUpdate* update =
        AddUpdate(muaAdd, sourceType, nullptr, code + QLatin1Char(' ') + omschrijving,
                  Sysutils::Format(QStringLiteral("%s toevoegen (code \"%s\", omschrijving \"%s\")"),
                                   {UpdateSrcDescr(sourceType), code, omschrijving}));
    update->SetSourcePeriode(periode);
    update->SetSourceVak(vak);
}

void TPuntenModelUpdater::CompareVakRij(TUpdateSourceType sourceType, TVakRijDef* vak, TAxisDef* row)
{
    if (row != nullptr)
        Compare(row, sourceType, vak->Code(), vak->Omschrijving(), nullptr, vak);
    else
        ListAddition(sourceType, vak->Code(), vak->Omschrijving(), nullptr, vak);
}

void TPuntenModelUpdater::Prepare()
{
    CheckReferences();
    TColDefs& cols = FPuntenModel->Cols();
    TRowDefs& rows = FPuntenModel->Rows();

    for (int i = 0; i < FPeriodes->Count(); ++i) {
        TPeriodeDef* periode = FPeriodes->Items(i);
        // The scaled types are left out of this set, so a period of which just the scaled column
        // remains counts as missing and is listed as an addition.
        TColDef* col = cols.FindColByPeriode(periode, TColDefTypes{cdtPeriode, cdtTotaal, cdtOpmerking});
        if (col == nullptr) {
            ListAddition(ustPeriode, periode->Code(), periode->Omschrijving(), periode, nullptr);
            continue;
        }
        Compare(col, ustPeriode, periode->Code(), periode->Omschrijving(), periode, nullptr);
        if (col->ColType() == cdtOpmerking ||
            (col->ColType() == cdtTotaal && IsTotaalVanType(periode, ttGewichtWeging)))
            continue;
        // A scaled column the user removed is no difference to report.
        if (TColDef* scaled = cols.FindColByPeriode(periode, TColDefTypes{cdtScaledPeriode, cdtScaledTotaal}))
            Compare(scaled, ustPeriode, periode->Code(), periode->Omschrijving(), periode, nullptr);
    }

    // Without this filter a column of another type, with no period bound to it, would be proposed
    // for deletion.
    const TColDefTypes periodeKolommen{cdtPeriode, cdtTotaal, cdtScaledPeriode, cdtScaledTotaal, cdtOpmerking};
    for (int i = 0; i < cols.Count(); ++i) {
        TColDef* col = cols.Items(i);
        if (!periodeKolommen.contains(col->ColType()) || col->PeriodeDef() != nullptr)
            continue;
        AddUpdate(muaDelete, ustPeriode, col, QString(),
                  Sysutils::Format(QStringLiteral("%s \"%s\" verwijderen (omschrijving: \"%s\")"),
                                   {UpdateSrcDescr(ustPeriode), col->GetCode(), col->GetDescr()}));
    }

    // A model can be built without rows for blocks or subject totals; without these two tests it
    // would report every block and subject as an addition. Subject parts are compared whatever the
    // options say.
    const bool metBlok = FPuntenModel->Options().Has(voBlok);
    const bool metVak = FPuntenModel->Options().Has(voVak);
    TVakkenblokDefs& blokken = FVakkenModel->VakkenBlokken();
    for (int b = 0; b < blokken.Count(); ++b) {
        TVakkenBlokDef* blok = blokken.GetBlok(b);
        if (metBlok)
            CompareVakRij(ustBlok, blok, rows.FindRowByBlokDef(blok));
        for (int v = 0; v < blok->Vakken().Count(); ++v) {
            TVakDef* vak = blok->Vakken().GetVak(v);
            if (metVak)
                CompareVakRij(ustVak, vak, rows.FindRowByVakDef(vak));
            for (int o = 0; o < vak->VakOnderdelen().Count(); ++o) {
                TVakOnderdeelDef* onderdeel = vak->VakOnderdelen().GetVakOnderdeel(o);
                CompareVakRij(ustVakOnderdeel, onderdeel, rows.FindRowByVakOnderdeelDef(onderdeel));
            }
        }
    }

    for (int i = 0; i < rows.Count(); ++i) {
        TRowDef* row = rows.Items(i);
        // A bound row still has its source. An unbound row becomes a deletion if it is of one of
        // the three types below.
        if (row->VakDef() != nullptr)
            continue;
        TUpdateSourceType sourceType;
        switch (row->RowType()) {
        case rdtBlokTotaal:
            sourceType = ustBlok;
            break;
        case rdtVakTotaal:
            sourceType = ustVak;
            break;
        case rdtVakOnderdeel:
            sourceType = ustVakOnderdeel;
            break;
        default:
            continue;
        }
        AddUpdate(muaDelete, sourceType, row, QString(),
                  Sysutils::Format(QStringLiteral("%s \"%s\" verwijderen (omschrijving: \"%s\")"),
                                   {UpdateSrcDescr(sourceType), row->GetCode(), row->GetDescr()}));
    }
}

void TPuntenModelUpdater::Execute()
{
    CheckReferences();
    for (int i = 0; i < FUpdates.Count(); ++i) {
        TPuntenModelUpdate* update = FUpdates.Items(i);
        if (update->Selected())
            ExecuteUpdate(*update);
    }
}

// A null destination or source is passed over without an error, so an entry that lacks its pointer
// has no effect.
void TPuntenModelUpdater::ExecuteUpdate(TPuntenModelUpdate& update)
{
    TAxisDef* destination = update.Destination();
    switch (update.UpdateAction()) {
    case muaDelete:
        // Done once: the column or row is gone afterwards.
        if (destination != nullptr && destination->Collection() != nullptr) {
            // The row has to be unlinked while it still exists: Delete on the collection removes
            // it, and other rows would keep its address as parent or child.
            if (auto* row = dynamic_cast<TRowDef*>(destination))
                LosKoppelen(row);
            destination->Collection()->Delete(destination->Index());
            update.SetDestination(nullptr);
        }
        break;
    case muaChangeCode:
        if (destination != nullptr)
            destination->SetCode(update.NewValue());
        break;
    case muaChangeOmschrijving:
        if (destination != nullptr)
            destination->SetOmschrijving(update.NewValue());
        break;
    case muaAdd:
        if (update.SourceType() == ustPeriode) {
            if (update.SourcePeriode() != nullptr)
                AddPeriode(update.SourcePeriode());
        } else if (update.SourceVak() != nullptr) {
            AddVakRij(update.SourceType(), update.SourceVak());
        }
        break;
    }
}

// Inserts the period's column just before the first column of the period that follows it in its
// list. If there is no next period, or it has no column, the new one stays where AddCol put it.
// With columns P1, P1 scaled, P3, P3 scaled, a new P2 goes to index 2 and its scaled column to
// index 3.
void TPuntenModelUpdater::AddPeriode(TPeriodeDef* periode)
{
    TColDefs& cols = FPuntenModel->Cols();
    TColDefType colType = cdtPeriode;
    if (periode->PeriodeType() == ptTotaal)
        colType = periode->TotaalDef().TotaalType() == ttOpmerking ? cdtOpmerking : cdtTotaal;

    const auto maakKolom = [&](TColDefType type) {
        TColDef* col = cols.AddCol();
        col->SetColType(type);
        col->SetPeriodeDef(periode);
        col->SetID(periode->ID());
        col->SetCode(periode->Code());
        col->SetOmschrijving(periode->Omschrijving());
        return col;
    };

    TColDef* col = maakKolom(colType);
    // The period's own list decides its neighbours; FPeriodes serves for a period that belongs to
    // no list.
    const TPeriodeDefs* lijst = periode->PeriodeDefs() != nullptr ? periode->PeriodeDefs() : FPeriodes;
    const int index = lijst->IndexOf(periode);
    if (index >= 0 && index < lijst->Count() - 1) {
        const TPeriodeDef* volgende = lijst->Items(index + 1);
        for (int i = 0; i < cols.Count(); ++i) {
            if (cols.Items(i)->PeriodeDef() == volgende) {
                cols.Move(col->Index(), i);
                break;
            }
        }
    }
    // Every point or total column gets its scaled column here, a weight
    // total's too.
    if (colType == cdtPeriode || colType == cdtTotaal) {
        TColDef* scaled = maakKolom(colType == cdtPeriode ? cdtScaledPeriode : cdtScaledTotaal);
        // Done after the plain column has its final place, since the target index is taken from
        // it.
        cols.Move(scaled->Index(), col->Index() + 1);
    }
}

// Adds the row first and then moves it next to the row of a neighbour. A neighbour without a row
// leaves it where AddRow put it. Parent and child links are not set here.
void TPuntenModelUpdater::AddVakRij(TUpdateSourceType sourceType, TVakRijDef* vak)
{
    TRowDefs& rows = FPuntenModel->Rows();
    const TPuntenModelOptions& options = FPuntenModel->Options();

    TRowDefType rowType = rdtVakOnderdeel;
    if (sourceType == ustBlok)
        rowType = rdtBlokTotaal;
    else if (sourceType == ustVak)
        rowType = rdtVakTotaal;

    // The casts hold because the argument comes from Buur, which returns an item from the same
    // list as vak, so it is of the kind sourceType names.
    const auto rijVan = [&](const TVakRijDef* item) -> TRowDef* {
        if (item == nullptr)
            return nullptr;
        switch (sourceType) {
        case ustBlok:
            return rows.FindRowByBlokDef(static_cast<const TVakkenBlokDef*>(item));
        case ustVak:
            return rows.FindRowByVakDef(static_cast<const TVakDef*>(item));
        default:
            return rows.FindRowByVakOnderdeelDef(static_cast<const TVakOnderdeelDef*>(item));
        }
    };

    TRowDef* row = rows.AddRow();
    row->SetRowType(rowType);
    row->SetVakDef(vak);
    row->SetID(vak->ID());
    row->SetCode(vak->Code());
    row->SetOmschrijving(vak->Omschrijving());

    const auto naRij = [&](const TRowDef* ander) {
        if (ander != nullptr && ander != row)
            rows.Move(row->Index(), ander->Index() + 1);
    };
    const auto voorRij = [&](const TRowDef* ander) {
        if (ander != nullptr && ander != row)
            rows.Move(row->Index(), ander->Index());
    };

    // A part goes behind the part before it; the first part of a subject has none and goes in
    // front of the next one. A sole part has neither and is not moved.
    if (sourceType == ustVakOnderdeel) {
        if (IsEerste(vak))
            voorRij(rijVan(Buur(vak, 1)));
        else
            naRij(rijVan(Buur(vak, -1)));
        return;
    }
    // With totals at the bottom a total closes its group, so the new one belongs right behind the
    // previous total. With totals on top it opens its group and belongs right in front of the next
    // one. For subjects A, B, C with B new, that is after A's row or before C's row.
    const bool onderaan = options.Has(sourceType == ustBlok ? voBlokOnderaan : voVakOnderaan);
    if (onderaan)
        naRij(rijVan(Buur(vak, -1)));
    else
        voorRij(rijVan(Buur(vak, 1)));
}
