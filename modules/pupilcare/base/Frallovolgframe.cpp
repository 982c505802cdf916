/*
 * Gives the follow-up views their shared behaviour: the records dataset with its calculated names
 * and edit rights, the period menu, the flags page, the person picker and the mail to the
 * pedagogical team. The screen finds the pupil in its master chain and prepares the frame with
 * master, work date, data module and starting levels, in that order. SecurityBeforeOpen later
 * replaces those levels with the user's own. ToonKaart passes the pupil's name, class and
 * institution from the card to the frame, where the mail needs them. The record columns are
 * addressed as FPrefix plus a fixed suffix, so the prefix has to include its own separator.
 */
#include "Frallovolgframe.h"

#include "Dlgllopersoon.h"
#include "Dlgmailpedagogischteam.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
#include "Llovolgregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "messaging/Messengers.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screenmailer.h"

#include <QEvent>
#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cUsersProvider = "DSPUsers";
constexpr auto cTeamProvider = "DSPLLOPedagogischTeam";

} // namespace

// The team query takes its institution and school in BeforeOpen, so each open uses the values the
// frame has at that moment. The destroyed signal comes from the QObject destructor, when the
// members of this class are already gone; the lambda therefore holds the security pointer itself
// and does not read it through the frame.
TLLOVolgFrame::TLLOVolgFrame(TQumoDBForm* form, QWidget* parent, const QString& prefix, const QString& vlagCodes)
    : TLLOBaseFrame(form, parent), FSecurity(new TLLOSecurity()), FPrefix(prefix)
{
    FUsers = form->CreateClientDataSet(S(cUsersProvider), S("CDSUsers"));
    FUsers->SetReadOnly(true);
    FTeam = form->CreateClientDataSet(S(cTeamProvider), S("CDSPedagogischTeam"));
    FTeam->SetReadOnly(true);
    FTeam->BeforeOpen = [this](TDataSet&) {
        FTeam->ParamByName(S("IU_ID"))->SetValue(FInuitID);
        FTeam->ParamByName(S("SC_ID"))->SetValue(SchoolID());
    };
    FVlagCaptions = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(vlagCodes));
    // The security lives as long as the frame.
    connect(this, &QObject::destroyed, [security = FSecurity] { delete security; });
}

// Asks the application's data module, where UserID asks the one given to the frame. Both give -1
// when there is none.
int TLLOVolgFrame::HuidigeGebruiker()
{
    return DMQumo() ? DMQumo()->GetUserID() : -1;
}

// Builds the dataset that the rest of the frame works on through FRecords, so it has to run before
// KiesPersoon is used. The LL_ID field is a calculated copy of the record's pupil key; it exists
// because SetFrame links the records to the master under that name. It is filled before CalcFields
// runs, so a derived frame can read it there. The handler keeps its own copies of the two field
// names, as it outlives this call.
TQumoClientDataSet* TLLOVolgFrame::CreateRecords(const QString& provider, const QString& name,
                                                const QStringList& codeVelden, const QString& makerVeld,
                                                const QString& veranderdVeld)
{
    TQumoClientDataSet* records = Form()->CreateClientDataSet(provider, name);
    records->SetIDField(FPrefix + S("ID"));
    records->SetChangedOnField(FPrefix + S("VERANDERDOP"));
    for (const QString& veld : codeVelden)
        records->AddCalcField(veld, TFieldType::ftString, 10);
    records->AddCalcField(makerVeld, TFieldType::ftString, 80);
    records->AddCalcField(veranderdVeld, TFieldType::ftString, 80);
    records->AddCalcField(S("LL_ID"), TFieldType::ftInteger);
    records->OnCalcFields = [this, makerVeld, veranderdVeld](TDataSet& dataSet) {
        dataSet.FieldByName(S("LL_ID"))->SetValue(dataSet.FieldByName(FPrefix + S("LEERLING_FK"))->Value());
        CalcFields(dataSet);
        CalcNaamRegels(dataSet, makerVeld, veranderdVeld);
    };
    records->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) { accept = FilterRecord(dataSet); };
    records->SetFiltered(true);
    FRecords = records;
    // The right is checked twice: the screen asks MagWijzigen through OnCanEdit and OnCanDelete,
    // and these handlers raise the error for code that calls Edit or Delete on the dataset
    // directly, as KiesPersoon does.
    const auto wijzigen = [this](TDataSet&) {
        if (!MagWijzigen())
            Qumoutils::RaiseClientError(S("U heeft geen rechten om hier te wijzigen."));
    };
    records->BeforeEdit = wijzigen;
    records->BeforeDelete = wijzigen;
    Form()->OnCanEdit = [this](TQumoDBForm&) { return MagWijzigen(); };
    Form()->OnCanDelete = [this](TQumoDBForm&) { return MagWijzigen(); };
    return records;
}

// Takes two grid columns, the label in kolom and the editor in the next, so a second pair on the
// same row starts at kolom 2. With benoemd the label can be found by name: field LL_NAAM gives
// LLL_NAAM. The buddy lets a shortcut in the label move the focus to the editor.
TQumoFieldLabel* TLLOVolgFrame::VeldRij(QGridLayout* grid, QWidget* fiche, TDataSource* source, int rij,
                                        const char* field, QWidget* editor, int kolom, bool benoemd)
{
    auto* label = new TQumoFieldLabel(fiche);
    if (benoemd)
        label->setObjectName(S("L") + S(field));
    label->Bind(source, S(field));
    label->setBuddy(editor);
    grid->addWidget(label, rij, kolom);
    grid->addWidget(editor, rij, kolom + 1);
    return label;
}

TQumoDBEdit* TLLOVolgFrame::VeldEdit(QWidget* fiche, TDataSource* source, const char* field, const char* name)
{
    auto* e = Named<TQumoDBEdit>(S(name), fiche);
    e->Bind(source, S(field));
    return e;
}

// Fills columns 0 to 3 of the row with two label and editor pairs. Both parts of a pair are
// registered, because CheckUseNiveau hides only what is in that list; editors added after its last
// run keep their visibility until it runs again.
void TLLOVolgFrame::AddNiveauEditors(QGridLayout* grid, int row, TDataSource* source)
{
    int kolom = 0;
    for (const auto& [veld, naam] : {std::pair{"NIVEAU", "EMachtigingsNiveau"}, std::pair{"READONLY", "EInzageNiveau"}}) {
        auto* edit = Named<TQumoDBEdit>(S(naam), grid->parentWidget());
        edit->Bind(source, FPrefix + S(veld));
        edit->setMaxLength(3);
        auto* label = new TQumoFieldLabel(grid->parentWidget());
        label->Bind(source, FPrefix + S(veld));
        label->setBuddy(edit);
        grid->addWidget(label, row, kolom);
        grid->addWidget(edit, row, kolom + 1);
        AddNiveauControl(edit);
        AddNiveauControl(label);
        kolom += 2;
    }
}

// Level 0 is a starting value only; SecurityBeforeOpen puts the user's levels in the same
// parameters.
void TLLOVolgFrame::InitFrame()
{
    FSecurity->Initialize();
    if (FRecords != nullptr) {
        FRecords->ParamByName(S("UserNiveau"))->SetValue(0);
        FRecords->ParamByName(S("UserReadNiveau"))->SetValue(0);
    }
}

// The roles, the pupil information and the use of levels must be in the security before Initialize
// and before CheckUseNiveau reads them. Without a data module the security is left as it was, and
// only the visibility is brought up to date.
void TLLOVolgFrame::SetDatamodule(TQumoAdminDataModule* dataModule)
{
    TLLOBaseFrame::SetDatamodule(dataModule);
    if (dataModule != nullptr) {
        FSecurity->SetLVSRollen(dataModule->GetLVSRollen());
        FSecurity->SetMijnLeerlingenInfo(dataModule->GetMijnLeerlingenInfo());
        FSecurity->SetUseNiveau(dataModule->GetDBParams().LVSUseNiveau());
        FSecurity->Initialize();
    }
    CheckUseNiveau();
}

// While the records are closed only the registered controls are switched; the two level columns
// follow when this runs with the dataset open.
void TLLOVolgFrame::CheckUseNiveau()
{
    const bool niveau = FSecurity->UseNiveau();
    for (QWidget* control : std::as_const(FNiveauControls))
        control->setVisible(niveau);
    if (FRecords != nullptr && FRecords->Active()) {
        FRecords->FieldByName(FPrefix + S("NIVEAU"))->SetVisible(niveau);
        FRecords->FieldByName(FPrefix + S("READONLY"))->SetVisible(niveau);
    }
}

// Matches each caption row to a check box through the bit of its code. A code whose bit belongs to
// no free flag changes nothing, and the private box keeps its fixed text because it is not in
// FVlaggen. The dataset is opened only when closed, so later calls reuse the rows it holds.
void TLLOVolgFrame::SetFlagCaptions()
{
    if (!FVlagCaptions->Active())
        FVlagCaptions->Open();
    for (FVlagCaptions->First(); !FVlagCaptions->Eof(); FVlagCaptions->Next()) {
        const int bit = Llovolgregels::VlagBit(FVlagCaptions->FieldByName(S("P_CODE"))->AsString());
        for (TQumoDBCheckFlags* box : std::as_const(FVlaggen))
            if (box->Bit() == bit)
                box->setText(FVlagCaptions->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

// Records the period and checks its menu item, but filters nothing; callers run DoFilter
// themselves. A tag outside the menu, such as 7 with three items, becomes 0. MaakPeriodeKnop must
// have filled the list, since item 0 has to exist. Checking the item from code does not emit
// triggered, so the menu handler does not run again.
void TLLOVolgFrame::Zetfilter(int tag)
{
    FPeriode = tag >= 0 && tag < FPeriodeItems.size() ? tag : 0;
    FPeriodeItems.at(FPeriode)->setChecked(true);
}

int TLLOVolgFrame::UserID() const
{
    return Datamodule() ? Datamodule()->GetUserID() : -1;
}

void TLLOVolgFrame::SetRolFilter(int value)
{
    if (value != FSecurity->RolFilter())
        FSecurity->SetRolFilter(value);
}

// Without a current record there is nothing to protect and the answer is yes. Otherwise the user's
// level must reach the record's: level 5 may change a record of level 5, level 4 may not.
bool TLLOVolgFrame::MagWijzigen() const
{
    if (FRecords == nullptr || !FRecords->Active() || FRecords->IsEmpty())
        return true;
    return UserLevel() >= FRecords->FieldByName(FPrefix + S("NIVEAU"))->AsInteger();
}

// Must run before the dataset opens, because it fills that query's parameters. The role is taken
// from the master's current row before the two levels are asked for. The users are opened here
// because CalcNaamRegels fills in no names while they are closed.
void TLLOVolgFrame::SecurityBeforeOpen(TQumoClientDataSet& dataSet)
{
    dataSet.ParamByName(S("UID"))->SetValue(UserID());
    if (FMaster != nullptr && FMaster->Active() && !FMaster->IsEmpty() && FSecurity->LVSRollen() != nullptr
        && FSecurity->MijnLeerlingenInfo() != nullptr)
        FSecurity->SetRolFromDataset(FMaster);
    dataSet.ParamByName(S("UserNiveau"))->SetValue(UserLevel());
    dataSet.ParamByName(S("UserReadNiveau"))->SetValue(UserReadLevel());
    if (!FUsers->Active())
        FUsers->Open();
}

// The maker is stored as a user id and the changer as a login name, so the login is first looked
// up to an id before the two can be compared. With maker 12, a login that belongs to user 12
// counts as the same person, and so does an empty login. An unknown login counts as someone else,
// without a name.
void TLLOVolgFrame::CalcNaamRegels(TDataSet& dataSet, const QString& makerVeld, const QString& veranderdVeld)
{
    if (!FUsers->Active())
        return;
    const int maker = dataSet.FieldByName(FPrefix + S("AANGEMAAKTDOOR"))->AsInteger();
    const QVariant makerNaam = FUsers->Lookup(S("U_ID"), maker, S("U_NAAMVOLLEDIG"));
    std::optional<QString> naam;
    if (makerNaam.isValid() && !makerNaam.isNull())
        naam = makerNaam.toString();
    dataSet.FieldByName(makerVeld)->SetAsString(Llovolgregels::AangemaaktDoor(maker, naam));
    // The server stamps the changer's login name.
    const QString veranderdDoor = dataSet.FieldByName(FPrefix + S("VERANDERDDOOR"))->AsString();
    std::optional<QString> changer;
    bool zelfde = veranderdDoor.isEmpty();
    if (!zelfde) {
        const QVariant id = FUsers->Lookup(S("U_NAAM"), veranderdDoor, S("U_ID"));
        if (id.isValid() && !id.isNull()) {
            zelfde = id.toInt() == maker;
            changer = FUsers->Lookup(S("U_NAAM"), veranderdDoor, S("U_NAAMVOLLEDIG")).toString();
        }
    }
    dataSet.FieldByName(veranderdVeld)
        ->SetAsString(Llovolgregels::VeranderdDoor(zelfde, changer, dataSet.FieldByName(FPrefix + S("VERANDERDOP"))->AsDate()));
}

// Does nothing when levels are not in use. An empty field always gets a value, while one already
// equal to the limited value is not written again.
void TLLOVolgFrame::BegrensNiveau(TField& field, int level)
{
    if (!FSecurity->UseNiveau())
        return;
    const std::optional<int> waarde = field.IsNull() ? std::nullopt : std::optional<int>(field.AsInteger());
    const int begrensd = Llovolgregels::BegrensNiveau(waarde, level);
    if (field.IsNull() || field.AsInteger() != begrensd)
        field.SetAsInteger(begrensd);
}

// A new record starts at the user's own levels, so its maker passes MagWijzigen: made at level 4,
// it is closed to a user of level 3. When levels are not in use both are 0.
void TLLOVolgFrame::ZetNieuweNiveaus(TDataSet& dataSet)
{
    const bool niveau = FSecurity->UseNiveau();
    dataSet.FieldByName(FPrefix + S("NIVEAU"))->SetAsInteger(niveau ? UserLevel() : 0);
    dataSet.FieldByName(FPrefix + S("READONLY"))->SetAsInteger(niveau ? UserReadLevel() : 0);
}

// The tag is the item's position in FPeriodeItems and also the number saved in the settings, so
// reordering the entries would change the meaning of saved periods. DoFilter runs before
// Zetfilter, so if it raises, FPeriode keeps the earlier period.
QToolButton* TLLOVolgFrame::MaakPeriodeKnop(QWidget* parent)
{
    auto* knop = Named<QToolButton>(S("BZetFilter"), parent);
    knop->setText(S("Zet filter..."));
    knop->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(knop);
    auto* groep = new QActionGroup(menu);
    const char* items[] = {"Alles", "Dit schooljaar", "Vorig schooljaar"};
    for (int tag = 0; tag < 3; ++tag) {
        QAction* item = menu->addAction(S(items[tag]));
        item->setObjectName(S("APeriode%1").arg(tag));
        item->setCheckable(true);
        item->setChecked(tag == 0);
        groep->addAction(item);
        connect(item, &QAction::triggered, this, TQumoForm::Guarded([this, tag] {
                    DoFilter(tag, WerkDatum().date());
                    Zetfilter(tag);
                }));
        FPeriodeItems << item;
    }
    knop->setMenu(menu);
    return knop;
}

// Bit 0 is the private mark and bits 1 to 10 are the free flags, all in the one FLAGS field. Only
// the free flags enter FVlaggen, where SetFlagCaptions replaces their provisional texts.
QWidget* TLLOVolgFrame::MaakVlaggenPagina(QWidget* parent, TDataSource* source)
{
    auto* pagina = new QWidget(parent);
    auto* layout = new QVBoxLayout(pagina);
    auto* prive = Named<TQumoDBCheckFlags>(S("CBPrive"), pagina);
    prive->setText(S("Privé (niet zichtbaar voor anderen)"));
    prive->Bind(source, FPrefix + S("FLAGS"), 0);
    layout->addWidget(prive);
    for (int bit = 1; bit <= 10; ++bit) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBVlag%1").arg(bit), pagina);
        // The tenth flag takes 0 as its shortcut, since an ampersand before 10 would claim the 1
        // of the first flag.
        box->setText(bit < 10 ? S("Vlag &%1").arg(bit) : S("Vlag 1&0"));
        box->Bind(source, FPrefix + S("FLAGS"), bit);
        layout->addWidget(box);
        FVlaggen << box;
    }
    auto* benamingen = Named<QToolButton>(S("SBBenamingen"), pagina);
    benamingen->setToolTip(S("Benamingen vrije optievlaggen ophalen"));
    benamingen->setText(S("Benamingen vrije optievlaggen ophalen"));
    // SetFlagCaptions alone would reuse the rows of an open dataset, so the cache is refreshed
    // first.
    connect(benamingen, &QToolButton::clicked, this, TQumoForm::Guarded([this] {
                FVlagCaptions->RefreshCache();
                SetFlagCaptions();
            }));
    layout->addWidget(benamingen);
    layout->addStretch(1);
    return pagina;
}

// The QPointer notices when the dialog is destroyed while it is open, and then nothing is written.
// Edit is called only from browse state, so a record already being edited or inserted simply
// continues. The name is written last: an empty one then lets the handler of KoppelPersoonNaam
// reset the type and id just set.
void TLLOVolgFrame::KiesPersoon(const QString& typeVeld, const QString& idVeld, const QString& naamVeld)
{
    QPointer<TLLOBegFicheSelectPersoonForm> dialoog = new TLLOBegFicheSelectPersoonForm(this);
    dialoog->SetDatamodule(Datamodule());
    dialoog->SetSC_ID(SchoolID());
    dialoog->SetTYPE(FRecords->FieldByName(typeVeld)->AsInteger());
    dialoog->SetPTR(FRecords->FieldByName(idVeld)->AsInteger());
    const int result = dialoog->ShowModal();
    if (dialoog && result == mrOk) {
        if (FRecords->State() == TDataSetState::dsBrowse)
            FRecords->Edit();
        FRecords->FieldByName(typeVeld)->SetAsInteger(dialoog->TYPE());
        FRecords->FieldByName(idVeld)->SetAsInteger(dialoog->PTR());
        FRecords->FieldByName(naamVeld)->SetAsString(dialoog->TEXT());
    }
    delete dialoog.data();
}

// Emptying the name breaks the link to the person by setting id and type to 0. Any other change of
// the text leaves both as they are.
void TLLOVolgFrame::KoppelPersoonNaam(TDataSet& dataSet, const QString& typeVeld, const QString& idVeld,
                                      const QString& naamVeld)
{
    dataSet.FieldByName(naamVeld)->OnChange = [typeVeld, idVeld](TField& field) {
        if (field.AsString().isEmpty()) {
            field.DataSet()->FieldByName(idVeld)->SetAsInteger(0);
            field.DataSet()->FieldByName(typeVeld)->SetAsInteger(0);
        }
    };
}

// Needs the institution, names and class code that ToonKaart passes on, for the team query and the
// subject. The team is closed and reopened so that BeforeOpen applies the current school and
// institution. Rows without a positive person id are skipped, and if no one remains the error
// comes before the dialog.
void TLLOVolgFrame::MailPedagogischTeam(const QString& prefix, const QString& typeOmschrijving,
                                        const QStringList& tekst, bool metRollen)
{
    QStringList rolCodes;
    if (metRollen && FSecurity->LVSRollen() != nullptr)
        for (int i = 0; i < FSecurity->LVSRollen()->Count(); ++i)
            rolCodes << FSecurity->LVSRollen()->GetR(i)->Code();
    TPersoonDatas personen;
    FTeam->Close();
    FTeam->Open();
    for (FTeam->First(); !FTeam->Eof(); FTeam->Next()) {
        if (FTeam->FieldByName(S("PS_ID"))->AsInteger() <= 0)
            continue;
        TPersoonData& p = personen.Add();
        p.PSID = FTeam->FieldByName(S("PS_ID"))->AsInteger();
        p.Naam = FTeam->FieldByName(S("PS_NAAM"))->AsString();
        p.Voornaam = FTeam->FieldByName(S("PS_VOORNAAM"))->AsString();
        p.Code = FTeam->FieldByName(S("PS_CODE"))->AsString();
        p.Email = FTeam->FieldByName(S("PS_EMAIL"))->AsString();
        p.Checked = true;
        QStringList rollen;
        // Role i of the list belongs to column FA_ROL(i + 1): the first code goes with FA_ROL1. A
        // missing column or a 0 adds nothing, so a person with FA_ROL1 and FA_ROL3 set gets the
        // first and third codes, joined by a comma.
        for (int i = 0; i < rolCodes.size(); ++i)
            if (TField* rol = FTeam->FindField(S("FA_ROL%1").arg(i + 1)); rol != nullptr && rol->AsInteger() != 0)
                rollen << rolCodes.at(i);
        p.Rollen = rollen.join(S(", "));
    }
    FTeam->Close();
    if (personen.Count() == 0)
        Qumoutils::RaiseClientError(S("Geen data voor personen pedagogisch team"));
    const QString onderwerp = Llovolgregels::Onderwerp(prefix, FLLVoornaam, FLLNaam, FKlascode, typeOmschrijving);
    QPointer<TMailPedagogischTeamForm> dialoog = new TMailPedagogischTeamForm(this);
    // The dialog has to outlive its closing, because BerichtOntvangers is read from it afterwards.
    // It works on the local list through a pointer, and the recipients are taken from that list
    // once it has closed.
    dialoog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialoog->SetPersoonData(&personen);
    dialoog->SetOnderwerp(onderwerp);
    dialoog->SetBerichtOntvangers({});
    dialoog->SetTekst(tekst);
    const int result = dialoog->exec();
    if (!dialoog || result != QDialog::Accepted) {
        delete dialoog.data();
        return;
    }
    const QStringList bericht = dialoog->BerichtOntvangers();
    delete dialoog.data();
    MessengerManager().SendMail(personen.Ontvangers(), Llovolgregels::MailRegels(onderwerp, bericht, tekst),
                                Screenmailer::LoadSettings());
    Qumodlg::MessageDlg(S("Bericht verzonden..."), mtInformation, {mbOK});
}

// --- the screen ----------------------------------------------------------------------------------

TLLOVolgForm::TLLOVolgForm(QWidget* parent) : TLLOBaseForm(parent) {}

// Must come before the screen is shown or gets its master or its pupil, since those methods use
// FVolgFrame without testing it.
void TLLOVolgForm::SetFrame(TLLOVolgFrame* frame, TQumoClientDataSet* records)
{
    FVolgFrame = frame;
    layout()->addWidget(frame);
    SetMasterKey(records, S("LL_ID"));
}

void TLLOVolgForm::ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum)
{
    TLLOBaseForm::ShowDataFor(leerlingID, schoolID, datum);
    FVolgFrame->ShowDataFor(leerlingID, schoolID, datum);
}

// The pupil is required, and FindMasterField raises when the chain lacks it. The school is
// optional and leaves FMasterSCID null. A data module of another type arrives as null, which
// SetDatamodule accepts. InitFrame follows SetDatamodule so that the security already has its
// roles, and the base class takes the master only when the frame is ready.
void TLLOVolgForm::DoSetMasterBrowser(TDataSource* master)
{
    TField* leerling = FindMasterField(master, S("LL_ID"));
    TDataSource* school = master ? FindDataSourceWithField(master, S("SC_ID")) : nullptr;
    FMasterSCID = school ? school->DataSet()->FindField(S("SC_ID")) : nullptr;
    FVolgFrame->SetMasterDataSet(leerling->DataSet());
    FVolgFrame->SetWerkDatum(Adminprefs::WerkDatum());
    FVolgFrame->SetDatamodule(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    FVolgFrame->InitFrame();
    TLLOBaseForm::DoSetMasterBrowser(master);
}

// The card is loaded first because the frame's names, class code and institution are read from its
// row. The pupil id is passed on even when the card has no row; the other values are taken over
// only when it has one.
void TLLOVolgForm::ToonKaart(int leerlingID, int schoolID)
{
    LLOleerlingFicheFr()->ShowDataFor(leerlingID, schoolID, Adminprefs::WerkDatum());
    FVolgFrame->SetLeerlingID(leerlingID);
    TDataSet* card = LLOleerlingFicheFr()->CDSLLOLeerlingData();
    if (!card->Active() || card->IsEmpty())
        return;
    FVolgFrame->SetLLNaam(card->FieldByName(S("LL_NAAM"))->AsString());
    FVolgFrame->SetLLVoornaam(card->FieldByName(S("LL_VOORNAAM"))->AsString());
    FVolgFrame->SetKlascode(card->FieldByName(S("KL_CODE"))->AsString());
    FVolgFrame->SetInuitID(IDOf(card->FieldByName(S("IU_ID"))));
}

// Pupil and school come from the parameters of the records themselves, so the print asks for the
// same selection. The work date is written day first with leading zeros: the third of May starts
// with 03/05.
void TLLOVolgForm::AddPrintParams(QStringList& params, TQumoClientDataSet& records) const
{
    params << S("LL_ID=") + records.ParamByName(S("LL_ID"))->Value().toString()
           << S("SC_ID=") + records.ParamByName(S("SC_ID"))->Value().toString()
           << S("WerkDatum=") + Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy"))
           << S("AangemaaktDoor=") + QString::number(AangemaaktDoorParam());
}

void TLLOVolgForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TLLOBaseForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section, S("Periode"), FVolgFrame->Periode());
}

// The old section is handled before the read, so that a period kept there is found under the new
// one. Without a saved value 0 applies, the entry for all records. Both calls are needed, as
// Zetfilter only marks the menu.
void TLLOVolgForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TLLOBaseForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, S("Settings"), section, {S("Periode")});
    const int tag = ini.ReadInteger(section, S("Periode"), 0);
    FVolgFrame->DoFilter(tag, Adminprefs::WerkDatum().date());
    FVolgFrame->Zetfilter(tag);
}

void TLLOVolgForm::showEvent(QShowEvent* event)
{
    TLLOBaseForm::showEvent(event);
    RunUserAction([this] { FVolgFrame->SetFlagCaptions(); });
}

// Lets other code switch the two checks with setProperty, without knowing this class. Removing a
// property sends the same event, and its then invalid value reads as false. The event goes on to
// the base class in every case.
bool TLLOVolgForm::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray naam = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        if (naam == "CheckAangemaaktDoor")
            SetCheckAangemaaktDoor(property(naam.constData()).toBool());
        else if (naam == "CheckSchoolID")
            SetCheckSchoolID(property(naam.constData()).toBool());
    }
    return TLLOBaseForm::event(event);
}
