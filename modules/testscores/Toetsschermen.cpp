/*
 * Keeps the institution, school year and test period model chosen on a test screen, and sets
 * filters and look-ups for such screens. A choice goes through the open dataset: the row is
 * located first and its id is kept only when found, otherwise -1. The period model search builds
 * on the other two, since it reads the models for the kept institution and looks for the code made
 * from the kept school year. Choosing another institution or year leaves the kept model id as it
 * is until the search runs again.
 */
#include "Toetsschermen.h"

#include "Adminprefs.h"
#include "types/Dbchecks.h"
#include "Toetsregels.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"


namespace Toetsschermen {

void ZetFilter(TDataSet& dataSet, const QString& filter)
{
    // Filtering goes off before the text changes and comes on again only for a non-empty
    // expression.
    dataSet.SetFiltered(false);
    dataSet.SetFilter(filter);
    if (!filter.isEmpty())
        dataSet.SetFiltered(true);
}

void ZetLookup(TQumoCustomLookupEdit& lookup)
{
    TDataSet* lijst = lookup.LookupDataSet();
    const bool rijen = lijst && lijst->Active() && !lijst->IsEmpty();
    lookup.setEnabled(rijen);
    // With two or more rows the present choice is left alone; an empty list disables the look-up
    // but does not clear its id.
    if (rijen && lijst->RecordCount() == 1) {
        lijst->First();
        lookup.SetLookupID(lijst->FieldByName(lookup.IDField())->AsLargeInt());
    }
}

} // namespace Toetsschermen

TToetsSelecties::TToetsSelecties(QWidget* owner) : FData(owner)
{
    FInstellingen = FData.CreateClientDataSet(S("DSPSelectMijnInstellingen"), S("CDSMijnInstellingen"));
    FInstellingen->SetReadOnly(true);
    FSchooljaren = FData.CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    FPeriodeModellen = FData.CreateClientDataSet(S("DSPSelectToetsenPeriodeModellen"), S("CDSPeriodeModellen"));
    FPeriodeModellen->SetReadOnly(true);
}

qint64 TToetsSelecties::OpenInstellingen()
{
    FInstellingen->Close();
    const auto connection = FInstellingen->GetConnection();
    FInstellingen->ParamByName(S("U_ID"))->SetValue(connection ? connection->GetUID() : -1);
    FInstellingen->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    FInstellingen->ParamByName(S("FilterDatum"))->SetValue(1);
    FInstellingen->Open();
    QList<qint64> instellingen;
    for (FInstellingen->First(); !FInstellingen->Eof(); FInstellingen->Next())
        instellingen << FInstellingen->FieldByName(S("IS_ID"))->AsLargeInt();
    // The ids are gathered before choosing, because KiesInstelling moves the cursor of this same
    // dataset with Locate.
    KiesInstelling(Toetsregels::KiesInstelling(instellingen, Adminprefs::VoorkeurInstelling()));
    return FInstellingID;
}

void TToetsSelecties::KiesInstelling(qint64 instelling)
{
    // Both ids are reset first, so a refused choice never leaves the contract of an earlier
    // institution behind.
    FInstellingID = -1;
    FDienstverbandID = -1;
    if (instelling == -1 || !FInstellingen->Active() || !FInstellingen->Locate(S("IS_ID"), instelling))
        return;
    FInstellingID = instelling;
    FDienstverbandID = FInstellingen->FieldByName(S("DV_ID"))->AsLargeInt();
}

qint64 TToetsSelecties::OpenSchooljaren()
{
    FSchooljaren->Close();
    FSchooljaren->Open();
    KiesSchooljaar(Dbchecks::GetSchooljaarIDFrom(FSchooljaren, Adminprefs::WerkDatum().date()));
    return FSchooljaarID;
}

void TToetsSelecties::KiesSchooljaar(qint64 schooljaar)
{
    FSchooljaarID = -1;
    FSchooljaarCode.clear();
    if (schooljaar <= 0 || !FSchooljaren->Active() || !FSchooljaren->Locate(S("SJ_ID"), schooljaar))
        return;
    FSchooljaarID = schooljaar;
    FSchooljaarCode = FSchooljaren->FieldByName(S("SJ_CODE"))->AsString().trimmed();
}

bool TToetsSelecties::ZoekPeriodeModel(const QString& ontbreekt)
{
    FPeriodeModelID = -1;
    FPeriodeModellen->RefreshParam(S("IS_ID"), FInstellingID);
    if (FSchooljaarID > 0
        && FPeriodeModellen->Locate(S("MP_CODE"), Toetsregels::PeriodeModelCode(FSchooljaarCode))) {
        FPeriodeModelID = FPeriodeModellen->FieldByName(S("MP_ID"))->AsLargeInt();
        return true;
    }
    Qumodlg::MessageDlg(ontbreekt, mtError, {mbOK}, 0);
    return false;
}
