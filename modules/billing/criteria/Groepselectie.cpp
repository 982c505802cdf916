/*
 * Builds the group and identification pages, creates the datasets behind them and runs the
 * selection job that fills those datasets. A caller makes the datasets with MaakRijen, loads them
 * with LaadGroepen, sends each posted tick to GroepGewijzigd and then reads the result with
 * LeesIdentificaties. The caller's jobData list is the shared state: LaadGroepen fills slots that
 * GroepGewijzigd and Reset send again, so loading has to come first. The rows live on the server
 * under the job id, and each dataset is closed and opened again to see what a job step changed.
 */
#include "criteria/Groepselectie.h"

#include "criteria/Velden.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumostatus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Groepselectie {

// The value is compared before editing, so a row that already has it causes no post and no job
// step. With 30 groups of which 28 are ticked, ticking all posts 2 rows.
void ZetAlles(TDataSet& rijen, bool aan)
{
    // A list that has not been opened yet is left alone, so a button may call this before the rows
    // are loaded.
    if (!rijen.Active())
        return;
    TCursorGuard cursor;
    const QString waarde = aan ? S("+") : S("-");
    for (rijen.First(); !rijen.Eof(); rijen.Next()) {
        if (rijen.FieldByName(S("J_BOOLEAN1"))->AsString() == waarde)
            continue;
        rijen.Edit();
        rijen.FieldByName(S("J_BOOLEAN1"))->SetValue(waarde);
        rijen.Post();
    }
    rijen.First();
}

TGroepenPagina MaakGroepenPagina(QWidget* parent, TDataSource* bron)
{
    TGroepenPagina p;
    p.Pagina = new QWidget(parent);
    auto* layout = new QVBoxLayout(p.Pagina);
    p.Aantal = Named<QLabel>(S("LBAantalGroepen"), p.Pagina);
    auto* kop = new QHBoxLayout;
    kop->addWidget(new QLabel(S("Groepen"), p.Pagina));
    kop->addWidget(p.Aantal, 1);
    layout->addLayout(kop);
    p.Grid = Named<TQumoDBgrid>(S("GRGroepen"), p.Pagina);
    p.Grid->SetDataSource(bron);
    p.Grid->SetCheckField(S("J_BOOLEAN1"));
    layout->addWidget(p.Grid, 1);
    p.Knoppen = new QHBoxLayout;
    p.Alles = Velden::Knop(p.Pagina, "BTGroepenAlles", "Selectie &alles");
    p.Niets = Velden::Knop(p.Pagina, "BTGroepenNiets", "Selectie &niets");
    p.Knoppen->addWidget(p.Alles);
    p.Knoppen->addWidget(p.Niets);
    p.Knoppen->addStretch(1);
    layout->addLayout(p.Knoppen);
    return p;
}

// The look-up stores the field named by `sleutel` and shows IG_CODE, so the caller decides which
// id its own filter compares with.
TIdentificatiesPagina MaakIdentificatiesPagina(QWidget* parent, TDataSource* bron, TQumoClientDataSet* groepen,
                                               const char* sleutel)
{
    TIdentificatiesPagina p;
    p.Pagina = new QWidget(parent);
    auto* layout = new QVBoxLayout(p.Pagina);
    p.Kop = new QHBoxLayout;
    p.Aantal = Named<QLabel>(S("LBAantalIdentificaties"), p.Pagina);
    p.Kop->addWidget(new QLabel(S("Identificaties"), p.Pagina));
    p.Kop->addWidget(p.Aantal);
    p.Kop->addWidget(new QLabel(S("Overzicht"), p.Pagina));
    p.Overzicht = Velden::Opzoeken(p.Pagina, "LUOverzicht", groepen, sleutel, "IG_CODE");
    p.Kop->addWidget(p.Overzicht, 1);
    layout->addLayout(p.Kop);
    p.Grid = Named<TQumoDBgrid>(S("GRIdentificaties"), p.Pagina);
    p.Grid->SetDataSource(bron);
    p.Grid->SetCheckField(S("J_BOOLEAN1"));
    layout->addWidget(p.Grid, 1);
    p.Knoppen = new QHBoxLayout;
    p.Alles = Velden::Knop(p.Pagina, "BTIdenAlles", "Selectie &alles");
    p.Niets = Velden::Knop(p.Pagina, "BTIdenNiets", "Selectie &niets");
    p.Knoppen->addWidget(p.Alles);
    p.Knoppen->addWidget(p.Niets);
    p.Knoppen->addStretch(1);
    layout->addLayout(p.Knoppen);
    return p;
}

// The datasets come back closed, with their record type filled in but no job id; Heropen supplies
// that id and opens them.
TRijen MaakRijen(TQumoDBForm& form, std::function<void(TDataSet&)> identificatiesGeopend)
{
    TRijen r;
    r.Groepen = form.CreateClientDataSet(S("DSPJBGroepen"), S("CDSGroepen"));
    r.Groepen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"}, {"IG_CODE", "Code"}, {"IG_DESCRIPTION", "Omschrijving"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "IG_ID"});
    };
    r.Groepen2 = form.CreateClientDataSet(S("DSPJBGroepen2"), S("CDSGroepen2"));
    r.Groepen2->SetReadOnly(true);
    r.Groepen2->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IG_CODE", "Code"}, {"IG_DESCRIPTION", "Omschrijving"}});
    };
    r.Identificaties = form.CreateClientDataSet(S("DSPJBIdentificaties"), S("CDSIdentificaties"));
    // The screen's own handler is moved into the lambda and so lives as long as the dataset keeps
    // it. It runs after the shared labels and hidden columns, which lets it add to them or change
    // them.
    r.Identificaties->AfterOpen = [eigen = std::move(identificatiesGeopend)](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                                  {"ID_CODE", "Code"},
                                  {"ID_NAME", "Naam"},
                                  {"ID_FIRSTNAME", "Voornaam"},
                                  {"IG_CODE", "Groep"},
                                  {"SORTEERNAAM", "Sorteernaam"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "ID_ID"});
        // An empty std::function throws when called, so a screen without additions may pass one.
        if (eigen)
            eigen(dataSet);
    };
    // Both group datasets read type 1 and the identifications type 2; the type keeps the two kinds
    // of row apart within one job id.
    for (TQumoClientDataSet* rijen : {r.Groepen, r.Groepen2, r.Identificaties})
        rijen->ParamByName(S("J_TYPERECORD"))->SetValue(rijen == r.Identificaties ? 2 : 1);
    // Throwing in the before-event stops the insert or delete before it starts. Groepen2 needs no
    // such handler because it is read-only.
    for (TQumoClientDataSet* rijen : {r.Groepen, r.Identificaties}) {
        rijen->BeforeInsert = [](TDataSet&) { throw EAbort(); };
        rijen->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    }
    return r;
}

// The dataset is closed before the parameter changes, so that opening it runs the query with the
// new job id instead of keeping the rows of the old one.
void Heropen(TQumoClientDataSet* rijen, int jobId)
{
    rijen->Close();
    rijen->ParamByName(S("J_JOBID"))->SetValue(jobId);
    rijen->Open();
}

namespace {

constexpr int cJobSelectie = 202;

} // namespace

// Expects `jobData` to have nine slots already, since slot 8 is written by index. Slots 1 and 6
// belong to a single group and are left for GroepGewijzigd. The criterion in slot 5 is held at -1
// here, because it applies when a group is ticked and not when the groups are listed.
void LaadGroepen(TQumoForm& form, int jobId, const TRijen& rijen, QVariantList& jobData, const TVoorwaarden& v)
{
    jobData[0] = v.TypeIden;
    jobData[2] = v.Doelgroep;
    jobData[3] = v.Werkdatum;
    jobData[4] = v.OpWerkdatum;
    jobData[5] = -1;
    jobData[7] = 2;
    jobData[8] = v.Datum;
    form.ExecuteJob(cJobSelectie, jobId, TQumoForm::CreateJobData(jobData));
    Heropen(rijen.Groepen, jobId);
    Heropen(rijen.Identificaties, jobId);
}

// Slots 0 and 2, the kind of identification and the target group, are not written here: they still
// hold what LaadGroepen put there. Nothing is read again either, so the caller can handle a series
// of ticks and refresh the identifications once.
void GroepGewijzigd(TQumoForm& form, int jobId, QVariantList& jobData, TDataSet& groep, const TVoorwaarden& v)
{
    jobData[1] = groep.FieldByName(S("IG_ID"))->AsLargeInt();
    jobData[3] = v.Werkdatum;
    jobData[4] = v.OpWerkdatum;
    jobData[5] = v.Criterium;
    jobData[6] = groep.FieldByName(S("IG_CODE"))->AsString();
    // "+" gives step 3; any other content, an empty value included, gives step 4.
    jobData[7] = groep.FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+") ? 3 : 4;
    jobData[8] = v.Datum;
    form.ExecuteJob(cJobSelectie, jobId, TQumoForm::CreateJobData(jobData));
}

void Reset(TQumoForm& form, int jobId, const QVariantList& jobData, const TRijen& rijen, bool heropen)
{
    // Unposted edits are dropped before the job's rows are cleaned, so no half-made tick outlives
    // the row it belongs to.
    for (TQumoClientDataSet* r : {rijen.Groepen, rijen.Identificaties})
        if (r->Active() && r->State() != TDataSetState::dsBrowse)
            r->Cancel();
    // A job id of -1 means there is no job to clean; the lists are still read again when asked,
    // then with -1 as their job id.
    if (jobId != -1)
        form.CleanJob(cJobSelectie, jobId, TQumoForm::CreateJobData(jobData));
    if (heropen) {
        Heropen(rijen.Groepen, jobId);
        Heropen(rijen.Identificaties, jobId);
    }
    rijen.Groepen2->Close();
}

void LeesIdentificaties(const TRijen& rijen, int jobId)
{
    Heropen(rijen.Groepen2, jobId);
    Heropen(rijen.Identificaties, jobId);
}

// A closed dossier, one without rows and a field the dossier does not have all give an empty
// string, so callers need no checks of their own.
QString DossierVeld(const TQumoClientDataSet* dossier, const char* field)
{
    if (!dossier->Active() || dossier->IsEmpty())
        return {};
    const TField* veld = dossier->FindField(S(field));
    return veld ? veld->AsString().trimmed() : QString();
}

} // namespace Groepselectie
