/*
 * Shows how many records of each kind go with a module variant and runs the cancelling job for
 * them one by one. Init stores the keys and calls LaadData, which splits the rows over one
 * filtered copy per kind; Start then lets Annuleer walk those copies kind after kind and calls
 * LaadData again. The lists of copies, counts and labels share the index of Soorten, with the
 * totals as an extra last label. FMagStarten keeps the start button off during a run.
 */
#include "Dlgvwoannuleerimv.h"

#include "Schermdelen.h"
#include "Vwoannuleerimv.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dmqumo.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cAnnulatieProvider = "DSPVWOSelectIMVAnnulatieData";

using Vwoannuleerimv::Soorten;

} // namespace

TVWOAnnuleerIMVForm::TVWOAnnuleerIMVForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Ingerichte modulevariant annuleren"));
    SetTabCaption(S("Annuleer Ingerichte modulevariant"));
    CDSAnnulatieData = CreateClientDataSet(S(cAnnulatieProvider), S("CDSAnnulatieData"));
    CDSAnnulatieData->SetReadOnly(true);
    // Each kind gets its own dataset without a provider; LaadData fills it from the rows already
    // read, so the server is asked only once.
    for (int i = 0; i < Soorten().size(); ++i) {
        FKopieen << CreateClientDataSet(QString(), S("CDSSoort%1").arg(i));
        FAantallen << 0;
    }

    auto* layout = new QVBoxLayout(this);
    auto* imv = new QGridLayout();
    const auto regel = [this, imv](int rij, const char* caption, const char* naam) {
        imv->addWidget(new QLabel(S(caption), this), rij, 0);
        auto* waarde = Named<QLabel>(S(naam), this);
        imv->addWidget(waarde, rij, 1);
        return waarde;
    };
    FLBAfkorting = regel(0, "Afkorting:", "LBAfkorting");
    FLBCode = regel(1, "Code:", "LBCode");
    FLBOmschrijving = regel(2, "Omschrijving:", "LBOmschrijving");
    imv->setColumnStretch(1, 1);
    layout->addLayout(imv);

    auto* records = Named<QGroupBox>(
        S("GBRecords"), S("Het verwijderen van de IMV verwijdert ook onderstaande records"), this);
    auto* tellingen = new QGridLayout(records);
    tellingen->addWidget(new QLabel(S("Davinci"), records), 0, 1);
    tellingen->addWidget(new QLabel(S("Qumo"), records), 0, 2);
    // Appends to FDavinci and FQumo, so the order of the calls fixes the index by which a kind's
    // labels are found.
    const auto telling = [this, records, tellingen](int rij, const QString& caption, const QString& naam) {
        tellingen->addWidget(new QLabel(caption, records), rij, 0);
        auto* davinci = Named<QLabel>(S("LBDavinci") + naam, S("0"), records);
        auto* qumo = Named<QLabel>(S("LBQumo") + naam, S("0"), records);
        tellingen->addWidget(davinci, rij, 1);
        tellingen->addWidget(qumo, rij, 2);
        FDavinci << davinci;
        FQumo << qumo;
    };
    // Row 0 holds the column headings, so the kind with index 0 goes to row 1.
    for (int i = 0; i < Soorten().size(); ++i)
        telling(i + 1, S(Soorten().at(i).Label), QString::number(Soorten().at(i).IdType));
    // The totals have to be added last, because LaadData and the label getters reach them with
    // last().
    telling(int(Soorten().size()) + 1, S("Totaal aantal te annuleren / verwijderen records:"), S("Totaal"));
    tellingen->setColumnStretch(0, 1);
    layout->addWidget(records);

    auto* keuze = Named<QGroupBox>(S("GBKeuze"), S("Records in de Qumo databank..."), this);
    auto* keuzes = new QVBoxLayout(keuze);
    FRBBehouden = Named<QRadioButton>(S("RBBehouden"),
                                      S("Behouden en deze worden na correcties opnieuw gemeld"), keuze);
    FRBBehouden->setToolTip(S("-Alles wordt geannuleerd bij Davinci\r\n-Het vinkje klaar voor davinci wordt uitgevinkt\r\n"
                              "-Het vinkje inschrijven mag op de klas wordt ook uitgevinkt.\r\n Je kan dit terug "
                              "aanvinken als deze module dan terug gemeld is."));
    FRBVerwijderen = Named<QRadioButton>(S("RBVerwijderen"), S("Verwijderen"), keuze);
    keuzes->addWidget(FRBBehouden);
    keuzes->addWidget(FRBVerwijderen);
    layout->addWidget(keuze);
    // Either button can complete the conditions for starting, so both have them tested again.
    for (QRadioButton* knop : {FRBBehouden, FRBVerwijderen})
        connect(knop, &QRadioButton::toggled, this, [this] { UpdateStart(); });

    FBStart = Schermdelen::Knop(this, S("Start annulatie / verwijdering"), "BStart", [this] { Start(); });
    layout->addWidget(FBStart, 0, Qt::AlignLeft);

    FLBTotaal = Named<QLabel>(S("LBTotaleVoortgang"), S("Totale voortgang"), this);
    FPBTotaal = Named<QProgressBar>(S("PBTotaal"), this);
    FLBSub = Named<QLabel>(S("LBSubVoortgang"), S("Sub voortgang"), this);
    FPBSub = Named<QProgressBar>(S("PBSub"), this);
    for (QWidget* w : {static_cast<QWidget*>(FLBTotaal), static_cast<QWidget*>(FPBTotaal),
                       static_cast<QWidget*>(FLBSub), static_cast<QWidget*>(FPBSub)})
        layout->addWidget(w);
    // Hides the progress widgets until a run begins; it needs the radio buttons, the labels and
    // the bars to exist.
    ZetBezig(false);
    resize(560, 480);
}

// An index past the end of the list gives a null pointer, as QList::value returns a default value
// there.
QLabel* TVWOAnnuleerIMVForm::LBDavinci(int soort) const
{
    return soort < 0 ? FDavinci.last() : FDavinci.value(soort);
}

QLabel* TVWOAnnuleerIMVForm::LBQumo(int soort) const
{
    return soort < 0 ? FQumo.last() : FQumo.value(soort);
}

void TVWOAnnuleerIMVForm::Init(int imvID, int schoolID, int instellingID, const QString& afkorting,
                               const QString& code, const QString& omschrijving, TDMQumo* dataModule)
{
    // A new variant starts without a job id, so its first run asks for one.
    FJobID = -1;
    FIMVID = imvID;
    FSchoolID = schoolID;
    FInstellingID = instellingID;
    FLBAfkorting->setText(afkorting);
    FLBCode->setText(code);
    FLBOmschrijving->setText(omschrijving);
    FDataModule = dataModule;
    // The connection has to be set before LaadData opens the dataset. Without a data module the
    // form keeps the connection it has.
    if (dataModule)
        SetConnection(dataModule->GetConnection());
    LaadData();
}

void TVWOAnnuleerIMVForm::LaadData()
{
    // Closing first makes the new parameters count and the rows be read afresh, also when the
    // dataset was open from an earlier run.
    CDSAnnulatieData->Close();
    CDSAnnulatieData->ParamByName(S("SC_ID"))->SetAsInteger(FSchoolID);
    CDSAnnulatieData->ParamByName(S("IMV_ID"))->SetAsInteger(FIMVID);
    CDSAnnulatieData->Open();
    // The counting below reads this field on each row, so its absence is reported before any label
    // changes.
    if (!CDSAnnulatieData->FindField(S("ID_STATUSOBJECT")))
        Qumoutils::RaiseClientError(S("Interne fout: Veld statusobject niet gevonden"));
    const TDataPacket rijen = CDSAnnulatieData->ToPacket();
    int davinciTotaal = 0;
    for (int i = 0; i < Soorten().size(); ++i) {
        TQumoClientDataSet* kopie = FKopieen.at(i);
        // The old filter goes off before the new rows are loaded, and is set again for this kind
        // afterwards. For a kind with IdType 3 the expression is "(ID_TYPE = 3)".
        kopie->SetFiltered(false);
        kopie->LoadFromPacket(rijen);
        kopie->SetFilter(Sysutils::Format(S("(ID_TYPE = %d)"), {Soorten().at(i).IdType}));
        kopie->SetFiltered(true);
        int davinci = 0;
        for (kopie->First(); !kopie->Eof(); kopie->Next())
            if (Vwoannuleerimv::InDavinci(kopie->FieldByName(S("ID_STATUSOBJECT"))->AsInteger()))
                ++davinci;
        // The counting loop left the cursor at the end. The count is taken with the filter on, and
        // Annuleer uses it as the maximum of the sub progress.
        kopie->First();
        FAantallen[i] = kopie->RecordCount();
        FDavinci.at(i)->setText(QString::number(davinci));
        FQumo.at(i)->setText(QString::number(FAantallen.at(i)));
        davinciTotaal += davinci;
    }
    FDavinci.last()->setText(QString::number(davinciTotaal));
    // This total comes from the unfiltered rows and not from adding up the kinds, unlike the
    // Davinci total beside it.
    FQumo.last()->setText(QString::number(CDSAnnulatieData->RecordCount()));
    // The choice is made anew for every run.
    for (QRadioButton* knop : {FRBBehouden, FRBVerwijderen}) {
        // Qt does not let the ticked button of an exclusive set be unticked, so the exclusiveness
        // is lifted for a moment.
        knop->setAutoExclusive(false);
        knop->setChecked(false);
        knop->setAutoExclusive(true);
    }
    UpdateStart();
}

// Starting needs an idle form, at least one record and a choice between keeping and deleting.
// LaadData clears that choice, so the button is off after each load.
void TVWOAnnuleerIMVForm::UpdateStart()
{
    FBStart->setEnabled(FMagStarten && CDSAnnulatieData->Active() && CDSAnnulatieData->RecordCount() > 0
                        && (FRBBehouden->isChecked() || FRBVerwijderen->isChecked()));
}

void TVWOAnnuleerIMVForm::ZetBezig(bool bezig)
{
    // Set before UpdateStart is called below, which reads it; as long as it is false no other
    // change can switch the start button on.
    FMagStarten = !bezig;
    FRBBehouden->setEnabled(!bezig);
    FRBVerwijderen->setEnabled(!bezig);
    for (QWidget* w : {static_cast<QWidget*>(FLBTotaal), static_cast<QWidget*>(FPBTotaal),
                       static_cast<QWidget*>(FLBSub), static_cast<QWidget*>(FPBSub)})
        w->setVisible(bezig);
    if (FBStart && CDSAnnulatieData)
        UpdateStart();
}

void TVWOAnnuleerIMVForm::Start()
{
    // A direct call of Start is bound by the same conditions as a click on the button.
    if (!FBStart->isEnabled())
        return;
    // The job is told "-" to delete the school's records and "+" to keep them.
    const QString behouden = FRBVerwijderen->isChecked() ? S("-") : S("+");
    ZetBezig(true);
    FBStart->setEnabled(false);
    try {
        // Asked for once and kept for later runs. It happens inside the try, so a failure here
        // also brings the form back to idle.
        if (FJobID == -1)
            FJobID = GetJobID();
        FPBTotaal->setRange(0, CDSAnnulatieData->RecordCount());
        FPBTotaal->setValue(0);
        int totaal = 0;
        for (int i = 0; i < Soorten().size(); ++i)
            Annuleer(i, behouden, totaal);
    } catch (...) {
        // What went through stays done; the counts show what is left.
        ZetBezig(false);
        // Comes after ZetBezig(false), so the button state it sets at the end is that of an idle
        // form.
        LaadData();
        throw;
    }
    ZetBezig(false);
    LaadData();
}

// `totaal` runs on over the kinds while `positie` restarts: after a kind of 2 records, the second
// record of the next kind has positie 2 and totaal 4. An exception leaves this loop and also ends
// the kinds still to come, through the catch in Start.
void TVWOAnnuleerIMVForm::Annuleer(int soort, const QString& behouden, int& totaal)
{
    const Vwoannuleerimv::TSoort& def = Soorten().at(soort);
    TQumoClientDataSet* kopie = FKopieen.at(soort);
    const int maximum = FAantallen.at(soort);
    FPBSub->setRange(0, maximum);
    FPBSub->setValue(0);
    // The fields are looked up once; their values follow the cursor as the loop moves it.
    TField* id = kopie->FindField(S("ID_ID"));
    TField* data = kopie->FindField(S("ID_DATA_FK"));
    TField* type = kopie->FindField(S("ID_TYPE"));
    // All the fields are checked before the first job runs, so a missing one stops this kind
    // before any of its records is handled.
    if (!id || !data || !type || !kopie->FindField(S("ID_DAVINCIID"))
        || !kopie->FindField(S("ID_DAVINCICONCURRENCYTOKEN")) || !kopie->FindField(S("ID_STATUSOBJECT")))
        Qumoutils::RaiseClientError(S("Fout in toekenning velden"));
    const QString database = FDataModule ? FDataModule->DatabaseName() : QString();
    int positie = 0;
    for (kopie->First(); !kopie->Eof(); kopie->Next()) {
        ++positie;
        ++totaal;
        FPBSub->setValue(positie);
        FPBTotaal->setValue(totaal);
        FLBSub->setText(Vwoannuleerimv::VoortgangSoort(S(def.Naam), positie, maximum));
        FLBTotaal->setText(Vwoannuleerimv::VoortgangTotaal(totaal, FPBTotaal->maximum()));
        // The loop holds the GUI thread, so the bars and texts would not be repainted without
        // this. User input is left waiting, which keeps clicks and keys from coming in between two
        // jobs.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // One job per record; `positie == 1` marks the first record of the kind.
        ExecuteJob(Vwoannuleerimv::JobAnnulatieCalls, FJobID,
                   CreateJobData(Vwoannuleerimv::JobWaarden(FInstellingID, def.CallType, database, id->AsLargeInt(),
                                                            data->AsLargeInt(), type->AsInteger(), positie == 1,
                                                            behouden)));
    }
}

bool TVWOAnnuleerIMVForm::CanClose()
{
    // The job is cleaned only after the base form has agreed to close, so a refused close leaves
    // the job id usable for a next run.
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { CleanJob(Vwoannuleerimv::JobAnnulatieCalls, FJobID); });
    return true;
}
