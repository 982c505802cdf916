// The actions of the pupil courses screen that change more than the
// current row: the stop and its follow-up enrolment, the class change, the
// swap between instrument and ensemble, the change of administrative
// group, the score recalculation, the evaluation sheet and the lesson
// moments taken over from the class or cleared.

#include "Frmdkoleerlingcursussen.h"

#include "Dkocursusacties.h"
#include "Dlgdkoklaswissel.h"
#include "Dlgdkouitschrijfwizard.h"
#include "Dlgselectevaluatiemodel.h"
#include "Frmdkoinschrijfwizardbase.h"
#include "Frmdkowisseladmgroep.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QPointer>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>

using namespace Dkocursusacties;

namespace {

// The actions come in two kinds: some edit the screen's own datasets, others collect their input
// in a dialog and hand the change to a server job or a wizard. Both work on the current row of the
// course lines or of the options. Whatever a job or wizard changes is not in the open datasets
// yet, so those handlers reopen the lines afterwards, and UpdateActies then works out again which
// actions are enabled.
constexpr auto cEvaluatieficheProvider = "DSPDKOSelectLBEvaluatiefiche";
constexpr auto cWisselAdmgroepForm = "TDKOWisselAdmgroepForm";
constexpr int cJobKlaswissel = 298;
constexpr int cJobHerberekenScore = 280;
constexpr int cJobEvaluatiefiche = 306;

bool InBewerking(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// A field the dataset does not have reads as null instead of failing, so a caller cannot tell a
// missing field from an empty one.
QVariant Waarde(const TDataSet& rij, const char* veld)
{
    const TField* field = rij.FindField(S(veld));
    return field == nullptr ? QVariant() : field->Value();
}

// Null and a missing field both become -1, which lets callers test for a real key with "> 0" or
// pass "none" on as a plain number.
int IdVan(const TDataSet& rij, const char* veld)
{
    const QVariant waarde = Waarde(rij, veld);
    return waarde.isNull() ? -1 : waarde.toInt();
}

// Two nulls are equal and a null never equals a number, so an absent subdivision matches only
// another absent one. Numbers are compared as 64 bits, so a 5 held as int equals a 5 held as a
// large integer.
bool Gelijk(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.toLongLong() == b.toLongLong();
}

} // namespace

// Creates an action, ties its trigger to a method of this form and registers it in FActies, where
// Actie and UpdateActies find it by its object name. That name must therefore stay the same as the
// one used in UpdateActies.
QAction* TDKOLeerlingCursussenForm::NieuweActie(QToolBar* tools, const char* naam, const char* tekst,
                                                const char* hint, void (TDKOLeerlingCursussenForm::*handler)())
{
    auto* actie = Named<QAction>(S(naam), S(tekst), this);
    if (hint != nullptr)
        actie->setToolTip(S(hint));
    connect(actie, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
    // Without a toolbar the action still exists and is enabled and disabled with the rest; it has
    // to be fetched through Actie to be shown elsewhere.
    if (tools != nullptr)
        tools->addAction(actie);
    FActies << actie;
    return actie;
}

// The datasets and data sources of the lines, options and lesson moments must exist before this
// runs, because their events are hooked here and the closing UpdateActies reads them.
void TDKOLeerlingCursussenForm::BouwActies(QToolBar* tools)
{
    FEvaluatiefiche = CreateClientDataSet(S(cEvaluatieficheProvider), S("CDSEvaluatiefiche"));
    tools->addSeparator();
    NieuweActie(tools, "AStop", "Stop", "De leerling stopt gedeeltelijk of volledig met cursussen",
                &TDKOLeerlingCursussenForm::AStopExecute);
    NieuweActie(tools, "AKlaswissel", "Klaswissel", nullptr, &TDKOLeerlingCursussenForm::AKlaswisselExecute);
    NieuweActie(tools, "AOptieWissel", "&Samenspel/Instrument", "Optie samenspel/instrument verwisselen",
                &TDKOLeerlingCursussenForm::AOptieWisselExecute);
    NieuweActie(tools, "AWisselAdmgroep", "Wissel adm. groep", "De leerling wisselt van administratieve groep",
                &TDKOLeerlingCursussenForm::AWisselAdmgroepExecute);
    NieuweActie(tools, "AHerbereken", "Score herberekenen", nullptr, &TDKOLeerlingCursussenForm::AHerberekenExecute);
    NieuweActie(tools, "AEvaluatiefiche", "Evaluatiefiche toekennen", nullptr,
                &TDKOLeerlingCursussenForm::AEvaluatieficheExecute);
    NieuweActie(nullptr, "AKlasToLes", "Overname klas", nullptr, &TDKOLeerlingCursussenForm::AKlasToLesExecute);
    NieuweActie(nullptr, "ALesLeegmaken", "Leegmaken", nullptr, &TDKOLeerlingCursussenForm::ALesLeegmakenExecute);

    // Opening, closing or editing a dataset and moving to another option or lesson moment all
    // influence what is allowed, so each of these events recalculates the whole set of actions.
    FDSLoopbaan->OnStateChange = [this](TDataSource&) { UpdateActies(); };
    FDSVerificatie->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };
    FDSLoopbaanLes->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };
    FDSLoopbaanLes->OnStateChange = [this](TDataSource&) { UpdateActies(); };
    // Runs for a form created through a link of this screen. Only the two enrolment links, matched
    // without regard to case, get the data of the stop; other links are left alone.
    OnCreateLinkForm = [this](TQumoDBForm&, TQumoForm& form, const TQumoFormLink& link) {
        if (link.Name.compare(S(cLinkInschrijfwizard), Qt::CaseInsensitive) == 0 ||
            link.Name.compare(S(cLinkInschrijfwizardND), Qt::CaseInsensitive) == 0)
            VervolgWizardGemaakt(form);
    };
    UpdateActies();
}

QAction* TDKOLeerlingCursussenForm::Actie(const QString& objectName) const
{
    for (QAction* actie : FActies)
        if (actie->objectName() == objectName)
            return actie;
    return nullptr;
}

// Recalculates all actions from scratch, so it can be called at any moment and in any order. It
// only reads the datasets and moves no cursor.
void TDKOLeerlingCursussenForm::UpdateActies()
{
    // No actions exist until BouwActies has run; dataset events before that have nothing to
    // update.
    if (FActies.isEmpty())
        return;
    const bool lijnen = FLoopbaan->Active() && !FLoopbaan->IsEmpty();
    const bool bewerkt = InBewerking(*FLoopbaan);
    const bool wijzigen = CanEdit();
    const auto zet = [this](const char* naam, bool aan) {
        if (QAction* actie = Actie(S(naam)))
            actie->setEnabled(aan);
    };
    // Without a current line both dates stay invalid, and StopMag is told so through its first
    // argument.
    const QDate van = lijnen ? FLoopbaan->FieldByName(S("DKB_VAN"))->AsDate() : QDate();
    const QDate tot = lijnen ? FLoopbaan->FieldByName(S("DKB_TOT"))->AsDate() : QDate();
    zet("AStop", StopMag(lijnen, bewerkt, wijzigen, van, tot, Adminprefs::WerkDatum().date()));
    zet("AKlaswissel", lijnen && !bewerkt && wijzigen);
    const bool verificatie = FVerificatie->Active() && !FVerificatie->IsEmpty();
    zet("AOptieWissel",
        verificatie && OptieWisselMag(ExtraVan("DKOA", FVerificatie->FieldByName(S("AG_DKOOPTIE_FKP"))->Value())));
    // These two stay enabled whatever the rows are, so their handlers deal with an empty dataset
    // themselves: the group change raises an error, the recalculation simply returns.
    zet("AWisselAdmgroep", true);
    zet("AHerbereken", true);
    // The sheet is assigned per subject and teacher, so a line lacking either one (IdVan gives -1)
    // cannot have it.
    zet("AEvaluatiefiche", lijnen && !bewerkt && IdVan(*FLoopbaan, "DKB_INGERICHTVAK_FK") > 0 &&
                               IdVan(*FLoopbaan, "DKB_LEERKRACHT_FK") > 0);
    const bool lesOpen = FLoopbaanLes->Active();
    const bool eigen = lesOpen && !FLoopbaanLes->IsEmpty();
    // Taking over appends rows without comparing them to what is there, so it is offered only
    // while the line has no moments of its own. Clearing is the reverse case: after one of them
    // has succeeded, the other becomes available.
    zet("AKlasToLes", lijnen && lesOpen && !eigen && wijzigen);
    zet("ALesLeegmaken", lijnen && eigen && wijzigen);
}

// Besides answering, this moves the options dataset to the option of the current line; callers
// read that row afterwards.
bool TDKOLeerlingCursussenForm::ZoekVerificatieVanLoopbaan()
{
    if (!FLoopbaan->Active() || FLoopbaan->IsEmpty())
        return false;
    const QVariant dkv = FLoopbaan->FieldByName(S("DKB_DKOVERIFICATIE_FK"))->Value();
    if (dkv.isNull())
        return false;
    if (FVerificatie->Locate(S("DKV_ID"), dkv))
        return true;
    // A row the year filter hides is still the line's option.
    const bool gefilterd = FVerificatie->Filtered();
    // When the row is found the filter stays off, because switching it on again would hide the row
    // that was just made current. When it is not found, the old filter state comes back.
    FVerificatie->SetFiltered(false);
    const bool gevonden = FVerificatie->Locate(S("DKV_ID"), dkv);
    if (!gevonden)
        FVerificatie->SetFiltered(gefilterd);
    return gevonden;
}

void TDKOLeerlingCursussenForm::LoopbanenHeropenen()
{
    // The key has to be read before Close, as the row is gone after it. If the line no longer
    // exists after reopening, Locate finds nothing and the cursor stays where it was.
    const QVariant dkb = FLoopbaan->Active() && !FLoopbaan->IsEmpty() ? FLoopbaan->FieldByName(S("DKB_ID"))->Value()
                                                                      : QVariant();
    FLoopbaan->Close();
    FLoopbaan->Open();
    if (!dkb.isNull())
        FLoopbaan->Locate(S("DKB_ID"), dkb);
    UpdateActies();
}

// --- the stop ------------------------------------------------------------------------------

void TDKOLeerlingCursussenForm::AStopExecute()
{
    // On the options tab the user's own choice of option counts. On another tab the option is
    // derived from the current line, and the stop fails if that line has none.
    if (FTabs->currentWidget() != FTSOpties && !ZoekVerificatieVanLoopbaan())
        Qumoutils::RaiseClientError(S("Interne fout: verificatierecord niet gevonden"));
    if (!FVerificatie->Active() || FVerificatie->IsEmpty())
        Qumoutils::RaiseClientError(S("Interne fout: verificatierecord niet gevonden"));
    // Kept in a field and read now, because the options are refreshed after the wizard and the
    // follow-up screen needs the domain of the option that was stopped.
    FVervolgDomein = IdVan(*FVerificatie, "AG_DKODOMEIN_FKP");
    TDKOUitschrijfWizard wizard(this);
    wizard.SetDataModule(DMQumo());
    wizard.SetDatum(Adminprefs::WerkDatum().date());
    wizard.FInuitID = IdVan(*FVerificatie, "DKV_INUIT_FK");
    wizard.FSCID = FInstellingBron ? IdVan(*FInstellingBron->DataSet(), "SC_ID") : -1;
    wizard.FLLID = FLoopbaan->ParamByName(S("LL_ID"))->AsInteger();
    if (wizard.exec() != QDialog::Accepted)
        return;
    // The qualified name is needed: inside this class a plain VervolgDatum means the getter
    // without arguments, which hides the function of the namespace.
    FVervolgDatum = Dkocursusacties::VervolgDatum(wizard.GetDatum());
    const bool vervolg = wizard.FUseInschrijfwizard;
    // The stop is already carried out here, so lines and options are reread whether or not a
    // follow-up enrolment is wanted.
    LoopbanenHeropenen();
    FVerificatie->Refresh();
    if (!vervolg)
        return;
    // The wizard opens on the institution the pupil list was opened on.
    const QString link = VervolgLink(FVervolgDatum);
    if (TQumoFormLink* formLink = FindFormLink(link))
        formLink->MasterSource = FindDataSourceWithField(FDSLoopbaan, S("IS_CODE"));
    // The created form is filled by VervolgWizardGemaakt through OnCreateLinkForm, so
    // FVervolgDomein and FVervolgDatum must have been set before this call.
    OpenFormLink(link);
}

void TDKOLeerlingCursussenForm::VervolgWizardGemaakt(TQumoForm& form)
{
    // A link can yield another kind of form; that one is left untouched.
    auto* wizard = dynamic_cast<TDKOInschrijfWizardBaseForm*>(&form);
    if (wizard == nullptr)
        return;
    wizard->SetleerlingID(FLoopbaan->ParamByName(S("LL_ID"))->AsInteger());
    wizard->SetInstelling(FInstellingBron ? IdVan(*FInstellingBron->DataSet(), "IS_ID") : -1);
    wizard->SetDomein(FVervolgDomein);
    wizard->SetDatum(FVervolgDatum);
    // When the wizard goes, what it enrolled shows here.
    const QPointer<TDKOLeerlingCursussenForm> scherm(this);
    connect(wizard, &QObject::destroyed, this, [scherm] {
        if (scherm)
            RunUserAction([scherm] { scherm->LoopbanenHeropenen(); });
    });
}

// --- the class change ----------------------------------------------------------------------

void TDKOLeerlingCursussenForm::AKlaswisselExecute()
{
    if (!FLoopbaan->Active() || FLoopbaan->IsEmpty())
        return;
    TDataSet* leerling = FLeerlingBron ? FLeerlingBron->DataSet() : nullptr;
    const QString titel = KlasWisselTitel(leerling ? Waarde(*leerling, "LL_NAAM").toString() : QString(),
                                          leerling ? Waarde(*leerling, "LL_VOORNAAM").toString() : QString(),
                                          FLoopbaan->FieldByName(S("IV_NAAMGEBRUIKER"))->AsString());
    // Taken before the dialog opens, so the job gets the line the user started from.
    const QVariant dkb = FLoopbaan->FieldByName(S("DKB_ID"))->Value();
    try {
        // The dialog is given FKlas itself, so the filter has to stay in place until the dialog
        // has closed.
        FilterKlassen();
        TDKOKlasWisselForm dialog(this);
        dialog.Init(FKlas, IdVan(*FLoopbaan, "DKB_KLAS_FK"), GetConnection(), titel);
        if (dialog.exec() == QDialog::Accepted)
            ExecuteJob(cJobKlaswissel, -1, CreateJobData({dkb, dialog.Datum(), dialog.KlasID()}));
    } catch (...) {
        // FKlas is shared with the class picker of the lines; a filter left behind would limit
        // what that picker shows. The error goes on to the caller after the clean-up.
        KlassenFilterOpheffen();
        LoopbanenHeropenen();
        throw;
    }
    KlassenFilterOpheffen();
    LoopbanenHeropenen();
}

// --- the option swap -----------------------------------------------------------------------

void TDKOLeerlingCursussenForm::AOptieWisselExecute()
{
    if (!FVerificatie->Active() || FVerificatie->IsEmpty())
        return;
    // The start of the current line decides the school year; without a line the enrolment date of
    // the option does.
    const QDate van = FLoopbaan->Active() && !FLoopbaan->IsEmpty() ? FLoopbaan->FieldByName(S("DKB_VAN"))->AsDate()
                                                                   : FVerificatie->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate();
    const QDate begin = Dbchecks::GetSchooljaarStartFrom(van);
    const QDate eind = Dbchecks::GetSchooljaarEndExtFrom(van);
    const QString doel = OptieWisselDoel(ExtraVan("DKOA", FVerificatie->FieldByName(S("AG_DKOOPTIE_FKP"))->Value()));
    TQumoParamClientDataset* opties = Codes("DKOA");
    if (!opties->Active())
        opties->Open();
    QVariant optie;
    // The target is found by its extra code, trimmed before comparing, and the first match wins.
    for (opties->First(); !opties->Eof(); opties->Next())
        if (opties->FieldByName(S("P_EXTRA"))->AsString().trimmed() == doel) {
            optie = opties->FieldByName(S("P_ID"))->Value();
            break;
        }
    if (optie.isNull())
        Qumoutils::RaiseClientError(S("Optie %1 niet gevonden").arg(doel));

    // Copied out now, since the loop further on moves through this same dataset and the current
    // row is then another one.
    const QVariant groep = FVerificatie->FieldByName(S("DKV_ADMGROEP_FK"))->Value();
    const QVariant onderverdeling = FVerificatie->FieldByName(S("AG_DKOOPTIEONDERVERDELING_FKP"))->Value();
    const QVariant graad = FVerificatie->FieldByName(S("AG_DKOGRAAD_FKP"))->Value();
    const QVariant leerjaar = FVerificatie->FieldByName(S("AG_LEERJAAR_FKP"))->Value();
    if (!FAdmgroep->Active())
        FAdmgroep->Open();
    QVariant equivalent;
    // All four values must agree. For a group of grade 2, year 3 without subdivision, a candidate
    // with the target option, grade 2, year 3 and no subdivision fits; the same candidate with a
    // subdivision does not.
    for (FAdmgroep->First(); !FAdmgroep->Eof(); FAdmgroep->Next())
        if (Gelijk(Waarde(*FAdmgroep, "AG_DKOOPTIE_FKP"), optie) &&
            Gelijk(Waarde(*FAdmgroep, "AG_DKOOPTIEONDERVERDELING_FKP"), onderverdeling) &&
            Gelijk(Waarde(*FAdmgroep, "AG_DKOGRAAD_FKP"), graad) &&
            Gelijk(Waarde(*FAdmgroep, "AG_LEERJAAR_FKP"), leerjaar)) {
            equivalent = FAdmgroep->FieldByName(S("AG_ID"))->Value();
            break;
        }
    if (equivalent.isNull())
        Qumoutils::RaiseClientError(S("Er bestaat geen equivalent in de andere optie"));

    // The year filter may hide rows that belong to the swap, so it is lifted during the work and
    // restored on both the normal and the failing path.
    const bool gefilterd = FVerificatie->Filtered();
    FVerificatie->SetFiltered(false);
    try {
        // The keys are collected first and the rows changed afterwards, so that editing and
        // posting cannot disturb the loop that selects them.
        QList<QVariant> rijen;
        for (FVerificatie->First(); !FVerificatie->Eof(); FVerificatie->Next()) {
            const QDate in = FVerificatie->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate();
            const QDate uit = FVerificatie->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate();
            // Selects enrolments that overlap the school year. One that ended the day before its
            // begin is left out, one that ended on the first day counts, and one without an end
            // date is taken as still running. A row without an enrolment date is skipped.
            if (Gelijk(FVerificatie->FieldByName(S("DKV_ADMGROEP_FK"))->Value(), groep) && in.isValid() &&
                in <= eind && (!uit.isValid() || uit >= begin))
                rijen << FVerificatie->FieldByName(S("DKV_ID"))->Value();
        }
        for (const QVariant& dkv : std::as_const(rijen)) {
            if (!FVerificatie->Locate(S("DKV_ID"), dkv))
                continue;
            FVerificatie->Edit();
            FVerificatie->FieldByName(S("DKV_ADMGROEP_FK"))->SetValue(equivalent);
            FVerificatie->Post();
        }
    } catch (...) {
        // A row still being edited is cancelled first, so the filter is not changed in the middle
        // of an edit.
        if (InBewerking(*FVerificatie))
            FVerificatie->Cancel();
        FVerificatie->SetFiltered(gefilterd);
        throw;
    }
    FVerificatie->SetFiltered(gefilterd);
    FVerificatie->Refresh();
    FLoopbaan->Close();
    FLoopbaan->Open();
    // Unlike LoopbanenHeropenen, the swap does not return to the earlier line: both lists start
    // again at their first row.
    FVerificatie->First();
    FLoopbaan->First();
    UpdateActies();
}

// --- the change of administrative group ----------------------------------------------------

void TDKOLeerlingCursussenForm::AWisselAdmgroepExecute()
{
    if (!FVerificatie->Active() || FVerificatie->IsEmpty())
        Qumoutils::RaiseClientError(S("Interne fout: verificatierecord niet gevonden"));
    const int dkv = IdVan(*FVerificatie, "DKV_ID");
    const int is = FInstellingBron ? IdVan(*FInstellingBron->DataSet(), "IS_ID") : -1;
    // The form is created by its class name, and the cast gives null when the result is not of the
    // expected type. The guarded pointer notices when the form is deleted before this method ends.
    QPointer<TDKOWisselAdmgroepForm> wizard = dynamic_cast<TDKOWisselAdmgroepForm*>(
        FormManager().CreateForm(this, S(cWisselAdmgroepForm), nullptr, GetConnection()));
    if (!wizard)
        Qumoutils::RaiseClientError(S("Interne fout: %1 niet gevonden").arg(S(cWisselAdmgroepForm)));
    // Releases the form on every exit, also when Init or ShowModal throws. The deletion itself
    // waits for the event loop, so the form is not destroyed under its own running code.
    const auto weg = qScopeGuard([wizard] {
        if (wizard)
            wizard->deleteLater();
    });
    wizard->Init(dkv, is);
    if (wizard->ShowModal() != mrOk)
        return;
    LoopbanenHeropenen();
    FVerificatie->Refresh();
}

// --- the score and the evaluation sheet ----------------------------------------------------

void TDKOLeerlingCursussenForm::AHerberekenExecute()
{
    // The job calculates from what is stored, so a pending edit is posted first. If the post is
    // refused with an error, the job does not start.
    if (InBewerking(*FLoopbaan))
        FLoopbaan->Post();
    if (!FLoopbaan->Active() || FLoopbaan->IsEmpty())
        return;
    // The job is given the enrolment, official subject, year and option instead of the key of one
    // line, so the whole list is reread afterwards.
    ExecuteJob(cJobHerberekenScore, -1,
               CreateJobData({Waarde(*FLoopbaan, "DKV_INUIT_FK"), Waarde(*FLoopbaan, "DKB_OFFICIEELVAK_FK"),
                              Waarde(*FLoopbaan, "AG_LEERJAAR_FKP"), Waarde(*FLoopbaan, "AG_DKOOPTIE_FKP")}));
    LoopbanenHeropenen();
}

// The sheet's model comes from the subject, or from the user when the subject has none. Subject
// with model 12: no dialog, the job gets 12. Subject without model and dialog cancelled: the model
// stays 0 and the error below is raised.
void TDKOLeerlingCursussenForm::AEvaluatieficheExecute()
{
    if (!FLoopbaan->Active() || FLoopbaan->IsEmpty())
        return;
    const QVariant dkv = FLoopbaan->FieldByName(S("DKB_DKOVERIFICATIE_FK"))->Value();
    const QVariant ps = FLoopbaan->FieldByName(S("DKB_LEERKRACHT_FK"))->Value();
    const QVariant iv = FLoopbaan->FieldByName(S("DKB_INGERICHTVAK_FK"))->Value();
    // Closes the query on every exit, including the answer to keep the sheet and the errors
    // further on.
    const auto sluiten = qScopeGuard([this] { FEvaluatiefiche->Close(); });
    FEvaluatiefiche->Close();
    FEvaluatiefiche->ParamByName(S("DKV_ID"))->SetValue(dkv);
    FEvaluatiefiche->ParamByName(S("PS_ID"))->SetValue(ps);
    FEvaluatiefiche->ParamByName(S("IV_ID"))->SetValue(iv);
    FEvaluatiefiche->Open();
    // A filled DEF_ID means the pupil already has a sheet for this option, teacher and subject.
    // Only an explicit yes continues; closing the question in another way keeps the existing
    // sheet.
    if (!FEvaluatiefiche->IsEmpty() && !FEvaluatiefiche->FieldByName(S("DEF_ID"))->IsNull()) {
        const TModalResult antwoord = Qumodlg::QuestionDlg(
            Caption(), EvaluatieficheVraag(), mtConfirmation, {{mrYes, S(cNieuweFiche)}, {mrNo, S(cFicheBehouden)}});
        if (antwoord != mrYes)
            return;
    }
    qint64 model = 0;
    if (!FVak->Active())
        FVak->Open();
    // Null becomes 0, the same value as for a subject that is not found, so both cases lead to the
    // dialog.
    if (FVak->Locate(S("IV_ID"), iv))
        model = FVak->FieldByName(S("IV_DKOEVALUATIEMODEL_FK"))->IsNull()
                    ? 0
                    : FVak->FieldByName(S("IV_DKOEVALUATIEMODEL_FK"))->AsLargeInt();
    if (model == 0) {
        TSelectEvaluatiemodelForm dialog(this);
        dialog.Init(GetConnection(), Adminprefs::WerkJaarID(),
                    FInstellingBron ? IdVan(*FInstellingBron->DataSet(), "IS_ID") : -1);
        if (dialog.exec() == QDialog::Accepted)
            model = dialog.CDSSelectModellen()->FieldByName(S("DEM_ID"))->AsLargeInt();
    }
    if (model < 1)
        Qumoutils::RaiseClientError(S("Evaluatiefiche is niet toegekend omdat er geen model werd geselecteerd."));
    ExecuteJob(cJobEvaluatiefiche, -1, CreateJobData({dkv, ps, iv, model}));
}

// --- the lesson moments --------------------------------------------------------------------

void TDKOLeerlingCursussenForm::AKlasToLesExecute()
{
    if (!FLoopbaan->Active() || FLoopbaan->IsEmpty())
        return;
    if (!FLoopbaanLes->Active())
        LesmomentenOpenen();
    if (!FKlasLes->Active())
        return;
    // Each class moment becomes one row, posted before the next is appended: three class moments
    // give three posts.
    for (FKlasLes->First(); !FKlasLes->Eof(); FKlasLes->Next()) {
        FLoopbaanLes->Append();
        FLoopbaanLes->FieldByName(S("DLL_DAG"))->SetValue(FKlasLes->FieldByName(S("DKM_DAG"))->Value());
        FLoopbaanLes->FieldByName(S("DLL_TOT"))->SetValue(FKlasLes->FieldByName(S("DKM_TOT"))->Value());
        FLoopbaanLes->FieldByName(S("DLL_VAN"))->SetValue(FKlasLes->FieldByName(S("DKM_VAN"))->Value());
        FLoopbaanLes->FieldByName(S("DLL_LOKAAL_FK"))->SetValue(FKlasLes->FieldByName(S("DKM_LOKAAL_FK"))->Value());
        FLoopbaanLes->Post();
    }
    // The second page is shown once the line has moments of its own; if the class had none, the
    // first page is shown, as after clearing.
    FLesTabs->setCurrentIndex(FLoopbaanLes->IsEmpty() ? 0 : 1);
    UpdateActies();
}

void TDKOLeerlingCursussenForm::ALesLeegmakenExecute()
{
    if (!FLoopbaanLes->Active() || FLoopbaanLes->IsEmpty())
        return;
    // With automatic commit off the deletions stay in the local cache and go to the server
    // together, instead of one write per row. The guard switches it on again even after an error.
    FLoopbaanLes->SetAutoCommit(false);
    const auto terug = qScopeGuard([this] { FLoopbaanLes->SetAutoCommit(true); });
    try {
        FLoopbaanLes->First();
        // After a Delete the next row becomes current, so the loop needs no Next and ends when
        // nothing is left.
        while (!FLoopbaanLes->IsEmpty())
            FLoopbaanLes->Delete();
        FLoopbaanLes->ApplyUpdates(0);
    } catch (...) {
        // Puts the locally deleted rows back, so the screen again shows what it showed before the
        // action.
        FLoopbaanLes->CancelUpdates();
        throw;
    }
    FLesTabs->setCurrentIndex(0);
    UpdateActies();
}
