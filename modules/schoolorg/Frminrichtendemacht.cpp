/*
 * Provides the screens for governing bodies: a browse list, a record form with tabs, and a dialog
 * that shows and replaces certificates and private keys. The list filters out the record with id 0
 * and the record form refuses to edit or delete it. In the record form the data set events drive
 * the rest: opening attaches the field checks, scrolling refreshes logo, Dimona state, image tabs
 * and buttons, and posting runs a last check. The Dimona upload is a separate path that runs a
 * server job and then marks the record. The dialog keeps its changes in a data set until they are
 * saved or cancelled.
 */
#include "Frminrichtendemacht.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Fraimage.h"
#include "Organisatieutils.h"
#include "Schoolorgutils.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "net/Qumoauthcomn.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Named.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTextStream>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

constexpr auto cIMFicheProvider = "DSPIMFiche";
constexpr auto cCredentialsProvider = "DSPIMClientIDOAUTH";
constexpr auto cPublicKeyProvider = "DSPPublicKey";
constexpr int cJobDimonaCredentials = 10015;
// A bit position, not a mask: the code shifts it to 1 << 2 = 4 before testing or setting it in
// IM_FLAGS.
constexpr int cBitDimona = 2;
constexpr int cImageMaxSize = 100;
constexpr auto cStateGeupload = "Dimona credentials geüpload";
constexpr auto cStateGeen = "Geen dimona credentials gevonden";
// These captions serve both as the name of the report definition and as the text ActiefParams
// compares with. The list and the record form word them differently, so each has its own pair, and
// a caption changed outside these constants would silently drop the PS_Actief parameter.
constexpr auto cReportActief = "Lijst van Actieve Personeelsleden per IM/SB";
constexpr auto cReportNietActief = "Lijst van Niet-Actieve Personeelsleden per IM/SB";
constexpr auto cFicheReportActief = "Lijst Actieve Personeelsleden per IM/SB";
constexpr auto cFicheReportNietActief = "Lijst Niet-Actieve Personeelsleden per IM/SB";
// The help links of the Dimona tab are fixed addresses.
constexpr auto cLinkCertificaat = "https://www.globalsign.com/nl-be/";
constexpr auto cLinkInstructies = "https://www.socialsecurity.be/site_nl/employer/applics/dimona/index.htm";

// Adds the filter on active staff for two reports only: the active one gets PS_Actief=+ and the
// inactive one PS_Actief=-. The comparison is on the exact caption, so the callers must pass the
// pair that belongs to their own form; with another report params is left as it was.
void ActiefParams(const QString& report, const char* actief, const char* nietActief, QStringList& params)
{
    if (report == S(actief))
        params << S("PS_Actief=+");
    else if (report == S(nietActief))
        params << S("PS_Actief=-");
}

// Only names and captions the button. The caller connects it, because the click handler has to
// capture the edit or memo whose text is opened.
QPushButton* LinkButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = Named<QPushButton>(S(name), S(caption), parent);
    return button;
}

} // namespace

// --- TIMOverzichtForm

TIMOverzichtForm::TIMOverzichtForm(QWidget* parent) : TBrowseBasisForm(parent, S("DSPIMOverzicht"), S("IM_ID"))
{
    SetCaption(S("Struc Inrichtende Macht Overzicht"));
    SetTabCaption(S("Overzicht"));
    SetGroup(S("Inrichtende machten"));
    // Two columns carry the caption Nummer: IM_NUMMER is a field of the body itself, IM_STRAATNR
    // is the house number in its address.
    SetColumns({{S("IM_CODE"), S("Kenmerk")},
                {S("IM_NAAMOFFICIEEL"), S("Naam officieel")},
                {S("IM_NAAMGEBRUIKER"), S("Naam gebruiker")},
                {S("IM_NUMMER"), S("Nummer")},
                {S("IM_GEMEENTE"), S("Gemeente")},
                {S("IM_POSTNUMMER"), S("Postnummer")},
                {S("IM_STRAAT"), S("Straat")},
                {S("IM_STRAATBUS"), S("Bus")},
                {S("IM_STRAATNR"), S("Nummer")}});
    SetSortField(S("IM_NAAMOFFICIEEL"));
    SetStatusFields({S("IM_CODE"), S("IM_NAAMOFFICIEEL")});
    SetFieldsToParams({S("IM_ID")});
    SetSaveOnPrint(true);
    // Keeps the record with id 0 out of the list: of the ids 0, 3 and 7 only 3 and 7 are shown.
    // The record form has its own check on id 0, since it can be reached without this filter.
    CDSBrowse()->AddNamedFilter(S("Geen onbekende inrichtende macht"), S("IM_ID <> 0"), true, 1);
    CDSBrowse()->SetNamedFilterActive(S("Geen onbekende inrichtende macht"), true);
    AddFormLink(S("Fiche"), S("Fiche"), S("TIMFicheForm"), true);
    SetLinkWithoutRecords(S("Fiche"));
    AddFormLink(S("Contactpersonen"), S("Contactpersonen"), S("TIMContactForm"));
    AddFormLink(S("Instellingen"), S("Instellingen"), S("TISOverzichtIMForm"));
    AddFormLink(S("Kalender"), S("Kalender"), S("TIMKalenderForm"));
    // The calendar link is registered and then made unavailable, so its definition stays in place.
    // The lookup may give null, hence the test.
    if (TQumoFormLink* kalender = FindFormLink(S("Kalender")))
        kalender->Available = false;
    AddReportDef(S("Fiche"), S("FIM.arf"), true);
    AddReportDef(S("Lijst van IM/SB"), S("OIM.arf"));
    AddReportDef(S("Lijst van Inst. per IM/SB"), S("OIMInst.arf"));
    AddReportDef(S("Lijst van Cont. pers. per IM/SB"), S("OIMCp.arf"));
    AddReportDef(S("Lijst van Personeelsleden per IM/SB"), S("OIMPers.arf"));
    AddReportDef(S(cReportActief), S("OIMAPers.arf"));
    AddReportDef(S(cReportNietActief), S("OIMNAPers.arf"));
    // The name is remembered here because OnGetPrintParams below is not told which report is
    // printed. An empty name stands for the default report and is replaced by its real name, so
    // that the comparison in ActiefParams works on a caption.
    OnBeforePrint = [this](TQumoForm&, const QString& reportName) {
        FReportName = reportName.isEmpty() ? DefaultReportName() : reportName;
        return true;
    };
    // The id of the current record goes along with every report, not only with the record report.
    // With a closed or empty list the parameter is left out, as there is no field to read.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        ActiefParams(FReportName, cReportActief, cReportNietActief, params);
        if (CDSBrowse()->Active() && !CDSBrowse()->IsEmpty())
            params << S("IM_ID=") + CDSBrowse()->FieldByName(S("IM_ID"))->AsString();
    };
}

// --- TIMFicheForm

TIMFicheForm::TIMFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Inrichtende Macht Fiche"));
    SetTabCaption(S("Fiche"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TIMOverzichtForm"));

    CDSIMFiche = CreateClientDataSet(S(cIMFicheProvider), S("CDSIMFiche"));
    CDSIMFiche->SetIDField(S("IM_ID"));
    // The labels, checks and change handlers are attached when the data set opens, as they need
    // its fields. The handlers here and in AfterScroll use controls that are made further down in
    // this constructor, so the data set must not be opened before the constructor is done.
    CDSIMFiche->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IM_CODE", "Kenmerk"},
                                  {"IM_NAAMGEBRUIKER", "Naam gebruiker"},
                                  {"IM_NAAMOFFICIEEL", "Naam officieel"},
                                  {"IM_TYPE_FKP", "Soort"},
                                  {"IM_ONDERNEMINGSNUMMER", "Ondernemingsnummer"}});
        Schoolorgutils::SetRequired(dataSet, {"IM_CODE", "IM_NAAMOFFICIEEL", "IM_FLAGS"});
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("IM_TELEFOON")));
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("IM_FAX")));
        Schoolorgutils::CheckEmailField(dataSet.FieldByName(S("IM_EMAIL")));
        // This check runs as soon as a value reaches the field and raises an error with the text
        // it gets back. CDSIMFicheBeforePost checks the same field again, with another test, when
        // the record is posted.
        dataSet.FieldByName(S("IM_ONDERNEMINGSNUMMER"))->OnValidate = [](TField& field) {
            const QString error = Organisatieutils::CheckBedrijfsnummer(field.AsString());
            if (!error.isEmpty())
                Qumoutils::RaiseClientError(error);
        };
        dataSet.FieldByName(S("IM_LOGO"))->OnChange = [this](TField& field) { Organisatieutils::ShowLogo(ILogo, field.AsString()); };
        // Postcode and municipality fill each other in. The argument tells which of the two was
        // changed and so which one is looked up; GemeenteChanged keeps the second change from
        // starting a third.
        dataSet.FieldByName(S("IM_POSTNUMMER"))->OnChange = [this](TField&) { GemeenteChanged(true); };
        dataSet.FieldByName(S("IM_GEMEENTE"))->OnChange = [this](TField&) { GemeenteChanged(false); };
    };
    // IM_FLAGS is made required above but is no text field the user fills in, so a new record has
    // to start with a value. Zero means that no flag is set.
    CDSIMFiche->OnNewRecord = [](TDataSet& dataSet) { dataSet.FieldByName(S("IM_FLAGS"))->SetAsInteger(0); };
    CDSIMFiche->BeforePost = [this](TDataSet& dataSet) { CDSIMFicheBeforePost(dataSet); };
    // Everything on the form that is not bound to the data source has to be refreshed by hand when
    // another record becomes current. TabChanged is part of it because the logo and stamp tabs
    // load by record id and would otherwise keep the image of the previous record.
    CDSIMFiche->AfterScroll = [this](TDataSet& dataSet) {
        Organisatieutils::ShowLogo(ILogo, dataSet.IsEmpty() ? QString() : dataSet.FieldByName(S("IM_LOGO"))->AsString());
        ShowDimonaState();
        TabChanged();
        UpdateButtons();
    };
    DSIMFiche = CreateDataSource(CDSIMFiche);
    SetMainDataSource(DSIMFiche);
    SetMasterKey(CDSIMFiche, S("IM_ID"));
    SetFieldsToParams({S("IM_ID")});
    SetSaveOnPrint(true);
    // The unknown governing body is no body to change.
    auto onbekendNiet = [this](TQumoDBForm&) {
        // A closed or empty data set counts as allowed, because there is no id to refuse. Only a
        // current record with IM_ID 0 gives false, and the same function serves both editing and
        // deleting.
        return !CDSIMFiche->Active() || CDSIMFiche->IsEmpty() || CDSIMFiche->FieldByName(S("IM_ID"))->AsInteger() != 0;
    };
    OnCanEdit = onbekendNiet;
    OnCanDelete = onbekendNiet;

    // This data set is separate from the main one: it is opened for one governing body at a time,
    // to read or set the Dimona flag, and closed again straight after. Its id field is also IM_ID.
    CDSDimonaCredentials = CreateClientDataSet(S(cCredentialsProvider), S("CDSDimonaCredentials"));
    CDSDimonaCredentials->SetIDField(S("IM_ID"));
    CDSPublicKey = CreateClientDataSet(S(cPublicKeyProvider), S("CDSPublicKey"));
    CDSPublicKey->SetReadOnly(true);
    CDSGemeenten = CreateClientDataSet(S("DSPSelectGemeente"), S("CDSGemeenten"));
    CDSGemeenten->SetReadOnly(true);

    AddFormLink(S("Contactpersonen"), S("Contactpersonen"), S("TIMContactForm"));
    AddReportDef(S("Fiche"), S("FIM.arf"), true);
    AddReportDef(S("Lijst Inst. per IM/SB"), S("OIMInst.arf"));
    AddReportDef(S("Lijst Cont. pers per IM/SB"), S("OIMCp.arf"));
    AddReportDef(S("Lijst Personeelsleden per IM/SB"), S("OIMPers.arf"));
    AddReportDef(S(cFicheReportActief), S("OIMAPers.arf"));
    AddReportDef(S(cFicheReportNietActief), S("OIMNAPers.arf"));
    OnBeforePrint = [this](TQumoForm&, const QString& reportName) {
        FReportName = reportName.isEmpty() ? DefaultReportName() : reportName;
        return true;
    };
    // Uses the captions of this form, which differ from those of the list. It relies on
    // FReportName as OnBeforePrint has just stored it.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        ActiefParams(FReportName, cFicheReportActief, cFicheReportNietActief, params);
        if (CDSIMFiche->Active() && !CDSIMFiche->IsEmpty())
            params << S("IM_ID=") + CDSIMFiche->FieldByName(S("IM_ID"))->AsString();
    };

    // --- controls
    PCIM = new QTabWidget(this);
    PCIM->setObjectName(S("PCIM"));

    auto* details = new QWidget(PCIM);
    auto* detailsLayout = new QFormLayout(details);
    Schoolorgutils::AddEdit(detailsLayout, details, "EDCode", DSIMFiche, "IM_CODE", "&Kenmerk");
    Schoolorgutils::AddEdit(detailsLayout, details, "EDNaamGebruiker", DSIMFiche, "IM_NAAMGEBRUIKER", "Naam &gebruiker");
    Schoolorgutils::AddEdit(detailsLayout, details, "EDNaamOfficieel", DSIMFiche, "IM_NAAMOFFICIEEL", "Naam &officieel");
    Schoolorgutils::AddEdit(detailsLayout, details, "EDStraat", DSIMFiche, "IM_STRAAT", "&Straat");
    Schoolorgutils::AddEdit(detailsLayout, details, "EDStraatNr", DSIMFiche, "IM_STRAATNR", "N&ummer");
    Schoolorgutils::AddEdit(detailsLayout, details, "EDStraatBus", DSIMFiche, "IM_STRAATBUS", "&Bus");
    Schoolorgutils::AddEdit(detailsLayout, details, "EDPostnummer", DSIMFiche, "IM_POSTNUMMER", "&Postnummer");
    Schoolorgutils::AddEdit(detailsLayout, details, "EDGemeente", DSIMFiche, "IM_GEMEENTE", "&Gemeente");
    Schoolorgutils::AddEdit(detailsLayout, details, "EDTelefoon", DSIMFiche, "IM_TELEFOON", "&Telefoon");
    Schoolorgutils::AddEdit(detailsLayout, details, "EDFax", DSIMFiche, "IM_FAX", "&Fax");
    auto* email = Schoolorgutils::AddEdit(detailsLayout, details, "EDEmail", DSIMFiche, "IM_EMAIL", "&E-mail");
    BMail = LinkButton(details, "BMail", "Bericht zenden");
    // The handler holds a plain pointer to the edit and reads the text at the moment of the click,
    // so it opens what is on screen, posted or not. The pointer stays valid because the edit is a
    // child of a page of this form.
    connect(BMail, &QPushButton::clicked, this, Guarded([email] { Organisatieutils::OpenMail(email->text()); }));
    detailsLayout->addRow(QString(), BMail);
    auto* www = Schoolorgutils::AddEdit(detailsLayout, details, "EDWebpagina", DSIMFiche, "IM_WEBPAGINA", "&Webpagina");
    BWWW = LinkButton(details, "BWWW", "Openen in webbrowser");
    connect(BWWW, &QPushButton::clicked, this, Guarded([www] { Organisatieutils::OpenWeb(www->text()); }));
    detailsLayout->addRow(QString(), BWWW);
    // The buttons follow the text of the edits, so they react while the user types and do not wait
    // for the value to reach the field.
    connect(email, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(www, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    Schoolorgutils::AddEdit(detailsLayout, details, "EDPostbusZerozu", DSIMFiche, "IM_POSTBUSZEROZU", "Postbus Zerozu");
    auto* soort = Schermdelen::Codelijst(details, "CBSoort", "TPIM", DSIMFiche, "IM_TYPE_FKP");
    detailsLayout->addRow(S("Soort"), soort);
    Schoolorgutils::AddEdit(detailsLayout, details, "EDNummer", DSIMFiche, "IM_NUMMER", "Nummer");
    Schoolorgutils::AddEdit(detailsLayout, details, "EDCommentaar", DSIMFiche, "IM_COMMENTAAR", "&Commentaar");
    PCIM->addTab(details, S("Details"));

    auto* onderneming = new QWidget(PCIM);
    auto* ondernemingLayout = new QFormLayout(onderneming);
    ondernemingLayout->addRow(new QLabel(S("Identificaties"), onderneming));
    // Each pair joins a field to the parameter type that fills its combo. The array of captions
    // below runs in parallel, and the loop goes to a fixed 4: an extra combo needs a new entry in
    // both arrays and a higher limit. The object name is CB plus the field name, such as
    // CBIM_BISDOM_FKP.
    const std::pair<const char*, const char*> codes[] = {
        {"IM_BISDOM_FKP", "BISD"}, {"IM_ORGANISATIE_FKP", "IMOR"}, {"IM_ONDERNEMINGSVORM_FKP", "BDVM"}, {"IM_RPR_FKP", "ORPR"}};
    const char* codeCaptions[] = {"Bisdom", "Organisatie", "Ondernemingsvorm", "RPR"};
    for (int i = 0; i < 4; ++i) {
        auto* combo = Named<TQumoParamLookupCombo>(S("CB") + S(codes[i].first), onderneming);
        combo->SetParamType(S(codes[i].second));
        combo->Bind(DSIMFiche, S(codes[i].first));
        ondernemingLayout->addRow(S(codeCaptions[i]), combo);
    }
    auto* nummer = Schoolorgutils::AddEdit(ondernemingLayout, onderneming, "EDOndernemingsnummer", DSIMFiche,
                                           "IM_ONDERNEMINGSNUMMER", "Ondernemings&nummer");
    // Allows digits or nothing, so a typed dot or space is refused. A validator only acts on input
    // in this edit; values that reach the field in another way are caught by the checks on the
    // data set.
    nummer->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), nummer));
    Schoolorgutils::AddEdit(ondernemingLayout, onderneming, "EDRSZ", DSIMFiche, "IM_RSZ", "RSZ");
    Schoolorgutils::AddEdit(ondernemingLayout, onderneming, "EDRSZPPO", DSIMFiche, "IM_RSZPPO", "RSZ PPO");
    Schoolorgutils::AddEdit(ondernemingLayout, onderneming, "EDParitairComite", DSIMFiche, "IM_NRPARITAIRCOMITE",
                            "Paritair comité");
    Schoolorgutils::AddEdit(ondernemingLayout, onderneming, "EDNacebel", DSIMFiche, "IM_NACEBEL", "NACEBEL");
    ondernemingLayout->addRow(new QLabel(S("Oprichting en stopzetting"), onderneming));
    // Dates that need no handling of their own are made from this table. The object name is DE
    // plus the field name, such as DEIM_GRIFFIENEER, so renaming a field also renames its control.
    const std::pair<const char*, const char*> datums[] = {{"IM_OPRICHTINGSDATUM", "Oprichting"},
                                                          {"IM_GRIFFIENEER", "Neergelegd ter griffie"},
                                                          {"IM_GRIFFIEBEVESTIGD", "Bevestigd door griffie"},
                                                          {"IM_DATUMSTOPZETTING", "Stopzetting"},
                                                          {"IM_DATUMLAATSTEWIJZIGING", "Laatste wijziging"},
                                                          {"IM_DATUMBEKENDMAKING", "Bekendmaking"}};
    for (const auto& [field, caption] : datums) {
        auto* datum = Named<TQumoDBDateEdit>(S("DE") + S(field), onderneming);
        datum->Bind(DSIMFiche, S(field));
        ondernemingLayout->addRow(S(caption), datum);
    }
    Schoolorgutils::AddEdit(ondernemingLayout, onderneming, "EDStaatsblad", DSIMFiche, "IM_NRSTAATSBLAD", "Nr. Staatsblad");
    Schoolorgutils::AddEdit(ondernemingLayout, onderneming, "EDStaatsbladLW", DSIMFiche, "IM_NRSTAATSBLADLW",
                            "Nr. Staatsblad laatste wijziging");
    PCIM->addTab(onderneming, S("Onderneming"));

    auto* extra = new QWidget(PCIM);
    auto* extraLayout = new QFormLayout(extra);
    extraLayout->addRow(new QLabel(S("Personeelsovereenkomsten VKSO"), extra));
    auto* arbeid = Schermdelen::Veld<TQumoDBMemo>(extra, "MArbeidsreglement", DSIMFiche, "IM_LINKARBEIDSREGLEMENT");
    extraLayout->addRow(S("Arbeidsreglement"), arbeid);
    // The button opens the text of the memo as a web address. UpdateButtons finds the memo by its
    // object name MArbeidsreglement, so that name and the one in UpdateButtons must stay the same.
    BArbeidsreglement = LinkButton(extra, "BArbeidsreglement", "koppeling openen");
    connect(BArbeidsreglement, &QPushButton::clicked, this,
            Guarded([arbeid] { Organisatieutils::OpenWeb(arbeid->toPlainText()); }));
    extraLayout->addRow(QString(), BArbeidsreglement);
    auto* project =
        Schermdelen::Veld<TQumoDBMemo>(extra, "MPedagogischProject", DSIMFiche, "IM_LINKPEDAGOGISCHPROJECT");
    extraLayout->addRow(S("Pedagogisch project"), project);
    BPedagogischProject = LinkButton(extra, "BPedagogischProject", "koppeling openen");
    connect(BPedagogischProject, &QPushButton::clicked, this,
            Guarded([project] { Organisatieutils::OpenWeb(project->toPlainText()); }));
    extraLayout->addRow(QString(), BPedagogischProject);
    connect(arbeid, &QPlainTextEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(project, &QPlainTextEdit::textChanged, this, [this] { UpdateButtons(); });
    Schoolorgutils::AddImageFileEdit(extraLayout, extra, "EDLogo", DSIMFiche, "IM_LOGO", "&Logo");
    // Shows the image that the text in IM_LOGO refers to, and is refreshed by ShowLogo on
    // scrolling and on a change of that field. It has nothing to do with the Logo tab, which loads
    // its image by record id through FLogo.
    ILogo = new QLabel(extra);
    ILogo->setObjectName(S("ILogo"));
    ILogo->setVisible(false);
    extraLayout->addRow(QString(), ILogo);
    for (int i = 1; i <= 3; ++i) {
        // The label gets the object name VELD1, VELD2 or VELD3, which is also the code under which
        // InitDataModule looks for its caption. Until then, or when the code table has no such
        // row, it reads Veld1, Veld2 or Veld3.
        auto* label = Named<QLabel>(S("VELD%1").arg(i), S("Veld%1").arg(i), extra);
        auto* edit = Named<TQumoDBEdit>(S("EDVrijVeld%1").arg(i), extra);
        edit->Bind(DSIMFiche, S("IM_VRIJVELD%1").arg(i));
        extraLayout->addRow(label, edit);
    }
    auto* van = Schermdelen::Veld<TQumoDBDateEdit>(extra, "DEGeldigVan", DSIMFiche, "IM_GELDIGVAN");
    extraLayout->addRow(S("Geldig van"), van);
    auto* tot = Schermdelen::Veld<TQumoDBDateEdit>(extra, "DEGeldigTot", DSIMFiche, "IM_GELDIGTOT");
    extraLayout->addRow(S("Geldig tot"), tot);
    auto* anc = Schermdelen::Vlag(extra, "CBAncienniteit",
                                  S("Ancieniteit ambt 5 (leraar BGV) voor OV2 en OV3 samentellen"), DSIMFiche,
                                  "IM_FLAGS", 1);
    extraLayout->addRow(QString(), anc);
    PCIM->addTab(extra, S("Extra"));

    auto* dimona = new QWidget(PCIM);
    auto* dimonaLayout = new QFormLayout(dimona);
    // The client id and the private key sit in plain widgets without a data source. Editing them
    // does not put the record in edit mode, and posting the record does not store them; only
    // BUploadenClick does.
    EDClientID = new QLineEdit(dimona);
    EDClientID->setObjectName(S("EDClientID"));
    dimonaLayout->addRow(S("Client ID OAUTH:"), EDClientID);
    MPrivateKey = new QPlainTextEdit(dimona);
    MPrivateKey->setObjectName(S("MPrivateKey"));
    dimonaLayout->addRow(S("RSA private key:"), MPrivateKey);
    auto* fileRow = new QWidget(dimona);
    auto* fileLayout = new QHBoxLayout(fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    // Read-only, as it merely shows which file was loaded. A typed name would load nothing, since
    // the reading is done by LoadKeyFile.
    EDKeyFile = new QLineEdit(fileRow);
    EDKeyFile->setObjectName(S("EDKeyFile"));
    EDKeyFile->setReadOnly(true);
    auto* kies = Named<QPushButton>(S("BKiesKeyFile"), S("..."), fileRow);
    fileLayout->addWidget(EDKeyFile);
    fileLayout->addWidget(kies);
    connect(kies, &QPushButton::clicked, this, Guarded([this] {
                const QString file = Qumodlg::OpenFileName(S("Private key kiezen"), QString(),
                                                           S("Private keys (*.key);;Alle bestanden (*)"));
                // A cancelled dialog gives an empty name, and then a key that was already pasted
                // stays in place.
                if (!file.isEmpty())
                    LoadKeyFile(file);
            }));
    dimonaLayout->addRow(S("Inlezen uit file:"), fileRow);
    BUploaden = new QPushButton(S("Uploaden"), dimona);
    BUploaden->setObjectName(S("BUploaden"));
    BUploaden->setEnabled(false);
    connect(BUploaden, &QPushButton::clicked, this, Guarded([this] { BUploadenClick(); }));
    dimonaLayout->addRow(QString(), BUploaden);
    connect(EDClientID, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(MPrivateKey, &QPlainTextEdit::textChanged, this, [this] { UpdateButtons(); });
    auto* stateRow = new QWidget(dimona);
    auto* stateLayout = new QHBoxLayout(stateRow);
    stateLayout->setContentsMargins(0, 0, 0, 0);
    IDimonaState = new QLabel(stateRow);
    IDimonaState->setObjectName(S("IDimonaState"));
    LDimonaState = new QLabel(stateRow);
    LDimonaState->setObjectName(S("LDimonaState"));
    stateLayout->addWidget(IDimonaState);
    stateLayout->addWidget(LDimonaState, 1);
    dimonaLayout->addRow(QString(), stateRow);
    auto* help = Named<QLabel>(S("LDimonaHelp"), dimona);
    help->setWordWrap(true);
    help->setTextFormat(Qt::RichText);
    help->setText(
        S("Voor de toegang tot de webservice van de sociale zekerheid voor de Dimona van stages is een "
          "<a href=\"%1\">GlobalSign-certificaat</a> nodig. De inrichtende macht registreert de publieke sleutel "
          "ervan bij de sociale zekerheid wanneer zij een technische gebruiker aanmaakt en een "
          "webservicekanaal activeert (<a href=\"%2\">instructies</a>). Dat levert de \"ClientID OAUTH\" op. Met "
          "die client id en de private key van het certificaat ondertekent en verstuurt het systeem de aangiftes "
          "in naam van de inrichtende macht. De gegevens worden versleuteld voor ze naar de server gaan en blijven "
          "daar versleuteld bewaard. De private key kan geplakt of uit een bestand ingelezen worden.")
            .arg(S(cLinkCertificaat), S(cLinkInstructies)));
    // Only the two fixed addresses are opened, whatever the label holds.
    connect(help, &QLabel::linkActivated, this, [](const QString& link) {
        RunUserAction([link] {
            if (link == S(cLinkCertificaat) || link == S(cLinkInstructies))
                Organisatieutils::OpenWeb(link);
        });
    });
    dimonaLayout->addRow(help);
    PCIM->addTab(dimona, S("Dimona"));

    TSLogo = new QWidget(PCIM);
    // Both image frames are made empty. TabChanged gives them their record and kind of image once
    // their tab is in front, so opening a record does not load images nobody looks at.
    FLogo = new TFrameImageDB(this, TSLogo);
    FLogo->SetMaxSize(cImageMaxSize);
    (new QVBoxLayout(TSLogo))->addWidget(FLogo);
    PCIM->addTab(TSLogo, S("Logo"));
    TSStempel = new QWidget(PCIM);
    FStempel = new TFrameImageDB(this, TSStempel);
    FStempel->SetMaxSize(cImageMaxSize);
    (new QVBoxLayout(TSStempel))->addWidget(FStempel);
    PCIM->addTab(TSStempel, S("Stempel"));
    // Connected after all tabs have been added. Adding the first page to a tab widget already
    // emits currentChanged, and at that time the frames do not exist yet.
    connect(PCIM, &QTabWidget::currentChanged, this, Guarded([this] { TabChanged(); }));

    Schoolorgutils::StackLayout(this, {CreateRecordToolBar(S("TBIM")), PCIM});
    // Sets the first state of the buttons, as no text has changed yet to trigger it.
    UpdateButtons();
}

TIMFicheForm::~TIMFicheForm() = default;

void TIMFicheForm::InitDataModule()
{
    // The postcode lookup depends on this: GemeenteChanged returns at once as long as this data
    // set is closed.
    CDSGemeenten->Open();
    // The captions of the free fields, where the code table names them.
    TQumoParamClientDataset captions(S("IMVVC"), GetConnection());
    captions.Open();
    // For each of the three free fields the code serves twice, as the key in the table and as the
    // object name of the label. Case is ignored in the table, so a row veld2 also names the second
    // field, but the search for the label uses the code as built here.
    for (int i = 1; i <= 3; ++i) {
        const QString code = S("VELD%1").arg(i);
        if (captions.Locate(S("P_CODE"), code, TLocateOptions(loCaseInsensitive)))
            if (auto* label = findChild<QLabel*>(code))
                label->setText(captions.FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

// Last check before the record is stored. An error text is raised as a client error, which breaks
// off the post and leaves the record in edit mode.
void TIMFicheForm::CDSIMFicheBeforePost(TDataSet& dataSet)
{
    const QString error =
        Organisatieutils::CheckOndernemingsnummerNumeriek(dataSet.FieldByName(S("IM_ONDERNEMINGSNUMMER"))->AsString());
    if (!error.isEmpty())
        Qumoutils::RaiseClientError(error);
}

// Looks up the changed value in the list of municipalities and copies the matching other value
// into the record. An empty or unknown value changes nothing, so what the user typed stays. When
// several municipalities share a postcode, the row that Locate stops at decides the name.
void TIMFicheForm::GemeenteChanged(bool byPostnummer)
{
    if (FGemeenteBusy || !CDSGemeenten->Active())
        return;
    // Setting the other field fires its own OnChange, which comes back here with the opposite
    // argument. Without this flag that call would look up the new name and overwrite the postcode
    // just entered. The scope guard clears the flag on every way out, also on an exception.
    FGemeenteBusy = true;
    const auto reset = qScopeGuard([this] { FGemeenteBusy = false; });
    const QString value = CDSIMFiche->FieldByName(S(byPostnummer ? "IM_POSTNUMMER" : "IM_GEMEENTE"))->AsString();
    if (value.isEmpty()
        || !CDSGemeenten->Locate(S(byPostnummer ? "GM_POSTNUMMER" : "GM_DEELGEMEENTE"), value,
                                 TLocateOptions(loCaseInsensitive)))
        return;
    // A field can only be set while the record is being edited or inserted. In browse state the
    // record is therefore first put in edit mode, or a new one is started when there is none.
    if (CDSIMFiche->State() == dsBrowse) {
        if (CDSIMFiche->IsEmpty())
            CDSIMFiche->Insert();
        else
            CDSIMFiche->Edit();
    }
    if (byPostnummer)
        CDSIMFiche->FieldByName(S("IM_GEMEENTE"))->SetValue(CDSGemeenten->FieldByName(S("GM_DEELGEMEENTE"))->Value());
    else
        CDSIMFiche->FieldByName(S("IM_POSTNUMMER"))->SetValue(CDSGemeenten->FieldByName(S("GM_POSTNUMMER"))->Value());
}

// Works out the state of every button from the text now on screen. It can be called at any time: a
// control that is not found counts as empty, and a button that is not there is skipped.
void TIMFicheForm::UpdateButtons()
{
    auto text = [this](const char* name) {
        auto* edit = findChild<QLineEdit*>(S(name));
        return edit ? edit->text() : QString();
    };
    if (BMail)
        BMail->setEnabled(TQumoEmail::ValidEmail(text("EDEmail")));
    if (BWWW)
        BWWW->setEnabled(!text("EDWebpagina").isEmpty());
    if (auto* memo = findChild<QPlainTextEdit*>(S("MArbeidsreglement")); memo && BArbeidsreglement)
        BArbeidsreglement->setEnabled(!memo->toPlainText().isEmpty());
    if (auto* memo = findChild<QPlainTextEdit*>(S("MPedagogischProject")); memo && BPedagogischProject)
        BPedagogischProject->setEnabled(!memo->toPlainText().isEmpty());
    // One test on the button is enough here, because the constructor makes EDClientID and
    // MPrivateKey before BUploaden.
    if (BUploaden)
        BUploaden->setEnabled(!EDClientID->text().isEmpty() && !MPrivateKey->toPlainText().isEmpty());
}

// Points the logo or stamp frame at the current record, but only when its tab is in front. It is
// called both on a change of tab and on scrolling, so a hidden frame catches up when the user
// turns to it.
void TIMFicheForm::TabChanged()
{
    if (!CDSIMFiche->Active() || CDSIMFiche->IsEmpty())
        return;
    const int id = CDSIMFiche->FieldByName(S("IM_ID"))->AsInteger();
    if (PCIM->currentWidget() == TSLogo)
        FLogo->InitFrame(TSourceType::stInrichtendeMacht, id, TImageType::itLogo);
    else if (PCIM->currentWidget() == TSStempel)
        FStempel->InitFrame(TSourceType::stInrichtendeMacht, id, TImageType::itStempel);
}

// Puts the content of a key file in the memo, as if it had been pasted; nothing is sent yet.
// Changing the memo fires textChanged, so the upload button is updated by itself. The file name is
// only shown once the file could be opened.
void TIMFicheForm::LoadKeyFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        Qumoutils::RaiseClientError(S("Het bestand %1 kan niet gelezen worden").arg(fileName));
    EDKeyFile->setText(fileName);
    MPrivateKey->setPlainText(QString::fromLatin1(file.readAll()));
}

QString TIMFicheForm::DimonaState() const
{
    return LDimonaState->text();
}

// Asks the server again each time instead of trusting what the form holds, so it also gives the
// right answer straight after an upload. Without a record, or with a new one that has no id yet,
// the query is skipped and the state is shown as not found.
void TIMFicheForm::ShowDimonaState()
{
    bool geupload = false;
    if (CDSIMFiche->Active() && !CDSIMFiche->IsEmpty() && !CDSIMFiche->FieldByName(S("IM_ID"))->IsNull()) {
        // The parameter has to be set while the data set is closed, so that the next opening runs
        // with the new id.
        CDSDimonaCredentials->Close();
        CDSDimonaCredentials->ParamByName(S("IM_ID"))->SetValue(CDSIMFiche->FieldByName(S("IM_ID"))->Value());
        CDSDimonaCredentials->Open();
        // Tests the flag and leaves the others alone: with IM_FLAGS 5 the result of 5 & 4 is 4, so
        // uploaded; with 3 it is 0, so not uploaded.
        geupload = !CDSDimonaCredentials->IsEmpty()
                   && (CDSDimonaCredentials->FieldByName(S("IM_FLAGS"))->AsInteger() & (1 << cBitDimona)) != 0;
        CDSDimonaCredentials->Close();
    }
    LDimonaState->setText(S(geupload ? cStateGeupload : cStateGeen));
    IDimonaState->setText(geupload ? S("\u2714") : S("\u2716"));
}

// Sends the private key in encrypted form through one server job and then stores the client id.
// The order matters: preparing the job must come before the public key is read, the key before the
// encryption, and the flag is only set after the job has been executed. The conditions of the
// button are tested again, together with the presence of a record.
void TIMFicheForm::BUploadenClick()
{
    if (EDClientID->text().isEmpty() || MPrivateKey->toPlainText().isEmpty() || !CDSIMFiche->Active()
        || CDSIMFiche->IsEmpty())
        return;
    const TCursorGuard cursor;
    const QVariant imID = CDSIMFiche->FieldByName(S("IM_ID"))->Value();
    const int jobID = GetJobID();
    PrepareJob(cJobDimonaCredentials, jobID, CreateJobData({0}));
    // The public key is read from the J_MEMO field under the number of this job, so the job id
    // used here must be the one given to PrepareJob.
    CDSPublicKey->Close();
    CDSPublicKey->ParamByName(S("J_JOBID"))->SetValue(jobID);
    CDSPublicKey->Open();
    const QString publicKey = CDSPublicKey->FieldByName(S("J_MEMO"))->AsString();
    CDSPublicKey->Close();
    const QString sealed = TQumoAuthComn::EncryptMessage(MPrivateKey->toPlainText(), publicKey);
    TDMQumo* dm = DMQumo();
    // With database school and code A12 the name becomes Dimona_school_A12.dat. Without a data
    // module the middle part is empty, which gives Dimona__A12.dat.
    const QString fileName = S("Dimona_") + (dm ? dm->DatabaseName() : QString()) + S("_")
                             + CDSIMFiche->FieldByName(S("IM_CODE"))->AsString() + S(".dat");
    ExecuteJob(cJobDimonaCredentials, jobID, CreateJobData({sealed, 0, fileName}));
    CDSDimonaCredentials->Close();
    CDSDimonaCredentials->ParamByName(S("IM_ID"))->SetValue(imID);
    CDSDimonaCredentials->Open();
    CDSDimonaCredentials->Edit();
    CDSDimonaCredentials->FieldByName(S("IM_DIMONACLIENTIDOAUTH"))->SetAsString(EDClientID->text());
    TField* flags = CDSDimonaCredentials->FieldByName(S("IM_FLAGS"));
    // Adds the Dimona bit and keeps the flags that were already set: 1 becomes 5, and 5 stays 5 on
    // a second upload.
    flags->SetAsInteger(flags->AsInteger() | (1 << cBitDimona));
    CDSDimonaCredentials->Post();
    CDSDimonaCredentials->Close();
    CleanJob(cJobDimonaCredentials, jobID, CreateJobData({0}));
    // The entered values are wiped once they are stored, which also disables the upload button
    // through textChanged.
    EDClientID->clear();
    MPrivateKey->clear();
    EDKeyFile->clear();
    ShowDimonaState();
    Qumodlg::QumoMessage(S("Client ID en private key succesvol opgeslagen."));
}

// --- TCertificaatDialog

namespace {

// One row describes one tab of the certificate dialog. Field is more than a column name: it also
// identifies the memo, the buttons and the row itself, so it must be unique in the table and exist
// in the data set of its Type.
struct TBlobTab
{
    TCertificaatDialogType Type;
    const char* Field;
    const char* Caption;
    bool IsKey;
};

// The order of the rows is the order of the tabs. The double ampersand shows as a single one,
// because a tab caption takes a lone ampersand as a shortcut mark.
constexpr TBlobTab cBlobTabs[] = {
    {TCertificaatDialogType::cdtDiscimus, "IS_CERTIFICAAT", "Certificaat", false},
    {TCertificaatDialogType::cdtDiscimus, "IS_PRIVATEKEY", "Private Key", true},
    {TCertificaatDialogType::cdtMAGDA, "MAA_CERTIFICAATTEST", "Certificaat T&&I", false},
    {TCertificaatDialogType::cdtMAGDA, "MAA_PRIVATEKEYTEST", "Private Key T&&I", true},
    {TCertificaatDialogType::cdtMAGDA, "MAA_CERTIFICAATPROD", "Certificaat Productie", false},
    {TCertificaatDialogType::cdtMAGDA, "MAA_PRIVATEKEYPROD", "Private key productie", true},
};

// Finds the row by field name, or gives null for a name outside the table; the callers test for
// that.
const TBlobTab* TabOf(const QString& field)
{
    for (const TBlobTab& tab : cBlobTabs)
        if (field == S(tab.Field))
            return &tab;
    return nullptr;
}

QString FileFilter(bool isKey)
{
    // The kind of the tab comes first.
    return isKey ? S("Private keys (*.key);;Certificaten (*.crt);;Alle bestanden (*)")
                 : S("Certificaten (*.crt);;Private keys (*.key);;Alle bestanden (*)");
}

} // namespace

// Without a type argument FType keeps its initial value, and Build makes the tabs for that kind.
TCertificaatDialog::TCertificaatDialog(QWidget* parent) : TQumoDBForm(parent)
{
    Build();
}

// The type is set in the initialiser list because Build already needs it to choose the caption,
// the data set and the tabs. Changing it later would not rebuild anything.
TCertificaatDialog::TCertificaatDialog(QWidget* owner, TCertificaatDialogType type) : TQumoDBForm(owner), FType(type)
{
    Build();
}

TCertificaatDialog::~TCertificaatDialog() = default;

void TCertificaatDialog::Build()
{
    SetCaption(S(FType == TCertificaatDialogType::cdtDiscimus ? "Certificaat en private key"
                                                               : "Certificaten en private keys MAGDA"));
    CDSCertificaat = CreateClientDataSet(S("DSPISCertificaat"), S("CDSCertificaat"));
    CDSCertificaat->SetIDField(S("IS_ID"));
    CDSMAGDAAansluiting = CreateClientDataSet(S("DSPMAGDAAansluiting"), S("CDSMAGDAAansluiting"));
    CDSMAGDAAansluiting->SetIDField(S("MAA_ID"));
    // Both data sets are made, but only the one that goes with FType gets the handler and becomes
    // the main source. The other stays closed.
    TQumoClientDataSet* blobs = CertificaatDataSet();
    blobs->AfterOpen = [this](TDataSet&) { ShowBlobs(); };
    SetMainDataSource(CreateDataSource(blobs));

    PCCertificaten = new QTabWidget(this);
    PCCertificaten->setObjectName(S("PCCertificaten"));
    for (const TBlobTab& tab : cBlobTabs) {
        if (tab.Type != FType)
            continue;
        auto* page = new QWidget(PCCertificaten);
        auto* layout = new QVBoxLayout(page);
        auto* memo = Named<QPlainTextEdit>(S("M") + S(tab.Field), page);
        // The text can only be replaced as a whole by reading a file, as the memo has no link to
        // the data set that would pass on typed changes.
        memo->setReadOnly(true);
        layout->addWidget(memo);
        auto* buttons = new QHBoxLayout;
        auto* inlezen = Named<QPushButton>(S("BInlezen") + S(tab.Field), S("Inlezen"), page);
        // The handlers get their own copy of the field name, as they run long after this loop has
        // ended.
        const QString field = S(tab.Field);
        connect(inlezen, &QPushButton::clicked, this, Guarded([this, field] { Inlezen(field); }));
        auto* schijf = Named<QPushButton>(S("BNaarSchijf") + S(tab.Field), S("Naar schijf"), page);
        connect(schijf, &QPushButton::clicked, this, Guarded([this, field] { NaarSchijf(field); }));
        buttons->addWidget(inlezen);
        buttons->addWidget(schijf);
        buttons->addStretch();
        layout->addLayout(buttons);
        PCCertificaten->addTab(page, S(tab.Caption));
        FMemos.append({field, memo});
    }
    auto* bewaren = Schermdelen::Knop(this, S("Bewaren"), "BBewaren", [this] { Bewaren(); });
    auto* sluiten = Schermdelen::Knop(this, S("Sluiten"), "BSluiten", [this] { Sluiten(); });
    auto* bar = new QWidget(this);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->addStretch();
    barLayout->addWidget(bewaren);
    barLayout->addWidget(sluiten);
    Schoolorgutils::StackLayout(this, {PCCertificaten, bar});
}

// Fetches the key on first use and keeps it for the life of the dialog, so reading and writing
// work with the same one. As long as the stored key is empty, each call asks for it again.
QByteArray TCertificaatDialog::Key()
{
    // The blobs are read and written with the deployment's key only.
    if (FKey.isEmpty())
        FKey = Organisatieutils::BlobKey();
    return FKey;
}

TQumoClientDataSet* TCertificaatDialog::CertificaatDataSet() const
{
    return FType == TCertificaatDialogType::cdtDiscimus ? CDSCertificaat : CDSMAGDAAansluiting;
}

QPlainTextEdit* TCertificaatDialog::Memo(const QString& field) const
{
    for (const auto& [name, memo] : FMemos)
        if (name == field)
            return memo;
    return nullptr;
}

// Runs after every opening and fills all memos from the record. An empty field, or no record at
// all, gives an empty memo without asking for the key, so there is nothing to unscramble.
void TCertificaatDialog::ShowBlobs()
{
    TQumoClientDataSet* blobs = CertificaatDataSet();
    for (const auto& [field, memo] : FMemos) {
        const QByteArray stored = blobs->IsEmpty() ? QByteArray() : blobs->FieldByName(field)->AsBytes();
        memo->setPlainText(stored.isEmpty() ? QString() : Organisatieutils::UnscrambleBlob(stored, Key()));
    }
}

// Replaces one certificate or key by the content of a file. The change only reaches the data set
// here; Bewaren posts it and Sluiten drops it, so several tabs can be filled before saving.
void TCertificaatDialog::Inlezen(const QString& field)
{
    const TBlobTab* tab = TabOf(field);
    QPlainTextEdit* memo = Memo(field);
    TQumoClientDataSet* blobs = CertificaatDataSet();
    if (!tab || !memo || !blobs->Active() || blobs->IsEmpty())
        return;
    const QString fileName = Qumodlg::OpenFileName(S("Bestand inlezen"), QString(), FileFilter(tab->IsKey));
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(S("Het bestand %1 kan niet gelezen worden").arg(fileName));
    // Latin-1 maps each byte to one character, so no byte is lost or changed on the way to text.
    const QString text = QString::fromLatin1(file.readAll());
    memo->setPlainText(text);
    // The first file read puts the record in edit mode; a second one finds it there already and
    // joins the same pending change.
    if (blobs->State() == dsBrowse)
        blobs->Edit();
    // The field gets the text as read from the file and not that of the memo, which would return
    // Windows line ends as single newlines.
    blobs->FieldByName(field)->SetAsBytes(Organisatieutils::ScrambleBlob(text, Key()));
}

// Writes what the memo shows, which includes a file that was just read in but not saved yet. An
// existing file is emptied first, so no remainder of a longer one stays behind.
void TCertificaatDialog::NaarSchijf(const QString& field)
{
    const TBlobTab* tab = TabOf(field);
    QPlainTextEdit* memo = Memo(field);
    if (!tab || !memo)
        return;
    QString fileName = Qumodlg::SaveFileName(S("Naar schijf"), QString(), FileFilter(tab->IsKey));
    if (fileName.isEmpty())
        return;
    // Adds the extension of the tab only when the name has none: sleutel becomes sleutel.key on a
    // key tab, while sleutel.pem is kept as it is.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += S(tab->IsKey ? ".key" : ".crt");
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Qumoutils::RaiseClientError(S("Het bestand %1 kan niet geschreven worden").arg(fileName));
    file.write(memo->toPlainText().toLatin1());
}

// Posts only when something is pending, since a record in browse state has nothing to post. The
// post comes before the closing, so an error in it leaves the dialog open with the change still
// there.
void TCertificaatDialog::Bewaren()
{
    TQumoClientDataSet* blobs = CertificaatDataSet();
    if (blobs->Active() && blobs->State() != dsBrowse)
        blobs->Post();
    SetModalResult(1);
    close();
}

// Drops what was read in since the dialog opened and closes with result 2, where saving gives 1.
// The result is set before close so that it is known when the modal loop ends.
void TCertificaatDialog::Sluiten()
{
    TQumoClientDataSet* blobs = CertificaatDataSet();
    if (blobs->Active() && blobs->State() != dsBrowse)
        blobs->Cancel();
    SetModalResult(2);
    close();
}

namespace Frminrichtendemacht {

void ShowCertificaten(TQumoDBForm& owner, TCertificaatDialogType type, const QVariant& instelling)
{
    // The result is not used here. The call comes first so that an error in getting the key shows
    // up before any dialog is made.
    Organisatieutils::BlobKey();
    // The dialog has the owner as its Qt parent but is destroyed here at the end of the function.
    // Deleting a child takes it off its parent, so it is not deleted twice.
    auto dialog = std::make_unique<TCertificaatDialog>(&owner, type);
    dialog->SetConnection(owner.GetConnection());
    TQumoClientDataSet* blobs = dialog->CertificaatDataSet();
    // Both kinds are opened by the id of the institution under the parameter IS_ID, also the MAGDA
    // set, whose own id field is MAA_ID. Connection and parameter must be in place before Open,
    // which in turn fills the memos through AfterOpen before the dialog appears.
    blobs->ParamByName(S("IS_ID"))->SetValue(instelling);
    blobs->Open();
    dialog->ShowModal();
}

} // namespace Frminrichtendemacht
