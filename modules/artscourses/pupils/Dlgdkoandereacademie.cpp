/*
 * Runs one server job that adds an enrolment fee or removes it, depending on the mode Init sets.
 * Adding goes in two stages: BerekenClick prepares the job and opens the proposed amounts, then
 * OKClick executes it under the same job id. Removing goes straight to OKClick. FBerekend tells
 * which stage the dialog is in, and UpdateOK derives the buttons from it and from the two choices.
 * However the dialog ends, Opruimen cleans the job once. A second, smaller dialog only shows the
 * caller's rows in a grid to pick from.
 */
#include "Dlgdkoandereacademie.h"

#include "Schermdelen.h"
#include "Veldrijen.h"
#include "Newparts.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// "DKO inschrijfgeld andere academie"
constexpr int cJob = 469;
constexpr auto cBetaald = "DSPDKODomeinenBetaald";
constexpr auto cTeBetalen = "DSPDKODomeinenTeBetalen";
constexpr auto cVoorstel = "DSPDKOVoorgesteldInschrijfgeld";
constexpr auto cCodes = "ParmDropDown";
constexpr auto cBereken = "Bereken inschrijfgeld";
constexpr auto cLeegmaken = "Inschrijfgeld leegmaken";

} // namespace

// Creates the datasets and the widgets. The lists are opened by Init and the proposal by
// BerekenClick, because their parameters are known only then.
TDKOAndereAcademieDialog::TDKOAndereAcademieDialog(QWidget* parent)
    : TQumoDlg(parent)
{
    setWindowTitle(S("Wijziging andere academie"));
    setObjectName(S("TDKOAndereAcademieDialog"));

    FBetaald = FData.CreateClientDataSet(S(cBetaald), S("CDSDomeinenBetaald"));
    FTeBetalen = FData.CreateClientDataSet(S(cTeBetalen), S("CDSDomeinenTeBetalen"));
    // Gives CDSDomeinen() a dataset before Init picks the list of the actual mode.
    FDomeinen = FTeBetalen;
    FReducties = FData.CreateClientDataSet(S(cCodes), S("CDSReducties"));
    FVoorstel = FData.CreateClientDataSet(S(cVoorstel), S("CDSVoorstel"));
    FVoorstel->SetIDField(S("J_ID"));
    FVoorstel->AddCalcField(S("J_CURRTOT"), TFieldType::ftCurrency);
    // The total is worked out from the three amounts, so 100, 20 and 5 show 125, and it follows a
    // change in either extra.
    FVoorstel->OnCalcFields = [](TDataSet& rij) {
        rij.FieldByName(S("J_CURRTOT"))
            ->SetAsCurrency(rij.FieldByName(S("J_CURRENCY1"))->AsCurrency() +
                            rij.FieldByName(S("J_CURRENCY2"))->AsCurrency() +
                            rij.FieldByName(S("J_CURRENCY3"))->AsCurrency());
    };
    // Runs at each opening, since the proposal is closed and reopened for a new calculation. The
    // official amount and the total are locked, which leaves the two extras to edit.
    FVoorstel->AfterOpen = [](TDataSet& rijen) {
        rijen.SetDisplayLabels({{"J_CURRENCY1", "Officieel bedrag"},
                                {"J_CURRENCY2", "Extra bedrag"},
                                {"J_CURRENCY3", "&Extra voor d/m/w"},
                                {"J_CURRTOT", "Totaal te betalen"}});
        rijen.FieldByName(S("J_CURRENCY1"))->SetReadOnly(true);
        rijen.FieldByName(S("J_CURRTOT"))->SetReadOnly(true);
    };
    FDSVoorstel = FData.CreateDataSource(FVoorstel);

    auto* layout = new QVBoxLayout(this);
    LTitel = new QLabel(this);
    LTitel->setObjectName(S("LTitel"));
    LTitel->setWordWrap(true);
    layout->addWidget(LTitel);
    auto* form = new QFormLayout;
    LUDomein = new TQumoCustomLookupEdit(this);
    LUDomein->setObjectName(S("LUDomein"));
    LUDomein->OnChange = [this] { UpdateOK(); };
    form->addRow(S("Domein"), LUDomein);
    LReductie = new QLabel(S("Reductie"), this);
    LUReductie = new TQumoCustomLookupEdit(this);
    LUReductie->setObjectName(S("LUReductie"));
    LUReductie->SetLookupDataSet(FReducties, S("P_ID"), S("P_OMSCHRIJVING"));
    LUReductie->OnChange = [this] { UpdateOK(); };
    form->addRow(LReductie, LUReductie);
    layout->addLayout(form);

    BBereken = Named<QPushButton>(S("BBereken"), S(cBereken), this);
    connect(BBereken, &QPushButton::clicked, this, Guarded([this] { BerekenClick(); }));
    layout->addWidget(BBereken);

    PInschrijfgeld = new QWidget(this);
    PInschrijfgeld->setObjectName(S("PInschrijfgeld"));
    auto* bedragen = new QFormLayout(PInschrijfgeld);
    // Takes the member pointer by reference, so one call creates the editor, stores it and adds
    // its row to the form.
    const auto bedrag = [this, bedragen](TQumoDBEdit*& editor, const char* veld, const char* naam) {
        editor = Schermdelen::Veld<TQumoDBEdit>(PInschrijfgeld, naam, FDSVoorstel, veld);
        Veldrijen::Rij(*bedragen, PInschrijfgeld, FDSVoorstel, veld, editor);
    };
    bedrag(EDOfficieel, "J_CURRENCY1", "EDOfficieel");
    bedrag(EDExtra, "J_CURRENCY2", "EDExtra");
    bedrag(EDExtraDMW, "J_CURRENCY3", "EDExtraDMW");
    bedrag(EDTotaal, "J_CURRTOT", "EDTotaal");
    layout->addWidget(PInschrijfgeld);

    LTekst = new QLabel(this);
    LTekst->setObjectName(S("LTekst"));
    LTekst->setWordWrap(true);
    layout->addWidget(LTekst);

    BOK = AddOkButton(S("OK"), S("BOK"), [this] { OKClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

// Owns: the job rows of job 469 under its job id, cleaned when it goes.
TDKOAndereAcademieDialog::~TDKOAndereAcademieDialog()
{
    // Covers a dialog that is destroyed without having been closed; after done() this call does
    // nothing.
    Opruimen();
}

// Must come before any click, because BerekenClick and OKClick use FScherm without a check.
// FBerekend and FOpgeruimd are not reset here, so one dialog object serves one job from start to
// end.
void TDKOAndereAcademieDialog::Init(TQumoForm* scherm, int diuID, int jobID, bool verwijderen,
                                    const QString& academie, const QString& gemeente, const QString& school)
{
    FScherm = scherm;
    FDIUID = diuID;
    FJobID = jobID;
    FVerwijderen = verwijderen;
    if (verwijderen) {
        LTitel->setText(S("U bedoelt dat officieel inschrijvingsgeld in de academie \"%1\" (%2) is betaald voor volgend "
                          "domein:")
                            .arg(academie, gemeente));
        LTekst->setText(S("Door op OK te klikken zal het inschrijvingsgeld in de academie \"%1\" verwijderd worden.")
                            .arg(school));
    } else {
        LTitel->setText(S("U bedoelt dat officieel inschrijvingsgeld moet aangerekend worden voor volgend domein:"));
        LTekst->setText(S("Door op OK te klikken zal het inschrijvingsgeld in de academie \"%1\" toegevoegd worden.")
                            .arg(school));
    }
    LReductie->setVisible(!verwijderen);
    LUReductie->setVisible(!verwijderen);
    BBereken->setVisible(!verwijderen);
    PInschrijfgeld->setVisible(!verwijderen);

    FDomeinen = verwijderen ? FBetaald : FTeBetalen;
    // The parameter counts at the next opening, so the list is closed, given the enrolment and
    // opened again.
    FDomeinen->Close();
    LUDomein->SetLookupDataSet(FDomeinen, S("P_ID"), S("P_OMSCHRIJVING"));
    FDomeinen->ParamByName(S("DIU_ID"))->SetValue(diuID);
    FDomeinen->Open();
    // With no domain there is nothing to choose and OK stays disabled; a single domain is chosen
    // in advance.
    if (FDomeinen->IsEmpty()) {
        LUDomein->setEnabled(false);
        LUDomein->Editor()->setPlaceholderText(S("geen domeinen gevonden die aan de voorwaarden voldoen"));
    } else if (FDomeinen->RecordCount() == 1) {
        FDomeinen->First();
        LUDomein->SetLookupID(FDomeinen->FieldByName(S("P_ID"))->AsLargeInt());
    }
    FReducties->Close();
    FReducties->ParamByName(S("P_TYPE"))->SetValue(S("DKKA"));
    FReducties->Open();
    // The reduction with code NVT is the first choice when the list has it. This also happens in
    // delete mode, where the field is hidden.
    if (FReducties->Locate(S("P_CODE"), S("NVT")))
        LUReductie->SetLookupID(FReducties->FieldByName(S("P_ID"))->AsLargeInt());
    UpdateOK();
}

// The job reads these values by position, so their order must stay. An id of 0 or less goes as
// null. A reduction that Init chose goes along in delete mode too.
QVariant TDKOAndereAcademieDialog::JobData() const
{
    const qint64 reductie = LUReductie->GetLookupID();
    const qint64 domein = LUDomein->GetLookupID();
    return TQumoForm::CreateJobData({FDIUID, reductie > 0 ? QVariant(reductie) : QVariant(),
                                     domein > 0 ? QVariant(domein) : QVariant(), FVerwijderen, QVariant()});
}

void TDKOAndereAcademieDialog::BerekenClick()
{
    // The one button has two roles: after a calculation the same click undoes it.
    if (FBerekend) {
        Leegmaken();
        return;
    }
    if (LUDomein->GetLookupID() <= 0 || LUReductie->GetLookupID() <= 0)
        return;
    // The job has to be prepared before the proposal opens, because FVoorstel finds its rows by
    // this job id.
    FScherm->PrepareJob(cJob, FJobID, JobData());
    // Both choices are locked while a proposal is shown. OKClick builds its job data from them
    // again, so they must still be the ones the amounts were computed for.
    LUDomein->setEnabled(false);
    LUReductie->setEnabled(false);
    FVoorstel->Close();
    FVoorstel->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    FVoorstel->Open();
    FBerekend = true;
    BBereken->setText(S(cLeegmaken));
    UpdateOK();
}

void TDKOAndereAcademieDialog::Leegmaken()
{
    // The proposal closes before its job is cleaned. FJobID then moves to the new id, so a later
    // calculation, OK and the final cleaning all use that one.
    FVoorstel->Close();
    FScherm->CleanJob(cJob, FJobID);
    FJobID = FScherm->GetJobID();
    LUDomein->setEnabled(!FDomeinen->IsEmpty());
    LUReductie->setEnabled(true);
    FBerekend = false;
    BBereken->setText(S(cBereken));
    UpdateOK();
}

void TDKOAndereAcademieDialog::UpdateOK()
{
    const bool domein = LUDomein->GetLookupID() > 0;
    const bool reductie = LUReductie->GetLookupID() > 0;
    // After a calculation the button stays enabled whatever is chosen, since it is the way back to
    // a new choice.
    BBereken->setEnabled(FBerekend || (domein && reductie));
    BOK->setEnabled(domein && (FVerwijderen || (reductie && FBerekend)));
}

void TDKOAndereAcademieDialog::OKClick()
{
    // OKClick is public and can be called without the button, so the state is worked out afresh
    // before it is tested.
    UpdateOK();
    if (!BOK->isEnabled())
        return;
    const QVariant data = JobData();
    // Posts an extra amount that is still being edited before the job runs. In delete mode the
    // proposal was never opened, so this is skipped.
    if (FVoorstel->Active() && (FVoorstel->State() == dsEdit || FVoorstel->State() == dsInsert))
        FVoorstel->Post();
    FScherm->ExecuteJob(cJob, FJobID, data);
    Qumodlg::QumoMessage(FVerwijderen ? S("Inschrijvingsgeld verwijderd uit \"Betalingen - Te betalen\"")
                                      : S("Inschrijvingsgeld toegevoegd aan \"Betalingen - Te betalen\""));
    // Reached only when the job raised nothing; otherwise the dialog stays open. Accepting leads
    // through done(), which cleans the job.
    accept();
}

// Qt sends both accept and reject through here, so OK and cancel clean up alike.
void TDKOAndereAcademieDialog::done(int result)
{
    Opruimen();
    TQumoDlg::done(result);
}

void TDKOAndereAcademieDialog::Opruimen()
{
    // Nothing to clean when it was done before, when Init never ran or when there is no valid job
    // id.
    if (FOpgeruimd || FScherm == nullptr || FJobID <= 0)
        return;
    // Set before the work starts, so the destructor does not try again if cleaning fails.
    FOpgeruimd = true;
    FVoorstel->Close();
    // The action gets copies instead of the dialog itself, which may already be in its destructor.
    TQumoForm* scherm = FScherm;
    const int job = FJobID;
    TQumoForm::RunUserAction([scherm, job] { scherm->CleanJob(cJob, job); });
}

TVeranderAttestDialog::TVeranderAttestDialog(QWidget* parent)
    : TQumoDlg(parent)
{
    setWindowTitle(S("Nieuw attest"));
    setObjectName(S("TVeranderAttestDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(S("Selecteer het nieuwe reductie attest:"), this);
    layout->addWidget(label);
    FGrid = Named<TQumoDBgrid>(S("GRAttesten"), this);
    // A double click has the same outcome as the button: the row chosen is the current one.
    FGrid->OnDblClick = [this] { accept(); };
    layout->addWidget(FGrid, 1);
    AddOkButton(S("&Ok"), S("BOK"));
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

// The grid works on the caller's own source, which is how the chosen row gets back to the caller.
void TVeranderAttestDialog::SetDatasource(TDataSource* source)
{
    FGrid->SetDataSource(source);
}
