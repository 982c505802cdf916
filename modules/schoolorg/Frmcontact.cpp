/*
 * Edits the contact persons of an institution, a governing body or a school community with one
 * shared form, which forms its field names from a table prefix. The shared constructor sets up the
 * dataset; each derived constructor adds its own settings and then calls BuildLayout, which asks
 * the derived class for the type editor. Choosing a staff member in the dialog ends in
 * ApplyPersoneel, which fills the contact without posting it. The institution form also keeps the
 * ids of the contacts that hold two special roles, and its dataset events must keep those ids in
 * step with the rows.
 */
#include "Frmcontact.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dlgsearchpersoneel.h"
#include "Organisatieutils.h"
#include "Schoolorgutils.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>


namespace {

// Type codes as TypeCode returns them. The first two may each be held by one contact of an
// institution and set conditions on posting; the third decides whether the export box is shown.
constexpr auto cDiscimus = "CDISC";
constexpr auto cWebZerozu = "CWEDI";
constexpr auto cDirecteur = "DIR";

} // namespace

// --- TContactForm

TContactForm::TContactForm(QWidget* parent, const char* prefix, const char* provider, const char* masterField,
                           const char* masterParam, int scope)
    : TQumoDBForm(parent), FPrefix(S(prefix)), FMasterParam(S(masterParam)), FScope(scope)
{
    // The prefix lets one class serve several tables: with GC, the name _NAAM becomes GC_NAAM. The
    // layout is not built here, because it needs the virtual MakeTypeEditor, and a call from this
    // constructor would not reach the derived class.
    SetCaption(S("contactpersonen"));
    SetTabCaption(S("Contactpersoon"));
    CDSContact = CreateClientDataSet(S(provider), S("CDSContact"));
    CDSContact->SetIDField(F("_ID"));
    CDSContact->Sort(F("_NAAM"));
    CDSContact->AddCalcField(S("HeeftHandtekening"), TFieldType::ftBoolean);
    CDSContact->OnCalcFields = [](TDataSet& dataSet) {
        // The answer is true only when the field exists, is not null and holds at least one byte.
        // FindField allows for a dataset without this field, which then gives false.
        TField* handtekening = dataSet.FindField(S("PS_HANDTEKENING"));
        dataSet.FieldByName(S("HeeftHandtekening"))
            ->SetAsBoolean(handtekening && !handtekening->IsNull() && !handtekening->AsBytes().isEmpty());
    };
    // Copied into the lambda as a QString, since the handler runs after the constructor and its
    // arguments are gone.
    const QString master = S(masterField);
    CDSContact->OnNewRecord = [this, master](TDataSet& dataSet) {
        dataSet.FieldByName(master)->SetValue(CDSContact->ParamByName(FMasterParam)->Value());
    };
    CDSContact->AfterOpen = [this](TDataSet& dataSet) {
        // The pointers from qPrintable stay valid only until the end of this one statement, so
        // they cannot be kept in variables for later use.
        dataSet.SetDisplayLabels({{qPrintable(F("_NAAM")), "Naam"},
                                  {qPrintable(F("_VOORNAAM")), "Voornaam"},
                                  {qPrintable(F("_TELEFOON")), "Telefoon"},
                                  {qPrintable(F("_EMAIL")), "E-mail"}});
        // All fields are hidden first and five are shown again by name. A field added to the
        // provider thus stays out of the grid until it is listed here.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"_NAAM", "_VOORNAAM", "_TELEFOON", "_GSM", "_EMAIL"})
            dataSet.FieldByName(F(name))->SetVisible(true);
        dataSet.FieldByName(F("_NAAM"))->SetRequired(true);
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(F("_TELEFOON")));
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(F("_GSM")));
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(F("_FAX")));
        Schoolorgutils::CheckEmailField(dataSet.FieldByName(F("_EMAIL")));
    };
    DSContact = CreateDataSource(CDSContact);
    SetMainDataSource(DSContact);
    // The key of the master arrives in the parameter named by FMasterParam, from which OnNewRecord
    // and BPersoneelClick read it back.
    SetMasterKey(CDSContact, FMasterParam);
}

TContactForm::~TContactForm() = default;

QString TContactForm::F(const char* name) const
{
    return FPrefix + S(name);
}

// To be called once by a derived constructor, after the datasets that its MakeTypeEditor uses have
// been made. It also sets FFiche, EDNaam and EDVoornaam, which TISContactForm works with
// afterwards.
void TContactForm::BuildLayout()
{
    auto* grid = Schermdelen::Grid(this, "GContact", DSContact);
    FFiche = new QWidget(this);
    auto* form = new QFormLayout(FFiche);
    EDNaam = Schoolorgutils::AddEdit(form, FFiche, "EDNaam", DSContact, qPrintable(F("_NAAM")), "Naam");
    EDVoornaam = Schoolorgutils::AddEdit(form, FFiche, "EDVoornaam", DSContact, qPrintable(F("_VOORNAAM")), "&Voornaam");
    form->addRow(S("Type"), MakeTypeEditor(FFiche));
    Schoolorgutils::AddEdit(form, FFiche, "EDStraat", DSContact, qPrintable(F("_STRAAT")), "Straat");
    Schoolorgutils::AddEdit(form, FFiche, "EDStraatNr", DSContact, qPrintable(F("_STRAATNR")), "Nummer");
    Schoolorgutils::AddEdit(form, FFiche, "EDStraatBus", DSContact, qPrintable(F("_STRAATBUS")), "Bus");
    Schoolorgutils::AddGemeente(form, FFiche, DSContact, qPrintable(F("_GEMEENTE_FK")));
    Schoolorgutils::AddEdit(form, FFiche, "EDTelefoon", DSContact, qPrintable(F("_TELEFOON")), "Telefoon");
    Schoolorgutils::AddEdit(form, FFiche, "EDGSM", DSContact, qPrintable(F("_GSM")), "GSM");
    Schoolorgutils::AddEdit(form, FFiche, "EDFax", DSContact, qPrintable(F("_FAX")), "Fax");
    auto* email = Schoolorgutils::AddEdit(form, FFiche, "EDEmail", DSContact, qPrintable(F("_EMAIL")), "E-mail");
    // The lambda keeps the edit and reads its text at the click, so it uses the address on screen
    // at that moment, posted or not.
    BMail = Schermdelen::Knop(FFiche, S("Bericht zenden"), "BMail",
                              [email] { Organisatieutils::OpenMail(email->text()); });
    form->addRow(QString(), BMail);
    auto* www = Schoolorgutils::AddEdit(form, FFiche, "EDWebpagina", DSContact, qPrintable(F("_WEBPAGINA")), "www");
    BWWW = Schermdelen::Knop(FFiche, S("Openen in webbrowser"), "BWWW",
                             [www] { Organisatieutils::OpenWeb(www->text()); });
    form->addRow(QString(), BWWW);
    // Qt sends textChanged for typed text and for text set by code alike, so the buttons also
    // follow when the edit receives the text of another record.
    connect(email, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(www, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    Schoolorgutils::AddEdit(form, FFiche, "EDCommentaar", DSContact, qPrintable(F("_COMMENTAAR")), "Commentaar");
    BPersoneel = Schermdelen::Knop(FFiche, S("Personeelslid kiezen..."), "BPersoneel", [this] { BPersoneelClick(); });
    form->addRow(QString(), BPersoneel);
    Schoolorgutils::StackLayout(this, {CreateRecordToolBar(S("TBContact")), grid, FFiche});
    // Gives the buttons their first state, before any text has changed.
    UpdateButtons();
}

// Finds both edits by the object names given in BuildLayout; with another name there, the buttons
// would no longer follow the text. Mail needs an address that ValidEmail accepts, the web button
// just a text that is not empty.
void TContactForm::UpdateButtons()
{
    auto* email = findChild<QLineEdit*>(S("EDEmail"));
    auto* www = findChild<QLineEdit*>(S("EDWebpagina"));
    if (BMail && email)
        BMail->setEnabled(TQumoEmail::ValidEmail(email->text()));
    if (BWWW && www)
        BWWW->setEnabled(!www->text().isEmpty());
}

void TContactForm::BPersoneelClick()
{
    if (!CDSContact->Active())
        return;
    const int masterID = CDSContact->ParamByName(FMasterParam)->Value().toInt();
    // Without a row there is no field to read, and -1 stands for no current staff member.
    const int current = CDSContact->IsEmpty() ? -1 : CDSContact->FieldByName(F("_PERSONEEL_FK"))->AsInteger();
    // FScope is cast to the search type: 0 from the institution form, 1 from the governing body
    // and 2 from the school community. These numbers have to stay in step with the values of that
    // enumeration.
    TSearchPersoneelDialog dialog(this, TSearchPersoneelDialogSearchType(FScope), masterID, current,
                                  Adminprefs::WerkDatum().date(), GetConnection());
    // A cancelled dialog, or one closed without a person, leaves the contact untouched.
    if (dialog.ShowModal() != mrOk || dialog.PSID() <= 0)
        return;
    ApplyPersoneel(dialog.PSID(), dialog.PersoneelNaam(), dialog.PersoneelVoorNaam(), dialog.RijsksregisterNr(),
                   dialog.Userfk());
}

// Writes the chosen person into the contact and leaves the posting to the user, who can still
// cancel. The last two arguments have no name here, since only TISContactForm uses them.
void TContactForm::ApplyPersoneel(int psID, const QString& naam, const QString& voornaam, const QString&, int)
{
    // Fields can be set only while the row is being edited. Without rows a contact is inserted,
    // otherwise the current one goes into edit; an edit or insert already under way is simply
    // continued.
    if (CDSContact->State() == dsBrowse) {
        if (CDSContact->IsEmpty())
            CDSContact->Insert();
        else
            CDSContact->Edit();
    }
    CDSContact->FieldByName(F("_PERSONEEL_FK"))->SetAsInteger(psID);
    CDSContact->FieldByName(F("_NAAM"))->SetAsString(naam);
    CDSContact->FieldByName(F("_VOORNAAM"))->SetAsString(voornaam);
}

// --- the school community's and the governing body's contacts

namespace {

// Serves the two forms that take their contact types from the TPCP parameters directly.
// TISContactForm builds its own editor on a dataset that follows the institution.
QWidget* GlobalTypeEditor(QWidget* parent, TDataSource* source, const QString& field)
{
    auto* type = Named<TQumoParamLookupCombo>(S("CBType"), parent);
    type->SetParamType(S("TPCP"));
    type->Bind(source, field);
    return type;
}

} // namespace

TSGContactForm::TSGContactForm(QWidget* parent)
    : TContactForm(parent, "GC", "DSPScholenGemeenschapCP", "GC_SCHOLENGEMEENSCHAP_FK", "SG_ID", 2)
{
    SetCaption(S("Struc Scholengemeenschappen contactpersoon"));
    SetGroup(S("Officiële tabellen"));
    SetDefaultBrowserForm(S("TSGOverzichtForm"));
    SetFieldsToParams({S("GC_ID")});
    AddReportDef(S("Fiche contactpersoon"), S("FSGCP.arf"), true);
    AddReportDef(S("Overzicht contactpersonen"), S("OSGCP.arf"));
    // SG_ID is passed in any case, GC_ID only when there is a current contact. For community 4 and
    // contact 17 the list gets SG_ID=4 and GC_ID=17; without contacts it gets SG_ID=4 alone.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("SG_ID=") + CDSContact->ParamByName(S("SG_ID"))->AsString();
        if (CDSContact->Active() && !CDSContact->IsEmpty())
            params << S("GC_ID=") + CDSContact->FieldByName(S("GC_ID"))->AsString();
    };
    BuildLayout();
}

QWidget* TSGContactForm::MakeTypeEditor(QWidget* parent)
{
    return GlobalTypeEditor(parent, DSContact, S("GC_TYPE_FKP"));
}

TIMContactForm::TIMContactForm(QWidget* parent)
    : TContactForm(parent, "MC", "DSPIMContact", "MC_INRICHTENDEMACHT_FK", "IM_ID", 1)
{
    SetCaption(S("Struc Inrichtende Macht contactpersoon"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TIMOverzichtForm"));
    SetFieldsToParams({S("MC_ID")});
    AddReportDef(S("Fiche"), S("FIMCp.arf"), true);
    AddReportDef(S("Lijst Cont. pers. per IM/SB"), S("OIMCp.arf"));
    // These reports receive the key of the governing body only, not the current contact.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("IM_ID=") + CDSContact->ParamByName(S("IM_ID"))->AsString();
    };
    BuildLayout();
}

QWidget* TIMContactForm::MakeTypeEditor(QWidget* parent)
{
    return GlobalTypeEditor(parent, DSContact, S("MC_TYPE_FKP"));
}

// --- TISContactForm

TISContactForm::TISContactForm(QWidget* parent)
    : TContactForm(parent, "IC", "DSPISContact", "IC_INSTELLING_FK", "IS_ID", 0)
{
    SetCaption(S("Struc Instellingen contactpersoon"));
    SetGroup(S("Instellingen"));
    SetDefaultBrowserForm(S("TISOverzichtForm"));
    SetFieldsToParams({S("IC_ID")});
    AddReportDef(S("Fiche"), S("FInstCp.arf"), true);
    AddReportDef(S("Lijst Cont. pers. per Instelling"), S("OInstCp.arf"));
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("IS_ID=") + CDSContact->ParamByName(S("IS_ID"))->AsString();
    };
    // Made before BuildLayout, because MakeTypeEditor binds CDSTypes to its choice box.
    CDSTypes = Schoolorgutils::CreateISParam(*this, "TPCP", "CDSTypes");
    CDSCaptions = Schoolorgutils::CreateISParam(*this, "ICVVC", "CDSCaptions");

    // Assigning a handler replaces the one set by the base class, so the old one is kept and
    // called first. Without that call a new contact would get no IC_INSTELLING_FK.
    const auto baseNew = CDSContact->OnNewRecord;
    CDSContact->OnNewRecord = [this, baseNew](TDataSet& dataSet) {
        baseNew(dataSet);
        dataSet.FieldByName(S("IC_FLAGS"))->SetAsInteger(0);
    };
    // Chained for the same reason: the base handler sets the labels, the visible columns and the
    // field checks.
    const auto baseOpen = CDSContact->AfterOpen;
    CDSContact->AfterOpen = [this, baseOpen](TDataSet& dataSet) {
        baseOpen(dataSet);
        dataSet.FieldByName(S("IC_FLAGS"))->SetRequired(true);
        // ValidateType refuses a second holder of a role by raising an error; TypeChanged notes
        // the holder of a role that was let through.
        dataSet.FieldByName(S("IC_TYPE_FKP"))->OnValidate = [this](TField& field) { ValidateType(field); };
        dataSet.FieldByName(S("IC_TYPE_FKP"))->OnChange = [this](TField&) { TypeChanged(); };
        dataSet.FieldByName(S("IC_PERSONEEL_FK"))->OnChange = [this](TField&) { AfterScroll(); };
        LocateRoles();
    };
    CDSContact->AfterScroll = [this](TDataSet&) { AfterScroll(); };
    // Remembers the type from before the edit, which BeforePost compares with the new one to see
    // whether a role is given up. An insert clears it, because a new row has no role to give up.
    CDSContact->BeforeEdit = [this](TDataSet& dataSet) {
        FTypeBeforeEdit = TypeCode(dataSet.FieldByName(S("IC_TYPE_FKP"))->Value());
    };
    CDSContact->BeforeInsert = [this](TDataSet&) { FTypeBeforeEdit.clear(); };
    CDSContact->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    // A cancelled type change leaves the roles as the rows have them.
    CDSContact->AfterCancel = [this](TDataSet&) { CountRoles(); };
    // Frees the role of the row that is about to go, while its IC_ID can still be read. Otherwise
    // ValidateType would go on refusing a new holder.
    CDSContact->BeforeDelete = [this](TDataSet& dataSet) {
        const int id = dataSet.FieldByName(S("IC_ID"))->AsInteger();
        if (id == FDiscimusID)
            FDiscimusID = -1;
        if (id == FWebZerozuID)
            FWebZerozuID = -1;
    };
    // Puts the captions from the parameters on the two free fields. The label is found by its
    // object name, which equals the code: a P_CODE of veld1 with spaces around it becomes VELD1
    // and matches. Rows with other codes are passed over.
    CDSCaptions->AfterOpen = [this](TDataSet& dataSet) {
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            const QString code = dataSet.FieldByName(S("P_CODE"))->AsString().trimmed().toUpper();
            if (code != S("VELD1") && code != S("VELD2"))
                continue;
            if (auto* label = findChild<QLabel*>(code))
                label->setText(dataSet.FieldByName(S("P_OMSCHRIJVING"))->AsString());
        }
    };
    BuildLayout();

    // Comes after BuildLayout, where FFiche and its form layout are made.
    auto* extra = new QWidget(FFiche);
    auto* grid = new QGridLayout(extra);
    // For i = 1 this uses grid row 0, the name VELD1, the caption Veld1 and the field
    // IC_VRIJVELD1.
    for (int i = 1; i <= 2; ++i)
        Schoolorgutils::AddFreeField(grid, i - 1, S("VELD%1").arg(i), S("Veld%1").arg(i), DSContact,
                                     S("IC_VRIJVELD%1").arg(i));
    CBNietExport = Schermdelen::Vlag(extra, "CBNietExport", S("Niet opnemen in export directie introlution"),
                                     DSContact, "IC_FLAGS", 0);
    grid->addWidget(CBNietExport, 2, 0, 1, 2);
    qobject_cast<QFormLayout*>(FFiche->layout())->addRow(extra);
}

QWidget* TISContactForm::MakeTypeEditor(QWidget* parent)
{
    auto* type = Schermdelen::Keuze(parent, "LEType", CDSTypes, "P_ID", "P_OMSCHRIJVING");
    type->Bind(DSContact, S("IC_TYPE_FKP"));
    type->SetRecordForm(S("TISParamsForm"), {S("IS_ID")});
    return type;
}

void TISContactForm::DoSetMasterBrowser(TDataSource* master)
{
    TDataSource* instelling = Schoolorgutils::InstellingSource(*this, master);
    // The types have to follow the institution before the base class handles the master. While
    // CDSTypes is closed TypeCode returns an empty code, and LocateRoles would find no holders.
    Schoolorgutils::FollowInstelling(instelling, {CDSTypes, CDSCaptions});
    TContactForm::DoSetMasterBrowser(master);
}

// Turns a type key into its trimmed code. A null key, a closed list and an unknown key all give an
// empty string, which the callers treat as a type without a role.
QString TISContactForm::TypeCode(const QVariant& typeID) const
{
    if (typeID.isNull() || !CDSTypes->Active())
        return {};
    // The search is skipped when the cursor is already on the type. Otherwise Locate moves it, so
    // a caller cannot count on the place of CDSTypes after this.
    if (CDSTypes->FieldByName(S("P_ID"))->Value() != typeID && !CDSTypes->Locate(S("P_ID"), typeID))
        return {};
    return CDSTypes->FieldByName(S("P_CODE"))->AsString().trimmed();
}

// Works out both holders again from the rows, since TypeChanged may have noted a type that was
// then cancelled. An id of -1 means that no contact holds the role; if several rows have it, the
// last one counts.
void TISContactForm::CountRoles()
{
    FDiscimusID = -1;
    FWebZerozuID = -1;
    // The walk moves the cursor, so the place of the user is kept and restored afterwards if it is
    // still valid.
    const TBookmark here = CDSContact->GetBookmark();
    for (CDSContact->First(); !CDSContact->Eof(); CDSContact->Next()) {
        const QString code = TypeCode(CDSContact->FieldByName(S("IC_TYPE_FKP"))->Value());
        if (code == S(cDiscimus))
            FDiscimusID = CDSContact->FieldByName(S("IC_ID"))->AsInteger();
        else if (code == S(cWebZerozu))
            FWebZerozuID = CDSContact->FieldByName(S("IC_ID"))->AsInteger();
    }
    if (CDSContact->BookmarkValid(here))
        CDSContact->GotoBookmark(here);
}

// Makes the same count right after an open, when there is no place to keep, and so ends on the
// first row.
void TISContactForm::LocateRoles()
{
    FDiscimusID = -1;
    FWebZerozuID = -1;
    for (CDSContact->First(); !CDSContact->Eof(); CDSContact->Next()) {
        const QString code = TypeCode(CDSContact->FieldByName(S("IC_TYPE_FKP"))->Value());
        const int id = CDSContact->FieldByName(S("IC_ID"))->AsInteger();
        if (code == S(cDiscimus))
            FDiscimusID = id;
        else if (code == S(cWebZerozu))
            FWebZerozuID = id;
    }
    CDSContact->First();
}

// Brings the fiche in line with the current row. It also runs when the staff link changes and
// after a person is chosen, as both affect the name fields without a scroll.
void TISContactForm::AfterScroll()
{
    if (!CDSContact->Active())
        return;
    const bool leeg = CDSContact->IsEmpty();
    const QString code = leeg ? QString() : TypeCode(CDSContact->FieldByName(S("IC_TYPE_FKP"))->Value());
    CBNietExport->setVisible(code == S(cDirecteur));
    // A linked staff member supplies the names, so they can be typed only when the link is 0 or
    // less, or when there is no row at all.
    const bool vrij = leeg || CDSContact->FieldByName(S("IC_PERSONEEL_FK"))->AsInteger() <= 0;
    EDNaam->setReadOnly(!vrij);
    EDVoornaam->setReadOnly(!vrij);
}

// Allows one holder for each of the two roles. While contact 5 holds CDISC, giving that type to
// contact 8 raises the error, but contact 5 itself may be set to it again. With -1 as the holder,
// the role is open to any row.
void TISContactForm::ValidateType(TField& field)
{
    const QString code = TypeCode(field.Value());
    const int id = CDSContact->FieldByName(S("IC_ID"))->AsInteger();
    if (code == S(cDiscimus) && FDiscimusID > 0 && FDiscimusID != id)
        Qumoutils::RaiseClientError(S("Slechts 1 Discimus contactpersoon toegestaan."));
    if (code == S(cWebZerozu) && FWebZerozuID > 0 && FWebZerozuID != id)
        Qumoutils::RaiseClientError(S("Slechts 1 WebZerozu contactpersoon toegestaan."));
}

// Notes the new holder at once, before the row is posted; a cancel is put right by CountRoles. A
// role that is given up is not released here but in BeforePost.
void TISContactForm::TypeChanged()
{
    const QString code = TypeCode(CDSContact->FieldByName(S("IC_TYPE_FKP"))->Value());
    const int id = CDSContact->FieldByName(S("IC_ID"))->AsInteger();
    if (code == S(cDiscimus))
        FDiscimusID = id;
    else if (code == S(cWebZerozu))
        FWebZerozuID = id;
    CBNietExport->setVisible(code == S(cDirecteur));
    // A hidden box would otherwise leave its flag behind, so the lowest bit is cleared and the
    // rest kept: IC_FLAGS 5 becomes 4. Outside an edit the row is left alone.
    if (code != S(cDirecteur) && CDSContact->State() != dsBrowse) {
        TField* flags = CDSContact->FieldByName(S("IC_FLAGS"));
        flags->SetAsInteger(flags->AsInteger() & ~1);
    }
}

void TISContactForm::ApplyPersoneel(int psID, const QString& naam, const QString& voornaam,
                                    const QString& rijksregisternr, int userFK)
{
    TContactForm::ApplyPersoneel(psID, naam, voornaam, rijksregisternr, userFK);
    // Keeps what the dialog returned about this person, so that CheckRole can do without a query.
    // The AfterScroll call then closes the name fields to typing.
    FGekozenPS = psID;
    FRijksregisterNr = rijksregisternr;
    FUserFK = userFK;
    AfterScroll();
}

// Raises one of the three messages unless the contact is linked to a staff member with both a
// register number and a login. The tests run in that order, so the first thing missing is the one
// reported. The role argument takes no part in them.
void TISContactForm::CheckRole(const char* role, const QString& personeelMsg, const QString& rrnrMsg,
                               const QString& loginMsg)
{
    const int ps = CDSContact->FieldByName(S("IC_PERSONEEL_FK"))->AsInteger();
    if (ps <= 0)
        Qumoutils::RaiseClientError(personeelMsg);
    QString rrnr;
    int user = -1;
    // The kept data count only for the person last chosen in the dialog. For a contact with
    // another staff member the ids differ, and the data are fetched.
    if (ps == FGekozenPS) {
        rrnr = FRijksregisterNr;
        user = FUserFK;
    } else {
        // A staff member linked before this screen opened: his data as the
        // server has them.
        TQumoClientDataSet login(S("DSPISContactPersoneel"), GetConnection());
        login.ParamByName(S("PS_ID"))->SetValue(ps);
        login.Open();
        // When no row comes back, the number stays empty and the user stays -1, so the message
        // about the register number follows.
        if (!login.IsEmpty()) {
            rrnr = login.FieldByName(S("PS_RIJKSREGISTERNUMMER"))->AsString();
            user = login.FieldByName(S("PS_USER_FK"))->IsNull() ? -1 : login.FieldByName(S("PS_USER_FK"))->AsInteger();
        }
    }
    Q_UNUSED(role);
    if (rrnr.trimmed().isEmpty())
        Qumoutils::RaiseClientError(rrnrMsg);
    // A missing login was turned into -1 above, so null, 0 and negative keys all count as no
    // login.
    if (user <= 0)
        Qumoutils::RaiseClientError(loginMsg);
}

// Runs before a contact is saved; an error raised by CheckRole keeps the row from being posted.
// Types other than the two special roles are saved without any demand on the staff link.
void TISContactForm::BeforePost(TDataSet& dataSet)
{
    const QString code = TypeCode(dataSet.FieldByName(S("IC_TYPE_FKP"))->Value());
    const int id = dataSet.FieldByName(S("IC_ID"))->AsInteger();
    // A role is released only if the row had it before the edit, has another type now and is still
    // the noted holder. When contact 5 goes from CDISC to DIR, FDiscimusID becomes -1 and another
    // contact can take the role.
    if (FTypeBeforeEdit == S(cDiscimus) && code != S(cDiscimus) && FDiscimusID == id)
        FDiscimusID = -1;
    if (FTypeBeforeEdit == S(cWebZerozu) && code != S(cWebZerozu) && FWebZerozuID == id)
        FWebZerozuID = -1;
    if (code == S(cDiscimus))
        CheckRole(cDiscimus, S("De Discimus contactpersoon MOET verwijzen naar een personeelslid."),
                  S("Het personeelslid dat gekoppeld werd aan de Discimus contactpersoon heeft geen "
                    "rijksregisternummer. Dit mag niet."),
                  S("Het personeelslid dat gekoppeld werd aan de Discimus contactpersoon heeft geen login. Dit mag "
                    "niet."));
    else if (code == S(cWebZerozu))
        CheckRole(cWebZerozu, S("De WebZerozu contactpersoon MOET verwijzen naar een personeelslid."),
                  S("Het personeelslid dat gekoppeld werd aan de WebZerozu contactpersoon heeft geen "
                    "rijksregisternummer. Dit mag niet."),
                  S("Het personeelslid dat gekoppeld werd aan de WebZerozu contactpersoon heeft geen login. Dit mag "
                    "niet."));
}
