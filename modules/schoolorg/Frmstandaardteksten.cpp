/*
 * Gives three screens of standard texts one shared list and fiche, and lets the clause screen turn
 * its rows into structured clauses. The base constructor builds the data set with its handlers;
 * the derived constructor then calls Setup, which supplies the two kinds to list and builds the
 * controls. The handlers read FTypeTexts and FType1 when they run, so Setup has to come before the
 * list opens. Whether a row may change is decided in EigenRij, which the form and the data set
 * both consult.
 */
#include "Frmstandaardteksten.h"

#include "Schermdelen.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>


namespace {

constexpr auto cTekstenProvider = "DSPClausuleringen";
constexpr auto cRights = "TClausuleringDiscimusForm";
// The kind a converted clause gets. No Setup call below lists it, so a converted row no longer
// belongs to the kinds its screen asks for.
constexpr auto cGestructureerd = "3";

} // namespace

TStandaardTekstenForm::TStandaardTekstenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TISKeuzelijstenForm"));

    CDSTeksten = CreateClientDataSet(S(cTekstenProvider), S("CDSTeksten"));
    CDSTeksten->SetIDField(S("TC_ID"));
    CDSTeksten->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"TC_CODE", "Code"}, {"TC_TYPE", "Type"}, {"TC_OMSCHRIJVING", "Tekst"}});
        if (FTypeTexts.isEmpty())
            dataSet.FieldByName(S("TC_TYPE"))->SetVisible(false);
        // A null kind shows as blank and is kept apart from kind 0, which is a real one on the
        // clause screen. TypeText is virtual, so the derived screen supplies the words: 10 reads
        // "Klassenraad Advies" for the class council.
        dataSet.FieldByName(S("TC_TYPE"))->OnGetText = [this](TField& field, QString& text, bool) {
            text = field.IsNull() ? QString() : TypeText(field.AsInteger());
        };
        Schoolorgutils::SetRequired(dataSet, {"TC_CODE", "TC_OMSCHRIJVING", "TC_TYPE"});
    };
    // A new row gets the institution the list was opened for, so EigenRij accepts it. Without a
    // type choice the kind is filled in here, because TC_TYPE is required and the fiche then has
    // no control for it.
    CDSTeksten->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("TC_INSTELLING_FK"))->SetValue(CDSTeksten->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("TC_FLAGS"))->SetAsInteger(0);
        if (FTypeTexts.isEmpty())
            dataSet.FieldByName(S("TC_TYPE"))->SetAsString(FType1);
    };
    // Another institution's text is only shown; the server refuses the
    // change too.
    const auto eigen = [this](TDataSet&) {
        if (!EigenRij())
            Qumoutils::RaiseClientError(S("Deze tekst behoort tot een andere instelling en kan hier niet gewijzigd worden."));
    };
    // OnCanEdit and OnCanDelete below answer the form; these two also stop code that calls Edit or
    // Delete on the data set directly, such as the conversion of clauses.
    CDSTeksten->BeforeEdit = eigen;
    CDSTeksten->BeforeDelete = eigen;
    DSTeksten = CreateDataSource(CDSTeksten);
    SetMainDataSource(DSTeksten);
    SetMasterKey(CDSTeksten, S("IS_ID"));
    OnCanEdit = [this](TQumoDBForm&) { return EigenRij(); };
    OnCanDelete = [this](TQumoDBForm&) { return EigenRij(); };
}

TStandaardTekstenForm::~TStandaardTekstenForm() = default;

// Meant to be called once, from the constructor of a derived form, since it creates the controls.
// typeTexts is either empty or holds two texts in the order of type1 and type2.
void TStandaardTekstenForm::Setup(const QString& type1, const QString& type2, const QString& tabCaption,
                                  const QStringList& typeTexts)
{
    SetRightsKey(S(cRights));
    FType1 = type1;
    FType2 = type2;
    FTypeTexts = typeTexts;
    CDSTeksten->ParamByName(S("TYPE1"))->SetAsString(type1);
    CDSTeksten->ParamByName(S("TYPE2"))->SetAsString(type2);

    auto* tools = CreateRecordToolBar(S("TBTeksten"));
    auto* grid = Schermdelen::Grid(this, "GTeksten", DSTeksten);
    PCTeksten = new QTabWidget(this);
    PCTeksten->setObjectName(S("PCTeksten"));
    TSFiche = new QWidget(PCTeksten);
    auto* layout = new QFormLayout(TSFiche);
    Schoolorgutils::AddEdit(layout, TSFiche, "EDCode", DSTeksten, "TC_CODE", "&Code");
    if (!typeTexts.isEmpty()) {
        auto* type = Named<TQumoDBComboBox>(S("CBType"), TSFiche);
        // Texts and stored values pair by position: with kinds 10 and 11 the first text stores 10
        // and the second 11.
        type->SetItems(typeTexts, {type1, type2});
        type->Bind(DSTeksten, S("TC_TYPE"));
        layout->addRow(S("&Type"), type);
    }
    auto* tekst = Schermdelen::Veld<TQumoDBMemo>(TSFiche, "MTekst", DSTeksten, "TC_OMSCHRIJVING");
    layout->addRow(S("&Tekst"), tekst);
    PCTeksten->addTab(TSFiche, tabCaption);
    Schoolorgutils::StackLayout(this, {tools, grid, PCTeksten});
}

// Gives -1 when the parameter is missing or null; in EigenRij a row that names an institution then
// does not match.
qint64 TStandaardTekstenForm::Instelling()
{
    TParam* param = CDSTeksten->FindParam(S("IS_ID"));
    return param && !param->IsNull() ? param->AsLargeInt() : -1;
}

// True on a closed or empty list, and for a row without an institution. Otherwise the two must be
// equal: a row of institution 12 in a list opened for 15 is refused.
bool TStandaardTekstenForm::EigenRij()
{
    if (!CDSTeksten->Active() || CDSTeksten->IsEmpty())
        return true;
    TField* instelling = CDSTeksten->FieldByName(S("TC_INSTELLING_FK"));
    return instelling->IsNull() || instelling->AsLargeInt() == Instelling();
}

QString TStandaardTekstenForm::TypeText(int) const
{
    return S("Ongekende type");
}

TKlassenraadTekstenForm::TKlassenraadTekstenForm(QWidget* parent) : TStandaardTekstenForm(parent)
{
    SetCaption(S("Struc Keuzelijsten Standaard teksten klassenraad"));
    SetTabCaption(S("Standaard teksten klassenraad"));
    Setup(S("10"), S("11"), S("Standaard teksten klassenraad"),
          {S("Klassenraad advies"), S("Klassenraad motivering")});
}

QString TKlassenraadTekstenForm::TypeText(int type) const
{
    if (type == 10)
        return S("Klassenraad Advies");
    if (type == 11)
        return S("Klassenraad Motivering");
    return TStandaardTekstenForm::TypeText(type);
}

// Needs no TypeText of its own, as the empty type choice hides the column that would show it.
TCompetentiesModulairForm::TCompetentiesModulairForm(QWidget* parent) : TStandaardTekstenForm(parent)
{
    SetCaption(S("Struc Keuzelijsten Competenties (modulair)"));
    SetTabCaption(S("Competenties modulair"));
    // The same kind twice: the list holds the competences alone.
    Setup(S("2"), S("2"), S("Competenties modulair"), {});
}

TClausuleringForm::TClausuleringForm(QWidget* parent) : TStandaardTekstenForm(parent)
{
    SetCaption(S("Struc Keuzelijsten Clausuleringen per instelling (tot 2015)"));
    SetTabCaption(S("Standaard clausuleringen (tem 2014)"));
    Setup(S("0"), S("1"), S("Standaard clausuleringen (tem 2014)"),
          {S("Clausulering Onderwijsvorm"), S("Clausulering Onderverdeling")});
    AddReportDef(S("Fiche clausulering"), S("Fclause.arf"));
    AddReportDef(S("Overzicht clausuleringen"), S("oclause.arf"), true);
    // IS_ID comes from the row itself and not from the list's parameter. On an empty list no
    // parameters are added.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        if (CDSTeksten->Active() && !CDSTeksten->IsEmpty())
            params << S("TC_ID=") + CDSTeksten->FieldByName(S("TC_ID"))->AsString()
                   << S("IS_ID=") + CDSTeksten->FieldByName(S("TC_INSTELLING_FK"))->AsString();
    };

    ActOmzetten = new QAction(S("Omzetten naar discimus clausulering"), this);
    ActOmzetten->setObjectName(S("ActOmzetten"));
    ActOmzetten->setToolTip(S("Geselecteerde omzetten naar gestructureerde Discimus clausulering"));
    connect(ActOmzetten, &QAction::triggered, this, Guarded([this] { OmzettenClick(); }));
    ActAllesOmzetten =
        Schermdelen::Actie(this, S("Alles omzetten"), "ActAllesOmzetten", [this] { AllesOmzettenClick(); });
    auto* omzetten = Named<QPushButton>(S("BOmzetten"), S("Omzetten naar discimus clausulering"), TSFiche);
    // The buttons trigger the actions instead of calling the click methods, and copy the actions'
    // enabled state through the changed signal below.
    connect(omzetten, &QPushButton::clicked, ActOmzetten, &QAction::trigger);
    auto* alles = Named<QPushButton>(S("BAllesOmzetten"), S("Alles omzetten"), TSFiche);
    connect(alles, &QPushButton::clicked, ActAllesOmzetten, &QAction::trigger);
    if (auto* layout = qobject_cast<QFormLayout*>(TSFiche->layout())) {
        layout->addRow(QString(), omzetten);
        layout->addRow(QString(), alles);
    }
    connect(ActOmzetten, &QAction::changed, omzetten, [this, omzetten] { omzetten->setEnabled(ActOmzetten->isEnabled()); });
    connect(ActAllesOmzetten, &QAction::changed, alles,
            [this, alles] { alles->setEnabled(ActAllesOmzetten->isEnabled()); });
    // The base handler is kept and called first; replacing it outright would lose the labels, type
    // texts and required fields it sets.
    const auto afterOpen = CDSTeksten->AfterOpen;
    CDSTeksten->AfterOpen = [this, afterOpen](TDataSet& dataSet) {
        afterOpen(dataSet);
        UpdateActions();
    };
    DSTeksten->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    DSTeksten->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    // Comes after the connections, so the buttons go grey together with the actions while the list
    // is still closed.
    UpdateActions();
}

QString TClausuleringForm::TypeText(int type) const
{
    if (type == 0)
        return S("Clausulering Onderwijsvorm");
    if (type == 1)
        return S("Clausulering Onderverdeling");
    return TStandaardTekstenForm::TypeText(type);
}

// The conversions call Edit and Post themselves, so they stay off while the user has a change of
// their own open.
void TClausuleringForm::UpdateActions()
{
    const bool enabled = CDSTeksten->Active() && !CDSTeksten->IsEmpty() && CDSTeksten->State() == TDataSetState::dsBrowse;
    ActOmzetten->setEnabled(enabled);
    ActAllesOmzetten->setEnabled(enabled);
}

namespace {

void MeldOmgezet()
{
    Qumodlg::QumoMessage(S("De clausulering(en) werd(en) met succes omgezet naar het nieuwe type.\r\n"
                           "Gelieve verder aan te vullen via 'Keuzelijsten - Studiebewijzen - Standaard clausuleringen"));
}

} // namespace

// Edit runs the ownership check in BeforeEdit, so a row of another institution raises before its
// kind changes. The message comes last and does not appear when an earlier step raises.
void TClausuleringForm::OmzettenClick()
{
    if (!CDSTeksten->Active() || CDSTeksten->IsEmpty())
        return;
    CDSTeksten->Edit();
    CDSTeksten->FieldByName(S("TC_TYPE"))->SetAsString(S(cGestructureerd));
    CDSTeksten->Post();
    CDSTeksten->Refresh();
    MeldOmgezet();
}

// Converts the listed rows as one batch: with AutoCommit off the posts are gathered, and
// ApplyUpdates sends them together. An error on one row drops the batch: if the seventh of ten
// raises, CancelUpdates also takes back the first six.
void TClausuleringForm::AllesOmzettenClick()
{
    if (!CDSTeksten->Active() || CDSTeksten->IsEmpty())
        return;
    const bool autoCommit = CDSTeksten->AutoCommit();
    CDSTeksten->SetAutoCommit(false);
    try {
        CDSTeksten->DisableControls();
        CDSTeksten->First();
        while (!CDSTeksten->Eof()) {
            CDSTeksten->Edit();
            CDSTeksten->FieldByName(S("TC_TYPE"))->SetAsString(S(cGestructureerd));
            CDSTeksten->Post();
            CDSTeksten->Next();
        }
        CDSTeksten->EnableControls();
        CDSTeksten->ApplyUpdates(0);
    } catch (...) {
        CDSTeksten->EnableControls();
        CDSTeksten->CancelUpdates();
        // The old setting is put back on the failing path too, before the error goes on to the
        // caller.
        CDSTeksten->SetAutoCommit(autoCommit);
        throw;
    }
    CDSTeksten->SetAutoCommit(autoCommit);
    CDSTeksten->Refresh();
    MeldOmgezet();
}
