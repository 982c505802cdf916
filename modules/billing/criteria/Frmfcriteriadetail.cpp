/*
 * Edits the rows of one criterion and shows the condition they make on a second page. The table of
 * the current row selects the field list; the field's name and dictionary type select the value
 * kind, which GetPageFromField turns into an editor page, look-up rows and CID_TYPE. Scrolling and
 * field changes start that chain, and DetailBeforePost ends it by writing a readable text to
 * CID_VALUE. FTableName and FFieldType carry the current row's state between the steps, so
 * NodigeVelden runs before GetPageFromField. FBezig holds off AfterScroll and UpdateRules while
 * code itself moves the cursor or writes a value.
 */
#include "criteria/Frmfcriteriadetail.h"

#include "Adminprefs.h"
#include "criteria/Criteriaquery.h"
#include "db/Datadictionary.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>

using namespace Criteriaquery;

namespace {

constexpr auto cDetailProvider = "DSPCriteriaDetail";
constexpr auto cParamProvider = "ParmDropDown";
constexpr auto cISParamProvider = "DSPSelectISParam";
constexpr auto cInstellingenProvider = "DSPInstellingen";

// Ties a reference field to the provider of its look-up rows, the key column stored in the row and
// the columns shown for it.
struct TVerwijzing
{
    const char* Field;
    const char* Provider;
    const char* Key;
    const char* Shown; // the fields shown, ";"-separated; the last one labels
};

// A "_FK" field is offered only when it has an entry here. Fields that share a provider, such as
// the two parents' nationalities, also share the open look-up rows.
constexpr std::array<TVerwijzing, 6> cVerwijzingen{{
    {"LL_VADERNATIONALITEIT_FK", "DSPSelectNationaliteit", "NA_ID", "NA_NISCODE;NA_OMSCHRIJVING"},
    {"LL_MOEDERNATIONALITEIT_FK", "DSPSelectNationaliteit", "NA_ID", "NA_NISCODE;NA_OMSCHRIJVING"},
    {"LL_GEBOORTEGEMEENTE_FK", "DSPSelectGemeente", "GM_ID", "GM_POSTNUMMER;GM_DEELGEMEENTE"},
    {"LB_ADMGROEP_FK", "DSPSelAdmGroep", "AG_ID", "AG_Code;AG_Omschrijving"},
    {"PS_NATIONALITEIT_FK", "DSPSelectNationaliteit", "NA_ID", "NA_NISCODE;NA_OMSCHRIJVING"},
    {"PS_GEBOORTEGEMEENTE_FK", "DSPSelectGemeente", "GM_ID", "GM_POSTNUMMER;GM_DEELGEMEENTE"},
}};

constexpr std::array<const char*, 20> cNooitAangeboden{{
    "LL_ID", "LL_VERANDERDDOOR", "LL_VERANDERDOP", "LB_ID", "LB_VERANDERDDOOR", "LB_VERANDERDOP", "IU_ID",
    "IU_VERANDERDOP", "IU_VERANDERDDOOR", "LB_RESERVED1", "LB_RESERVED2", "LB_RESERVED3", "LB_RESERVED4",
    "LB_RESERVED5", "PS_ID", "PS_VERANDERDDOOR", "PS_VERANDERDOP", "PS_User_FK", "", "",
}};

// The pointer goes into the constant table, so callers may keep it and must not delete it. A field
// without an entry gives nullptr.
const TVerwijzing* VindVerwijzing(const QString& field)
{
    for (const TVerwijzing& verwijzing : cVerwijzingen)
        if (field.compare(QString::fromLatin1(verwijzing.Field), Qt::CaseInsensitive) == 0)
            return &verwijzing;
    return nullptr;
}

bool NooitAangeboden(const QString& field)
{
    // Blank entries in the table are skipped, so they match no field.
    for (const char* name : cNooitAangeboden)
        if (*name && field.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The pages of the value editors, by kind.
int PaginaVan(int kind)
{
    // Both code kinds use page 1, because they differ in the dataset behind LUParameter and not in
    // the editor. The numbers are positions in PCWaarde and must follow the order in which the
    // constructor adds the pages.
    switch (kind) {
    case wsParameter:
    case wsInstellingParameter:
        return 1;
    case wsDatum:
        return 2;
    case wsBedrag:
        return 3;
    case wsVerwijzing:
        return 4;
    case wsGetal:
        return 5;
    case wsJaNee:
        return 6;
    default:
        return 0;
    }
}

} // namespace

// The handlers are set before the widgets they use exist. DetailAfterOpen, for example, reaches
// PCPaginas through QueryUpdate, so CDSDetail must stay closed until the constructor is done.
TfCriteriaDetailForm::TfCriteriaDetailForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Extra-Criteria groepsgewijze verwerking : detail"));
    SetTabCaption(S("Detail"));
    SetGroup(S("Criteria"));
    CDSDetail = CreateClientDataSet(S(cDetailProvider), S("CDSDetail"));
    CDSDetail->SetIDField(S("CID_ID"));
    CDSDetail->AfterOpen = [this](TDataSet& dataSet) { DetailAfterOpen(dataSet); };
    CDSDetail->BeforePost = [this](TDataSet& dataSet) { DetailBeforePost(dataSet); };
    CDSDetail->OnNewRecord = [](TDataSet& dataSet) {
        auto& detail = static_cast<TQumoClientDataSet&>(dataSet);
        // The new row belongs to the criterion whose CI_ID the detail query was opened with. The
        // other defaults make it an "EN" row with "=", not negated and of the text kind.
        dataSet.FieldByName(S("CID_CRITERIA_FK"))->SetValue(detail.ParamByName(S("CI_ID"))->Value());
        dataSet.FieldByName(S("CID_ANDOR"))->SetValue(S("+"));
        dataSet.FieldByName(S("CID_OPERATOR"))->SetValue(S("="));
        dataSet.FieldByName(S("CID_NOT"))->SetValue(S("-"));
        dataSet.FieldByName(S("CID_TYPE"))->SetValue(0);
    };
    CDSDetail->AfterScroll = [this](TDataSet& dataSet) {
        // QueryUpdate walks through the rows, and each step would otherwise switch editors and
        // could read look-up rows again.
        if (FBezig)
            return;
        // The table comes first, because GetPageFromField looks up the field's type under
        // FTableName.
        NodigeVelden();
        FFieldType = GetPageFromField(dataSet.FieldByName(S("CID_FIELDNAME"))->AsString());
        UpdateRules();
    };
    // Changed rows change the condition text; QueryUpdate does nothing while the second page is
    // hidden.
    CDSDetail->AfterPost = [this](TDataSet&) { QueryUpdate(); };
    CDSDetail->AfterDelete = [this](TDataSet&) { QueryUpdate(); };
    CDSDetail->AfterRefresh = [this](TDataSet&) { QueryUpdate(); };
    DSDetail = CreateDataSource(CDSDetail);
    SetMainDataSource(DSDetail);
    SetMasterKey(CDSDetail, S("CI_ID"));
    SetStatusFields({S("CID_FIELDNAME")});
    DSDetail->OnDataChange = [this](TDataSource&, TField*) { UpdateRules(); };
    DSDetail->OnStateChange = [this](TDataSource&) { UpdateRules(); };

    CDSParams = CreateClientDataSet(S(cParamProvider), S("CDSParams"));
    CDSParams->SetReadOnly(true);
    CDSISParams = CreateClientDataSet(S(cISParamProvider), S("CDSISParams"));
    CDSISParams->SetReadOnly(true);
    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    // The institution with code "?" is kept out of the choice.
    CDSInstellingen->SetFilter(S("IS_Code <> '?'"));
    CDSInstellingen->SetFiltered(true);
    // The first provider is just a start value; GetPageFromField sets the one the field needs
    // before it opens the dataset.
    CDSVerwijzing = CreateClientDataSet(S(cVerwijzingen.front().Provider), S("CDSVerwijzing"));
    CDSVerwijzing->SetReadOnly(true);

    // Rows change only on the first page.
    const auto opEerstePagina = [this](TQumoDBForm&) { return PCPaginas->currentIndex() == 0; };
    // The page is read at the moment of the question, so the buttons need UpdateRecordActions
    // after each page switch.
    OnCanEdit = opEerstePagina;
    OnCanInsert = opEerstePagina;
    OnCanDelete = opEerstePagina;

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    AQuery = new QAction(S("Query"), this);
    AQuery->setObjectName(S("AQuery"));
    connect(AQuery, &QAction::triggered, this, Guarded([this] { BResultaatClick(); }));
    tools->addAction(AQuery);

    PCPaginas = new QStackedWidget(this);
    PCPaginas->setObjectName(S("PCPaginas"));
    auto* eerste = new QWidget(PCPaginas);
    GRDetail = new TQumoDBgrid(eerste);
    GRDetail->setObjectName(S("GRDetail"));
    GRDetail->SetDataSource(DSDetail);
    GRDetail->SetReadOnly(true);

    CBEnOf = new TQumoDBComboBox(eerste);
    CBEnOf->setObjectName(S("CBEnOf"));
    // The second list holds what is stored: "EN" is kept as "+", the value BouwQuery tests for
    // when it joins rows.
    CBEnOf->SetItems({S("EN"), S("OF")}, {S("+"), S("-")});
    CBEnOf->Bind(DSDetail, S("CID_ANDOR"));
    CBTabel = new TQumoDBComboBox(eerste);
    CBTabel->setObjectName(S("CBTabel"));
    CBTabel->SetItems(TabelNamen());
    CBTabel->Bind(DSDetail, S("CID_TABLENAME"));
    CBVeldnaam = new TQumoDBComboBox(eerste);
    CBVeldnaam->setObjectName(S("CBVeldnaam"));
    // The items are left out here because they depend on the table of the row; NodigeVelden and
    // OpladenCBTableObject fill them.
    CBVeldnaam->Bind(DSDetail, S("CID_FIELDNAME"));
    CBOperator = new TQumoDBComboBox(eerste);
    CBOperator->setObjectName(S("CBOperator"));
    CBOperator->SetItems(Operatoren());
    CBOperator->Bind(DSDetail, S("CID_OPERATOR"));
    CHNiet = new TQumoDBCheckBox(eerste);
    CHNiet->setObjectName(S("CHNiet"));
    CHNiet->setText(S("Niet"));
    CHNiet->Bind(DSDetail, S("CID_NOT"));

    PCWaarde = new QStackedWidget(eerste);
    PCWaarde->setObjectName(S("PCWaarde"));
    EDTekst = new TQumoDBEdit(PCWaarde);
    EDTekst->setObjectName(S("EDTekst"));
    EDTekst->Bind(DSDetail, S("CID_VALUE"));
    LUParameter = new TQumoLookupEdit(PCWaarde);
    LUParameter->setObjectName(S("LUParameter"));
    LUParameter->SetLookupDataSet(CDSParams, S("P_ID"), S("P_CODE"));
    // LUParameter, LUVerwijzing and EDGetal all store in CID_INTEGER. What the number means
    // follows from CID_TYPE alone, so the kind has to change along with the field.
    LUParameter->Bind(DSDetail, S("CID_INTEGER"));
    EDDatum = new TQumoDBDateEdit(PCWaarde);
    EDDatum->setObjectName(S("EDDatum"));
    EDDatum->Bind(DSDetail, S("CID_DATE"));
    EDBedrag = new TQumoDBEdit(PCWaarde);
    EDBedrag->setObjectName(S("EDBedrag"));
    EDBedrag->Bind(DSDetail, S("CID_AMOUNT"));
    auto* verwijzing = new QWidget(PCWaarde);
    LUVerwijzing = new TQumoLookupEdit(verwijzing);
    LUVerwijzing->setObjectName(S("LUVerwijzing"));
    LUVerwijzing->Bind(DSDetail, S("CID_INTEGER"));
    LBVerwijzing = new QLabel(verwijzing);
    LBVerwijzing->setObjectName(S("LBVerwijzing"));
    auto* verwijzingLayout = new QHBoxLayout(verwijzing);
    verwijzingLayout->setContentsMargins(0, 0, 0, 0);
    verwijzingLayout->addWidget(LUVerwijzing);
    verwijzingLayout->addWidget(LBVerwijzing, 1);
    // The editor shows the first column of a reference and this label the last, for a nationality
    // NA_NISCODE and NA_OMSCHRIJVING. The column name comes from the "verwijzingLabel" property,
    // set by GetPageFromField. Without a choice, or when its row is not found, the label is
    // emptied.
    LUVerwijzing->OnChange = [this] {
        TDataSet* rows = LUVerwijzing->LookupDataSet();
        const QString label = property("verwijzingLabel").toString();
        LBVerwijzing->setText(rows && rows->Active() && !label.isEmpty() && LUVerwijzing->GetLookupID() >= 0
                                      && rows->Locate(LUVerwijzing->IDField(), LUVerwijzing->GetLookupID())
                                  ? rows->FieldByName(label)->AsString()
                                  : QString());
    };
    EDGetal = new TQumoDBEdit(PCWaarde);
    EDGetal->setObjectName(S("EDGetal"));
    EDGetal->Bind(DSDetail, S("CID_INTEGER"));
    CBJaNee = new TQumoDBComboBox(PCWaarde);
    CBJaNee->setObjectName(S("CBJaNee"));
    CBJaNee->SetItems({S("Ja"), S("Nee")}, {S("+"), S("-")});
    CBJaNee->Bind(DSDetail, S("CID_BOOLEAN"));
    // The order gives the page numbers of PaginaVan: text 0, code 1, date 2, amount 3, reference
    // 4, number 5, yes/no 6. The reference page is the container, so that its label moves with it.
    for (QWidget* page : {static_cast<QWidget*>(EDTekst), static_cast<QWidget*>(LUParameter),
                          static_cast<QWidget*>(EDDatum), static_cast<QWidget*>(EDBedrag), verwijzing,
                          static_cast<QWidget*>(EDGetal), static_cast<QWidget*>(CBJaNee)})
        PCWaarde->addWidget(page);

    LBInstelling = new QLabel(S("Instelling"), eerste);
    LBInstelling->setObjectName(S("LBInstelling"));
    LUInstelling = new TQumoLookupEdit(eerste);
    LUInstelling->setObjectName(S("LUInstelling"));
    LUInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LUInstelling->Bind(DSDetail, S("CID_INSTITUTION_FK"));
    LUInstelling->SetRecordForm(S("TISFicheForm"));
    // Hidden until GetPageFromField meets a code that belongs to an institution.
    LBInstelling->setVisible(false);
    LUInstelling->setVisible(false);

    auto* form = new QFormLayout;
    form->addRow(S("En / of"), CBEnOf);
    form->addRow(S("Gegevens uit"), CBTabel);
    form->addRow(S("Veldnaam"), CBVeldnaam);
    form->addRow(S("Operator"), CBOperator);
    form->addRow(QString(), CHNiet);
    form->addRow(S("Waarde"), PCWaarde);
    form->addRow(LBInstelling, LUInstelling);
    auto* eersteLayout = new QVBoxLayout(eerste);
    eersteLayout->addWidget(GRDetail, 1);
    eersteLayout->addLayout(form);

    auto* tweede = new QWidget(PCPaginas);
    auto* resultaat = new QLabel(S("Resultaat in query (technisch) : "), tweede);
    MResultaat = new QPlainTextEdit(tweede);
    MResultaat->setObjectName(S("MResultaat"));
    MResultaat->setReadOnly(true);
    BTerug = new QPushButton(S("Terug"), tweede);
    BTerug->setObjectName(S("BTerug"));
    connect(BTerug, &QPushButton::clicked, this, Guarded([this] { BTerugClick(); }));
    auto* tweedeLayout = new QVBoxLayout(tweede);
    tweedeLayout->addWidget(resultaat);
    tweedeLayout->addWidget(MResultaat, 1);
    tweedeLayout->addWidget(BTerug, 0, Qt::AlignRight);
    // Index 0 is the page with the rows and index 1 the condition text. The edit rules,
    // QueryUpdate and the two click handlers rely on these numbers.
    PCPaginas->addWidget(eerste);
    PCPaginas->addWidget(tweede);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(PCPaginas, 1);
}

void TfCriteriaDetailForm::InitDataModule()
{
    // The institutions do not depend on the row and are opened once here; the code and reference
    // look-ups wait until a field asks for them.
    CDSInstellingen->Open();
}

void TfCriteriaDetailForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The dictionary is read at the first show; later shows find the lists filled and leave them
    // alone.
    if (FVelden.isEmpty())
        OpladenCBTableObject();
}

void TfCriteriaDetailForm::DetailAfterOpen(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"ENOF", "En / of"},
                              {"CID_TABLENAME", "Gegevens uit"},
                              {"CID_FIELDNAME", "Veldnaam"},
                              {"CID_NOT", "Niet"},
                              {"CID_OPERATOR", "Operator"},
                              {"CID_VALUE", "Waarde"},
                              {"CID_INSTITUTION_FK", "Instelling"}});
    // Columns outside this list are hidden in the grid. CID_VALUE is the one value column shown,
    // which is why DetailBeforePost writes a readable text into it for the other kinds.
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField* field = dataSet.Fields(i);
        field->SetVisible(QStringList{S("ENOF"), S("CID_FIELDNAME"), S("CID_NOT"), S("CID_OPERATOR"), S("CID_VALUE")}
                              .contains(field->FieldName(), Qt::CaseInsensitive));
    }
    for (const char* verplicht : {"CID_TABLENAME", "CID_FIELDNAME", "CID_OPERATOR", "CID_VALUE", "CID_ANDOR",
                                  "CID_NOT", "CID_TYPE"})
        dataSet.FieldByName(S(verplicht))->SetRequired(true);
    for (const char* audit : {"CID_CHANGEDBY", "CID_CHANGEDON"})
        dataSet.FieldByName(S(audit))->SetRequired(false);
    dataSet.FieldByName(S("CID_AMOUNT"))->SetDisplayFormat(S(",0.####"));
    // NodigeVelden may clear the field name, so the name is read from the row only after that
    // call.
    dataSet.FieldByName(S("CID_TABLENAME"))->OnChange = [this](TField&) {
        NodigeVelden();
        FFieldType = GetPageFromField(CDSDetail->FieldByName(S("CID_FIELDNAME"))->AsString());
    };
    dataSet.FieldByName(S("CID_FIELDNAME"))->OnChange = [this](TField& field) {
        FFieldType = GetPageFromField(field.AsString());
    };
    // The last real choice is remembered in FInstelling for later rows; 0 and null do not
    // overwrite it. The kind is then decided again, because the codes offered depend on the
    // institution.
    dataSet.FieldByName(S("CID_INSTITUTION_FK"))->OnChange = [this](TField& field) {
        if (field.AsInteger() != 0 && !field.IsNull())
            FInstelling = field.AsInteger();
        FFieldType = GetPageFromField(CDSDetail->FieldByName(S("CID_FIELDNAME"))->AsString());
    };
    dataSet.FieldByName(S("CID_OPERATOR"))->OnChange = [this](TField&) { UpdateRules(); };
    QueryUpdate();
}

QStringList TfCriteriaDetailForm::VeldenVan(const QString& table) const
{
    // The keys are upper case, so "leerling" and "LEERLING" give the same list. An unknown table
    // gives an empty one.
    return FVelden.value(table.toUpper());
}

void TfCriteriaDetailForm::OpladenCBTableObject()
{
    FVelden.clear();
    for (const QString& display : TabelNamen()) {
        const QString table = DatabaseTabel(display);
        QStringList velden;
        for (const QString& field : Datadictionary::GetTableFieldList(table)) {
            if (NooitAangeboden(field))
                continue;
            // A name ending in "_FKP" does not end in "_FK", so this test and the next each see
            // their own fields.
            if (field.endsWith(S("_FK"), Qt::CaseInsensitive) && !VindVerwijzing(field))
                continue;
            if (field.endsWith(S("_FKP"), Qt::CaseInsensitive) && Datadictionary::FindParamType(field).isEmpty())
                continue;
            velden << field;
        }
        FVelden.insert(table.toUpper(), velden);
    }
    // Once a table is known NodigeVelden would return early for that same table, so the new list
    // is set directly.
    if (FTableName.isEmpty())
        NodigeVelden();
    else
        CBVeldnaam->SetItems(VeldenVan(FTableName));
}

bool TfCriteriaDetailForm::Bewerkt() const
{
    return CDSDetail->State() == dsEdit || CDSDetail->State() == dsInsert;
}

void TfCriteriaDetailForm::NodigeVelden()
{
    if (!CDSDetail->Active())
        return;
    const QString table = DatabaseTabel(CDSDetail->FieldByName(S("CID_TABLENAME"))->AsString());
    // The same table again keeps the chosen field, and an unknown name leaves the previous table
    // and its list in place.
    if (table.isEmpty() || table == FTableName)
        return;
    // Set before the field is cleared, because the change handler of CID_FIELDNAME calls
    // GetPageFromField, which works with this table.
    FTableName = table;
    // An existing row that gets another table loses its field; a new row
    // keeps what was chosen.
    if (CDSDetail->State() == dsEdit)
        CDSDetail->FieldByName(S("CID_FIELDNAME"))->Clear();
    CBVeldnaam->SetItems(VeldenVan(FTableName));
}

// The suffix of the name is tested first: "_FKP" is a code, "_FK" a reference, and other fields
// get their kind from the dictionary. LL_VADERNATIONALITEIT_FK thus becomes wsVerwijzing on page
// 4. Without a table or field the kind is text. The caller has to store the answer in FFieldType,
// since DetailBeforePost reads it there.
int TfCriteriaDetailForm::GetPageFromField(const QString& field)
{
    int kind = wsTekst;
    if (!FTableName.isEmpty() && !field.isEmpty()) {
        if (field.endsWith(S("_FKP"), Qt::CaseInsensitive)) {
            const QString type = Datadictionary::FindParamType(field);
            // OpladenCBTableObject does not offer such a field, but a stored row can still hold
            // one.
            if (type.isEmpty()) {
                Qumodlg::ShowMessage(S("Type parameter is nog niet gedefinieerd in csqumoadmin.wpd"));
                kind = wsParameter;
            } else if (Datadictionary::GetParamClass(type).compare(S("INST"), Qt::CaseInsensitive) == 0) {
                kind = wsInstellingParameter;
                const int instelling = CDSDetail->FieldByName(S("CID_INSTITUTION_FK"))->AsInteger();
                // The parameters count from the next Open, so the dataset is closed, set and
                // opened in that order. Without an institution, null or 0, the query gets -1.
                CDSISParams->Close();
                CDSISParams->ParamByName(S("P_TYPE"))->SetValue(type);
                CDSISParams->ParamByName(S("IS_ID"))->SetValue(instelling == 0 ? -1 : instelling);
                CDSISParams->Open();
                LUParameter->SetLookupDataSet(CDSISParams, S("P_ID"), S("P_CODE"));
            } else {
                kind = wsParameter;
                CDSParams->Close();
                CDSParams->ParamByName(S("P_TYPE"))->SetValue(type);
                CDSParams->Open();
                LUParameter->SetLookupDataSet(CDSParams, S("P_ID"), S("P_CODE"));
            }
        } else if (field.endsWith(S("_FK"), Qt::CaseInsensitive)) {
            kind = wsVerwijzing;
            if (const TVerwijzing* verwijzing = VindVerwijzing(field)) {
                const QStringList shown = QString::fromLatin1(verwijzing->Shown).split(QLatin1Char(';'));
                // The rows are read again only for another provider or a closed dataset. Going
                // from LL_GEBOORTEGEMEENTE_FK to PS_GEBOORTEGEMEENTE_FK keeps them; going to
                // LB_ADMGROEP_FK does not.
                if (CDSVerwijzing->ProvName().compare(QString::fromLatin1(verwijzing->Provider), Qt::CaseInsensitive) != 0
                    || !CDSVerwijzing->Active()) {
                    CDSVerwijzing->Close();
                    CDSVerwijzing->SetProvName(QString::fromLatin1(verwijzing->Provider));
                    CDSVerwijzing->Open();
                }
                // Has to be set before OnChange runs below, which reads it to find the label
                // column.
                setProperty("verwijzingLabel", shown.last());
                LUVerwijzing->SetLookupDataSet(CDSVerwijzing, QString::fromLatin1(verwijzing->Key), shown.first());
                // The label is refreshed by hand, because the look-up rows may have changed while
                // the chosen number stayed the same.
                if (LUVerwijzing->OnChange)
                    LUVerwijzing->OnChange();
            }
        } else {
            // The dictionary is asked by table and field, in the form "leerling.LL_NAAM".
            switch (Datadictionary::GetFieldContentsType(FTableName + QLatin1Char('.') + field)) {
            case Datadictionary::fcInteger:
                kind = wsGetal;
                break;
            case Datadictionary::fcDate:
                kind = wsDatum;
                // An empty date starts at the working date. A date already present stays, and a
                // row that is merely viewed is not touched.
                if (Bewerkt() && CDSDetail->FieldByName(S("CID_DATE"))->IsNull())
                    CDSDetail->FieldByName(S("CID_DATE"))->SetAsDate(Adminprefs::WerkDatum().date());
                break;
            case Datadictionary::fcDecimal:
                kind = wsBedrag;
                break;
            case Datadictionary::fcYesNo:
                kind = wsJaNee;
                break;
            default:
                kind = wsTekst;
                break;
            }
        }
    }
    PCWaarde->setCurrentIndex(PaginaVan(kind));
    const bool instelling = kind == wsInstellingParameter;
    LBInstelling->setVisible(instelling);
    LUInstelling->setVisible(instelling);
    if (CDSDetail->Active()) {
        // Required just for codes of an institution; the other kinds hide this editor, and the
        // user could not fill it in.
        CDSDetail->FieldByName(S("CID_INSTITUTION_FK"))->SetRequired(instelling);
        // Scrolling also comes through here, so the row is written only when it is already being
        // edited or inserted.
        if (Bewerkt()) {
            CDSDetail->FieldByName(S("CID_TYPE"))->SetValue(kind);
            // A blank keeps the row postable until the readable value
            // replaces it before the post.
            if (kind != wsTekst)
                CDSDetail->FieldByName(S("CID_VALUE"))->SetValue(S(" "));
            TField* gekozen = CDSDetail->FieldByName(S("CID_INSTITUTION_FK"));
            // The institution chosen last is proposed for an empty field. Testing for empty first
            // protects the user's own choice and stops a repeat once the field is filled.
            if (instelling && (gekozen->IsNull() || gekozen->AsInteger() == 0) && FInstelling > 0)
                gekozen->SetValue(FInstelling);
        }
    }
    return kind;
}

// Puts the text for the grid in CID_VALUE, while the typed column keeps the real value. For 5
// March 2024 the grid shows "05/03/2024" and CID_DATE stays what Waarde reads.
void TfCriteriaDetailForm::DetailBeforePost(TDataSet& dataSet)
{
    TField* waarde = dataSet.FieldByName(S("CID_VALUE"));
    // An empty field compares with nothing: its value stays "-".
    if (dataSet.FieldByName(S("CID_OPERATOR"))->AsString().compare(S("leeg"), Qt::CaseInsensitive) == 0) {
        waarde->SetValue(S("-"));
        return;
    }
    // Relies on FFieldType matching the row being posted; the scroll and change handlers keep it
    // so.
    switch (FFieldType) {
    case wsParameter:
    case wsInstellingParameter: {
        TDataSet* rows = LUParameter->LookupDataSet();
        QString label;
        // Finds the description of the chosen code, cut to 50 characters. Without a choice, a
        // found row or a description, the text in the editor is used.
        if (rows && rows->Active() && LUParameter->GetLookupID() >= 0
            && rows->Locate(S("P_ID"), LUParameter->GetLookupID()))
            label = rows->FieldByName(S("P_OMSCHRIJVING"))->AsString().left(50);
        waarde->SetValue(label.isEmpty() ? LUParameter->Text() : label);
        break;
    }
    case wsDatum:
        waarde->SetValue(dataSet.FieldByName(S("CID_DATE"))->AsDate().toString(S("dd/MM/yyyy")));
        break;
    case wsBedrag:
        waarde->SetValue(Sysutils::CurrToStr(dataSet.FieldByName(S("CID_AMOUNT"))->AsCurrency()));
        break;
    case wsVerwijzing:
        waarde->SetValue(LUVerwijzing->Text());
        break;
    case wsGetal:
        waarde->SetValue(dataSet.FieldByName(S("CID_INTEGER"))->AsString());
        break;
    case wsJaNee:
        waarde->SetValue(dataSet.FieldByName(S("CID_BOOLEAN"))->AsString());
        break;
    // Text needs no conversion, since EDTekst is bound to CID_VALUE itself.
    default:
        break;
    }
}

// Runs after each data or state change and after a change of operator, so it has to stand being
// called again from its own writes.
void TfCriteriaDetailForm::UpdateRules()
{
    if (FBezig || !CDSDetail->Active())
        return;
    // The query page opens only when no edit is pending, so its text is not built from a
    // half-entered row.
    AQuery->setEnabled(!Bewerkt());
    const bool leeg = CDSDetail->FieldByName(S("CID_OPERATOR"))->AsString().compare(S("leeg"), Qt::CaseInsensitive) == 0;
    PCWaarde->setEnabled(!leeg);
    // The test for "-" ends the work once the value is in place. Without it each data change would
    // put the row in edit again.
    if (leeg && !CDSDetail->IsEmpty() && CDSDetail->FieldByName(S("CID_VALUE"))->AsString() != QLatin1String("-")) {
        // Edit and SetValue can fire the state and data handlers that call this method; the flag
        // makes those calls return at once.
        FBezig = true;
        struct TKlaar
        {
            bool& Vlag;
            // The destructor clears the flag also when Edit or SetValue throws. Otherwise the
            // rules would stay switched off.
            ~TKlaar() { Vlag = false; }
        } klaar{FBezig};
        if (!Bewerkt())
            CDSDetail->Edit();
        CDSDetail->FieldByName(S("CID_VALUE"))->SetValue(S("-"));
    }
}

void TfCriteriaDetailForm::BResultaatClick()
{
    if (Bewerkt())
        return;
    // The page is switched first: UpdateRecordActions asks the edit rules, which look at the page,
    // and QueryUpdate returns unless page 1 is showing.
    PCPaginas->setCurrentIndex(1);
    UpdateRecordActions();
    QueryUpdate();
}

void TfCriteriaDetailForm::BTerugClick()
{
    PCPaginas->setCurrentIndex(0);
    // Back on the first page the record actions may become available again.
    UpdateRecordActions();
}

void TfCriteriaDetailForm::QueryUpdate()
{
    if (PCPaginas->currentIndex() != 1)
        return;
    // BouwQuery moves the cursor over the rows and back. The flag keeps AfterScroll from choosing
    // an editor at each step, and the destructor below clears it on any exit.
    FBezig = true;
    struct TKlaar
    {
        bool& Vlag;
        ~TKlaar() { Vlag = false; }
    } klaar{FBezig};
    MResultaat->setPlainText(BouwQuery(*CDSDetail));
}
