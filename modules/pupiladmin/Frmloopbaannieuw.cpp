/*
 * Collects one new career line in a single memory row, FData. The edits are bound to that row; the
 * enrolment combo is not, so InschrijvingChanged copies it in. Initialize has to run first, since
 * it creates the row and hangs the change handlers on its fields. A change of enrolment or school
 * year then renews the dependent lists, drops choices made from them and ends in UpdateEnabling.
 * FSJID keeps the school year of the date (-1 for none), and FBezig mutes handlers while the form
 * itself writes. OK posts the row; cancelling or closing discards it.
 */
#include "Frmloopbaannieuw.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// A null pointer, a null value, zero and negative numbers all count as not chosen.
bool Gekozen(const TField* field)
{
    return field != nullptr && !field->IsNull() && field->AsLargeInt() > 0;
}

} // namespace

TLoopbaanNieuwForm::TLoopbaanNieuwForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Nieuwe loopbaan"));
    setWindowFlags(Qt::Dialog);

    FData = CreateClientDataSet(QString(), S("Data"));
    FData->FieldDefs().Add(S("Inschrijving_FK"), TFieldType::ftInteger, 0, true);
    FData->FieldDefs().Add(S("Klasgroep_FK"), TFieldType::ftInteger);
    FData->FieldDefs().Add(S("VakkenPakket_FK"), TFieldType::ftInteger);
    FData->FieldDefs().Add(S("AdminGroep_FK"), TFieldType::ftInteger, 0, true);
    FData->FieldDefs().Add(S("Datum"), TFieldType::ftDate, 0, true);
    FDSData = CreateDataSource(FData);

    FInschrijvingen = CreateClientDataSet(S("DSPLoopbaanNieuwInschrijving"), S("CDSInschrijvingen"));
    FKlasgroepen = CreateClientDataSet(S("DSPSelectKlasGroep"), S("CDSKlasgroepen"));
    FVakkenpakketten = CreateClientDataSet(S("DSPSelectVakkenPakket"), S("CDSVakkenpakketten"));
    FAdmGroepen = CreateClientDataSet(S("DSPSelectAdmGroep"), S("CDSAdmGroepen"));
    // The lists follow the chosen enrolment's institution and the date.
    for (TQumoClientDataSet* lijst : {FKlasgroepen, FVakkenpakketten})
        lijst->BeforeOpen = [this, lijst](TDataSet&) {
            // Runs at each opening, so whoever opens a list need not set its parameters: the
            // enrolment and date of that moment are used. Before Initialize has activated FData no
            // date is read, and WerkDatum is then an empty QVariant.
            lijst->ParamByName(S("IS_ID"))->SetValue(InstellingVanInschrijving());
            const TField* datum = FData->Active() ? FData->FieldByName(S("Datum")) : nullptr;
            lijst->ParamByName(S("WerkDatum"))->SetValue(datum == nullptr || datum->IsNull() ? QVariant() : QVariant(datum->AsDate()));
        };

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FCBInschrijving = Named<QComboBox>(S("CBInschrijving"), this);
    form->addRow(new QLabel(S("&Inschrijving"), this), FCBInschrijving);
    FLInschrijving = Named<QLabel>(S("LInschrijving"), this);
    form->addRow(FLInschrijving);
    FEDatum = Named<TQumoDBDateEdit>(S("EDatum"), this);
    FEDatum->Bind(FDSData, S("Datum"));
    form->addRow(new QLabel(S("&Datum"), this), FEDatum);
    FEKlasgroep = Named<TQumoLookupEdit>(S("EKlasgroep"), this);
    FEKlasgroep->SetLookupDataSet(FKlasgroepen, S("KG_ID"), S("KL_CODE"));
    FEKlasgroep->Bind(FDSData, S("Klasgroep_FK"));
    form->addRow(new QLabel(S("&Klasgroep"), this), FEKlasgroep);
    FEVakkenpakket = Named<TQumoLookupEdit>(S("EVakkenpakket"), this);
    FEVakkenpakket->SetLookupDataSet(FVakkenpakketten, S("VK_ID"), S("VK_CODE"));
    FEVakkenpakket->Bind(FDSData, S("VakkenPakket_FK"));
    form->addRow(new QLabel(S("&Vakkenpakket"), this), FEVakkenpakket);
    FEAdmGroep = Named<TQumoLookupEdit>(S("EAdmGroep"), this);
    FEAdmGroep->SetLookupDataSet(FAdmGroepen, S("AG_ID"), S("AG_CODE"));
    FEAdmGroep->Bind(FDSData, S("AdminGroep_FK"));
    form->addRow(new QLabel(S("&Adm. groep"), this), FEAdmGroep);
    FLAdmGroep = Named<QLabel>(S("LAdmGroep"), this);
    form->addRow(FLAdmGroep);
    layout->addLayout(form);
    FCBVerwijder =
        Named<QCheckBox>(S("CBVerwijder"), S("&Bestaande loopbanen na deze datum verwijderen"), this);
    layout->addWidget(FCBVerwijder);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    FBOk = Named<QPushButton>(S("BOk"), S("&Ok"), this);
    FBOk->setDefault(true);
    auto* annuleren = Named<QPushButton>(S("BCancel"), S("&Cancel"), this);
    knoppen->addWidget(FBOk);
    knoppen->addWidget(annuleren);
    layout->addLayout(knoppen);
    connect(FBOk, &QPushButton::clicked, this, [this] { RunUserAction([this] { OK(); }); });
    connect(annuleren, &QPushButton::clicked, this, Guarded([this] { Annuleren(); }));
    // Qt also emits this signal when code fills or clears the combo; FBezig keeps
    // InschrijvingChanged from acting on that during Initialize.
    connect(FCBInschrijving, &QComboBox::currentIndexChanged, this, [this](int) {
        RunUserAction([this] { InschrijvingChanged(); });
    });
}

TLoopbaanNieuwForm::~TLoopbaanNieuwForm() = default;

void TLoopbaanNieuwForm::Initialize(int leerlingID, int inschrijvingID)
{
    FBezig = true;
    auto klaar = qScopeGuard([this] { FBezig = false; });
    if (!FData->Active())
        FData->CreateDataSet();
    FData->Append();
    FData->FieldByName(S("Datum"))->OnChange = [this](TField&) { DatumChanged(); };
    FData->FieldByName(S("Klasgroep_FK"))->OnChange = [this](TField&) { KlasgroepChanged(); };
    FData->FieldByName(S("VakkenPakket_FK"))->OnChange = [this](TField&) { PakketChanged(); };
    // Unlike the three handlers above, this one does not look at FBezig, so the description and
    // the enabling also follow when WisKeuzes clears the group.
    FData->FieldByName(S("AdminGroep_FK"))->OnChange = [this](TField&) {
        QString tekst;
        const qint64 groep = FData->FieldByName(S("AdminGroep_FK"))->AsLargeInt();
        if (groep > 0 && FAdmGroepen->Active() && FAdmGroepen->Locate(S("AG_ID"), groep))
            tekst = FAdmGroepen->FieldByName(S("AG_OMSCHRIJVING"))->AsString();
        FLAdmGroep->setText(tekst);
        UpdateEnabling();
    };
    FAdmGroepen->Open();
    FInschrijvingen->Close();
    FInschrijvingen->ParamByName(S("LL_ID"))->SetValue(leerlingID);
    FInschrijvingen->Open();
    FCBInschrijving->clear();
    for (FInschrijvingen->First(); !FInschrijvingen->Eof(); FInschrijvingen->Next()) {
        const TDataSet& iu = *FInschrijvingen;
        FCBInschrijving->addItem(iu.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString() + S(" ")
                                     + iu.FieldByName(S("IS_CODE"))->AsString() + S(" ")
                                     + iu.FieldByName(S("IU_DATUMINSCHRIJVING"))->DisplayText() + S(" - ")
                                     + iu.FieldByName(S("IU_DATUMUITSCHRIJVING"))->DisplayText(),
                                 iu.FieldByName(S("IU_ID"))->AsInteger());
    }
    FSJID = -1;
    // An unknown inschrijvingID gives index -1, which leaves the combo without a selection;
    // currentData().toInt() is then 0 and InschrijvingChanged clears the enrolment field.
    const int index = FCBInschrijving->findData(inschrijvingID);
    FCBInschrijving->setCurrentIndex(index);
    if (index >= 0)
        FData->FieldByName(S("Inschrijving_FK"))->SetAsInteger(inschrijvingID);
    // Must be lowered before the call, because InschrijvingChanged returns at once while it is
    // set; the guard would come too late.
    FBezig = false;
    InschrijvingChanged();
}

// Number 123 with code "AB" and user name "Noord" gives "123 AB  Noord"; with a blank code the
// school name follows the number instead. Despite the const, Locate moves the cursor of
// FInschrijvingen.
QString TLoopbaanNieuwForm::Omschrijving() const
{
    const int iu = FCBInschrijving->currentData().toInt();
    if (iu <= 0 || !FInschrijvingen->Active() || !FInschrijvingen->Locate(S("IU_ID"), iu))
        return QString();
    const TDataSet& ds = *FInschrijvingen;
    const QString code = ds.FieldByName(S("IS_CODE"))->AsString().trimmed();
    const QString nummer = ds.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString();
    if (code.isEmpty())
        return nummer + S(" ") + ds.FieldByName(S("SC_NAAM"))->AsString();
    return nummer + S(" ") + code + S("  ") + ds.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString();
}

// Gives -1 both when no enrolment is selected and when the selected one has no IS_ID.
// HeropenLijsten and UpdateEnabling test for > 0 to tell these cases from a usable institution.
int TLoopbaanNieuwForm::InstellingVanInschrijving() const
{
    const int iu = FCBInschrijving->currentData().toInt();
    if (iu <= 0 || !FInschrijvingen->Active() || !FInschrijvingen->Locate(S("IU_ID"), iu))
        return -1;
    const TField* is = FInschrijvingen->FieldByName(S("IS_ID"));
    return is->IsNull() ? -1 : is->AsInteger();
}

bool TLoopbaanNieuwForm::VerwijderLater() const
{
    return FCBVerwijder->isChecked();
}

// Inschrijving_FK is written before the rest, because UpdateEnabling judges the enrolment by that
// field and not by the combo.
void TLoopbaanNieuwForm::InschrijvingChanged()
{
    if (FBezig || !FData->Active())
        return;
    const int iu = FCBInschrijving->currentData().toInt();
    if (FData->State() == dsInsert || FData->State() == dsEdit) {
        if (iu > 0)
            FData->FieldByName(S("Inschrijving_FK"))->SetAsInteger(iu);
        else
            FData->FieldByName(S("Inschrijving_FK"))->Clear();
    }
    FLInschrijving->setText(Omschrijving());
    if (FSJID != -1)
        HeropenLijsten();
    WisKeuzes();
    UpdateEnabling();
}

// Works per school year, not per day: with FSJID at 12, another date in year 12 leaves lists and
// choices alone, while one in year 13 renews them. An empty date, or one for which
// GetSchooljaarIDFrom returns -1, closes the lists.
void TLoopbaanNieuwForm::DatumChanged()
{
    if (FBezig)
        return;
    const TField* datum = FData->FieldByName(S("Datum"));
    const int sjID = datum->IsNull() ? -1 : Dbchecks::GetSchooljaarIDFrom(datum->AsDate());
    if (sjID == -1) {
        // Cleared while the lists are still open, so nothing but the
        // enrolment and the date stays.
        FSJID = -1;
        WisKeuzes();
        SluitLijsten();
    } else if (sjID != FSJID) {
        FSJID = sjID;
        HeropenLijsten();
        WisKeuzes();
    }
    UpdateEnabling();
}

// Closing is unconditional, so for an enrolment without an institution both lists stay closed.
// Opening again is what makes BeforeOpen pass the new institution and date.
void TLoopbaanNieuwForm::HeropenLijsten()
{
    for (TQumoClientDataSet* lijst : {FKlasgroepen, FVakkenpakketten}) {
        lijst->Close();
        if (InstellingVanInschrijving() > 0)
            lijst->Open();
    }
}

void TLoopbaanNieuwForm::SluitLijsten()
{
    FKlasgroepen->Close();
    FVakkenpakketten->Close();
}

// FBezig is raised so that clearing the class group or the package does not start the chain of
// KlasgroepChanged and PakketChanged. The guard sets it to false rather than to its earlier value,
// which fits because both callers return early while it is set.
void TLoopbaanNieuwForm::WisKeuzes()
{
    if (FData->State() != dsInsert)
        return;
    FBezig = true;
    auto klaar = qScopeGuard([this] { FBezig = false; });
    // Only a choice whose list is open is cleared; the administrative groups
    // are always open.
    const std::pair<const char*, bool> keuzes[] = {{"Klasgroep_FK", FKlasgroepen->Active()},
                                                    {"VakkenPakket_FK", FVakkenpakketten->Active()},
                                                    {"AdminGroep_FK", FAdmGroepen->Active()}};
    for (const auto& [veld, open] : keuzes)
        if (open && !FData->FieldByName(S(veld))->IsNull())
            FData->FieldByName(S(veld))->Clear();
    // Needed besides the loop: a group that was already null is skipped there, so its handler does
    // not empty the label.
    FLAdmGroep->clear();
}

// Setting the package fires PakketChanged, which fills the administrative group in turn: class
// group 7 with package 3, whose group is 5, gives package 3 and group 5. An empty class group, or
// one not found, leaves the package as it is.
void TLoopbaanNieuwForm::KlasgroepChanged()
{
    if (FBezig)
        return;
    const qint64 groep = FData->FieldByName(S("Klasgroep_FK"))->AsLargeInt();
    if (groep > 0 && FKlasgroepen->Active() && FKlasgroepen->Locate(S("KG_ID"), groep)) {
        const TField* pakket = FKlasgroepen->FieldByName(S("KG_VAKKENPAKKET_FK"));
        if (pakket->IsNull())
            FData->FieldByName(S("VakkenPakket_FK"))->Clear();
        else
            FData->FieldByName(S("VakkenPakket_FK"))->SetValue(pakket->Value());
    }
    UpdateEnabling();
}

// Emptying the package leaves the administrative group standing; UpdateEnabling then lets the user
// change it by hand if the date has a school year.
void TLoopbaanNieuwForm::PakketChanged()
{
    if (FBezig)
        return;
    const qint64 pakket = FData->FieldByName(S("VakkenPakket_FK"))->AsLargeInt();
    if (pakket > 0 && FVakkenpakketten->Active() && FVakkenpakketten->Locate(S("VK_ID"), pakket)) {
        const TField* groep = FVakkenpakketten->FieldByName(S("VK_ADMGROEP_FK"));
        if (groep->IsNull())
            FData->FieldByName(S("AdminGroep_FK"))->Clear();
        else
            FData->FieldByName(S("AdminGroep_FK"))->SetValue(groep->Value());
    }
    UpdateEnabling();
}

void TLoopbaanNieuwForm::UpdateEnabling()
{
    if (!FData->Active())
        return;
    const bool inschrijving = Gekozen(FData->FieldByName(S("Inschrijving_FK")));
    const bool datum = !FData->FieldByName(S("Datum"))->IsNull();
    const bool groep = Gekozen(FData->FieldByName(S("AdminGroep_FK")));
    FBOk->setEnabled(groep && inschrijving && datum);
    // An enrolment without an institution, with a date in a known school year, gives jaar true and
    // eigen false, so just the administrative group is open. A chosen package locks that edit too,
    // because the group follows from it.
    const bool jaar = inschrijving && FSJID != -1;
    const bool eigen = jaar && InstellingVanInschrijving() > 0;
    FEVakkenpakket->setEnabled(eigen);
    FEKlasgroep->setEnabled(eigen);
    FEAdmGroep->setEnabled(jaar && !Gekozen(FData->FieldByName(S("VakkenPakket_FK"))));
}

void TLoopbaanNieuwForm::OK()
{
    if (!Gekozen(FData->FieldByName(S("AdminGroep_FK"))) && !Gekozen(FData->FieldByName(S("VakkenPakket_FK"))))
        Qumoutils::RaiseClientError(S("Er moet een administratieve groep of een vakkenpakket gekozen worden"));
    const int iu = FCBInschrijving->currentData().toInt();
    const TField* datum = FData->FieldByName(S("Datum"));
    // Starting on the enrolment day itself is allowed: enrolled on 1 September, 31 August is
    // refused and 1 September passes. Without an enrolment or a date the comparison is skipped.
    if (iu > 0 && !datum->IsNull() && FInschrijvingen->Locate(S("IU_ID"), iu)
        && datum->AsDate() < FInschrijvingen->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate())
        Qumoutils::RaiseClientError(S("De loopbaan kan niet starten voor de inschrijving."));
    FData->Post();
    SetModalResult(mrOk);
}

void TLoopbaanNieuwForm::Annuleren()
{
    if (FData->Active() && (FData->State() == dsInsert || FData->State() == dsEdit))
        FData->Cancel();
    SetModalResult(mrCancel);
}

// Closing the window by its title bar does not pass through Annuleren, so an unposted row is
// dropped here as well. After Annuleren the row is no longer being edited.
void TLoopbaanNieuwForm::closeEvent(QCloseEvent* event)
{
    if (FData->Active() && (FData->State() == dsInsert || FData->State() == dsEdit) && ModalResult() != mrOk)
        FData->Cancel();
    TQumoDBForm::closeEvent(event);
}
