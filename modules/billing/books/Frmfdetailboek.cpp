/*
 * Shows and edits one detail book: its general fields, and in tabs what its documents print and
 * mail. The constructor only creates datasets, editors and their bindings; InitDataModule() opens
 * the look-ups, and showEvent() opens the book once the main group of the master browser is known.
 * After that, changes come in through dataset and field events, which mostly end in
 * UpdateLayout(), where rows, captions and target groups are chosen by the type of book and the
 * kind of identifications. FBusy keeps values set by the code from setting off the field handlers
 * again. BeforePostDetailboek() has the last word on a record before it is posted.
 */
#include "books/Frmfdetailboek.h"

#include "Veldrijen.h"
#include "Adminprefs.h"
#include "Frmhoofdgroepbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QEvent>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The target-group provider serves five datasets, which differ in their GR_TYPE parameter; the
// others serve one dataset each.
constexpr auto cProvider = "DSPDetailboek";
constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cDocMinProvider = "DSPDocMin";
constexpr auto cDocFinMinProvider = "DSPDocFinMin";
constexpr auto cTstNumberProvider = "DSPTstNumber";
constexpr auto cDoelgroepenProvider = "DSPTargetGroups";
constexpr auto cTekstenProvider = "DSPTextInvoices";
constexpr auto cPomProvider = "DSPPomSenders";
constexpr auto cBankProvider = "DSPABank";
constexpr auto cSchuldeiserProvider = "DSPSchuldeiser";
constexpr auto cTermijnProvider = "DSPSelTermPaym";
constexpr auto cDeeldossierProvider = "DSPAPartAcc";

// The tabs of "Afdruk document", in order.
enum TTab { tabHoofding, tabDetail, tabVoet, tabMail, tabMailAanmaning };

// The refusal raised by BeforePostDetailboek() when another book already uses the same number. The
// code is filled in last, so a percent sign in it cannot be taken for a placeholder.
QString Dubbel(int kengetal, const QString& code)
{
    return S("Het nummer %1 dat deel zal uitmaken van het documentnummer is reeds gebruikt in detailboek %2, en wordt "
             "daarom niet aanvaard.\r\nUitleg : OGM-nummers zijn gebaseerd op documentnummers. \r\nDubbele "
             "documentnummers leveren dubbele OGM-nummers op waardoor een betaling \r\nniet aan de juiste factuur kan "
             "toegewezen worden.")
        .arg(kengetal)
        .arg(code);
}

// A notice and no refusal: after it the post goes on.
QString NulOokGebruikt(const QString& code)
{
    return S("Opgelet : in detailboek %1 is ook reeds cijfer nul gebruikt voor kengetal. \r\nCijfer nul wil zeggen dat "
             "er niet met een kengetal in het documentnummer wordt gewerkt. \r\nDeze boodschap heeft enkel een betere "
             "structuur van de toekomstige factuurnummers tot doel.")
        .arg(code);
}

// The target-group kind and caption of the identifications of an ordinary
// book.
QPair<int, QString> DoelgroepIden(const QString& typeIden)
{
    // The number is the value for GR_TYPE, the text the caption of the row. For example "V" gives
    // 6 with "Doelgroep VWO", and UpdateLayout() then opens the look-up on kind 6.
    if (typeIden == QLatin1String("P"))
        return {3, S("Doelgroep personeel")};
    if (typeIden == QLatin1String("O"))
        return {5, S("Doelgroep CVO")};
    if (typeIden == QLatin1String("V"))
        return {6, S("Doelgroep VWO")};
    if (typeIden == QLatin1String("D"))
        return {7, S("Doelgroep DKO")};
    // "L", an empty value and an unknown code end up here as pupils.
    return {1, S("Doelgroep leerlingen")};
}

// Comes back without a data field; the caller still has to bind it. The first name is the column
// whose value is stored, the second the column that is shown.
TQumoLookupEdit* Lookup(QWidget* parent, TDataSet* dataSet, const char* id, const char* display)
{
    auto* lookup = new TQumoLookupEdit(parent);
    lookup->SetLookupDataSet(dataSet, S(id), S(display));
    return lookup;
}

// Flags are stored as "+" and "-". Code that tests a flag has to compare with these texts, as
// UpdateLayout() does for DB_ELECTRONICINVOICE.
TQumoDBCheckBox* Vink(QWidget* parent, TDataSource* source, const char* field, const char* name, const char* caption)
{
    auto* box = Named<TQumoDBCheckBox>(S(name), parent);
    box->setText(S(caption));
    box->SetValueChecked(S("+"));
    box->SetValueUnchecked(S("-"));
    box->Bind(source, S(field));
    return box;
}

} // namespace

// The order matters: datasets come first because the look-ups take them as arguments, then the
// book's data source because the editors bind to it. No dataset is opened here. An editor whose
// row can be hidden is entered in FRows under its object name, which is the key SetRowShown()
// uses.
TfDetailboekSCForm::TfDetailboekSCForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Organisatie-Detailboeken : fiche"));
    SetTabCaption(S("Fiche"));
    SetGroup(S("Detailboeken"));
    SetDefaultBrowserForm(S("ToDetailboekSCForm"));

    // The form takes over ownership through the unique_ptr; the members are plain pointers for
    // use. FTypes turns a type id into its code, and the other two supply the defaults of a new
    // book.
    FTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DBCM")));
    FGroepering = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("GRPG")));
    FOverschrijving = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TRSF")));
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSDocMin = CreateClientDataSet(S(cDocMinProvider), S("CDSDocMin"));
    CDSDocMin->SetReadOnly(true);
    CDSDocFinMin = CreateClientDataSet(S(cDocFinMinProvider), S("CDSDocFinMin"));
    CDSDocFinMin->SetReadOnly(true);
    CDSTstNumber = CreateClientDataSet(S(cTstNumberProvider), S("CDSTstNumber"));
    CDSTstNumber->SetReadOnly(true);
    CDSTeksten = CreateClientDataSet(S(cTekstenProvider), S("CDSTeksten"));
    CDSTeksten->SetReadOnly(true);
    CDSDoelgroepI = CreateClientDataSet(S(cDoelgroepenProvider), S("CDSDoelgroepI"));
    CDSDoelgroepA = CreateClientDataSet(S(cDoelgroepenProvider), S("CDSDoelgroepA"));
    auto* doelgroep3 = CreateClientDataSet(S(cDoelgroepenProvider), S("CDSDoelgroep3"));
    auto* doelgroep4 = CreateClientDataSet(S(cDoelgroepenProvider), S("CDSDoelgroep4"));
    auto* doelgroep5 = CreateClientDataSet(S(cDoelgroepenProvider), S("CDSDoelgroep5"));
    // These are starting kinds. UpdateLayout() changes the first two along with the type of book
    // and the identifications, while kinds 5, 6 and 7 stay with their own rows.
    const QList<QPair<TQumoClientDataSet*, int>> doelgroepen = {
        {CDSDoelgroepI, 1}, {CDSDoelgroepA, 4}, {doelgroep3, 5}, {doelgroep4, 6}, {doelgroep5, 7}};
    for (const auto& [dataSet, kind] : doelgroepen) {
        dataSet->SetReadOnly(true);
        // Main group 0 holds until FollowMainGroup() puts in the one of the master.
        dataSet->ParamByName(S("MG_ID"))->SetValue(0);
        dataSet->ParamByName(S("GR_TYPE"))->SetValue(kind);
        dataSet->ParamByName(S("ALLE"))->SetValue(S("0"));
    }
    CDSPomSenders = CreateClientDataSet(S(cPomProvider), S("CDSPomSenders"));
    CDSPomSenders->SetReadOnly(true);
    CDSPomSenders->ParamByName(S("MG_ID"))->SetValue(0);
    CDSTeksten->ParamByName(S("MG_ID"))->SetValue(0);
    auto* banken = CreateClientDataSet(S(cBankProvider), S("CDSBanken"));
    banken->SetReadOnly(true);
    auto* schuldeisers = CreateClientDataSet(S(cSchuldeiserProvider), S("CDSSchuldeisers"));
    schuldeisers->SetReadOnly(true);
    auto* termijnen = CreateClientDataSet(S(cTermijnProvider), S("CDSTermijnen"));
    termijnen->SetReadOnly(true);
    auto* deeldossiers = CreateClientDataSet(S(cDeeldossierProvider), S("CDSDeeldossiers"));
    deeldossiers->SetReadOnly(true);
    FDeeldossiers = deeldossiers;
    // The sets with an MG_ID parameter, which FollowMainGroup() reopens when the main group
    // changes. A new look-up that depends on the main group belongs here; one that does not goes
    // in FLookupSets alone, from which InitDataModule() opens them.
    FMainGroupSets = {CDSDoelgroepI, CDSDoelgroepA, doelgroep3, doelgroep4, doelgroep5, CDSTeksten, CDSPomSenders};
    FLookupSets = FMainGroupSets + QList<TQumoClientDataSet*>{banken, schuldeisers, termijnen, deeldossiers};

    CDSDetailboek = CreateClientDataSet(S(cProvider), S("CDSDetailboek"));
    CDSDetailboek->SetIDField(S("DB_ID"));
    // The labels and handlers hang on the fields, so they are set once the dataset is open and
    // again at each later opening.
    CDSDetailboek->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DB_CODE", "Code"},
                                  {"DB_DESCRIPTION", "Omschrijving"},
                                  {"DB_TYPE_FKP", "Type detailboek"},
                                  {"DB_PARTACC_FK", "Deeldossier"},
                                  {"DB_TYPEIDEN", "Type identificaties"},
                                  {"DB_TARGETGROUPI_FK", "Doelgroep leerlingen"},
                                  {"DB_TARGETGROUPA_FK", "Doelgroep artikelen"},
                                  {"DB_TARGETGROUP3_FK", "Doelgroep CVO"},
                                  {"DB_TARGETGROUP4_FK", "Doelgroep VWO"},
                                  {"DB_TARGETGROUP5_FK", "Doelgroep DKO"},
                                  {"DB_GROUP_FKP", "Groepering"},
                                  {"DB_TRANSFER_FKP", "Overschrijving"},
                                  {"DB_CAPTIONN", "Titel document"},
                                  {"DB_TEXTINVOICE2_FK", "Opschrift verzender"},
                                  {"DB_TEXTINVOICE_FK", "Vaste tekst onderaan"},
                                  {"DB_NAMEWRP", "Formulier document"},
                                  {"DB_RAPPELWRP", "Formulier rappel"},
                                  {"DB_NUMBER", "Kengetal documentnrs"},
                                  {"DB_RESERVED4", "Berekening vervaldatum"},
                                  {"DB_MINARTLINE", "Detaillijnen minimum"},
                                  {"DB_MAXARTLINE", "Detaillijnen maximum"},
                                  {"DB_PRINTREDUCTION", "Afdruk korting"},
                                  {"DB_PRINTPRICE", "Afdruk prijs"},
                                  {"DB_PRINTDATE", "Afdruk datum ipv code"},
                                  {"DB_DECQTY", "Decimalen aantal"},
                                  {"DB_DECPRICE", "Decimalen prijs"},
                                  {"DB_CREDITOR", "Naam begunstigde"},
                                  {"DB_CREDITORSTREET", "Straat"},
                                  {"DB_CREDITORTOWN", "Postnr en gemeente"},
                                  {"DB_IDENTIFICATION", "Identificatienr Dom'80"},
                                  {"DB_DOMICIL", "Toepassen domiciliëring"},
                                  {"DB_BANKACCOUNTFIRM_FK", "Bankrekening"},
                                  {"DB_RESERVED1", "Referentie bestand"},
                                  {"DB_SHAREPAYMENT", "Betaling meerderen"},
                                  {"DB_PLANPAYMENT", "Betaalplan"},
                                  {"DB_SUBTYPE", "Type betaling"},
                                  {"DB_REFERENCEDEFAULT", "Voorkeurdetailboek automatisch"},
                                  {"DB_ELECTRONICINVOICE", "Facturen mailen toestaan"},
                                  {"DB_CENTER_FKP", "Beleidsveld en -item"},
                                  {"DB_SCHULDEISER_FK", "Schuldeiseriden sepa"},
                                  {"DB_POMSENDER_FK", "Pom"},
                                  {"DB_MAILTITEL", "Titel"},
                                  {"DB_MAILINHOUD", "Inhoud"},
                                  {"DB_MAILTITEL_AM", "Titel"},
                                  {"DB_MAILINHOUD_AM", "Inhoud"}});
        // These handlers also run when code sets the field. The first three therefore return at
        // once while FBusy is set; the last one just renews the layout, so that the mail tabs
        // follow the tick without waiting for a post.
        dataSet.FieldByName(S("DB_TYPE_FKP"))->OnChange = [this](TField&) { TypeChanged(); };
        dataSet.FieldByName(S("DB_TYPEIDEN"))->OnChange = [this](TField&) { TypeIdenChanged(); };
        dataSet.FieldByName(S("DB_DECPRICE"))->OnChange = [this](TField&) { DecPrijsChanged(); };
        dataSet.FieldByName(S("DB_ELECTRONICINVOICE"))->OnChange = [this](TField&) { UpdateLayout(); };
    };
    CDSDetailboek->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    CDSDetailboek->BeforePost = [this](TDataSet& dataSet) { BeforePostDetailboek(dataSet); };
    // Another book can have another type and another kind of identifications, so the placeholder
    // list and the layout are renewed together.
    CDSDetailboek->AfterScroll = [this](TDataSet&) {
        VulPlaatshouders();
        UpdateLayout();
    };
    FSource = CreateDataSource(CDSDetailboek);
    SetMainDataSource(FSource);
    SetMasterKey(CDSDetailboek, S("DB_ID"));
    // Without a field the change concerns the record as a whole. A change of one field is left to
    // the OnChange handlers, which saves a layout run for fields that do not affect it.
    FSource->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            UpdateLayout();
    };
    // Going from browsing to inserting in an empty table changes what counts as the current book,
    // so the layout depends on the state too.
    FSource->OnStateChange = [this](TDataSource&) { UpdateLayout(); };

    auto* tools = Named<QToolBar>(S("TBDetailboek"), this);
    tools->addActions(RecordActions());

    // A length of 0 leaves the editor without a limit of its own, as for the kengetal, where a
    // validator set in InitDataModule() does that work.
    const auto edit = [this](const char* field, const char* name, int maxLength = 0) {
        auto* editor = Named<TQumoDBEdit>(S(name), this);
        editor->Bind(FSource, S(field));
        if (maxLength > 0)
            editor->setMaxLength(maxLength);
        return editor;
    };
    // Besides binding the look-up, this keeps it in FLookups. FollowMainGroup() needs that list to
    // refresh the shown codes after the rows behind them were replaced.
    const auto lookup = [this](TDataSet* dataSet, const char* id, const char* display, const char* field,
                               const char* name) {
        auto* editor = Lookup(this, dataSet, id, display);
        editor->setObjectName(S(name));
        editor->Bind(FSource, S(field));
        FLookups << editor;
        return editor;
    };

    // --- Algemeen
    GBAlgemeen = new QGroupBox(S("Algemeen"), this);
    GBAlgemeen->setObjectName(S("GBAlgemeen"));
    auto* algemeen = new QFormLayout(GBAlgemeen);
    EDCode = edit("DB_CODE", "EDCode", 17);
    AddRow(algemeen, EDCode, "DB_CODE", S("EDCode"));
    EDOmschrijving = edit("DB_DESCRIPTION", "EDOmschrijving", 50);
    AddRow(algemeen, EDOmschrijving, "DB_DESCRIPTION", S("EDOmschrijving"));
    CBType = new TQumoParamLookupCombo(this);
    CBType->setObjectName(S("CBType"));
    CBType->SetParamType(S("DBCM"));
    // Types with these codes are not offered for a book here. The form itself treats 3 (delivery),
    // 5 (invoice), 6 (credit note) and 9 (financial book) differently from the rest.
    CBType->SetExcludedCodes({S("1"), S("2"), S("4")});
    CBType->Bind(FSource, S("DB_TYPE_FKP"));
    AddRow(algemeen, CBType, "DB_TYPE_FKP", S("CBType"));
    // This row is built by hand instead of through AddRow(), because UpdateLayout() changes its
    // caption and needs the label as a member.
    LUDoelgroepI = lookup(CDSDoelgroepI, "GR_ID", "GR_CODE", "DB_TARGETGROUPI_FK", "LUDoelgroepI");
    LBLDoelgroepI = new QLabel(S("Doelgroep leerlingen"), this);
    LBLDoelgroepI->setObjectName(S("LBLDoelgroepI"));
    algemeen->addRow(LBLDoelgroepI, LUDoelgroepI);
    FRows.insert(S("LUDoelgroepI"), {algemeen, LUDoelgroepI});
    LUDoelgroepA = lookup(CDSDoelgroepA, "GR_ID", "GR_CODE", "DB_TARGETGROUPA_FK", "LUDoelgroepA");
    LBLDoelgroepA = new QLabel(S("Doelgroep artikelen"), this);
    LBLDoelgroepA->setObjectName(S("LBLDoelgroepA"));
    auto* bankAlgemeen = lookup(banken, "BF_ID", "BF_ACCOUNT", "DB_BANKACCOUNTFIRM_FK", "LUBankAlgemeen");
    // The article group and the bank account share one row. In an ordinary book the bank account
    // disappears from it and the article group takes the full width.
    auto* doelgroepA = new QWidget(this);
    auto* doelgroepALayout = new QHBoxLayout(doelgroepA);
    doelgroepALayout->setContentsMargins(0, 0, 0, 0);
    doelgroepALayout->addWidget(LUDoelgroepA, 1);
    doelgroepALayout->addWidget(bankAlgemeen, 1);
    algemeen->addRow(LBLDoelgroepA, doelgroepA);
    // The form is left null on purpose: SetRowShown() then hides just this editor. With the form
    // filled in, hiding it would concern the shared row, which the article group still needs.
    FRows.insert(S("LUBankAlgemeen"), {nullptr, bankAlgemeen});
    AddRow(algemeen, lookup(doelgroep3, "GR_ID", "GR_CODE", "DB_TARGETGROUP3_FK", "LUDoelgroep3"),
           "DB_TARGETGROUP3_FK", S("LUDoelgroep3"));
    AddRow(algemeen, lookup(doelgroep4, "GR_ID", "GR_CODE", "DB_TARGETGROUP4_FK", "LUDoelgroep4"),
           "DB_TARGETGROUP4_FK", S("LUDoelgroep4"));
    AddRow(algemeen, lookup(doelgroep5, "GR_ID", "GR_CODE", "DB_TARGETGROUP5_FK", "LUDoelgroep5"),
           "DB_TARGETGROUP5_FK", S("LUDoelgroep5"));
    AddRow(algemeen, lookup(deeldossiers, "DSA_ID", "DSA_CODE", "DB_PARTACC_FK", "LUDeeldossier"), "DB_PARTACC_FK",
           S("LUDeeldossier"));
    // Locked together with CBType once the book has documents, because the target group and the
    // placeholders depend on it.
    CBTypeIden = new TQumoDBComboBox(this);
    CBTypeIden->setObjectName(S("CBTypeIden"));
    // The two lists go together by position: the first is shown, the second is stored. A code
    // added here also needs a branch in DoelgroepIden(), or it is treated as pupils.
    CBTypeIden->SetItems({S("Leerlingen"), S("Personeel"), S("CVO-cursisten"), S("VWO-cursisten "), S("DKO-cursisten")},
                         {S("L"), S("P"), S("O"), S("V"), S("D")});
    CBTypeIden->Bind(FSource, S("DB_TYPEIDEN"));
    AddRow(algemeen, CBTypeIden, "DB_TYPEIDEN", S("CBTypeIden"));
    auto* subType = Named<TQumoDBComboBox>(S("CBTypeBetaling"), this);
    subType->SetItems({S("Gewone betalingen"), S("Sociale tussenkomst"), S("Dubieuze debiteuren")},
                      {S("0"), S("1"), S("2")});
    subType->Bind(FSource, S("DB_SUBTYPE"));
    AddRow(algemeen, subType, "DB_SUBTYPE", S("CBTypeBetaling"));
    // The creditor fields have a second set of editors on the "Voet" tab. That tab is hidden for a
    // financial book, so these copies take its place; both sets are bound to the same fields and
    // must keep the same lengths.
    auto* titularis = edit("DB_CREDITOR", "EDTitularis", 26);
    algemeen->addRow(new QLabel(S("Naam titularis:"), this), titularis);
    // The name serves SetRowShown(), which shows this row for a financial book and hides it
    // otherwise.
    FRows.insert(S("EDTitularis"), {algemeen, titularis});
    auto* titularisStraat = edit("DB_CREDITORSTREET", "EDTitularisStraat", 26);
    AddRow(algemeen, titularisStraat, "DB_CREDITORSTREET", S("EDTitularisStraat"));
    auto* titularisGemeente = edit("DB_CREDITORTOWN", "EDTitularisGemeente", 26);
    AddRow(algemeen, titularisGemeente, "DB_CREDITORTOWN", S("EDTitularisGemeente"));
    LUPom = lookup(CDSPomSenders, "POM_ID", "POM_CODE", "DB_POMSENDER_FK", "LUPom");
    LUPom->SetRecordForm(S("TfPomSenderForm"));
    AddRow(algemeen, LUPom, "DB_POMSENDER_FK", S("LUPom"));
    // UpdateLayout() shows this row for one type of school, whatever the type of the book.
    auto* voorkeur = Vink(this, FSource, "DB_REFERENCEDEFAULT", "CBVoorkeur", "Voorkeurdetailboek automatisch");
    algemeen->addRow(QString(), voorkeur);
    FRows.insert(S("CBVoorkeur"), {algemeen, voorkeur});

    // --- Afdruk document
    GBAfdruk = new QGroupBox(S("Afdruk document"), this);
    GBAfdruk->setObjectName(S("GBAfdruk"));
    // The tabs are added further on in the order of TTab. FilterTeksten() and UpdateLayout()
    // address them by that index, so a tab added or moved here has to be moved in the enum as
    // well.
    PCAfdruk = new QTabWidget(GBAfdruk);
    PCAfdruk->setObjectName(S("PCAfdruk"));
    auto* afdrukLayout = new QVBoxLayout(GBAfdruk);
    afdrukLayout->addWidget(PCAfdruk);

    auto* hoofdingTab = new QWidget(PCAfdruk);
    auto* hoofding = new QFormLayout(hoofdingTab);
    AddRow(hoofding, edit("DB_CAPTIONN", "EDTitel", 50), "DB_CAPTIONN", S("EDTitel"));
    // This look-up and LUTekstVoet share the dataset CDSTeksten. Which texts they offer is decided
    // by the filter that FilterTeksten() sets for the tab in front.
    LUTekstHoofding = lookup(CDSTeksten, "TX_ID", "TX_CODE", "DB_TEXTINVOICE2_FK", "LUTekstHoofding");
    LUTekstHoofding->SetRecordForm(S("TfTextInvoiceForm"));
    AddRow(hoofding, LUTekstHoofding, "DB_TEXTINVOICE2_FK", S("LUTekstHoofding"));
    AddRow(hoofding, edit("DB_NAMEWRP", "EDFormulier", 100), "DB_NAMEWRP", S("EDFormulier"));
    AddRow(hoofding, edit("DB_RAPPELWRP", "EDFormulierRappel", 100), "DB_RAPPELWRP", S("EDFormulierRappel"));
    // No length is given, because the number of digits comes from the dossier, which is not open
    // yet at this point.
    EDKengetal = edit("DB_NUMBER", "EDKengetal");
    AddRow(hoofding, EDKengetal, "DB_NUMBER", S("EDKengetal"));
    // The id of the payment term is stored in DB_RESERVED4, the field labelled as the calculation
    // of the due date.
    auto* termijn = lookup(termijnen, "TO_ID", "TO_CODE", "DB_RESERVED4", "LUTermijn");
    termijn->SetRecordForm(S("TfTermPaymentSCForm"));
    AddRow(hoofding, termijn, "DB_RESERVED4", S("LUTermijn"));
    PCAfdruk->addTab(hoofdingTab, S("Hoofding"));

    auto* detailTab = new QWidget(PCAfdruk);
    auto* detail = new QFormLayout(detailTab);
    auto* groepering = Named<TQumoParamLookupCombo>(S("CBGroepering"), this);
    groepering->SetParamType(S("GRPG"));
    groepering->Bind(FSource, S("DB_GROUP_FKP"));
    AddRow(detail, groepering, "DB_GROUP_FKP", S("CBGroepering"));
    AddRow(detail, edit("DB_MINARTLINE", "EDMinimum", 3), "DB_MINARTLINE", S("EDMinimum"));
    AddRow(detail, edit("DB_MAXARTLINE", "EDMaximum", 3), "DB_MAXARTLINE", S("EDMaximum"));
    detail->addRow(QString(), new QLabel(S("(999 = automatisch)"), this));
    detail->addRow(QString(), Vink(this, FSource, "DB_PRINTREDUCTION", "CBAfdrukKorting", "Afdruk korting"));
    detail->addRow(QString(), Vink(this, FSource, "DB_PRINTPRICE", "CBAfdrukPrijs", "Afdruk prijs"));
    detail->addRow(QString(), Vink(this, FSource, "DB_PRINTDATE", "CBAfdrukDatum", "Afdruk datum ipv code"));
    AddRow(detail, edit("DB_DECQTY", "EDDecAantal", 1), "DB_DECQTY", S("EDDecAantal"));
    EDDecPrijs = edit("DB_DECPRICE", "EDDecPrijs", 1);
    AddRow(detail, EDDecPrijs, "DB_DECPRICE", S("EDDecPrijs"));
    PCAfdruk->addTab(detailTab, S("Detail"));

    auto* voetTab = new QWidget(PCAfdruk);
    auto* voet = new QFormLayout(voetTab);
    auto* overschrijving = Named<TQumoParamLookupCombo>(S("CBOverschrijving"), this);
    overschrijving->SetParamType(S("TRSF"));
    overschrijving->Bind(FSource, S("DB_TRANSFER_FKP"));
    AddRow(voet, overschrijving, "DB_TRANSFER_FKP", S("CBOverschrijving"));
    LUTekstVoet = lookup(CDSTeksten, "TX_ID", "TX_CODE", "DB_TEXTINVOICE_FK", "LUTekstVoet");
    LUTekstVoet->SetRecordForm(S("TfTextInvoiceForm"));
    AddRow(voet, LUTekstVoet, "DB_TEXTINVOICE_FK", S("LUTekstVoet"));
    AddRow(voet, edit("DB_CREDITOR", "EDBegunstigde", 26), "DB_CREDITOR", S("EDBegunstigde"));
    AddRow(voet, edit("DB_CREDITORSTREET", "EDBegunstigdeStraat", 26), "DB_CREDITORSTREET", S("EDBegunstigdeStraat"));
    AddRow(voet, edit("DB_CREDITORTOWN", "EDBegunstigdeGemeente", 26), "DB_CREDITORTOWN", S("EDBegunstigdeGemeente"));
    AddRow(voet, edit("DB_IDENTIFICATION", "EDDom80", 11), "DB_IDENTIFICATION", S("EDDom80"));
    voet->addRow(QString(), Vink(this, FSource, "DB_DOMICIL", "CBDomiciliering", "Toepassen domiciliëring"));
    // The same field as LUBankAlgemeen, which stands in for this look-up when the print group is
    // hidden.
    AddRow(voet, lookup(banken, "BF_ID", "BF_ACCOUNT", "DB_BANKACCOUNTFIRM_FK", "LUBank"), "DB_BANKACCOUNTFIRM_FK",
           S("LUBank"));
    AddRow(voet, edit("DB_RESERVED1", "EDReferentie", 10), "DB_RESERVED1", S("EDReferentie"));
    auto* meerderen = Vink(this, FSource, "DB_SHAREPAYMENT", "CBBetalingMeerderen", "Betaling meerderen");
    voet->addRow(QString(), meerderen);
    FRows.insert(S("CBBetalingMeerderen"), {voet, meerderen});
    auto* plan = Vink(this, FSource, "DB_PLANPAYMENT", "CBBetaalplan", "Betaalplan");
    voet->addRow(QString(), plan);
    FRows.insert(S("CBBetaalplan"), {voet, plan});
    // Built without Vink() because its caption sits in a separate label: UpdateLayout() rewrites
    // that label for deliveries, invoices and credit notes.
    CBMailen = new TQumoDBCheckBox(this);
    CBMailen->setObjectName(S("CBMailen"));
    CBMailen->SetValueChecked(S("+"));
    CBMailen->SetValueUnchecked(S("-"));
    CBMailen->Bind(FSource, S("DB_ELECTRONICINVOICE"));
    LBLMailen = new QLabel(S("Facturen mailen toestaan"), this);
    LBLMailen->setObjectName(S("LBLMailen"));
    voet->addRow(LBLMailen, CBMailen);
    FRows.insert(S("CBMailen"), {voet, CBMailen});
    auto* schuldeiser = lookup(schuldeisers, "SH_ID", "SH_IDENTIFICATIE", "DB_SCHULDEISER_FK", "LUSchuldeiser");
    schuldeiser->SetRecordForm(S("TfSchuldeiserForm"));
    AddRow(voet, schuldeiser, "DB_SCHULDEISER_FK", S("LUSchuldeiser"));
    PCAfdruk->addTab(voetTab, S("Voet"));

    // Builds both mail tabs from one recipe. The editors are handed back through the reference
    // parameters into the members, and the suffix keeps the object names of the two tabs apart.
    const auto mailTab = [&](const char* titelField, const char* inhoudField, TQumoDBEdit*& titel,
                             TQumoDBMemo*& inhoud, QListWidget*& plaatshouders, const char* suffix, bool aanmaning) {
        auto* tab = new QWidget(PCAfdruk);
        auto* form = new QFormLayout;
        // The pointer from qPrintable() lives until the end of this statement. That is enough
        // here, since the name is turned into a QString inside the call; it must not be kept in a
        // variable.
        titel = edit(titelField, qPrintable(S("EDMailTitel") + S(suffix)), 128);
        // The filter has to see the title and the text lose the focus: a click in the placeholder
        // list takes it away, and afterwards nothing else tells where the user was typing.
        titel->installEventFilter(this);
        AddRow(form, titel, titelField, titel->objectName());
        inhoud = Named<TQumoDBMemo>(S("MMMailInhoud") + S(suffix), this);
        inhoud->Bind(FSource, S(inhoudField));
        inhoud->installEventFilter(this);
        AddRow(form, inhoud, inhoudField, inhoud->objectName());
        plaatshouders = Named<QListWidget>(S("LBPlaatshouders") + S(suffix), this);
        plaatshouders->setMaximumWidth(200);
        // The flag is captured by value because the handler outlives this lambda, and with it the
        // parameter.
        connect(plaatshouders, &QListWidget::itemDoubleClicked, this,
                [this, aanmaning](QListWidgetItem* item) {
                    if (item)
                        RunUserAction([&] { VoegPlaatshouderIn(item->text(), aanmaning); });
                });
        auto* layout = new QHBoxLayout(tab);
        layout->addLayout(form, 1);
        layout->addWidget(plaatshouders);
        return tab;
    };
    PCAfdruk->addTab(mailTab("DB_MAILTITEL", "DB_MAILINHOUD", EDMailTitel, MMMailInhoud, LBPlaatshouders, "", false),
                     S("Mail"));
    PCAfdruk->addTab(mailTab("DB_MAILTITEL_AM", "DB_MAILINHOUD_AM", EDMailTitelAM, MMMailInhoudAM, LBPlaatshoudersAM,
                             "AM", true),
                     S("Mail Aanmaning"));
    // The reminder list is the same for each kind of identifications, so it is filled once. The
    // list of the ordinary mail is left to VulPlaatshouders().
    LBPlaatshoudersAM->addItems(PlaatshoudersAanmaning());
    // Connected after the tabs were added, so building them does not set off the filter.
    connect(PCAfdruk, &QTabWidget::currentChanged, this, [this](int) { RunUserAction([this] { FilterTeksten(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(GBAlgemeen);
    layout->addWidget(GBAfdruk, 1);
}

// Adds the row and remembers the pair of form and editor, so that SetRowShown() can later hide the
// caption and the editor as one row.
void TfDetailboekSCForm::AddRow(QFormLayout* form, QWidget* editor, const char* field, const QString& objectName)
{
    Veldrijen::Rij(*form, this, FSource, field, editor);
    FRows.insert(objectName, {form, editor});
}

// Opens what the card needs apart from the book itself. The dossier goes first, because the part
// dossiers need its id as a parameter and the kengetal its numbering setting.
void TfDetailboekSCForm::InitDataModule()
{
    CDSDossier->Open();
    FTypes->Open();
    FGroepering->Open();
    FOverschrijving->Open();
    CDSDossier->First();
    // Without a dossier row the part dossiers are opened on dossier 1.
    FDeeldossiers->ParamByName(S("DS_ID"))->SetValue(CDSDossier->Eof() ? 1 : CDSDossier->FieldByName(S("DS_ID"))->AsInteger());
    for (TQumoClientDataSet* dataSet : std::as_const(FLookupSets))
        dataSet->Open();
    // The kengetal has the dossier's number of digits.
    const QString nummering = CDSDossier->Eof() ? S("0") : CDSDossier->FieldByName(S("DS_TYPENUMBERINVOICE"))->AsString();
    // "0" gives 2 digits, "1" gives 4 and any other value 3; without a dossier it is 2.
    // BeforePostDetailboek() splits the cases in the same way, so the two have to change together.
    const int cijfers = nummering == QLatin1String("0") ? 2 : nummering == QLatin1String("1") ? 4 : 3;
    // This limits the number of digits and not the value: with 4 digits 9999 can be typed, and it
    // is refused at the post because that stops at 2146. An empty editor is allowed.
    EDKengetal->setValidator(
        new QRegularExpressionValidator(QRegularExpression(S("\\d{0,%1}").arg(cijfers)), EDKengetal));
}

// The main group comes before the book, so that the look-ups already hold the right rows when the
// book's ids arrive. The placeholders, the filter and the layout follow, as they read the open
// datasets.
void TfDetailboekSCForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    FollowMainGroup();
    // A later show leaves an open book as it is, including changes not yet posted.
    if (!CDSDetailboek->Active())
        CDSDetailboek->Open();
    VulPlaatshouders();
    FilterTeksten();
    UpdateLayout();
}

// The base class takes the master first, since FollowMainGroup() asks for it. The filter comes
// last because the texts may have been reopened on another main group.
void TfDetailboekSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FollowMainGroup();
    FilterTeksten();
}

// Brings the datasets of FMainGroupSets to the main group of the master. It can be called as often
// as needed: a set that is already open on that group is passed over, so a repeated show costs no
// queries.
void TfDetailboekSCForm::FollowMainGroup()
{
    // The master's main group; 0 without a master.
    const int hoofdgroep = MasterBrowserSource() ? Hoofdgroepbasis::MasterMainGroupID(*this) : 0;
    bool gewijzigd = false;
    for (TQumoClientDataSet* dataSet : std::as_const(FMainGroupSets)) {
        // Both conditions count. A closed set goes through even when its number already matches,
        // for instance 0 without a master.
        if (dataSet->ParamByName(S("MG_ID"))->Value().toInt() == hoofdgroep && dataSet->Active())
            continue;
        dataSet->ParamByName(S("MG_ID"))->SetValue(hoofdgroep);
        dataSet->Reopen();
        // One changed set is enough to refresh the look-ups of FLookups. That happens after the
        // loop, when the new rows are there.
        gewijzigd = true;
    }
    // The look-ups take the book's ids again from rows that now hold them.
    if (gewijzigd && CDSDetailboek->Active())
        for (TQumoLookupEdit* lookup : std::as_const(FLookups))
            if (lookup->Link().OnDataChange && lookup->Link().Field())
                lookup->Link().OnDataChange();
}

// Gives the code behind a type id, and an empty text for a null id, a closed table or an unknown
// id. Callers compare with fixed codes, so an empty text simply matches none of them.
QString TfDetailboekSCForm::CodeOfType(const QVariant& typeID) const
{
    if (typeID.isNull() || !FTypes->Active())
        return {};
    // Locate() moves the cursor of FTypes; the position is noted first and restored below, so that
    // asking for a code has no visible effect on the table.
    const TBookmark bookmark = FTypes->GetBookmark();
    QString code;
    if (FTypes->Locate(S("P_ID"), typeID))
        code = FTypes->FieldByName(S("P_CODE"))->AsString().trimmed();
    // A bookmark of 0 means there was no position to go back to.
    if (bookmark != 0 && FTypes->BookmarkValid(bookmark))
        FTypes->GotoBookmark(bookmark);
    return code;
}

// The code of the type chosen in the current record, posted or not. An empty table counts as
// having no book while it is browsing; during an insert the new record does count, and its type is
// read.
QString TfDetailboekSCForm::TypeCode() const
{
    if (!CDSDetailboek->Active() || (CDSDetailboek->IsEmpty() && CDSDetailboek->State() == dsBrowse))
        return {};
    return CodeOfType(CDSDetailboek->FieldByName(S("DB_TYPE_FKP"))->Value());
}

// The id of the parameter with code "1", or a null value when the table is closed or lacks that
// code. The cursor stays on the row found, unlike in CodeOfType().
QVariant TfDetailboekSCForm::DefaultCode(TQumoParamClientDataset* table) const
{
    if (table->Active() && table->Locate(S("P_CODE"), S("1")))
        return table->FieldByName(S("P_ID"))->Value();
    return {};
}

// The order is Dutch, French, German, English, and TypeChanged() writes them by position to
// DB_CAPTIONN, DB_CAPTIONF, DB_CAPTIOND and DB_CAPTIONE. Any other type gives an empty list, which
// leaves the titles of the book untouched.
QStringList TfDetailboekSCForm::Titels(const QString& typeCode)
{
    if (typeCode == QLatin1String("3"))
        return {S("LEVERING"), S("NOTE D'ENVOI"), S("VERSENDUNG"), S("SENDING")};
    if (typeCode == QLatin1String("5"))
        return {S("FACTUUR"), S("FACTURE"), S("RECHNUNG"), S("INVOICE")};
    if (typeCode == QLatin1String("6"))
        return {S("CREDITNOTA"), S("NOTE DE CREDIT"), S("KREDITNOTA"), S("CREDIT NOTE")};
    return {};
}

// Staff get the two name placeholders; the other kinds also get the form of address and the name
// from the address.
QStringList TfDetailboekSCForm::Plaatshouders(const QString& typeIden)
{
    if (typeIden == QLatin1String("P"))
        return {S("[:Naam Iden:]"), S("[:Voornaam Iden:]")};
    return {S("[:Naam Iden:]"), S("[:Voornaam Iden:]"), S("[:Aanspreking Adres:]"), S("[:Naam Adres:]")};
}

// The same two names for everyone, without the placeholders of the address.
QStringList TfDetailboekSCForm::PlaatshoudersAanmaning()
{
    return {S("[:Voornaam Iden:]"), S("[:Naam Iden:]")};
}

// Fills the defaults of a new book. The type itself stays empty and has to be chosen, as
// BeforePostDetailboek() refuses a book without one.
void TfDetailboekSCForm::NewRecord(TDataSet& dataSet)
{
    // Without the flag, setting DB_TYPEIDEN and DB_DECPRICE would run their handlers on a record
    // that is half filled. The old value is kept and put back, so that a caller that had already
    // set the flag does not lose it.
    const bool busy = std::exchange(FBusy, true);
    const auto set = [&](const char* field, const QVariant& value) { dataSet.FieldByName(S(field))->SetValue(value); };
    set("DB_PRINTREDUCTION", S("+"));
    set("DB_PRINTDISCOUNT", S("-"));
    set("DB_PRINTPRICE", S("+"));
    set("DB_PRINTDATE", S("-"));
    // When the parameter table has no code "1" the field stays empty; the same goes for the
    // grouping below.
    if (const QVariant overschrijving = DefaultCode(FOverschrijving); !overschrijving.isNull())
        set("DB_TRANSFER_FKP", overschrijving);
    if (const QVariant groepering = DefaultCode(FGroepering); !groepering.isNull())
        set("DB_GROUP_FKP", groepering);
    set("DB_SALESPURCH", S("C"));
    set("DB_MINARTLINE", 10);
    set("DB_MAXARTLINE", 24);
    set("DB_MAINGROUP_FK", MasterBrowserSource() ? Hoofdgroepbasis::MasterMainGroupID(*this) : 0);
    set("DB_DECPRICE", 2);
    set("DB_DECQTY", 2);
    set("DB_DOMICIL", S("-"));
    set("DB_NUMBER", 0);
    set("DB_PARTACC_FK", 0);
    set("DB_SHAREPAYMENT", S("-"));
    set("DB_PLANPAYMENT", S("-"));
    set("DB_SUBTYPE", S("0"));
    set("DB_REFERENCEDEFAULT", S("-"));
    set("DB_TYPEIDEN", S("L"));
    set("DB_ELECTRONICINVOICE", S("-"));
    FBusy = busy;
    // TypeIdenChanged() was held back during the filling, so the placeholders for "L" are set
    // here.
    VulPlaatshouders();
}

// A new type brings new titles and other target groups. Titles the user had typed are replaced
// when the type has its own set: choosing type 6 puts "CREDITNOTA" in DB_CAPTIONN.
void TfDetailboekSCForm::TypeChanged()
{
    if (FBusy)
        return;
    const TDataSetState state = CDSDetailboek->State();
    // Fields are written only while the record is being edited or inserted; in other states just
    // the layout is renewed.
    if (state == dsEdit || state == dsInsert) {
        const QString code = TypeCode();
        const QStringList titels = Titels(code);
        const bool busy = std::exchange(FBusy, true);
        // The four fixed positions below need a complete list; the empty list of the other types
        // skips them.
        if (titels.size() == 4) {
            CDSDetailboek->FieldByName(S("DB_CAPTIONN"))->SetValue(titels.at(0));
            CDSDetailboek->FieldByName(S("DB_CAPTIONF"))->SetValue(titels.at(1));
            CDSDetailboek->FieldByName(S("DB_CAPTIOND"))->SetValue(titels.at(2));
            CDSDetailboek->FieldByName(S("DB_CAPTIONE"))->SetValue(titels.at(3));
        }
        // The groups offered depend on the type: for a financial book the second look-up goes from
        // articles (kind 4) to staff (kind 3). An id chosen before could belong to the wrong kind,
        // so both are cleared.
        CDSDetailboek->FieldByName(S("DB_TARGETGROUPI_FK"))->Clear();
        CDSDetailboek->FieldByName(S("DB_TARGETGROUPA_FK"))->Clear();
        // A financial book carries no kengetal, and its editor is hidden with the print group, so
        // a number left behind could not be corrected on the card.
        if (code == QLatin1String("9"))
            CDSDetailboek->FieldByName(S("DB_NUMBER"))->SetValue(0);
        FBusy = busy;
    }
    UpdateLayout();
}

// Going from "L" to "P", for instance, changes the first target group from kind 1 to kind 3, so
// the chosen group is dropped. The second one does not depend on the identifications and stays.
void TfDetailboekSCForm::TypeIdenChanged()
{
    if (FBusy)
        return;
    const TDataSetState state = CDSDetailboek->State();
    if (state == dsEdit || state == dsInsert) {
        const bool busy = std::exchange(FBusy, true);
        CDSDetailboek->FieldByName(S("DB_TARGETGROUPI_FK"))->Clear();
        FBusy = busy;
    }
    // Also done outside editing, so that the list and the captions match the value in the field.
    VulPlaatshouders();
    UpdateLayout();
}

// Prices keep at least two decimals: 0 or 1 is answered with a message and replaced by 2, while 2
// or more and an empty field are left alone.
void TfDetailboekSCForm::DecPrijsChanged()
{
    if (FBusy)
        return;
    TField* field = CDSDetailboek->FieldByName(S("DB_DECPRICE"));
    if (field->IsNull() || field->AsInteger() >= 2)
        return;
    Qumodlg::ShowMessage(S("Niet aanvaard"));
    // Setting the field calls this handler again; the flag ends that second call at its first
    // test.
    const bool busy = std::exchange(FBusy, true);
    field->SetValue(2);
    FBusy = busy;
}

// Finds out whether the type may still be changed, with the answer in FTypeEnabled. UpdateLayout()
// calls it at nearly every change, so the query runs again only when the key below differs from
// the last one.
void TfDetailboekSCForm::ReadDocuments()
{
    const QString code = TypeCode();
    const QVariant id = CDSDetailboek->Active() ? CDSDetailboek->FieldByName(S("DB_ID"))->Value() : QVariant();
    // The key is the book's id with a mark for the query needed. Book 12 has "12|*" both as type 5
    // and as type 6, so that change asks nothing; as type 9 it becomes "12|9" and the financial
    // documents are looked up.
    const QString key = id.toString() + S("|") + (code == QLatin1String("9") ? S("9") : S("*"));
    if (key == FDocumentenVan)
        return;
    FDocumentenVan = key;
    // A book without an id has no documents to protect, so its type is free.
    if (id.isNull()) {
        FTypeEnabled = true;
        return;
    }
    // A book with a document keeps its type: the lowest id of its documents.
    TQumoClientDataSet* documenten = code == QLatin1String("9") ? CDSDocFinMin : CDSDocMin;
    documenten->ParamByName(S("DB_ID"))->SetValue(id);
    documenten->Reopen();
    documenten->First();
    // The type is free when there is no row, and also when the row's ID reads as 0. Any other id
    // is a document and locks the type and the identifications.
    FTypeEnabled = documenten->Eof() || documenten->FieldByName(S("ID"))->AsInteger() == 0;
}

// Matches the placeholder list to the identifications of the book, with pupils as the kind when
// there is no book.
void TfDetailboekSCForm::VulPlaatshouders()
{
    const QString typeIden = CDSDetailboek->Active() && !(CDSDetailboek->IsEmpty() && CDSDetailboek->State() == dsBrowse)
                                 ? CDSDetailboek->FieldByName(S("DB_TYPEIDEN"))->AsString()
                                 : S("L");
    const QStringList items = Plaatshouders(typeIden);
    QStringList current;
    for (int i = 0; i < LBPlaatshouders->count(); ++i)
        current << LBPlaatshouders->item(i)->text();
    // The list is rebuilt only when its content differs. This runs at each scroll and show, and
    // clearing it needlessly would lose the selected line and the scroll position.
    if (current != items) {
        LBPlaatshouders->clear();
        LBPlaatshouders->addItems(items);
    }
}

// On the heading tab the look-up offers texts of kind 'H', on the foot tab those of kind 'V'. On
// the other tabs the filter is empty, as they hold no look-up on the texts.
void TfDetailboekSCForm::FilterTeksten()
{
    if (!CDSTeksten->Active())
        return;
    const int tab = PCAfdruk->currentIndex();
    CDSTeksten->MaybeApplyFilter(tab == tabHoofding ? S("TYPETEKST = 'H'")
                                 : tab == tabVoet   ? S("TYPETEKST = 'V'")
                                                    : QString());
}

// Answers from the names kept in FHidden and not from the widgets, whose own visibility also
// depends on the tab in front and on whether the form is shown. A name that was never hidden
// counts as shown.
bool TfDetailboekSCForm::IsShown(const QString& objectName) const
{
    return !FHidden.contains(objectName);
}

// Keeps the record in FHidden and the widgets in step, so rows should be hidden through here and
// not directly.
void TfDetailboekSCForm::SetRowShown(const QString& objectName, bool shown)
{
    if (shown)
        FHidden.remove(objectName);
    else
        FHidden.insert(objectName);
    // An unknown name gives a pair of null pointers: FHidden is updated then, but no widget
    // changes. An entry with an editor and no form hides the editor alone.
    const auto row = FRows.value(objectName);
    if (row.first && row.second)
        row.first->setRowVisible(row.second, shown);
    else if (row.second)
        row.second->setVisible(shown);
}

// Derives the whole layout from the current record, without relying on what was shown before, so
// it can be called after any change and in any order with the other handlers.
void TfDetailboekSCForm::UpdateLayout()
{
    // Events can arrive before the book is open or the tabs exist; there is nothing to lay out
    // then.
    if (!CDSDetailboek || !CDSDetailboek->Active() || !PCAfdruk)
        return;
    ReadDocuments();
    // An insert in an empty table is not empty in this sense: its fields hold the defaults from
    // NewRecord() and are read.
    const bool leeg = CDSDetailboek->IsEmpty() && CDSDetailboek->State() == dsBrowse;
    const QString code = TypeCode();
    const QString typeIden = leeg ? S("L") : CDSDetailboek->FieldByName(S("DB_TYPEIDEN"))->AsString();
    const bool financieel = code == QLatin1String("9");

    // A financial book prints no documents of its own kind here, so the whole print group goes.
    // The fields it still needs have their second editors in the general group.
    GBAfdruk->setVisible(!financieel);
    // Without the print group the general group takes its height.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->setStretchFactor(GBAlgemeen, financieel ? 1 : 0);
    if (financieel)
        FHidden.insert(S("GBAfdruk"));
    else
        FHidden.remove(S("GBAfdruk"));
    // The rows that belong to a financial book alone. Three target groups with a fixed kind are
    // among them, since an ordinary book chooses its kind through CBTypeIden and needs one look-up
    // for it.
    for (const char* name : {"CBTypeBetaling", "EDTitularis", "EDTitularisStraat", "EDTitularisGemeente",
                             "LUDoelgroep3", "LUDoelgroep4", "LUDoelgroep5", "LUBankAlgemeen"})
        SetRowShown(S(name), financieel);
    SetRowShown(S("CBTypeIden"), !financieel);

    // The target groups: kind and caption by the kind of identifications
    // (a financial book: pupils, and staff in place of articles).
    const QPair<int, QString> iden = financieel ? QPair<int, QString>{1, S("Doelgroep leerlingen")} : DoelgroepIden(typeIden);
    // The second look-up: staff for a financial book, articles for the others.
    const QPair<int, QString> artikelen =
        financieel ? QPair<int, QString>{3, S("Doelgroep personeel")} : QPair<int, QString>{4, S("Doelgroep artikelen")};
    LBLDoelgroepI->setText(iden.second);
    LBLDoelgroepA->setText(artikelen.second);
    // Reopened only when the kind really changes, because this loop runs at each layout. A set
    // that is still closed just gets its parameter, and is opened on the right kind later.
    for (const auto& [dataSet, kind] : {std::pair{CDSDoelgroepI, iden.first}, std::pair{CDSDoelgroepA, artikelen.first}})
        if (dataSet->ParamByName(S("GR_TYPE"))->Value().toInt() != kind) {
            dataSet->ParamByName(S("GR_TYPE"))->SetValue(kind);
            if (dataSet->Active())
                dataSet->Reopen();
        }
    // Shared payment and the payment plan are offered for pupils in an ordinary book. Hiding the
    // rows leaves the stored flags as they are.
    const bool ordinaryPupils = !financieel && typeIden == QLatin1String("L");
    SetRowShown(S("CBBetalingMeerderen"), ordinaryPupils);
    SetRowShown(S("CBBetaalplan"), ordinaryPupils);

    // Deliveries, invoices and credit notes can be mailed, and the caption beside the tick names
    // which of them it concerns.
    const bool mailen = code == QLatin1String("3") || code == QLatin1String("5") || code == QLatin1String("6");
    SetRowShown(S("CBMailen"), mailen);
    LBLMailen->setText(code == QLatin1String("3")   ? S("Mailen van tussenstand leveringen toestaan")
                       : code == QLatin1String("6") ? S("Creditnotas mailen toestaan")
                                                    : S("Facturen mailen toestaan"));
    SetRowShown(S("LUPom"), code == QLatin1String("5") || code == QLatin1String("6"));
    const bool ja = !leeg && CDSDetailboek->FieldByName(S("DB_ELECTRONICINVOICE"))->AsString() == QLatin1String("+");
    // With the tick on, type 5 gets both mail tabs and type 3 just the ordinary one. Type 6 gets
    // neither, although its tick is shown.
    const bool mailTab = (code == QLatin1String("5") || code == QLatin1String("3")) && ja;
    const bool aanmaningTab = code == QLatin1String("5") && ja;
    PCAfdruk->setTabVisible(tabMail, mailTab);
    PCAfdruk->setTabVisible(tabMailAanmaning, aanmaningTab);
    // Tabs have no entry in FRows, so their names are kept in FHidden by hand, which lets
    // IsShown() answer for them too.
    for (const auto& [name, shown] : {std::pair{"TSMail", mailTab}, std::pair{"TSMailAanmaning", aanmaningTab}})
        if (shown)
            FHidden.remove(S(name));
        else
            FHidden.insert(S(name));

    CDSDossier->First();
    // The part dossier is hidden only when the dossier says "-". An empty setting or a missing
    // dossier row keeps it visible.
    const bool deeldossiers = CDSDossier->Eof() || CDSDossier->FieldByName(S("DS_PARTACC"))->AsString() != QLatin1String("-");
    SetRowShown(S("LUDeeldossier"), deeldossiers);
    SetRowShown(S("CBVoorkeur"), Adminprefs::TypeSchool() == tsSocialePromotie);

    // Both depend on the same answer from ReadDocuments(): changing either would clear a target
    // group and alter the meaning of documents already made.
    CBType->setEnabled(FTypeEnabled);
    CBTypeIden->setEnabled(FTypeEnabled);
}

// Each error raised here stops the post and leaves the record in editing. The required fields are
// tested for all books; the tests on the number apply to invoice books, whose document numbers
// contain it.
void TfDetailboekSCForm::BeforePostDetailboek(TDataSet& dataSet)
{
    // Trimmed first, so a code of blanks counts as empty.
    if (dataSet.FieldByName(S("DB_CODE"))->AsString().trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("De code van het detailboek is verplicht."));
    if (dataSet.FieldByName(S("DB_DESCRIPTION"))->AsString().trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("De omschrijving van het detailboek is verplicht."));
    if (dataSet.FieldByName(S("DB_TYPE_FKP"))->IsNull())
        Qumoutils::RaiseClientError(S("Het type van het detailboek is verplicht."));
    // Books of the other types are done here, so their number is neither compared nor limited.
    if (TypeCode() != QLatin1String("5"))
        return;
    const int kengetal = dataSet.FieldByName(S("DB_NUMBER"))->AsInteger();
    const QVariant id = dataSet.FieldByName(S("DB_ID"))->Value();
    // A new book has no id yet, and the query gets -1 instead of null.
    CDSTstNumber->ParamByName(S("DB_ID"))->SetValue(id.isNull() ? QVariant(-1) : id);
    CDSTstNumber->ParamByName(S("DB_SALESPURCH"))->SetValue(dataSet.FieldByName(S("DB_SALESPURCH"))->AsString());
    CDSTstNumber->ParamByName(S("DB_TYPE_FKP"))->SetValue(dataSet.FieldByName(S("DB_TYPE_FKP"))->Value());
    CDSTstNumber->ParamByName(S("DB_NUMBER"))->SetValue(kengetal);
    CDSTstNumber->Reopen();
    CDSTstNumber->First();
    // A row found is another book with this number. Suppose it is 12 in both: the post is refused,
    // as equal document numbers would give equal payment references. If the number found is 0,
    // neither book works with a kengetal, so the user is told and may go on.
    if (!CDSTstNumber->Eof()) {
        TField* ander = CDSTstNumber->FieldByName(S("DB_NUMBER"));
        const QString code = CDSTstNumber->FieldByName(S("DB_CODE"))->AsString();
        if (!ander->IsNull() && ander->AsInteger() != 0)
            Qumoutils::RaiseClientError(Dubbel(kengetal, code));
        Qumodlg::ShowMessage(NulOokGebruikt(code));
    }
    CDSDossier->First();
    // Without a dossier row the two-digit numbering applies, as in InitDataModule().
    const QString nummering = CDSDossier->Eof() ? S("0") : CDSDossier->FieldByName(S("DS_TYPENUMBERINVOICE"))->AsString();
    if (nummering == QLatin1String("0")) {
        // Zero is accepted in this numbering alone; with three or four digits the number starts at
        // 1.
        if (kengetal < 0 || kengetal > 99)
            Qumoutils::RaiseClientError(S("Het kengetal documentnummers is in de voorkeuren \r\nbepaald op 2 cijfers en "
                                          "kan dus niet groter zijn dan 99."));
    } else if (nummering == QLatin1String("1")) {
        // The four-digit numbering ends at 2146, well below what four digits can hold, so the
        // validator on the editor does not replace this test.
        if (kengetal < 1 || kengetal > 2146)
            Qumoutils::RaiseClientError(S("Het kengetal documentnummers is in de voorkeuren \r\nbepaald op 4 cijfers en "
                                          "kan slechts een nummer zijn van 1 tot en met 2146"));
    } else if (kengetal < 1 || kengetal > 213) {
        // Any setting other than "0" and "1" is read as three digits, with 1 to 213 as the range.
        Qumoutils::RaiseClientError(S("Het kengetal documentnummers is in de voorkeuren \r\nbepaald op 3 cijfers en kan "
                                      "slechts een nummer zijn van 1 tot en met 213"));
    }
}

// Remembers which mail field was left last, separately for the two mail tabs, because by the time
// a placeholder is double-clicked the list has the focus.
bool TfDetailboekSCForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == MMMailInhoud)
            FLaatstVerlaten = TVeld::Inhoud;
        else if (watched == EDMailTitel) {
            FLaatstVerlaten = TVeld::Titel;
            // The position is stored along with the field, for VoegPlaatshouderIn() to insert at
            // after the focus has gone.
            FTitelCursor = EDMailTitel->cursorPosition();
        } else if (watched == MMMailInhoudAM)
            FLaatstVerlatenAM = TVeld::InhoudAM;
        else if (watched == EDMailTitelAM)
            FLaatstVerlatenAM = TVeld::TitelAM;
    }
    // The event is only observed and always goes on to the base class, so the editors still handle
    // their loss of focus.
    return TQumoDBForm::eventFilter(watched, event);
}

// Puts the placeholder at the cursor of the field left last on that tab. Until one of its fields
// has been left there is no known place, and nothing happens.
void TfDetailboekSCForm::VoegPlaatshouderIn(const QString& plaatshouder, bool aanmaning)
{
    const TVeld veld = aanmaning ? FLaatstVerlatenAM : FLaatstVerlaten;
    if (veld == TVeld::Geen || !CDSDetailboek->Active())
        return;
    QString field;
    QString tekst;
    switch (veld) {
    case TVeld::Inhoud:
    case TVeld::InhoudAM: {
        TQumoDBMemo* memo = veld == TVeld::Inhoud ? MMMailInhoud : MMMailInhoudAM;
        QTextCursor cursor = memo->textCursor();
        // The cursor of a text document counts a paragraph break as one character, and
        // toPlainText() writes one newline for it, so the position can be used in the plain text
        // as it is.
        const int positie = cursor.position();
        tekst = memo->toPlainText();
        // Bounded to the text, because inserting past the end of a QString would pad it with
        // blanks.
        tekst.insert(qBound(0, positie, int(tekst.size())), plaatshouder);
        field = veld == TVeld::Inhoud ? S("DB_MAILINHOUD") : S("DB_MAILINHOUD_AM");
        break;
    }
    case TVeld::Titel:
    case TVeld::TitelAM: {
        TQumoDBEdit* titel = veld == TVeld::Titel ? EDMailTitel : EDMailTitelAM;
        // The ordinary title uses the position saved in eventFilter(), the reminder title the one
        // its editor still holds.
        const int positie = veld == TVeld::Titel ? FTitelCursor : titel->cursorPosition();
        tekst = titel->text();
        tekst.insert(qBound(0, positie, int(tekst.size())), plaatshouder);
        field = veld == TVeld::Titel ? S("DB_MAILTITEL") : S("DB_MAILTITEL_AM");
        // Moves the saved position past the insertion, so a second placeholder lands behind the
        // first without a return to the title. From position 5, "[:Naam Iden:]" with its 13
        // characters moves it to 18.
        if (veld == TVeld::Titel)
            FTitelCursor = qBound(0, positie, int(tekst.size())) + int(plaatshouder.size());
        break;
    }
    case TVeld::Geen:
        return;
    }
    // A record being edited or inserted stays in that state; one that is merely browsed has to be
    // put in editing before a field can be set.
    if (CDSDetailboek->State() == dsBrowse)
        CDSDetailboek->Edit();
    // The text goes to the field and not to the editor, so it counts as a change of the record and
    // is saved or cancelled with it.
    CDSDetailboek->FieldByName(field)->SetValue(tekst);
}
