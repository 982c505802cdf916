/*
 * Builds the common part of the form screens and steers their reading, editing and printing around
 * one PR_ID. The constructor makes the header dataset and its panel; derived screens then add a
 * type record, pages, editors and detail lists through the helpers, which only register datasets
 * and open none. OpenPers later puts the PR_ID of the header's parameter into the type record and
 * each registered detail and opens them, header first. Closing the header closes type record and
 * details again, so rows of two forms are never shown together. FDetails is the shared list behind
 * opening, closing and reporting: a detail that is not in it is skipped by all three.
 */
#include "Frmpershoofding.h"

#include "Persformregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cHoofdingProvider = "DSPPers";

QString Tekst(TDataSet& ds, const char* field)
{
    return ds.FieldByName(S(field))->AsString();
}

// The edit is bound to no data source. Its text comes from the header's AfterScroll handler, so a
// new field of this kind needs a line there too.
QLineEdit* Alleenlezen(QFormLayout* layout, QWidget* parent, const char* name, const char* caption)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    edit->setReadOnly(true);
    layout->addRow(S(caption), edit);
    return edit;
}

} // namespace

TPersHoofdingForm::TPersHoofdingForm(QWidget* parent) : TPersHoofdingForm(parent, "Pers document hoofding", false) {}

TPersHoofdingForm::TPersHoofdingForm(QWidget* parent, const char* caption, bool personeelslid) : TQumoDBForm(parent)
{
    SetCaption(S(caption));
    SetGroup(S("Pers document"));
    CDSHoofding = CreateClientDataSet(S(cHoofdingProvider), S("CDSHoofding"));
    CDSHoofding->SetIDField(S("PR_ID"));
    CDSHoofding->AddCalcField(S("PersType"), TFieldType::ftString, 15);
    CDSHoofding->AddCalcField(S("IS_Omschrijving"), TFieldType::ftString, 80);
    // The field exists only for screens with a staff member. The calculation below tests the same
    // flag, because the PS_ columns are read for those screens alone.
    if (personeelslid)
        CDSHoofding->AddCalcField(S("PS_Descripiton"), TFieldType::ftString, 200);
    // The flag is captured by value, since the handler runs long after the constructor's parameter
    // is gone.
    CDSHoofding->OnCalcFields = [personeelslid](TDataSet& ds) {
        ds.FieldByName(S("PersType"))->SetAsString(Admtypes::GetPersDescription(ds.FieldByName(S("PR_TYPE"))->AsInteger()));
        ds.FieldByName(S("IS_Omschrijving"))
            ->SetAsString(Persformregels::InstellingOmschrijving(Tekst(ds, "IS_CODE"), Tekst(ds, "SC_INSTELLINGSNUMMER"),
                                                                 Tekst(ds, "IS_NAAMGEBRUIKER"))
                              .left(80));
        if (personeelslid)
            ds.FieldByName(S("PS_Descripiton"))
                ->SetAsString(Persformregels::PersoneelDescription(Tekst(ds, "PS_CODE"), Tekst(ds, "PS_STAMBOEKNUMMER"),
                                                                   Tekst(ds, "PS_VOORNAAM"), Tekst(ds, "PS_NAAM")));
    };
    // Blocks an insert at the dataset itself, whatever control asks for it; OnCanInsert below
    // refuses it at the level of the form.
    CDSHoofding->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    // Ties the dependents to the header: whoever closes it, the type record and details of the old
    // form go with it.
    CDSHoofding->BeforeClose = [this](TDataSet&) { SluitDetails(); };
    DSHoofding = CreateDataSource(CDSHoofding);
    SetMainDataSource(DSHoofding);
    OnCanInsert = [](TQumoDBForm&) { return false; };

    auto* kop = new QFormLayout;
    Veld(kop, DSHoofding, "PR_DATUMGELDIGHEID", "Geldigheid", 'D');
    Veld(kop, DSHoofding, "PR_WERKSTATION", "WS");
    Veld(kop, DSHoofding, "PR_CONTACT", "Contactpersoon");
    EDInstelling = Alleenlezen(kop, this, "EDInstelling", "Instelling");
    EDPersType = Alleenlezen(kop, this, "EDPersType", "Type");
    if (personeelslid)
        EDPersoneel = Alleenlezen(kop, this, "EDPersoneel", "Personeelslid");
    // Copies the calculated texts to the unbound edits. On an empty header it returns early, which
    // leaves the edits as they were.
    CDSHoofding->AfterScroll = [this](TDataSet& ds) {
        if (!ds.Active() || ds.IsEmpty())
            return;
        EDInstelling->setText(Tekst(ds, "IS_Omschrijving"));
        EDPersType->setText(Tekst(ds, "PersType"));
        // EDPersoneel stays null on screens without a staff member.
        if (EDPersoneel)
            EDPersoneel->setText(Tekst(ds, "PS_Descripiton"));
    };
    PCPaginas = new QTabWidget(this);
    PCPaginas->setObjectName(S("PCPaginas"));
    // A page of details gives its grid the focus.
    connect(PCPaginas, &QTabWidget::currentChanged, this, [this](int index) {
        // QTabWidget reports index -1 when no tab is left; widget() then gives null and nothing
        // happens. A page without a grid keeps the focus as it was.
        if (QWidget* page = PCPaginas->widget(index))
            if (auto* grid = page->findChild<TQumoDBgrid*>())
                grid->setFocus();
    });
    FLayout = new QVBoxLayout(this);
    FLayout->addLayout(kop);
    FLayout->addWidget(PCPaginas, 1);
    resize(820, 620);
}

TPersHoofdingForm::~TPersHoofdingForm() = default;

// Reads the parameter, not the row, so the id is known before opening and also when the header is
// empty. A parameter without a value gives -1.
qint64 TPersHoofdingForm::PrID() const
{
    const QVariant id = CDSHoofding->ParamByName(S("PR_ID"))->Value();
    return id.isNull() ? -1 : id.toLongLong();
}

void TPersHoofdingForm::SetTypeRecord(const char* provider, const char* key)
{
    CDSType = CreateClientDataSet(S(provider), S("CDSType"));
    CDSType->SetIDField(S(key));
    CDSType->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    // The call goes through the virtual at the time of the delete, so an override in a derived
    // screen is reached even though the handler is set during construction.
    CDSType->AfterDelete = [this](TDataSet&) { TypeVerwijderd(); };
    DSType = CreateDataSource(CDSType);
}

void TPersHoofdingForm::TypeVerwijderd()
{
    CloseForm();
}

QWidget* TPersHoofdingForm::NieuwePagina(const char* caption, const char* name)
{
    auto* page = Named<QWidget>(S(name), PCPaginas);
    PCPaginas->addTab(page, S(caption));
    return page;
}

// Returns the page's form layout if it has one, so repeated calls add rows to the same form. The
// page must not carry a layout of another kind, as Qt does not put a second one on a widget.
QFormLayout* TPersHoofdingForm::Formulier(QWidget* page)
{
    if (auto* bestaand = qobject_cast<QFormLayout*>(page->layout()))
        return bestaand;
    return new QFormLayout(page);
}

QWidget* TPersHoofdingForm::Veld(QFormLayout* layout, TDataSource* source, const char* field, const char* caption,
                                 char soort)
{
    QWidget* editor = nullptr;
    if (soort == 'D') {
        auto* edit = new TQumoDBDateEdit(this);
        edit->Bind(source, S(field));
        editor = edit;
    } else if (soort == 'C') {
        auto* box = new TQumoDBCheckBox(this);
        box->setText(S(caption));
        box->SetValueChecked(S("+"));
        box->SetValueUnchecked(S("-"));
        box->Bind(source, S(field));
        editor = box;
    } else if (soort >= '0' && soort <= '9') {
        // The digit becomes the bit number: '3' - '0' gives 3. Several boxes can so share one
        // options field, each on its own bit.
        auto* box = new TQumoDBCheckFlags(this);
        box->setText(S(caption));
        box->Bind(source, S(field), soort - '0');
        editor = box;
    } else {
        auto* edit = new TQumoDBEdit(this);
        edit->Bind(source, S(field));
        editor = edit;
    }
    // The digit is added to the name to keep boxes on the same field apart: bits 0 and 3 of a
    // field X become EDX0 and EDX3, while a text or date editor is plain EDX.
    editor->setObjectName(S("ED") + S(field) + (soort >= '0' && soort <= '9' ? QString(QChar::fromLatin1(soort)) : QString()));
    // A check box carries its caption itself, so its row gets no separate label.
    if (qobject_cast<QCheckBox*>(editor))
        layout->addRow(editor);
    else
        layout->addRow(S(caption), editor);
    return editor;
}

// Creates dataset, buttons and grid for one list and registers them; the rows come with OpenPers.
// The page needs to be without layout or have a vertical one, in which case the new list goes
// below what is there. Without `insert` the Nieuw pointer stays null, so callers must test it
// before use.
TPersHoofdingForm::TDetail TPersHoofdingForm::AddDetail(QWidget* page, const char* provider, const char* key,
                                                        const char* fk, const char* typeKey, bool insert,
                                                        const char* gridName)
{
    TDetail detail;
    detail.DataSet = CreateClientDataSet(S(provider), S(provider));
    detail.DataSet->SetIDField(S(key));
    if (!insert)
        detail.DataSet->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    const QString fkVeld = S(fk);
    const QString typeVeld = S(typeKey);
    // CDSType is looked up when a row is added, not now, so SetTypeRecord may also come after
    // AddDetail. With no type record open the key column is left unfilled.
    detail.DataSet->OnNewRecord = [this, fkVeld, typeVeld](TDataSet& ds) {
        if (CDSType && CDSType->Active() && !CDSType->IsEmpty())
            ds.FieldByName(fkVeld)->SetValue(CDSType->FieldByName(typeVeld)->Value());
    };
    detail.Source = CreateDataSource(detail.DataSet);
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    if (!layout)
        layout = new QVBoxLayout(page);
    auto* knoppen = new QHBoxLayout;
    if (insert) {
        detail.Nieuw = Named<QPushButton>(S("BNieuw") + S(gridName), S("Nieuw"), page);
        TQumoClientDataSet* ds = detail.DataSet;
        connect(detail.Nieuw, &QPushButton::clicked, this, Guarded([ds] { ds->Append(); }));
        knoppen->addWidget(detail.Nieuw);
    }
    detail.Verwijderen = Named<QPushButton>(S("BVerwijder") + S(gridName), S("Verwijderen"), page);
    TQumoClientDataSet* ds = detail.DataSet;
    connect(detail.Verwijderen, &QPushButton::clicked, this, Guarded([ds] {
                if (ds->Active() && !ds->IsEmpty())
                    ds->Delete();
            }));
    knoppen->addWidget(detail.Verwijderen);
    knoppen->addStretch();
    layout->addLayout(knoppen);
    detail.Grid = Named<TQumoDBgrid>(S(gridName), page);
    detail.Grid->SetDataSource(detail.Source);
    layout->addWidget(detail.Grid, 1);
    // The list keeps a copy of the struct. Caller and list point to the same objects, but
    // replacing a pointer in the returned copy does not reach OpenPers or SluitDetails.
    FDetails << detail;
    return detail;
}

void TPersHoofdingForm::AddRapport(const char* name, const char* file, bool isDefault)
{
    AddReportDef(S(name), S(file), isDefault);
}

// Does not open `lijst`; the screen must have it opened, for instance through OpenBijLezen or as
// the staff list. The "LU" prefix keeps the name distinct from an "ED" editor on the same field.
TQumoLookupEdit* TPersHoofdingForm::Keuze(QFormLayout* layout, TDataSource* source, const char* field,
                                          const char* caption, TDataSet* lijst, const char* idField,
                                          const char* displayField)
{
    auto* edit = Named<TQumoLookupEdit>(S("LU") + S(field), this);
    edit->SetLookupDataSet(lijst, S(idField), S(displayField));
    edit->Bind(source, S(field));
    layout->addRow(S(caption), edit);
    return edit;
}

QWidget* TPersHoofdingForm::Code(QFormLayout* layout, TDataSource* source, const char* field, const char* caption,
                                 const char* paramType)
{
    auto* combo = Named<TQumoParamLookupCombo>(S("CB") + S(field), this);
    combo->SetParamType(S(paramType));
    combo->Bind(source, S(field));
    layout->addRow(S(caption), combo);
    return combo;
}

// Only the list of the last call is remembered, so a screen has one staff list that
// OpenPersoneelslijst fills. `omschrijving` must hold a function, as it is called for each
// calculated row; its text is cut to the 120 characters of the field.
TQumoClientDataSet* TPersHoofdingForm::Personeelslijst(bool opDatum, std::function<QString(TDataSet&)> omschrijving)
{
    FPersoneelOpDatum = opDatum;
    FPersoneel = CreateClientDataSet(opDatum ? S("DSPBrowseHuidigPersoneelInDienst") : S("DSPSelectPersoneelInDienst"),
                                     S("CDSPersoneel"));
    FPersoneel->SetReadOnly(true);
    FPersoneel->AddCalcField(S("Omschrijving"), TFieldType::ftString, 120);
    FPersoneel->OnCalcFields = [omschrijving = std::move(omschrijving)](TDataSet& ds) {
        ds.FieldByName(S("Omschrijving"))->SetAsString(omschrijving(ds).left(120));
    };
    return FPersoneel;
}

// Closes before setting the parameters, so that Open reads the staff for the current institution.
// Does nothing without a staff list or header row. Werkdatum is set only for the list by date.
void TPersHoofdingForm::OpenPersoneelslijst()
{
    if (!FPersoneel || !CDSHoofding->Active() || CDSHoofding->IsEmpty())
        return;
    FPersoneel->Close();
    FPersoneel->ParamByName(S("IS_ID"))->SetValue(CDSHoofding->FieldByName(S("IS_ID"))->Value());
    if (FPersoneelOpDatum)
        FPersoneel->ParamByName(S("Werkdatum"))->SetValue(CDSHoofding->FieldByName(S("PR_DATUMGELDIGHEID"))->Value());
    FPersoneel->Open();
}

// Made on first use and shared after that. It is not among the lists OpenPers opens: the caller
// has to set its parameters and open it, which is what the `open` function of KeuzeKnop is for.
TQumoClientDataSet* TPersHoofdingForm::Diplomas()
{
    if (!FDiplomas) {
        FDiplomas = CreateClientDataSet(S("DSPSelectPersoneelDiploma"), S("CDSDiplomas"));
        FDiplomas->SetReadOnly(true);
    }
    return FDiplomas;
}

TQumoClientDataSet* TPersHoofdingForm::Nationaliteiten()
{
    if (!FNationaliteiten) {
        FNationaliteiten = CreateClientDataSet(S("DSPSelectNationaliteit"), S("CDSNationaliteiten"));
        FNationaliteiten->SetReadOnly(true);
        // Registered once, together with its creation. A first call after the form has opened
        // leaves the list closed until the next OpenPers.
        OpenBijLezen(FNationaliteiten);
    }
    return FNationaliteiten;
}

QPushButton* TPersHoofdingForm::KeuzeKnop(QFormLayout* layout, TQumoClientDataSet* lijst, const char* zoekveld,
                                          const char* titel, TQumoClientDataSet* doel, const char* veld, int lengte,
                                          QWidget* editor, std::function<bool()> open,
                                          std::function<QString(TDataSet&)> tekst)
{
    auto* knop = Named<QPushButton>(S("BKies") + S(veld), S("..."), this);
    const QString zoek = S(zoekveld);
    const QString kop = S(titel);
    const QString doelveld = S(veld);
    connect(knop, &QPushButton::clicked, this,
            Guarded([this, lijst, zoek, kop, doel, doelveld, lengte, editor, open, tekst] {
                // The order matters: `open` runs only when there is a row to write to. It must
                // hold a function, and its false ends the action with the record untouched.
                if (!doel->Active() || doel->IsEmpty() || !open())
                    return;
                if (!TLookupForm::Execute(this, *lijst, zoek, kop))
                    return;
                // Without `tekst` the search field itself supplies the value. With a `lengte` of
                // 5, "ABCDEFG" is stored as "ABCDE".
                const QString gekozen = tekst ? tekst(*lijst) : lijst->FieldByName(zoek)->AsString();
                // An edit or insert already under way is continued, so earlier changes to the row
                // stay. The value is set but not posted here.
                if (doel->State() != dsEdit && doel->State() != dsInsert)
                    doel->Edit();
                doel->FieldByName(doelveld)->SetAsString(gekozen.left(lengte));
                if (editor)
                    editor->setFocus();
            }));
    layout->addRow(QString(), knop);
    return knop;
}

// Details go before the type record they hang on. The look-up lists stay open, as they are not
// read by PR_ID.
void TPersHoofdingForm::SluitDetails()
{
    for (const TDetail& detail : std::as_const(FDetails))
        detail.DataSet->Close();
    if (CDSType)
        CDSType->Close();
}

void TPersHoofdingForm::OpenPers()
{
    // Closing first makes a second call a full reread, for example after the master has set
    // another PR_ID.
    CDSHoofding->Close();
    CDSHoofding->Open();
    if (CDSHoofding->IsEmpty() && ControleerHoofding()) {
        // The form is closed before the error is raised, because the raise leaves this method and
        // nothing after it would run.
        CloseForm();
        Qumoutils::RaiseClientError(Persformregels::NietGevonden());
    }
    CDSHoofding->First();
    // Taken from the parameter, so there is an id even when the header is empty and the screen
    // accepts that.
    const QVariant id = CDSHoofding->ParamByName(S("PR_ID"))->Value();
    if (CDSType) {
        CDSType->Close();
        CDSType->ParamByName(S("PR_ID"))->SetValue(id);
        CDSType->Open();
    }
    // Opened after the type record, whose key new detail rows copy.
    for (const TDetail& detail : std::as_const(FDetails)) {
        detail.DataSet->Close();
        detail.DataSet->ParamByName(S("PR_ID"))->SetValue(id);
        detail.DataSet->Open();
    }
    // Set only once header, type record and details are open. If one of them fails, the flag of a
    // first opening stays false and the next show tries again.
    FGeopend = true;
    // These lists do not depend on the form, so one that is already open is kept and not read
    // again.
    for (TQumoClientDataSet* lijst : std::as_const(FLijsten))
        if (!lijst->Active())
            lijst->Open();
    OpenPersoneelslijst();
    // Last, so that an override finds all registered datasets and the staff list in their final
    // state.
    HoofdingGeopend();
}

void TPersHoofdingForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Hiding and showing the form again does not reread it, which would drop changes not yet
    // saved.
    if (!FGeopend)
        RunUserAction([this] { OpenPers(); });
}

void TPersHoofdingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // A master that is absent, closed or without a PR_ID column is passed over, and the form then
    // opens on show with the parameter it has. FGeopend is not tested here, so a new master also
    // rereads an open form.
    if (master && master->DataSet() && master->DataSet()->Active() && master->DataSet()->FindField(S("PR_ID"))) {
        CDSHoofding->ParamByName(S("PR_ID"))->SetValue(master->DataSet()->FieldByName(S("PR_ID"))->Value());
        RunUserAction([this] { OpenPers(); });
    }
}

QString TPersHoofdingForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    // The printing setup must come before the manager is asked for. Without a manager the base's
    // file name is used unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/staffforms/reports")) : file;
}

// The type record comes first, then the details in the order of AddDetail. Look-up lists and the
// staff list are not included.
QList<TDataSet*> TPersHoofdingForm::ExtraReportDataSets() const
{
    QList<TDataSet*> sets;
    if (CDSType)
        sets << CDSType;
    for (const TDetail& detail : FDetails)
        sets << detail.DataSet;
    return sets;
}

void TPersHoofdingForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Added after the base's parameters, for example "PR_ID=125"; with no id set it reads
    // "PR_ID=-1".
    params << S("PR_ID=") + QString::number(PrID());
}

TPersLidHoofdingForm::TPersLidHoofdingForm(QWidget* parent)
    : TPersLidHoofdingForm(parent, "Pers personeelslid hoofding")
{
}

// The true switches on the staff member in the base constructor: the calculated description, its
// filling and the EDPersoneel edit. The public constructor ends up here as well.
TPersLidHoofdingForm::TPersLidHoofdingForm(QWidget* parent, const char* caption)
    : TPersHoofdingForm(parent, caption, true)
{
}

TPersLidHoofdingForm::~TPersLidHoofdingForm() = default;
