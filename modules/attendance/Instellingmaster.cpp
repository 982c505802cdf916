#include "Instellingmaster.h"

#include "db/Db.h"
#include "widgets/Qumoform.h"

TInstellingMaster::TInstellingMaster(std::function<void()> gewijzigd) : FGewijzigd(std::move(gewijzigd)) {}

TInstellingMaster::~TInstellingMaster()
{
    Restore();
}

void TInstellingMaster::Keep(TDataSource* master)
{
    Restore();
    if (!master)
        return;
    FMaster = master;
    FOudeDataChange = master->OnDataChange;
    // The master list keeps its own handling; a record of another
    // institution brings a new class list.
    master->OnDataChange = [this](TDataSource& source, TField* field) {
        if (FOudeDataChange)
            FOudeDataChange(source, field);
        if (!field)
            TQumoForm::RunUserAction(FGewijzigd);
    };
    FFreeNotification = master->AddFreeNotification([this](TDataSource&) {
        FMaster = nullptr;
        FOudeDataChange = nullptr;
        FFreeNotification = -1;
    });
}

void TInstellingMaster::Restore()
{
    if (!FMaster)
        return;
    FMaster->OnDataChange = FOudeDataChange;
    if (FFreeNotification != -1)
        FMaster->RemoveFreeNotification(FFreeNotification);
    FMaster = nullptr;
    FOudeDataChange = nullptr;
    FFreeNotification = -1;
}

std::optional<int> TInstellingMaster::Instelling() const
{
    TDataSet* is = FMaster ? FMaster->DataSet() : nullptr;
    if (!is || !is->Active() || is->IsEmpty())
        return std::nullopt;
    return is->FieldByName(QStringLiteral("IS_ID"))->AsInteger();
}
