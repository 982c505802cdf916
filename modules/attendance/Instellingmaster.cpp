/*
 * Runs the callback for record, dataset, scroll and layout events of the watched source, and reads
 * IS_ID afresh on request, so no institution is stored here.
 */
#include "Instellingmaster.h"

#include "db/Db.h"
#include "widgets/Qumoform.h"

TInstellingMaster::TInstellingMaster(std::function<void()> gewijzigd) : FGewijzigd(std::move(gewijzigd))
{
    FWatch.OnEvent = [this](TDataEvent event, TField*) {
        // A master that goes brings no new record.
        if (!FWatch.Source())
            return;
        // Events outside these four, such as an edited field, do not call the screen.
        if (event == deRecordChange || event == deDataSetChange || event == deDataSetScroll
            || event == deLayoutChange)
            TQumoForm::RunUserAction(FGewijzigd);
    };
}

void TInstellingMaster::Keep(TDataSource* master)
{
    FWatch.SetSource(master);
}

std::optional<int> TInstellingMaster::Instelling() const
{
    TDataSet* is = FWatch.DataSet();
    if (!is || !is->Active() || is->IsEmpty())
        return std::nullopt;
    return is->FieldByName(QStringLiteral("IS_ID"))->AsInteger();
}
