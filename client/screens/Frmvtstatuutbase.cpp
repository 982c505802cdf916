/*
 * Keeps a pupil's status periods of one history type and works out whether any of them covers the
 * work date or today. The constructor hooks the recalculation onto the inherited dataset's events,
 * and NotifyEvent adds the change of work date. Each of these ends in CalculateVtStatuutOnDatum,
 * which walks all records and sets two flags and their check boxes. New records get their type and
 * period in NewRecord, with NewPeriod choosing the dates.
 */
#include "Frmvtstatuutbase.h"

#include "Adminprefs.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Notifyevents.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr auto cVTStatuut = "VTSTAT";
// A bit number, not a mask: the calculated field shifts 1 by it, and the check box is bound with
// the same number. Flags 5 has bit 0 set, flags 4 has not.
constexpr int cIngaveViaServiceBit = 0;

// The record covers the date: it starts on or before it (an empty start is
// open) and ends on or after it.
bool Covers(const TDataSet& dataSet, const QDate& date)
{
    const TField* van = dataSet.FieldByName(S("LHI_VAN"));
    const TField* tot = dataSet.FieldByName(S("LHI_TOT"));
    return (van->IsNull() || van->AsDate() <= date) && !tot->IsNull() && tot->AsDate() >= date;
}

} // namespace

TVTStatuutBaseform::TVTStatuutBaseform(QWidget* parent) : TLeerlingHistoriekBaseForm(parent)
{
    SetCaption(S("Baseform VT statuut"));
    SetTabCaption(S("VT-statuut"));
    // The type is the VT status's own.
    CBType()->Link().SetReadOnly(true);

    TQumoClientDataSet* historiek = CDSLeerlingHistoriek();
    historiek->AddCalcField(S("LHI_INGAVEVIASERVICE"), TFieldType::ftBoolean);
    historiek->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LHI_INGAVEVIASERVICE"))
            ->SetAsBoolean((dataSet.FieldByName(S("LHI_FLAGS"))->AsInteger() & (1 << cIngaveViaServiceBit)) != 0);
    };
    // The base class may have its own AfterOpen; it is kept by value and called first, since the
    // assignment below replaces it.
    const TDataSetNotifyEvent opened = historiek->AfterOpen;
    historiek->AfterOpen = [this, opened](TDataSet& dataSet) {
        if (opened)
            opened(dataSet);
        dataSet.FieldByName(S("LHI_INGAVEVIASERVICE"))->SetDisplayLabel(S("Ingave via webservice"));
        CalculateVtStatuutOnDatum();
    };
    historiek->AfterDelete = [this](TDataSet&) { CalculateVtStatuutOnDatum(); };
    historiek->AddAppliedNotification([this](TQumoClientDataSet&) { CalculateVtStatuutOnDatum(); });

    FViaService = Named<TQumoDBCheckFlags>(S("CBIngaveViaService"), this);
    FViaService->setText(S("Ingave via webservice"));
    FViaService->Bind(DSLeerlingHistoriek(), S("LHI_FLAGS"), cIngaveViaServiceBit);
    FViaService->Link().SetReadOnly(true);
    FOnWerkdatum = Named<QCheckBox>(S("cbVTOnWerkdatum"), S("VT-Statuut op werkdatum"), this);
    FVandaag = Named<QCheckBox>(S("cbVtStatuutVandaag"), S("VT-Statuut vandaag"), this);
    // They show a state; only the records change it.
    for (QCheckBox* box : {FOnWerkdatum, FVandaag})
        box->setEnabled(false);
    EditLayout()->addWidget(FViaService, 3, 1);
    auto* statuut = new QHBoxLayout();
    statuut->addWidget(FOnWerkdatum);
    statuut->addWidget(FVandaag);
    statuut->addStretch();
    MainLayout()->addLayout(statuut);
}

TVTStatuutBaseform::~TVTStatuutBaseform() = default;

// Gives -1 while the code table's dataset is not there; SetLlHistParamFilter turns that into 0.
qint64 TVTStatuutBaseform::VTStatuutType()
{
    return CDSLLHIS() ? CDSLLHIS()->IDFromCode(S(cVTStatuut)) : -1;
}

void TVTStatuutBaseform::SetLlHistParamFilter()
{
    // Without the code the list shows nothing rather than every type (-1).
    const qint64 type = VTStatuutType();
    CDSLeerlingHistoriek()->ParamByName(S("LHI_TYPE_FKP"))->SetValue(type > 0 ? type : 0);
}

// Work date 15 October 2024 gives 15 October 2024 to 31 August 2025, and 10 February 2025 gives 10
// February to 31 August 2025. Work date 20 April 2025 is moved to 20 April 2026, which lies in
// school year 2025-2026, so the period is 1 September 2025 to 31 August 2026.
void TVTStatuutBaseform::NewPeriod(const QDate& werkDatum, QDate& van, QDate& tot)
{
    const int maand = werkDatum.month();
    if (maand <= 2 || maand >= 9) {
        van = werkDatum;
        tot = Dbchecks::GetSchooljaarEndExtFrom(werkDatum);
    } else {
        // From March on a status is entered for the next school year.
        const QDate volgend = werkDatum.addYears(1);
        van = Dbchecks::GetSchooljaarStartFrom(volgend);
        tot = Dbchecks::GetSchooljaarEndExtFrom(volgend);
    }
}

void TVTStatuutBaseform::NewRecord(TDataSet& dataSet)
{
    // The inherited defaults go first, so that the type and period set below have the last word.
    TLeerlingHistoriekBaseForm::NewRecord(dataSet);
    dataSet.FieldByName(S("LHI_TYPE_FKP"))->SetAsLargeInt(VTStatuutType());
    QDate van;
    QDate tot;
    NewPeriod(Adminprefs::WerkDatum().date(), van, tot);
    dataSet.FieldByName(S("LHI_VAN"))->SetAsDate(van);
    dataSet.FieldByName(S("LHI_TOT"))->SetAsDate(tot);
}

void TVTStatuutBaseform::CalculateVtStatuutOnDatum()
{
    // Reset before the test, so a closed or empty list clears both boxes.
    FHasStatuutOnWerkdatum = false;
    FHasStatuutOnSysteemDatum = false;
    TQumoClientDataSet* historiek = CDSLeerlingHistoriek();
    if (historiek->Active() && !historiek->IsEmpty()) {
        const QDate werkDatum = Adminprefs::WerkDatum().date();
        // Today comes from the server, not from the workstation's clock, and is asked once before
        // the loop.
        const QDate vandaag = GetConnection()->GetServerDatum();
        const TBookmark mark = historiek->GetBookmark();
        // The walk moves the dataset's real cursor; with the controls disabled the grid does not
        // follow it, and the bookmark brings the user back to the same row.
        historiek->DisableControls();
        for (historiek->First(); !historiek->Eof(); historiek->Next()) {
            FHasStatuutOnWerkdatum = FHasStatuutOnWerkdatum || Covers(*historiek, werkDatum);
            FHasStatuutOnSysteemDatum = FHasStatuutOnSysteemDatum || Covers(*historiek, vandaag);
        }
        // A record that went meanwhile leaves the cursor where it is.
        if (historiek->BookmarkValid(mark))
            historiek->GotoBookmark(mark);
        historiek->EnableControls();
    }
    FOnWerkdatum->setChecked(FHasStatuutOnWerkdatum);
    FVandaag->setChecked(FHasStatuutOnSysteemDatum);
}

void TVTStatuutBaseform::NotifyEvent(TQumoNotifyEvent& event)
{
    // The base class sees the event first, whether or not it is the work date that changed.
    TLeerlingHistoriekBaseForm::NotifyEvent(event);
    if (event.Matches(Notifyevents::WerkDatum())) {
        CalculateVtStatuutOnDatum();
        event.Handled = true;
    }
}
