/*
 * Edits a pupil's addresses in one client dataset and keeps a second one, the family row, pointing
 * at the right address ids. The constructor hooks the dataset events. Opening resolves the type
 * ids, finds the official row and loads the matching family. From then on validate, post and
 * delete all work from those cached ids, with -1 as the common value for "no id". The take-over
 * dialog runs modally, leaves the chosen row in its own members, and the form copies them into the
 * current edit without posting.
 */
#include "Frmleerlingadres.h"

#include "Adminprefs.h"
#include "Fichevelden.h"
#include "Dlgupdatebroerzus.h"
#include "Dmqumoadmin.h"
#include "Fraselectgemeente.h"
#include "checks/Omrekening.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Provider names are the contract with the data layer: the first two feed the tab's address and
// family datasets, the last two are swapped by the check box in the take-over dialog.
constexpr auto cAdressenProvider = "DSPLeerlingAdressen";
constexpr auto cGezinProvider = "DSPLeerlingGezin";
constexpr auto cBroerZusAdressenProvider = "DSPSelectBroerZusAdressen";
constexpr auto cAlleAdressenProvider = "DSPSelectAdressen";

// Family link, its person's address type code, the question offering it.
struct TGezinLink
{
    // Field of the family dataset that holds the LA_ID of the linked address.
    const char* Column;
    const char* Code;
    const char* Vraag;
};
// AfterPost addresses these rows by index to put its questions in the order father, mother,
// guardian, so moving a row here changes that order.
constexpr TGezinLink cLinks[] = {
    {"LL_MOEDERADRES_FK", "AM", "Wil je het adres moeder op het tabblad gezin opvullen met dit adres?"},
    {"LL_VADERADRES_FK", "AP", "Wil je het adres vader op het tabblad gezin opvullen met dit adres?"},
    {"LL_VOOGDADRES_FK", "AV", "Wil je het adres voogd op het tabblad gezin opvullen met dit adres?"},
};

// Folds a missing field and a null value into -1, so ids can be compared without separate null
// tests. Two absent ids therefore compare as equal, which is why several callers test for -1
// first.
qint64 IdOf(const TField* field)
{
    return field == nullptr || field->IsNull() ? -1 : field->AsLargeInt();
}

} // namespace

TLeerlingAdresForm::TLeerlingAdresForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Adressen"));
    SetTabCaption(S("Adressen"));
    SetDefaultBrowserForm(S("TBrowseLeerlingForm"));

    FCDSLeerlingAdressen = CreateClientDataSet(S(cAdressenProvider), S("CDSLeerlingAdressen"));
    FCDSLeerlingAdressen->SetIDField(S("LA_ID"));
    FCDSLeerlingAdressen->SetChangedByField(S("LA_VERANDERDDOOR"));
    FCDSLeerlingAdressen->SetChangedOnField(S("LA_VERANDERDOP"));
    FDSLeerlingAdressen = CreateDataSource(FCDSLeerlingAdressen);
    SetMainDataSource(FDSLeerlingAdressen);
    SetMasterKey(FCDSLeerlingAdressen, S("LL_ID"));
    // BindFields goes first so that labels and field handlers are in place before AfterOpen walks
    // the rows and loads the family.
    FCDSLeerlingAdressen->AfterOpen = [this](TDataSet& dataSet) {
        BindFields(dataSet);
        AfterOpen();
    };
    FCDSLeerlingAdressen->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    // Keeps the type the row had before the edit. BeforePost compares it with the new type to see
    // whether the official row is giving up that role.
    FCDSLeerlingAdressen->BeforeEdit = [this](TDataSet& dataSet) {
        oldtype = IdOf(dataSet.FieldByName(S("LA_TYPEADRES_FKP")));
    };
    // A new row has no earlier type, and a cancelled edit must not leave its type behind for the
    // next post.
    FCDSLeerlingAdressen->BeforeInsert = [this](TDataSet&) { oldtype = -1; };
    FCDSLeerlingAdressen->AfterCancel = [this](TDataSet&) { oldtype = -1; };
    FCDSLeerlingAdressen->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    FCDSLeerlingAdressen->AfterPost = [this](TDataSet& dataSet) { AfterPost(dataSet); };
    FCDSLeerlingAdressen->BeforeDelete = [this](TDataSet& dataSet) { BeforeDelete(dataSet); };
    FCDSLeerlingAdressen->AfterScroll = [this](TDataSet&) { UpdateActions(); };

    FCDSLeerlingGezin = CreateClientDataSet(S(cGezinProvider), S("CDSLeerlingGezin"));
    FCDSLeerlingGezin->SetIDField(S("LL_ID"));
    // Both code lists are made without a connection here. InitDataModule supplies it, so neither
    // may be queried before that.
    FTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPAD")));
    FPlaatsen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("PLAA")));

    AddReportDef(S("Fiche Adres"), S("FLLAdres.arf"), true);
    AddReportDef(S("Overzich Adressen Leerling"), S("OLLAdres.arf"));
    // Comes last because the controls bind to the data source created above.
    BuildControls();
}

TLeerlingAdresForm::~TLeerlingAdresForm() = default;

// Searches only the actions registered in FActions, by exact object name. An unknown name gives
// nullptr, so callers have to test the result.
QAction* TLeerlingAdresForm::Action(const QString& objectName) const
{
    for (QAction* action : FActions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

void TLeerlingAdresForm::BuildControls()
{
    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    const TFicheEditors velden(this, FDSLeerlingAdressen);

    auto* algemeen = new QWidget(this);
    auto* form = new QFormLayout(algemeen);
    velden.Code(form, "LA_TYPEADRES_FKP", "TPAD", "LCTypeAdres");
    velden.Code(form, "LA_AANSPREKING_FKP", "AANS", "LCAanspreking");
    velden.Edit(form, "LA_NAAM", "EDNaam");
    Fichevelden::Zerozu(velden.Edit(form, "LA_STRAAT", "EDStraat"));
    Fichevelden::Zerozu(velden.Edit(form, "LA_STRAATNR", "EDStraatNr"));
    Fichevelden::Zerozu(velden.Edit(form, "LA_STRAATBUS", "EDStraatBus"));
    // Besides editing the municipality, this frame supplies the "unknown" id that NewRecord fills
    // in. Its dataset is opened in InitDataModule.
    FGemeente = Named<TSelectGemeenteFrame>(S("FraGemeente"), this);
    FGemeente->Bind(FDSLeerlingAdressen, S("LA_GEMEENTE_FK"));
    Fichevelden::Zerozu(FGemeente);
    form->addRow(FGemeente);
    velden.Edit(form, "LA_TELEFOON", "EDTelefoon");
    velden.Edit(form, "LA_GSM", "EDGSM");
    velden.Edit(form, "LA_FAX", "EDFax");
    auto* mailRij = new QHBoxLayout;
    auto* mail = Named<TQumoDBEdit>(S("EDEmail"), this);
    mail->Bind(FDSLeerlingAdressen, S("LA_EMAIL"));
    connect(mail, &QLineEdit::textEdited, mail, [mail](const QString& text) {
        if (text != text.trimmed())
            mail->setText(text.trimmed());
    });
    auto* mailActie = Named<QAction>(S("AMail"), S("Bericht zenden"), this);
    mailActie->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmMail))));
    connect(mailActie, &QAction::triggered, this, Guarded([mail] {
                if (TQumoEmail::ValidEmail(mail->text()))
                    Desktop::OpenMail(mail->text());
            }));
    // Uses textChanged rather than textEdited so that text set by the program also switches the
    // action.
    connect(mail, &QLineEdit::textChanged, mailActie,
            [mailActie](const QString& text) { mailActie->setEnabled(TQumoEmail::ValidEmail(text)); });
    // No textChanged has arrived yet for the empty edit, so the starting state is set by hand.
    mailActie->setEnabled(false);
    FActions << mailActie;
    addAction(mailActie);
    auto* mailKnop = new QToolButton(this);
    mailKnop->setDefaultAction(mailActie);
    mailRij->addWidget(mail, 1);
    mailRij->addWidget(mailKnop);
    auto* mailLabel = new TQumoFieldLabel(this);
    mailLabel->Bind(FDSLeerlingAdressen, S("LA_EMAIL"));
    form->addRow(mailLabel, mailRij);
    // The column stores the characters "+" and "-" instead of a boolean. NewRecord writes the same
    // "-" for a new row.
    auto* mailing = Named<TQumoDBCheckBox>(S("CBMailing"), this);
    mailing->setText(S("Mailing adres"));
    mailing->SetValueChecked(S("+"));
    mailing->SetValueUnchecked(S("-"));
    mailing->Bind(FDSLeerlingAdressen, S("LA_MAILING"));
    form->addRow(QString(), mailing);
    auto* overname = Named<QAction>(S("AOvernameAdres"), S("O&vername Adres"), this);
    connect(overname, &QAction::triggered, this, Guarded([this] { OvernameAdres(); }));
    FActions << overname;
    addAction(overname);
    // The button triggers the action instead of calling OvernameAdres itself, so both routes run
    // the same guarded handler.
    auto* overnameKnop = Named<QPushButton>(S("BOvernameAdres"), S("O&vername Adres"), this);
    connect(overnameKnop, &QPushButton::clicked, overname, &QAction::trigger);
    form->addRow(QString(), overnameKnop);

    auto* vrij = new QWidget(this);
    auto* vrijForm = new QFormLayout(vrij);
    // The object name given here is the key by which ZetLabels finds the label, so it has to equal
    // the code in the LAVVC list, apart from case. Adding the label to FVrijeLabels is what makes
    // it findable.
    const auto vrijLabel = [&](const char* name, const char* caption) {
        auto* label = Named<QLabel>(S(name), S(caption), this);
        FVrijeLabels << label;
        return label;
    };
    auto* param = Named<TQumoParamLookupCombo>(S("LCVrijParam1"), this);
    param->SetParamType(S("LAVP1"));
    param->Bind(FDSLeerlingAdressen, S("LA_VRIJPARAM1_FKP"));
    vrijForm->addRow(vrijLabel("PARM1", "Vrije parameter 1"), param);
    auto* veld = Named<TQumoDBEdit>(S("EDVrijVeld1"), this);
    veld->Bind(FDSLeerlingAdressen, S("LA_VRIJVELD1"));
    vrijForm->addRow(vrijLabel("VELD1", "Vrij veld 1"), veld);
    vrijForm->addRow(vrijLabel("LA_VRIJ", "Vrije velden"));

    auto* tabs = Named<QTabWidget>(S("PCAdres"), this);
    tabs->addTab(algemeen, S("Algemeen"));
    tabs->addTab(vrij, S("Vrije Velden"));
    // Shares the data source with the editors, so the row selected in the grid is the row being
    // edited on the tabs.
    auto* grid = Named<TQumoDBgrid>(S("GRAdressen"), this);
    grid->SetDataSource(FDSLeerlingAdressen);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(tabs);
    layout->addWidget(grid, 1);
    resize(900, 650);
}

void TLeerlingAdresForm::BindFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LA_TYPEADRES_FKP", "Type"},
                              {"LA_AANSPREKING_FKP", "Aanspreking"},
                              {"LA_NAAM", "Naam"},
                              {"LA_STRAAT", "Straat"},
                              {"LA_STRAATNR", "Nr"},
                              {"LA_STRAATBUS", "Bus"},
                              {"LA_TELEFOON", "Telefoon"},
                              {"LA_GSM", "GSM"},
                              {"LA_FAX", "Fax"},
                              {"LA_EMAIL", "E-mail"},
                              {"TypeAdres", "Type"},
                              {"Postcode", "Postcode"},
                              {"Gemeente", "Gemeente"}});
    // The foreign keys are hidden while the readable columns TypeAdres, Postcode and Gemeente stay
    // visible in their place.
    dataSet.HideFields({"LA_ID", "LA_LEERLING_FK", "LA_TYPEADRES_FKP", "LA_AANSPREKING_FKP", "LA_ADRESBIJ_FKP",
                        "LA_GEMEENTE_FK", "LA_TELEFOONBIJ_FKP", "LA_VRIJPARAM1_FKP", "LA_VERANDERDDOOR",
                        "LA_VERANDERDOP", "AdresBij", "TelefoonBij", "Vrijparam1", "Aanspreking"});
    // LA_ADRESBIJ_FKP and LA_TELEFOONBIJ_FKP have no editor on this form. They get their value
    // from NewRecord or from the take-over dialog.
    for (const char* name : {"LA_TYPEADRES_FKP", "LA_AANSPREKING_FKP", "LA_NAAM", "LA_ADRESBIJ_FKP", "LA_GEMEENTE_FK",
                             "LA_TELEFOONBIJ_FKP", "LA_MAILING"})
        dataSet.FieldByName(S(name))->SetRequired(true);
    dataSet.FieldByName(S("LA_TYPEADRES_FKP"))->OnValidate = [this](TField& f) { TypeValidate(f); };
    // Records the row as official as soon as the type is chosen, before the post. AoPID is read
    // when the handler runs, because AfterOpen fills it only after this binding. The reverse
    // change, away from the official type, is handled in BeforePost.
    dataSet.FieldByName(S("LA_TYPEADRES_FKP"))->OnChange = [this](TField& f) {
        if (AoPID != -1 && IdOf(&f) == AoPID)
            FOffAdID = FCDSLeerlingAdressen->FieldByName(S("LA_ID"))->AsLargeInt();
    };
    // TelefoonFormaat writes back into the field that raised the event, so this handler can be
    // entered again from inside itself. The fFormatting flag stops that.
    for (const char* name : {"LA_TELEFOON", "LA_GSM", "LA_FAX"})
        dataSet.FieldByName(S(name))->OnChange = [this](TField& f) { TelefoonFormaat(f); };
    // An empty address is accepted. Otherwise CheckEmail returns the text of the error, or an
    // empty string when there is none, and that text becomes the message of the raised error.
    dataSet.FieldByName(S("LA_EMAIL"))->OnValidate = [](TField& f) {
        if (f.AsString().isEmpty())
            return;
        const QString fout = TQumoEmail::CheckEmail(f.AsString());
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
    };
}

void TLeerlingAdresForm::InitDataModule()
{
    // With a data module of another class the cast gives null and phone numbers are left as typed.
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FDoFormatTel = session != nullptr && session->GetDBParams().DoFormatTel();
    FTypes->SetConnection(GetConnection());
    FPlaatsen->SetConnection(GetConnection());
    // Opened before the addresses, so that the municipality list is there when the first row is
    // shown.
    FGemeente->DataSet()->Open();
    LaadLabels();
    // With a master browser behind the form the dataset is not opened here. Only a form standing
    // on its own opens it at this point.
    if (!FCDSLeerlingAdressen->Active() && MasterBrowserSource() == nullptr)
        FCDSLeerlingAdressen->Open();
    UpdateActions();
}

void TLeerlingAdresForm::LaadLabels()
{
    // A temporary dataset is enough, since the captions are copied into the list and the labels
    // keep their own text.
    TQumoParamClientDataset captions(S("LAVVC"), GetConnection());
    captions.Open();
    QList<std::pair<QString, QString>> lijst;
    for (captions.First(); !captions.Eof(); captions.Next())
        lijst << std::pair{captions.FieldByName(S("P_CODE"))->AsString(),
                           captions.FieldByName(S("P_OMSCHRIJVING"))->AsString()};
    ZetLabels(lijst);
}

// Matching ignores case and blanks around the code, so " parm1 " finds the label PARM1. The rows
// are applied one by one: when a code raises, the captions before it have already been changed and
// those after it are not reached.
void TLeerlingAdresForm::ZetLabels(const QList<std::pair<QString, QString>>& captions)
{
    for (const auto& [code, omschrijving] : captions) {
        QLabel* gevonden = nullptr;
        for (QLabel* label : std::as_const(FVrijeLabels))
            if (label->objectName().compare(code.trimmed(), Qt::CaseInsensitive) == 0)
                gevonden = label;
        if (gevonden == nullptr)
            Qumoutils::RaiseClientError(S("Kon label \"%1\" niet vinden.").arg(code.trimmed()));
        gevonden->setText(omschrijving);
    }
}

void TLeerlingAdresForm::AfterOpen()
{
    // The type ids are looked up on the first open and kept. If code "AP" yields no id, ApPID
    // stays -1 and the lookup runs again at the next open.
    if (ApPID == -1) {
        ApPID = FTypes->IDFromCode(S("AP"));
        AmPID = FTypes->IDFromCode(S("AM"));
        AvPID = FTypes->IDFromCode(S("AV"));
        AoPID = FTypes->IDFromCode(S("O"));
    }
    // A default set in the type list takes precedence over code "O" as the official type. It is
    // read again at every open.
    const qint64 officieel = FTypes->GetDefaultID();
    if (officieel != -1)
        AoPID = officieel;
    // Forget the previous pupil's official row, then take the first row of the official type. If
    // rows 11, 12 and 15 hold types 4, 7 and 9 and AoPID is 7, FOffAdID becomes 12.
    FOffAdID = -1;
    for (FCDSLeerlingAdressen->First(); !FCDSLeerlingAdressen->Eof(); FCDSLeerlingAdressen->Next())
        if (IdOf(FCDSLeerlingAdressen->FieldByName(S("LA_TYPEADRES_FKP"))) == AoPID) {
            FOffAdID = FCDSLeerlingAdressen->FieldByName(S("LA_ID"))->AsLargeInt();
            break;
        }
    // The search moved the cursor, so it is put back for the user and for the read of
    // LA_LEERLING_FK below.
    FCDSLeerlingAdressen->First();
    // Without addresses there is no row to read the pupil from, so the query parameter supplies
    // the id.
    const QVariant leerling = FCDSLeerlingAdressen->IsEmpty()
                                  ? FCDSLeerlingAdressen->ParamByName(S("LL_ID"))->Value()
                                  : FCDSLeerlingAdressen->FieldByName(S("LA_LEERLING_FK"))->Value();
    // The close is essential: OpenGezin leaves an open dataset alone, so without it later links
    // would be written to the previous pupil's family row.
    FCDSLeerlingGezin->Close();
    FCDSLeerlingGezin->ParamByName(S("LL_ID"))->SetValue(leerling);
    FCDSLeerlingGezin->Open();
}

// Fills a fresh row before the user sees it. The pupil comes from the query parameter, which also
// works when the pupil has no address yet. Defaults that are not found (-1) are skipped and leave
// the field empty.
void TLeerlingAdresForm::NewRecord(TDataSet& dataSet)
{
    dataSet.FieldByName(S("LA_LEERLING_FK"))->SetValue(FCDSLeerlingAdressen->ParamByName(S("LL_ID"))->Value());
    if (FGemeente->UnknownID() != -1)
        dataSet.FieldByName(S("LA_GEMEENTE_FK"))->SetAsInteger(FGemeente->UnknownID());
    dataSet.FieldByName(S("LA_MAILING"))->SetAsString(S("-"));
    const qint64 plaats = FPlaatsen->GetDefaultID();
    if (plaats != -1) {
        dataSet.FieldByName(S("LA_ADRESBIJ_FKP"))->SetAsLargeInt(plaats);
        dataSet.FieldByName(S("LA_TELEFOONBIJ_FKP"))->SetAsLargeInt(plaats);
    }
}

// Refuses the official type when another row already has it. With FOffAdID 12, choosing the
// official type on row 15 raises, while choosing it again on row 12 passes because the ids are
// equal.
void TLeerlingAdresForm::TypeValidate(TField& field)
{
    const qint64 eigen = FCDSLeerlingAdressen->FieldByName(S("LA_ID"))->AsLargeInt();
    if (FOffAdID != -1 && FOffAdID != eigen && AoPID != -1 && IdOf(&field) == AoPID)
        Qumoutils::RaiseClientError(S("Slechts 1 officieel adres toegestaan."));
}

// Releases the official role when its own row is posted with another type. With AoPID 7 and
// FOffAdID 12, posting row 12 after a change from 7 to 9 sets FOffAdID to -1, after which
// TypeValidate accepts the official type on another row.
void TLeerlingAdresForm::BeforePost(TDataSet& dataSet)
{
    if (oldtype != -1 && oldtype == AoPID && IdOf(dataSet.FieldByName(S("LA_TYPEADRES_FKP"))) != AoPID
        && FOffAdID == dataSet.FieldByName(S("LA_ID"))->AsLargeInt())
        FOffAdID = -1;
    // Cleared after each use, so the next post cannot compare against this row's old type.
    oldtype = -1;
}

// Opens the family only when it is closed. The id is ignored for an open dataset, which relies on
// AfterOpen having loaded the current pupil.
void TLeerlingAdresForm::OpenGezin(qint64 leerlingID)
{
    if (!FCDSLeerlingGezin->Active()) {
        FCDSLeerlingGezin->ParamByName(S("LL_ID"))->SetValue(leerlingID);
        FCDSLeerlingGezin->Open();
    }
}

// Empties one address link and posts it at once. Without a family row there is nothing to unlink.
void TLeerlingAdresForm::ClearGezinAdres(qint64 leerlingID, const QString& column)
{
    OpenGezin(leerlingID);
    if (FCDSLeerlingGezin->IsEmpty())
        return;
    FCDSLeerlingGezin->Edit();
    FCDSLeerlingGezin->FieldByName(column)->Clear();
    FCDSLeerlingGezin->Post();
}

// Posts one address link at once. The result tells whether a family row was there to take it, and
// AfterPost uses that to decide on a reload.
bool TLeerlingAdresForm::SetGezinAdres(qint64 leerlingID, const QString& column, qint64 adresID)
{
    OpenGezin(leerlingID);
    if (FCDSLeerlingGezin->IsEmpty())
        return false;
    FCDSLeerlingGezin->Edit();
    FCDSLeerlingGezin->FieldByName(column)->SetAsLargeInt(adresID);
    FCDSLeerlingGezin->Post();
    return true;
}

// Removes the references to an address before its row goes, so no family link is left holding a
// deleted id. The loop does not stop at the first match, because one address can be linked to
// father, mother and guardian together.
void TLeerlingAdresForm::BeforeDelete(TDataSet& dataSet)
{
    const qint64 id = dataSet.FieldByName(S("LA_ID"))->AsLargeInt();
    if (id == FOffAdID)
        FOffAdID = -1;
    const qint64 leerling = dataSet.FieldByName(S("LA_LEERLING_FK"))->AsLargeInt();
    OpenGezin(leerling);
    for (const TGezinLink& link : cLinks)
        if (!FCDSLeerlingGezin->IsEmpty() && IdOf(FCDSLeerlingGezin->FieldByName(S(link.Column))) == id)
            ClearGezinAdres(leerling, S(link.Column));
}

// Runs in a fixed order: drop links that no longer fit, offer the new ones, reload the family if
// one was set, and then turn to the brothers and sisters. Without a family row it stops early and
// the brothers and sisters are not offered anything either.
void TLeerlingAdresForm::AfterPost(TDataSet& dataSet)
{
    const qint64 id = dataSet.FieldByName(S("LA_ID"))->AsLargeInt();
    const qint64 type = IdOf(dataSet.FieldByName(S("LA_TYPEADRES_FKP")));
    const qint64 leerling = dataSet.FieldByName(S("LA_LEERLING_FK"))->AsLargeInt();
    OpenGezin(leerling);
    if (FCDSLeerlingGezin->IsEmpty())
        return;
    // Translates a link's code into the cached type id. Every code other than AM and AP falls
    // through to the guardian's id. The official type is exempt from the clearing that follows,
    // since such a row may serve anyone: if row 12 is linked to both parents and posted as AM,
    // only the father's link is cleared.
    const auto typeVan = [this](const char* code) {
        return S(code) == QLatin1String("AM") ? AmPID : S(code) == QLatin1String("AP") ? ApPID : AvPID;
    };
    // A link to this row that no longer fits its type goes.
    for (const TGezinLink& link : cLinks)
        if (IdOf(FCDSLeerlingGezin->FieldByName(S(link.Column))) == id && type != typeVan(link.Code) && type != AoPID)
            ClearGezinAdres(leerling, S(link.Column));
    // In the loops below SetGezinAdres stands to the left of the "or", so an earlier success
    // cannot short-circuit a later write. The question comes last in its condition, so the user is
    // asked only when the type matches and the link does not already point to this row.
    bool gezet = false;
    // A parent's (or the guardian's) own address is offered to the family.
    for (const TGezinLink& link : {cLinks[1], cLinks[0], cLinks[2]})
        if (type == typeVan(link.Code) && IdOf(FCDSLeerlingGezin->FieldByName(S(link.Column))) != id
            && Qumodlg::QumoQuestion(S(link.Vraag)) == mrYes)
            gezet = SetGezinAdres(leerling, S(link.Column), id) || gezet;
    // The official address is the parents' as long as they have none.
    if (type == AoPID) {
        // Linked only when the parent has no address yet and has at least a surname or a first
        // name. With both names empty the link stays null, so an unknown parent gets no address.
        // The guardian is left out.
        for (const auto& [column, naam, voornaam] :
             {std::tuple{"LL_VADERADRES_FK", "LL_VADERNAAM", "LL_VADERVOORNAAM"},
              std::tuple{"LL_MOEDERADRES_FK", "LL_MOEDERNAAM", "LL_MOEDERVOORNAAM"}})
            if (FCDSLeerlingGezin->FieldByName(S(column))->IsNull()
                && (!FCDSLeerlingGezin->FieldByName(S(naam))->AsString().isEmpty()
                    || !FCDSLeerlingGezin->FieldByName(S(voornaam))->AsString().isEmpty()))
                gezet = SetGezinAdres(leerling, S(column), id) || gezet;
    }
    // Reload only when a link was written. The dataset has to be usable afterwards, because the
    // last call of this method reads LL_ID from it.
    if (gezet) {
        FCDSLeerlingGezin->Close();
        FCDSLeerlingGezin->RefreshParam(S("LL_ID"), leerling);
    }

    // The official or a parent's address to the brothers and sisters.
    int masker = 0;
    // Each type that is passed on gets its own single bit and the words that describe it. The
    // tests run in order, so if the official type has the same id as the father's, the father's
    // branch wins. A guardian's address matches none of them and leaves the mask at 0.
    QString omschrijving;
    if (type == ApPID) {
        masker = 64;
        omschrijving = S("adres vader");
    } else if (type == AmPID) {
        masker = 128;
        omschrijving = S("adres moeder");
    } else if (type == AoPID) {
        masker = 32;
        omschrijving = S("officieel adres");
    }
    // The update also needs the school, so it is offered only when a data source in the master
    // chain carries IS_ID.
    if (masker == 0 || type == -1 || FindDataSourceInChain(MasterBrowserSource(), S("IS_ID")) == nullptr)
        return;
    Dlgupdatebroerzus::UpdateBroerZus(*this, int(FCDSLeerlingGezin->FieldByName(S("LL_ID"))->AsInteger()),
                                      InstellingID(), masker, omschrijving, {type});
}

// Reads the school from the nearest data source in the master chain that has IS_ID. A missing
// source, a closed dataset, a missing field and a null value all give -1.
int TLeerlingAdresForm::InstellingID() const
{
    TDataSource* source = FindDataSourceInChain(MasterBrowserSource(), S("IS_ID"));
    if (source == nullptr || source->DataSet() == nullptr || !source->DataSet()->Active())
        return -1;
    TField* field = source->DataSet()->FindField(S("IS_ID"));
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

// Rewrites a phone number in the standard layout after a change, if the database settings ask for
// it. The field is written only when the text really differs.
void TLeerlingAdresForm::TelefoonFormaat(TField& field)
{
    if (!FDoFormatTel || fFormatting)
        return;
    fFormatting = true;
    try {
        const QString formatted = Omrekening::ChangePhoneFormat(field.AsString());
        if (formatted != field.AsString())
            field.SetAsString(formatted);
    } catch (...) {
        // The flag has to be released on an error too. Otherwise formatting would stay off for as
        // long as the form lives.
        fFormatting = false;
        throw;
    }
    fFormatting = false;
}

void TLeerlingAdresForm::OvernameAdres()
{
    // The unique_ptr owns the dialog, which must outlive ShowModal because its results are read
    // afterwards.
    std::unique_ptr<TQumoForm> form(
        FormManager().CreateForm(this, TOvernameAdresForm::StaticClassName(), nullptr, GetConnection()));
    auto* dialog = dynamic_cast<TOvernameAdresForm*>(form.get());
    if (dialog == nullptr)
        return;
    // Deleting on close would free the dialog before its members are read, and the unique_ptr
    // would then delete it a second time.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    // Loads the list, so it has to precede ShowModal.
    dialog->SetLLID(FCDSLeerlingAdressen->ParamByName(S("LL_ID"))->Value().toInt());
    // The dialog also ends with mrOk when its list is empty, so the id is tested as well.
    if (dialog->ShowModal() == mrOk && dialog->FAdresID != -1)
        NeemAdresOver(*dialog);
}

void TLeerlingAdresForm::NeemAdresOver(TOvernameAdresForm& dialog)
{
    // An edit or insert already in progress is reused and its fields are overwritten. Only in
    // another state is a row appended. Nothing is posted here, so the user can still correct or
    // cancel the copy.
    if (FCDSLeerlingAdressen->State() != dsEdit && FCDSLeerlingAdressen->State() != dsInsert)
        FCDSLeerlingAdressen->Append();
    const std::pair<const char*, const QVariant*> waarden[] = {
        {"LA_TYPEADRES_FKP", &dialog.FLA_TYPEADRES_FKP},
        {"LA_AANSPREKING_FKP", &dialog.FLA_AANSPREKING_FKP},
        {"LA_NAAM", &dialog.FLA_NAAM},
        {"LA_ADRESBIJ_FKP", &dialog.FLA_ADRESBIJ_FKP},
        {"LA_GEMEENTE_FK", &dialog.FLA_GEMEENTE_FK},
        {"LA_STRAAT", &dialog.FLA_STRAAT},
        {"LA_STRAATNR", &dialog.FLA_STRAATNR},
        {"LA_STRAATBUS", &dialog.FLA_STRAATBUS},
        {"LA_TELEFOONBIJ_FKP", &dialog.FLA_TELEFOONBIJ_FKP},
        {"LA_TELEFOON", &dialog.FLA_TELEFOON},
        {"LA_GSM", &dialog.FLA_GSM},
        {"LA_FAX", &dialog.FLA_FAX},
        {"LA_EMAIL", &dialog.FLA_EMAIL},
    };
    // Pupil, mailing flag and free fields are not in the list, so they keep what NewRecord or the
    // row under edit gave them.
    for (const auto& [field, value] : waarden)
        FCDSLeerlingAdressen->FieldByName(S(field))->SetValue(*value);
}

// Called after every scroll and once at start-up, so the take-over action follows the state of the
// dataset and the right to insert.
void TLeerlingAdresForm::UpdateActions()
{
    if (QAction* overname = Action(S("AOvernameAdres")))
        overname->setEnabled(FCDSLeerlingAdressen->Active() && CanInsert());
}

// Inherits all behaviour and differs only in its caption and in having no default browser form.
TSearchLeerlingAdresForm::TSearchLeerlingAdresForm(QWidget* parent)
    : TLeerlingAdresForm(parent)
{
    SetCaption(S("Zoeken Leerling Adressen"));
    SetDefaultBrowserForm(QString());
}

// --- the take-over dialog ---------------------------------------------------------------------

TOvernameAdresForm::TOvernameAdresForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Adres Overname"));
    FList = CreateClientDataSet(S(cBroerZusAdressenProvider), S("CDSSelectLeerlingAdres"));
    FList->SetIDField(S("LA_ID"));
    FList->SetReadOnly(true);
    // Uses FVelden, which is created further down. That works because the list is first opened
    // from SetLLID, after the constructor has finished.
    FList->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam leerling"},
                                  {"LL_VOORNAAM", "Voornaam leerling"},
                                  {"TypeAdres", "Type"},
                                  {"LA_NAAM", "Naam"},
                                  {"LA_STRAAT", "Straat"},
                                  {"LA_STRAATNR", "Nr"},
                                  {"LA_STRAATBUS", "Bus"},
                                  {"Postcode", "Postcode"},
                                  {"Gemeente", "Gemeente"},
                                  {"LA_TELEFOON", "Telefoon"},
                                  {"LA_GSM", "GSM"},
                                  {"LA_FAX", "Fax"},
                                  {"LA_EMAIL", "E-mail"}});
        dataSet.HideFields({"LA_ID", "LA_LEERLING_FK", "LA_TYPEADRES_FKP", "LA_AANSPREKING_FKP", "LA_ADRESBIJ_FKP",
                            "LA_GEMEENTE_FK", "LA_TELEFOONBIJ_FKP"});
        // The field chooser lists the visible columns, "Gemeente" first chosen.
        const QString huidig = FVelden->currentData().toString();
        // Rebuilt at each open, as the two providers need not give the same columns. The choice
        // was read just before, since clearing loses it. Hiding the fields first keeps the key
        // columns out of the chooser.
        FVelden->clear();
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            if (field->Visible())
                FVelden->addItem(field->DisplayLabel(), field->FieldName());
        }
        // On the first open there is no earlier choice, so "Gemeente" is looked up. A column that
        // is not found gives -1, which max turns into 0, the first entry.
        const int index = FVelden->findData(huidig.isEmpty() ? S("Gemeente") : huidig);
        FVelden->setCurrentIndex(std::max(index, 0));
    };
    FDSList = CreateDataSource(FList);

    FBroerZus = Named<QCheckBox>(S("CBBroerZus"), S("&Enkel Broer/Zus Adressen"), this);
    FBroerZus->setChecked(true);
    // Reacts to clicked, so the setChecked call above does not start a load before the pupil is
    // known.
    connect(FBroerZus, &QCheckBox::clicked, this, Guarded([this] { CheckProviderName(); }));
    FVelden = Named<QComboBox>(S("CBVelden"), this);
    FZoek = Named<QLineEdit>(S("EDZoek"), this);
    // Searches on every keystroke; text set by the program does not move the cursor.
    connect(FZoek, &QLineEdit::textEdited, this, [this](const QString& text) { RunUserAction([this, text] { Zoek(text); }); });
    FGrid = Named<TQumoDBgrid>(S("GRAdressen"), this);
    FGrid->SetDataSource(FDSList);
    FOverName = Named<QPushButton>(S("BOverName"), S("Adres &Overname"), this);
    connect(FOverName, &QPushButton::clicked, this, Guarded([this] { BOverNameClick(); }));
    FAnnuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    auto* zoekRij = new QHBoxLayout;
    zoekRij->addWidget(FBroerZus);
    zoekRij->addStretch();
    zoekRij->addWidget(FVelden);
    zoekRij->addWidget(FZoek);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(FOverName);
    knoppen->addWidget(FAnnuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(zoekRij);
    layout->addWidget(FGrid, 1);
    layout->addLayout(knoppen);
    resize(900, 500);
}

TOvernameAdresForm::~TOvernameAdresForm() = default;

// The id must be stored before the call, which passes it on as the query parameter.
void TOvernameAdresForm::SetLLID(int llID)
{
    FLLID = llID;
    CheckProviderName();
}

// Closes the list, switches provider and opens it again. The parameters belong to the provider, so
// they are fetched after the switch and only then is LL_ID filled in. The provider for all
// addresses gets no pupil.
void TOvernameAdresForm::CheckProviderName()
{
    const bool open = FList->Active();
    FList->Close();
    if (FBroerZus->isChecked()) {
        FList->SetProvName(S(cBroerZusAdressenProvider));
        FList->FetchParams();
        FList->ParamByName(S("LL_ID"))->SetValue(FLLID);
    } else {
        FList->SetProvName(S(cAlleAdressenProvider));
    }
    Q_UNUSED(open);
    FList->Open();
}

// Moves to a row whose chosen column starts with the text, ignoring case: "gen" finds "Gent".
// Empty text leaves the cursor where it is.
void TOvernameAdresForm::Zoek(const QString& text)
{
    const QString veld = FVelden->currentData().toString();
    if (!FList->Active() || veld.isEmpty() || text.isEmpty())
        return;
    FList->Locate(veld, text, {loCaseInsensitive, loPartialKey});
}

void TOvernameAdresForm::BOverNameClick()
{
    // Confirming an empty list still closes with mrOk. The id -1 tells the caller that there is
    // nothing to copy.
    if (!FList->Active() || FList->IsEmpty()) {
        FAdresID = -1;
        SetModalResult(mrOk);
        return;
    }
    // Reads from the current row of the list. The values are stored in members so that the caller
    // can still fetch them once the dialog has closed.
    const auto v = [this](const char* field) { return FList->FieldByName(S(field))->Value(); };
    FAdresID = FList->FieldByName(S("LA_ID"))->AsLargeInt();
    FLA_TYPEADRES_FKP = v("LA_TYPEADRES_FKP");
    FLA_AANSPREKING_FKP = v("LA_AANSPREKING_FKP");
    FLA_NAAM = v("LA_NAAM");
    FLA_ADRESBIJ_FKP = v("LA_ADRESBIJ_FKP");
    FLA_GEMEENTE_FK = v("LA_GEMEENTE_FK");
    FLA_STRAAT = v("LA_STRAAT");
    FLA_STRAATNR = v("LA_STRAATNR");
    FLA_STRAATBUS = v("LA_STRAATBUS");
    FLA_TELEFOONBIJ_FKP = v("LA_TELEFOONBIJ_FKP");
    FLA_TELEFOON = v("LA_TELEFOON");
    FLA_GSM = v("LA_GSM");
    FLA_FAX = v("LA_FAX");
    FLA_EMAIL = v("LA_EMAIL");
    SetModalResult(mrOk);
}
