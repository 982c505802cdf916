/*
 * Shows the school communities in a list and edits one of them on a form with several pages. The
 * list hands its SG_ID to the linked forms and reports, and the edit form finds its record by that
 * key. The record with SG_ID 0 stands for the unknown community: the list filters it out and the
 * form refuses to edit or delete it. On the form, moving to another record and changing page both
 * end in TabChanged, which loads an image only for the page in view, while typing an address ends
 * in UpdateButtons.
 */
#include "Frmscholengemeenschap.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Fraimage.h"
#include "Organisatieutils.h"
#include "Schoolorgutils.h"
#include "comn/Contactvalidation.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>


namespace {
// One limit for both image frames, the logo and the stamp.
constexpr int cImageMaxSize = 100;
} // namespace

// --- TSGOverzichtForm

TSGOverzichtForm::TSGOverzichtForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPOScholenGemeenschap"), S("SG_ID"))
{
    SetCaption(S("Struc Scholengemeenschappen overzicht"));
    SetTabCaption(S("Scholengemeenschappen"));
    SetGroup(S("Officiële tabellen"));
    // The caption Nummer occurs twice: first for the number of the community, and further on, next
    // to the street, for the house number.
    SetColumns({{S("SG_NUMMER"), S("Nummer")},
                {S("SG_NAAMOFFICIEEL"), S("Naam officieel")},
                {S("SG_NAAMGEBRUIKER"), S("Naam gebruiker")},
                {S("P_CODE"), S("Soort")},
                {S("SG_POSTBUSZEROZU"), S("Postbus Zerozu")},
                {S("SG_TELEFOON"), S("Telefoon")},
                {S("SG_FAX"), S("Fax")},
                {S("SG_EMAIL"), S("E-mail")},
                {S("SG_WEBPAGINA"), S("Webpagina")},
                {S("SG_STRAAT"), S("Straat")},
                {S("SG_STRAATNR"), S("Nummer")},
                {S("SG_STRAATBUS"), S("Bus")},
                {S("GM_POSTCODE"), S("Postcode")},
                {S("GM_DEELGEMEENTE"), S("Gemeente")},
                {S("SG_COMMENTAAR"), S("Commentaar")},
                {S("SG_VERANDERDDOOR"), S("Veranderd door")},
                {S("SG_VERANDERDOP"), S("Veranderd op")}});
    SetSortField(S("SG_NUMMER"));
    SetStatusFields({S("SG_NUMMER"), S("SG_NAAMOFFICIEEL")});
    SetFieldsToParams({S("SG_ID")});
    // The filter is switched on by name in the next statement, so both texts must stay the same.
    // It hides only the row with id 0, the one onbekendNiet protects on the edit form.
    CDSBrowse()->AddNamedFilter(S("Geen onbekende scholengemeenschap"), S("SG_ID <> 0"), true, 1);
    CDSBrowse()->SetNamedFilterActive(S("Geen onbekende scholengemeenschap"), true);
    AddFormLink(S("Fiche"), S("Fiche"), S("TSGFicheForm"), true);
    // The edit form can be reached from an empty list too, so that a first community can be
    // entered there.
    SetLinkWithoutRecords(S("Fiche"));
    AddFormLink(S("Contactpersonen"), S("Contactpersonen"), S("TSGContactForm"));
    AddFormLink(S("Instellingen"), S("Instellingen"), S("TISOverzichtSGForm"));
    AddReportDef(S("Overzicht scholengemeenschappen"), S("OSG.arf"), true);
    AddReportDef(S("Lijst instellingen in scholengemeenschap"), S("OSGSch.arf"));
    AddReportDef(S("Fiche scholengemeenschap"), S("FSG.arf"));
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        // With a closed or empty list no SG_ID is passed at all, rather than a made-up one.
        if (CDSBrowse()->Active() && !CDSBrowse()->IsEmpty())
            params << S("SG_ID=") + CDSBrowse()->FieldByName(S("SG_ID"))->AsString();
    };
}

// --- TSGFicheForm

TSGFicheForm::TSGFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Scholengemeenschappen Fiche"));
    SetTabCaption(S("Fiche"));
    SetGroup(S("Officiële tabellen"));
    SetDefaultBrowserForm(S("TSGOverzichtForm"));

    CDSFScholenGemeenschap = CreateClientDataSet(S("DSPFScholenGemeenschap"), S("CDSFScholenGemeenschap"));
    CDSFScholenGemeenschap->SetIDField(S("SG_ID"));
    // Field settings and handlers are applied each time the dataset opens, when its fields are
    // there to be found by name.
    CDSFScholenGemeenschap->AfterOpen = [this](TDataSet& dataSet) {
        // These are the same four fields that are made required below; a field added to one list
        // most likely belongs in the other.
        dataSet.SetDisplayLabels({{"SG_NUMMER", "Nummer"},
                                  {"SG_NAAMOFFICIEEL", "Naam officieel"},
                                  {"SG_SOORT_FKP", "Soort"},
                                  {"SG_GEMEENTE_FK", "Gemeente"}});
        Schoolorgutils::SetRequired(dataSet, {"SG_NUMMER", "SG_NAAMOFFICIEEL", "SG_SOORT_FKP", "SG_GEMEENTE_FK"});
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("SG_TELEFOON")));
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("SG_FAX")));
        Schoolorgutils::CheckEmailField(dataSet.FieldByName(S("SG_EMAIL")));
        // Keeps the preview in step while the user picks another file; moving between records is
        // handled in AfterScroll. The label is looked up at the moment of the change because it is
        // created only later in this constructor.
        dataSet.FieldByName(S("SG_LOGO"))->OnChange = [this](TField& field) {
            Organisatieutils::ShowLogo(findChild<QLabel*>(S("ILogo")), field.AsString());
        };
    };
    // Brings everything that depends on the record up to date: the preview, the image on the open
    // page and the buttons. TabChanged uses the pages and frames, so the dataset may be opened
    // only after the constructor has made them.
    CDSFScholenGemeenschap->AfterScroll = [this](TDataSet& dataSet) {
        Organisatieutils::ShowLogo(findChild<QLabel*>(S("ILogo")),
                                   dataSet.IsEmpty() ? QString() : dataSet.FieldByName(S("SG_LOGO"))->AsString());
        TabChanged();
        UpdateButtons();
    };
    DSSG = CreateDataSource(CDSFScholenGemeenschap);
    SetMainDataSource(DSSG);
    SetMasterKey(CDSFScholenGemeenschap, S("SG_ID"));
    SetFieldsToParams({S("SG_ID")});
    SetSaveOnPrint(true);
    // Refuses one case, a current record with SG_ID 0. For SG_ID 12 it answers true, and also when
    // there is no record, where the earlier tests keep the field from being read.
    auto onbekendNiet = [this](TQumoDBForm&) {
        return !CDSFScholenGemeenschap->Active() || CDSFScholenGemeenschap->IsEmpty()
               || CDSFScholenGemeenschap->FieldByName(S("SG_ID"))->AsInteger() != 0;
    };
    // Editing and deleting share the rule; inserting is not limited by it.
    OnCanEdit = onbekendNiet;
    OnCanDelete = onbekendNiet;
    AddReportDef(S("Fiche scholengemeenschap"), S("FSG.arf"), true);
    AddReportDef(S("Evolutie leerlingaantallen"), S("LeerlingAantalEvolutie.arf"));
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        if (CDSFScholenGemeenschap->Active() && !CDSFScholenGemeenschap->IsEmpty())
            params << S("SG_ID=") + CDSFScholenGemeenschap->FieldByName(S("SG_ID"))->AsString();
    };

    PCSG = new QTabWidget(this);
    PCSG->setObjectName(S("PCSG"));
    auto* adres = new QWidget(PCSG);
    auto* adresLayout = new QFormLayout(adres);
    Schoolorgutils::AddEdit(adresLayout, adres, "EDNummer", DSSG, "SG_NUMMER", "&Nummer");
    Schoolorgutils::AddEdit(adresLayout, adres, "EDOfficieelNummer", DSSG, "SG_OFFICIEELNUMMER", "Officieel nr.");
    Schoolorgutils::AddEdit(adresLayout, adres, "EDNaamOfficieel", DSSG, "SG_NAAMOFFICIEEL", "Naam &officieel");
    Schoolorgutils::AddEdit(adresLayout, adres, "EDNaamGebruiker", DSSG, "SG_NAAMGEBRUIKER", "Naam &gebruiker");
    auto* soort = Schermdelen::Codelijst(adres, "CBSoort", "SGSO", DSSG, "SG_SOORT_FKP");
    adresLayout->addRow(S("Soort"), soort);
    Schoolorgutils::AddEdit(adresLayout, adres, "EDStraat", DSSG, "SG_STRAAT", "&Straat");
    Schoolorgutils::AddEdit(adresLayout, adres, "EDStraatNr", DSSG, "SG_STRAATNR", "N&ummer");
    Schoolorgutils::AddEdit(adresLayout, adres, "EDStraatBus", DSSG, "SG_STRAATBUS", "&Bus");
    Schoolorgutils::AddGemeente(adresLayout, adres, DSSG, "SG_GEMEENTE_FK");
    Schoolorgutils::AddEdit(adresLayout, adres, "EDTelefoon", DSSG, "SG_TELEFOON", "&Telefoon");
    Schoolorgutils::AddEdit(adresLayout, adres, "EDFax", DSSG, "SG_FAX", "&Fax");
    auto* email = Schoolorgutils::AddEdit(adresLayout, adres, "EDEmail", DSSG, "SG_EMAIL", "&E-mail");
    // The text is read from the edit box at the click, so an address that has just been typed
    // works before the record is posted. The box and the button sit on the same page and go
    // together.
    BMail = Schermdelen::Knop(adres, S("Bericht zenden"), "BMail",
                              [email] { Organisatieutils::OpenMail(email->text()); });
    adresLayout->addRow(QString(), BMail);
    auto* www = Schoolorgutils::AddEdit(adresLayout, adres, "EDWebpagina", DSSG, "SG_WEBPAGINA", "&Webpagina");
    BWWW = Schermdelen::Knop(adres, S("Openen in webbrowser"), "BWWW",
                             [www] { Organisatieutils::OpenWeb(www->text()); });
    adresLayout->addRow(QString(), BWWW);
    // Tied to the text and not to the post, so the buttons react to each keystroke and also when
    // another record fills the boxes.
    connect(email, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(www, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    PCSG->addTab(adres, S("Adres"));

    auto* zerozu = new QWidget(PCSG);
    auto* zerozuLayout = new QFormLayout(zerozu);
    Schoolorgutils::AddEdit(zerozuLayout, zerozu, "EDPostbusZerozu", DSSG, "SG_POSTBUSZEROZU", "Postbus Zerozu");
    Schoolorgutils::AddEdit(zerozuLayout, zerozu, "EDZerozuToSend", DSSG, "SG_ZEROZUTOSEND", "Te verzenden");
    Schoolorgutils::AddEdit(zerozuLayout, zerozu, "EDZerozuReceiveG", DSSG, "SG_ZEROZURECEIVEG", "Ontvangen (gestructureerd)");
    Schoolorgutils::AddEdit(zerozuLayout, zerozu, "EDZerozuReceiveL", DSSG, "SG_ZEROZURECEIVEL", "Ontvangen (leesbaar)");
    PCSG->addTab(zerozu, S("Zerozu"));

    auto* extra = new QWidget(PCSG);
    auto* extraLayout = new QFormLayout(extra);
    Schoolorgutils::AddEdit(extraLayout, extra, "EDCommentaar", DSSG, "SG_COMMENTAAR", "&Commentaar");
    Schoolorgutils::AddImageFileEdit(extraLayout, extra, "EDLogo", DSSG, "SG_LOGO", "&Logo");
    // The dataset handlers find this label by the name ILogo; rename it in all three places or the
    // preview has no label to draw on.
    auto* logo = Named<QLabel>(S("ILogo"), extra);
    logo->setVisible(false);
    extraLayout->addRow(QString(), logo);
    auto* van = Schermdelen::Veld<TQumoDBDateEdit>(extra, "DEGeldigVan", DSSG, "SG_GELDIGVAN");
    extraLayout->addRow(S("Geldig van"), van);
    auto* tot = Schermdelen::Veld<TQumoDBDateEdit>(extra, "DEGeldigTot", DSSG, "SG_GELDIGTOT");
    extraLayout->addRow(S("Geldig tot"), tot);
    PCSG->addTab(extra, S("Extra"));

    // Not the picture of the Extra page: that one shows the file named in SG_LOGO, while this
    // frame fetches its image by kind of owner, id and kind of image.
    TSLogo = new QWidget(PCSG);
    FLogo = new TFrameImageDB(this, TSLogo);
    FLogo->SetMaxSize(cImageMaxSize);
    (new QVBoxLayout(TSLogo))->addWidget(FLogo);
    PCSG->addTab(TSLogo, S("Logo"));
    TSStempel = new QWidget(PCSG);
    FStempel = new TFrameImageDB(this, TSStempel);
    FStempel->SetMaxSize(cImageMaxSize);
    (new QVBoxLayout(TSStempel))->addWidget(FStempel);
    PCSG->addTab(TSStempel, S("Stempel"));
    // Connected after the last page is added, so building the form does not call TabChanged. The
    // first image is loaded when a record scrolls in or a page is chosen.
    connect(PCSG, &QTabWidget::currentChanged, this, Guarded([this] { TabChanged(); }));

    Schoolorgutils::StackLayout(this, {CreateRecordToolBar(S("TBSG")), PCSG});
    // The boxes are still empty here, which leaves the web button disabled until an address
    // appears.
    UpdateButtons();
}

TSGFicheForm::~TSGFicheForm() = default;

// Judges the text in the boxes, not the stored fields. Mail needs an address that passes
// ValidEmail, while for the web page any text will do, so a half-typed address already enables
// that button.
void TSGFicheForm::UpdateButtons()
{
    auto* email = findChild<QLineEdit*>(S("EDEmail"));
    auto* www = findChild<QLineEdit*>(S("EDWebpagina"));
    if (BMail && email)
        BMail->setEnabled(TQumoEmail::ValidEmail(email->text()));
    if (BWWW && www)
        BWWW->setEnabled(!www->text().isEmpty());
}

// Loads the image of the page in view for the current record. As it runs on a page change and on a
// scroll, the open page follows the record and the other image waits until its page is chosen.
void TSGFicheForm::TabChanged()
{
    // Without a record there is no id to load by, so the frames keep what they were showing.
    if (!CDSFScholenGemeenschap->Active() || CDSFScholenGemeenschap->IsEmpty())
        return;
    // The id together with the page decides what is fetched: on the stamp page with SG_ID 12,
    // FStempel gets owner 12 and itStempel, and FLogo is not touched.
    const int id = CDSFScholenGemeenschap->FieldByName(S("SG_ID"))->AsInteger();
    if (PCSG->currentWidget() == TSLogo)
        FLogo->InitFrame(TSourceType::stScholengemeenschap, id, TImageType::itLogo);
    else if (PCSG->currentWidget() == TSStempel)
        FStempel->InitFrame(TSourceType::stScholengemeenschap, id, TImageType::itStempel);
}
