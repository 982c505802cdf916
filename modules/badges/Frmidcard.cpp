/*
 * Compares the data of a person in the database with an electronic identity card and writes the
 * ticked differences back. A timer polls the reader through Vernieuwen, which reads or clears the
 * card and then calls UpdateBijwerken; there a new card number starts the comparisons. Each
 * compared item keeps a state, its coloured widgets and a check box, and Markeer changes them
 * together. The update button runs Bijwerken, which lets DoBijwerken save the chip, the address
 * and the file data in that order and then sends a notification. Opening or closing the pupil data
 * set fills or resets the screen, except while FHerlezen is set.
 */
#include "Frmidcard.h"

#include "Idkaartregels.h"
#include "Regbadges.h"

#include "Adminprefs.h"
#include "Dlgselectdeelgemeente.h"
#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"
#include "rtl/Inifiles.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cSelectCarddef = "DSPSelectCarddef";
// Used both in the search for a chip that is already registered and in the new card record, so the
// two have to stay equal.
constexpr int cTypeChip = 0;
// In milliseconds, so the reader is polled twice a second.
constexpr int cPollInterval = 500;

constexpr auto cNaamWaarschuwing = "Opgelet de naam van de leerling op de fiche komt niet\r\novereen met de naam van de "
                                   "e-idcard.\r\nControleer even of u de correcte leerlingfiche heeft!";
constexpr auto cGeenDeelgemeente = "De combinatie postnummer/fusiegemeente op de idcard, komt\r\nniet overeen met een "
                                   "deelgemeente in de databank.\r\n";
constexpr auto cMeerdereDeelgemeenten = "De combinatie postnummer/fusiegemeente op de idcard, geeft\r\nmeerdere "
                                        "mogelijkheden voor de deelgemeente.\r\nGelieve een keuze te maken a.u.b..";

// Gives an empty string for a null, closed or empty data set and for a field that does not exist,
// so callers can fill the edits without checking first.
QString Tekst(const TDataSet* dataSet, const char* veld)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return QString();
    const TField* field = const_cast<TDataSet*>(dataSet)->FindField(S(veld));
    return field ? field->AsString() : QString();
}

} // namespace

// --- the shared part ------------------------------------------------------------------

TIDCardBaseForm::TIDCardBaseForm(QWidget* parent, const char* className)
    : TQumoDBForm(parent)
{
    // The class name comes in as an argument because during this constructor the object is not yet
    // the derived form.
    Regbadges::Toepassen(*this, S(className));
    {
        TIniFile ini(Cliconf::GetSettingsIniFileName());
        // Off unless the settings file turns it on; it decides whether a chip ID may be typed
        // without a card.
        FEditChip = ini.ReadBool(S("CSQumoAdmin"), S("EditChipIDField"), false);
    }
    CDSSelectCarddef = CreateClientDataSet(S(cSelectCarddef), S("CDSSelectCarddef"));
    CDSSelectCarddef->SetReadOnly(true);

    FDatabank = Named<QGroupBox>(S("GBDatabank"), this);
    FGegevens = new QFormLayout(FDatabank);
    FVerwerken = Named<QGroupBox>(S("GBVerwerken"), S("Verwerken?"), this);
    // The layout belongs to the group box and is found again through FVerwerken->layout() when Vak
    // adds a check box.
    new QVBoxLayout(FVerwerken);
    FKaartGroep = Named<QGroupBox>(S("GBKaart"), S(" Gegevens identiteitskaart "), this);
    auto* kaartLayout = new QVBoxLayout(FKaartGroep);
    // Centred, not lower than 16 pixels under the group's top.
    kaartLayout->setContentsMargins(8, 16, 8, 8);
    FKaart = Named<TBelgIDFrame>(S("BelgIDFrame"), FKaartGroep);
    kaartLayout->addWidget(FKaart, 0, Qt::AlignHCenter | Qt::AlignTop);

    FBijwerken = Named<QPushButton>(S("BBijwerken"), S("Bijwerken"), this);
    FBijwerken->setToolTip(S("Bijwerken gegevens"));
    FBijwerken->setEnabled(false);
    connect(FBijwerken, &QPushButton::clicked, this, Guarded([this] { Bijwerken(); }));

    FTimer = Named<QTimer>(S("Timer"), this);
    FTimer->setInterval(cPollInterval);
    connect(FTimer, &QTimer::timeout, this, [this] { RunUserAction([this] { Vernieuwen(); }); });
    // The ticks arrive through the event loop, so the first one comes after the derived
    // constructor has made the rows and boxes that the poll uses.
    FTimer->start();
    BouwRest();
}

// Adds a read-only row to the database group. With an item, the label and then the edit join its
// widgets and change colour with it. That order matters: VergelijkRijksregister takes the first
// widget as the label. Without an item the row is never coloured by Markeer.
QLineEdit* TIDCardBaseForm::Regel(const QString& caption, const char* naam, Frmidcard::TItem* item)
{
    auto* label = new QLabel(caption, FDatabank);
    auto* edit = Named<QLineEdit>(S(naam), FDatabank);
    edit->setReadOnly(true);
    label->setBuddy(edit);
    FGegevens->addRow(label, edit);
    if (item)
        item->Widgets << label << edit;
    return edit;
}

QCheckBox* TIDCardBaseForm::Vak(const QString& caption, const char* naam, Frmidcard::TItem& item)
{
    auto* box = Named<QCheckBox>(S(naam), caption, FVerwerken);
    // Ticked but disabled: Aangevinkt wants both, so the box does not count until a comparison
    // finds a difference and enables it.
    box->setChecked(true);
    box->setEnabled(false);
    FVerwerken->layout()->addWidget(box);
    item.Box = box;
    return box;
}

// The check boxes of these two items are not made here but by Vak, which the derived constructor
// calls later.
void TIDCardBaseForm::BouwChipEnFoto()
{
    FChipID = Regel(S("ChipID"), "EDChipID", &FItemChip);
    FChipID->setMaxLength(Idkaartregels::ChipLengte);
    FChipID->setReadOnly(!FEditChip);
    for (QWidget* widget : FItemChip.Widgets)
        widget->setStyleSheet(S("color: red"));
    // textEdited reacts to typing only. The setText calls elsewhere in this form fill in the chip
    // ID without enabling the box.
    connect(FChipID, &QLineEdit::textEdited, this, [this] { ChipIDGewijzigd(); });

    auto* label = new QLabel(S("Foto"), FDatabank);
    FFoto = Named<QLineEdit>(S("EDFoto"), FDatabank);
    FFoto->setReadOnly(true);
    FFoto->setEnabled(false);
    FFotoKies = Named<QToolButton>(S("BFoto"), FDatabank);
    FFotoKies->setText(S("..."));
    // Choosing a file only makes sense with a picture to save, so VergelijkFoto enables this
    // button once the card has one.
    FFotoKies->setEnabled(false);
    connect(FFotoKies, &QToolButton::clicked, this, Guarded([this] { KiesFoto(); }));
    auto* rij = new QHBoxLayout;
    rij->addWidget(FFoto, 1);
    rij->addWidget(FFotoKies);
    label->setBuddy(FFoto);
    FGegevens->addRow(label, rij);
    FItemFoto.Widgets << label << FFoto;
    FFotoBeeld = Named<QLabel>(S("IFoto"), FDatabank);
    FFotoBeeld->setFixedSize(120, 150);
    FFotoBeeld->setScaledContents(true);
    FFotoBeeld->hide();
    FGegevens->addRow(QString(), FFotoBeeld);
}

// Places the group boxes while they are still empty of rows. The derived constructor adds its rows
// and boxes to the layouts inside them afterwards.
void TIDCardBaseForm::BouwRest()
{
    auto* boven = new QHBoxLayout;
    boven->addWidget(FDatabank, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(FVerwerken);
    rechts->addWidget(FBijwerken);
    rechts->addStretch();
    boven->addLayout(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven, 1);
    layout->addWidget(FKaartGroep);
    resize(820, 720);
}

void TIDCardBaseForm::KleurLabel(QLabel* label, bool rood)
{
    if (label)
        label->setStyleSheet(rood ? S("color: red") : QString());
}

// Sets the colour, the check box and the state of an item in one go. The box is ticked only when
// the state changes to different, so a tick the user has removed is not put back by the next
// comparison with the same result.
void TIDCardBaseForm::Markeer(Frmidcard::TItem& item, bool verschillend)
{
    const Frmidcard::TStaat staat = verschillend ? Frmidcard::TStaat::Verschillend : Frmidcard::TStaat::Gelijk;
    // An equal state changes nothing at all. SluitPersoon and SluitLeerling therefore set the
    // state to Onbekend, so that the first comparison for the next person does take effect.
    if (item.Staat == staat)
        return;
    item.Staat = staat;
    for (QWidget* widget : std::as_const(item.Widgets))
        widget->setStyleSheet(verschillend ? S("color: red") : QString());
    if (item.Box) {
        item.Box->setEnabled(verschillend);
        if (verschillend)
            item.Box->setChecked(true);
    }
}

// A box that is ticked but disabled counts as not chosen, which keeps items without a difference
// out of the update.
bool TIDCardBaseForm::Aangevinkt(const Frmidcard::TItem& item) const
{
    return item.Box && item.Box->isEnabled() && item.Box->isChecked();
}

bool TIDCardBaseForm::KaartAanwezig() const
{
    return FKaart->HaveCard();
}

const TEIDCardData& TIDCardBaseForm::Kaart() const
{
    return FKaart->CardData();
}

// Without a card this is an empty string, so a comparison with it finds a difference for any chip
// ID that is filled in.
QString TIDCardBaseForm::KaartChip() const
{
    return KaartAanwezig() ? FKaart->EID().GetHexCardChipNumber() : QString();
}

// The way to update without a card: it needs the setting for typing and a chip ID that passes the
// format check.
bool TIDCardBaseForm::GetypteChipGeldig() const
{
    return FEditChip && Idkaartregels::IsGeldigeChipID(FChipID->text());
}

void TIDCardBaseForm::ChipIDGewijzigd()
{
    FItemChip.Box->setEnabled(true);
}

void TIDCardBaseForm::Vernieuwen()
{
    // A question of a comparison runs an event loop in which the poll
    // ticks on: that tick waits for the next.
    if (FIngevuld)
        return;
    // Released on leaving the scope, also after an exception, so that a failed tick does not stop
    // the polling for good.
    const QScopedValueRollback<bool> bezig(FIngevuld, true);
    if (!FKaart->Reading()) {
        const bool aanwezig = FKaart->CardPresent();
        if (aanwezig && !FKaart->HaveCard() && !FKaartOnleesbaar) {
            // A card that cannot be read is tried again once it was taken
            // out, not on every tick.
            FKaartOnleesbaar = true;
            // The flag was set before DoCard, so it stays set when the read raises an error. After
            // a successful read it is false again; after a failed one it stays true until the card
            // is taken out.
            FKaartOnleesbaar = !FKaart->DoCard();
        } else if (!aanwezig) {
            FKaartOnleesbaar = false;
            // With the reader empty the data of the last card goes too, so nothing of it can be
            // compared with or saved for the person on screen.
            if (FKaart->HaveCard())
                FKaart->ClearCardData();
        }
    }
    UpdateBijwerken();
}

void TIDCardBaseForm::Bijwerken()
{
    // Holds off the poll while messages are open during the saving, so the card data is not
    // cleared or reread by a tick halfway.
    const QScopedValueRollback<bool> bezig(FIngevuld, true);
    DoBijwerken();
    // Reached only when DoBijwerken returns normally; after an exception no notification goes out.
    Notifyevents::SendNotifyEvent(1, ClassName(), QString::number(PersoonID()));
}

// Called after the card records of a person are opened. bCarddefRecOK remembers whether there is
// one, and RegistreerChip uses it to choose between changing that record and adding a new one.
// Without a record the chip is marked as different, so that it can be registered.
void TIDCardBaseForm::CardDefGeopend()
{
    TQumoClientDataSet* kaarten = CardDefDataSet();
    if (kaarten->IsEmpty()) {
        bCarddefRecOK = false;
        FChipID->setText(NietGeregistreerdTekst());
        Markeer(FItemChip, true);
    } else {
        bCarddefRecOK = true;
        FChipID->setText(kaarten->FieldByName(S("CE_CARDID"))->AsString());
        Markeer(FItemChip, false);
    }
}

// Compares with the text on screen. For an unregistered person that is the message from
// CardDefGeopend, which differs from a chip number as well.
void TIDCardBaseForm::VergelijkChip()
{
    Markeer(FItemChip, FChipID->text() != KaartChip());
}

// Decides by path, not by image: the file name proposed or chosen, made relative to the photo
// folder, is compared with the stored one. Without a card or without a picture on it there is
// nothing to take over, and the item counts as equal.
void TIDCardBaseForm::VergelijkFoto()
{
    if (!KaartAanwezig() || Kaart().Picture.isEmpty()) {
        Markeer(FItemFoto, false);
        return;
    }
    FFoto->setEnabled(true);
    FFotoKies->setEnabled(true);
    const QString map = Adminprefs::FotoMap();
    // Only an empty name gets the default, so a stored path or a file chosen in KiesFoto is kept.
    if (FFoto->text().isEmpty())
        FFoto->setText(Idkaartregels::StandaardFoto(map, FotoPrefix(), PersoonID()));
    Markeer(FItemFoto, Idkaartregels::RelatiefFotoPad(FFoto->text(), map) != OpgeslagenFoto());
}

// Shows the stored photo and puts its full path in the edit. A missing or unreadable file hides
// the image but leaves the path, so VergelijkFoto does not propose another name.
void TIDCardBaseForm::ToonFoto()
{
    const QString opgeslagen = OpgeslagenFoto();
    const QString bestand = Idkaartregels::FotoBestand(opgeslagen, Adminprefs::FotoMap());
    FFoto->setText(bestand);
    QPixmap beeld;
    if (!bestand.isEmpty() && QFileInfo::exists(bestand) && beeld.load(bestand)) {
        FFotoBeeld->setPixmap(beeld);
        FFotoBeeld->show();
    } else {
        FFotoBeeld->clear();
        FFotoBeeld->hide();
    }
}

void TIDCardBaseForm::KiesFoto()
{
    const QString map = Adminprefs::FotoMap();
    const QString start = FFoto->text().isEmpty() ? map : FFoto->text();
    const QString bestand = Qumodlg::SaveFileName(S("Foto bewaren"), start, S("JPEG (*.jpg *.jpeg)"));
    if (bestand.isEmpty())
        return;
    FFoto->setText(bestand);
    // The new name may differ from the stored one, so the comparison is repeated to enable the
    // check box. A cancelled dialog leaves everything as it was.
    VergelijkFoto();
}

// Writes the picture from the card to the chosen file and returns the path relative to the photo
// folder, which is what goes into the database. An error here reaches DoBijwerken before its Post.
QString TIDCardBaseForm::BewaarFoto()
{
    const QString map = Adminprefs::FotoMap();
    const QString bestand = FFoto->text();
    const QByteArray& beeld = Kaart().Picture;
    QDir().mkpath(QFileInfo(bestand).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an existing photo intact.
    QSaveFile file(bestand);
    if (!file.open(QIODevice::WriteOnly) || file.write(beeld) != beeld.size() || !file.commit())
        Qumoutils::RaiseClientError(S("De foto kan niet bewaard worden in %s"), {bestand});
    return Idkaartregels::RelatiefFotoPad(bestand, map);
}

// Registers the chip of the card, or the typed one when there is no card. First the chip is
// searched among the registered cards; a hit is reported and ends the method with false. Otherwise
// the record of the person is changed or a new one added, and the stored value is shown again.
bool TIDCardBaseForm::RegistreerChip()
{
    const QString chip = KaartAanwezig() ? KaartChip() : FChipID->text();
    CDSSelectCarddef->Close();
    CDSSelectCarddef->ParamByName(S("CardType"))->SetValue(cTypeChip);
    CDSSelectCarddef->ParamByName(S("CardID"))->SetValue(chip);
    CDSSelectCarddef->ParamByName(S("SourceType"))->SetValue(SourceType());
    CDSSelectCarddef->Open();
    // Closes the search result on every way out, including the early return and an exception.
    const auto sluit = qScopeGuard([this] { CDSSelectCarddef->Close(); });
    if (!CDSSelectCarddef->IsEmpty()) {
        Qumodlg::QumoError(DubbelChipTekst().arg(QString::number(CDSSelectCarddef->RecordCount()),
                                                 CDSSelectCarddef->FieldByName(S("CE_SOURCE_FK"))->AsString()));
        Qumodlg::QumoError(S("Fout tijdens controle van CARDDEF!"));
        return false;
    }
    TQumoClientDataSet* kaarten = CardDefDataSet();
    // Skipped when a record exists and already shows the chip of the card. Example: record "A1"
    // with card "A1" writes nothing; record "A1" with card "B2" goes to Edit and becomes "B2"; no
    // record goes to Append with type, source type and person filled in.
    if (!(bCarddefRecOK && KaartAanwezig() && KaartChip() == FChipID->text())) {
        if (bCarddefRecOK && !kaarten->IsEmpty()) {
            kaarten->Edit();
        } else {
            kaarten->Append();
            kaarten->FieldByName(S("CE_CARDTYPE"))->SetAsInteger(cTypeChip);
            kaarten->FieldByName(S("CE_SOURCETYPE"))->SetAsInteger(SourceType());
            kaarten->FieldByName(S("CE_SOURCE_FK"))->SetAsLargeInt(PersoonID());
        }
        try {
            kaarten->FieldByName(S("CE_CARDID"))->SetAsString(chip);
            kaarten->Post();
        } catch (const EQumoError& error) {
            // Refused by the server (the chip went to another person in the
            // meantime): told, and the other items go on.
            if (kaarten->State() != dsBrowse)
                kaarten->Cancel();
            Qumodlg::QumoError(error.Message());
            return false;
        }
    }
    bCarddefRecOK = true;
    FChipID->setText(kaarten->FieldByName(S("CE_CARDID"))->AsString());
    Markeer(FItemChip, false);
    return true;
}

// Resets what the shared part keeps of one person. The address item is not in the list;
// SluitLeerling resets it, since only the pupil form uses it here.
void TIDCardBaseForm::SluitPersoon()
{
    bCarddefRecOK = false;
    CardDefDataSet()->Close();
    FFoto->setReadOnly(true);
    FFoto->setEnabled(false);
    FFotoKies->setEnabled(false);
    // The next person is marked anew.
    for (Frmidcard::TItem* item : {&FItemChip, &FItemRR, &FItemFoto})
        item->Staat = Frmidcard::TStaat::Onbekend;
}

// --- a pupil's card -------------------------------------------------------------------

namespace {

constexpr auto cSelectLLReader = "DSPSelectLLReader";
constexpr auto cSelectLAReader = "DSPSelectLAReader";
constexpr auto cCardDefLL = "DSPCardDefLL";
constexpr auto cUpdLLFiche = "DSPUpdLLFiche";
constexpr auto cUpdLLAdres = "DSPUpdLLAdres";
constexpr auto cLeerlingAdressen = "DSPLeerlingAdressen";
constexpr auto cSelectDeelgemeente = "DSPselectDeelgemeente";
constexpr auto cSelectGemeente = "DSPSelectGemeente";
constexpr auto cParameters = "ParmDropDown";

} // namespace

TLeerlingIDCardForm::TLeerlingIDCardForm(QWidget* parent) : TLeerlingIDCardForm(parent, "TLeerlingIDCardForm") {}

TLeerlingIDCardForm::TLeerlingIDCardForm(QWidget* parent, const char* className)
    : TIDCardBaseForm(parent, className)
{
    CDSSelectGemeente = CreateClientDataSet(S(cSelectGemeente), S("CDSSelectGemeente"));
    CDSSelectGemeente->SetReadOnly(true);
    CDSSelectLLReader = CreateClientDataSet(S(cSelectLLReader), S("CDSSelectLLReader"));
    CDSSelectLLReader->SetIDField(S("LL_ID"));
    CDSSelectLLReader->SetReadOnly(true);
    CDSSelectLLReader->AddCalcField(S("LL_Geboorteplaats"), TFieldType::ftString, 80);
    CDSSelectLLReader->AddCalcField(S("LL_NaamVoornaam"), TFieldType::ftString, 80);
    CDSSelectLLReader->AddCalcField(S("LL_GeboorteplEnDatum"), TFieldType::ftString, 50);
    // Runs for the calculated fields of the pupil. The municipality table is opened at the first
    // pupil that has a place of birth and then stays open for later lookups.
    CDSSelectLLReader->OnCalcFields = [this](TDataSet& dataSet) {
        const auto veld = [&dataSet](const char* naam) { return dataSet.FieldByName(S(naam)); };
        QString plaats;
        if (!veld("LL_GEBOORTEGEMEENTE_FK")->IsNull()) {
            if (!CDSSelectGemeente->Active())
                CDSSelectGemeente->Open();
            plaats = CDSSelectGemeente->Lookup(S("GM_ID"), veld("LL_GEBOORTEGEMEENTE_FK")->Value(), S("GM_DEELGEMEENTE"))
                         .toString();
        }
        veld("LL_Geboorteplaats")->SetAsString(plaats);
        veld("LL_NaamVoornaam")->SetAsString((veld("LL_NAAM")->AsString() + S(" ") + veld("LL_VOORNAAM")->AsString()).left(80));
        const QDate geboren = veld("LL_GEBOORTEDATUM")->AsDate();
        // Cut to the 50 characters of the field. Place "Gent" and 5 March 2010 give "Gent
        // 05/03/2010"; an invalid date leaves the place and a space.
        veld("LL_GeboorteplEnDatum")
            ->SetAsString((plaats + S(" ") + (geboren.isValid() ? geboren.toString(S("dd/MM/yyyy")) : QString())).left(50));
    };
    CDSSelectLLReader->AfterOpen = [this](TDataSet&) {
        // DoBijwerken sets FHerlezen around its reopening. Without this check that reopening would
        // reset the card and all marks as if another pupil had been chosen.
        if (!FHerlezen)
            OpenLeerling();
    };
    CDSSelectLLReader->BeforeClose = [this](TDataSet&) {
        if (!FHerlezen)
            SluitLeerling();
    };
    DSSelectLLReader = CreateDataSource(CDSSelectLLReader);
    SetMainDataSource(DSSelectLLReader);
    SetMasterKey(CDSSelectLLReader, S("LL_ID"));

    CDSSelectLAReader = CreateClientDataSet(S(cSelectLAReader), S("CDSSelectLAReader"));
    CDSSelectLAReader->SetReadOnly(true);
    CDSCardDefLL = CreateClientDataSet(S(cCardDefLL), S("CDSCardDefLL"));
    CDSCardDefLL->SetIDField(S("CE_ID"));
    CDSCardDefLL->SetChangedByField(S("CE_VERANDERDDOOR"));
    CDSCardDefLL->SetChangedOnField(S("CE_VERANDERDOP"));
    CDSUpdateLLFiche = CreateClientDataSet(S(cUpdLLFiche), S("CDSUpdateLLFiche"));
    CDSUpdateLLFiche->SetIDField(S("LL_ID"));
    CDSUpdateLLFiche->SetChangedByField(S("LL_VERANDERDDOOR"));
    CDSUpdateLLFiche->SetChangedOnField(S("LL_VERANDERDOP"));
    CDSUpdateLLAdres = CreateClientDataSet(S(cUpdLLAdres), S("CDSUpdateLLAdres"));
    CDSUpdateLLAdres->SetIDField(S("LA_ID"));
    CDSUpdateLLAdres->SetChangedByField(S("LA_VERANDERDDOOR"));
    CDSUpdateLLAdres->SetChangedOnField(S("LA_VERANDERDOP"));
    CDSAdresInsert = CreateClientDataSet(S(cLeerlingAdressen), S("CDSAdresInsert"));
    CDSAdresInsert->SetIDField(S("LA_ID"));
    CDSAdresInsert->SetChangedByField(S("LA_VERANDERDDOOR"));
    CDSAdresInsert->SetChangedOnField(S("LA_VERANDERDOP"));
    CDSSelectDeelgemeente = CreateClientDataSet(S(cSelectDeelgemeente), S("CDSSelectDeelgemeente"));
    CDSSelectDeelgemeente->SetReadOnly(true);
    DSSelectDeelgemeente = CreateDataSource(CDSSelectDeelgemeente);
    CDSparameters = CreateClientDataSet(S(cParameters), S("CDSparameters"));
    CDSparameters->SetReadOnly(true);

    FDatabank->setTitle(S(" Gegevens leerling uit databank "));
    FNaam = Regel(S("Naam / Voornaam"), "EDNaam");
    FGeboorte = Regel(S("Geboorteplaats en -datum"), "EDGeboorte");
    FGeslacht = Regel(S("Geslacht"), "EDGeslacht");
    // Linked to its item, so the row turns red on a difference, like the chip, the photo and the
    // five rows of the stored address. The rows with the address from the card have no item and
    // keep their colour.
    FRijksregister = Regel(S("Rijksregisternr."), "EDRijksregister", &FItemRR);
    BouwChipEnFoto();
    FAdresStraat = Regel(S("Officieel adres"), "EDAdresStraat", &FItemAdres);
    FAdresNr = Regel(S("Nr."), "EDAdresNr", &FItemAdres);
    FAdresBus = Regel(S("Bus"), "EDAdresBus", &FItemAdres);
    FAdresPost = Regel(S("Postcode"), "EDAdresPost", &FItemAdres);
    FAdresGemeente = Regel(S("Gemeente"), "EDAdresGemeente", &FItemAdres);
    FKaartStraat = Regel(S("E-ID Adres"), "EDKaartStraat");
    FKaartNr = Regel(S("Nr."), "EDKaartNr");
    FKaartBus = Regel(S("Bus"), "EDKaartBus");
    FKaartPost = Regel(S("Postcode"), "EDKaartPost");
    FKaartGemeente = Regel(S("Gemeente"), "EDKaartGemeente");
    FDeelgemeente = Regel(S("Overeenkomstige deelgemeente in databank"), "EDDeelgemeente");
    Vak(S("ChipID"), "CBChip", FItemChip);
    Vak(S("Rijksregisternr."), "CBRijksregister", FItemRR);
    Vak(S("Foto"), "CBFoto", FItemFoto);
    Vak(S("Officieel adres"), "CBAdres", FItemAdres);
}

// Gives -1 when no pupil is open.
qint64 TLeerlingIDCardForm::PersoonID() const
{
    return CDSSelectLLReader->Active() && !CDSSelectLLReader->IsEmpty()
        ? CDSSelectLLReader->FieldByName(S("LL_ID"))->AsLargeInt()
        : -1;
}

QString TLeerlingIDCardForm::OpgeslagenFoto() const
{
    return Tekst(CDSSelectLLReader, "LL_FOTO");
}

QString TLeerlingIDCardForm::DubbelChipTekst() const
{
    return S("Interne fout!!! \r\nChipID komt reeds %1 keer voor.\r\nToegewezen aan leerling met ID=%2");
}

// Fills the screen for a newly opened pupil. Chip and national number are compared at once; photo
// and address are only set to equal, because their comparison needs a card and follows in
// VergelijkNieuweKaart.
void TLeerlingIDCardForm::OpenLeerling()
{
    const qint64 id = PersoonID();
    FNaam->setText(Tekst(CDSSelectLLReader, "LL_NaamVoornaam"));
    FGeboorte->setText(Tekst(CDSSelectLLReader, "LL_GeboorteplEnDatum"));
    FGeslacht->setText(Tekst(CDSSelectLLReader, "LL_GESLACHT"));
    FRijksregister->setText(Tekst(CDSSelectLLReader, "LL_RIJKSREGISTERNR"));
    CDSCardDefLL->Close();
    CDSCardDefLL->ParamByName(S("CardType"))->SetValue(S("0"));
    CDSCardDefLL->ParamByName(S("LL_ID"))->SetValue(id);
    CDSCardDefLL->Open();
    CardDefGeopend();
    VergelijkRijksregister();
    ToonFoto();
    // Moves the item from Onbekend to equal, which removes the colour and disables the box left
    // from the previous pupil.
    Markeer(FItemFoto, false);
    OpenAdres();
    Markeer(FItemAdres, false);
    LeerlingGeopend();
}

void TLeerlingIDCardForm::SluitLeerling()
{
    // Clearing the number and the card data makes a card that is still in the reader count as new:
    // the next tick reads it again, its number differs from the empty KaartNr, and it is compared
    // with the next pupil.
    KaartNr.clear();
    FKaart->ClearCardData();
    for (QLineEdit* edit : {FKaartStraat, FKaartNr, FKaartBus, FKaartPost, FKaartGemeente, FDeelgemeente})
        edit->clear();
    // The value -1 stands for no sub-municipality found and blocks taking over the address.
    FIDDeelgemeente = -1;
    CDSSelectLAReader->Close();
    SluitPersoon();
    FItemAdres.Staat = Frmidcard::TStaat::Onbekend;
    KaartAdresGetoond();
}

// Also called after saving, to show the address as it now stands in the database. A pupil without
// an address gets empty edits through Tekst.
void TLeerlingIDCardForm::OpenAdres()
{
    CDSSelectLAReader->Close();
    CDSSelectLAReader->ParamByName(S("LL_ID"))->SetValue(PersoonID());
    CDSSelectLAReader->Open();
    FAdresStraat->setText(Tekst(CDSSelectLAReader, "LA_STRAAT"));
    FAdresNr->setText(Tekst(CDSSelectLAReader, "LA_STRAATNR"));
    FAdresBus->setText(Tekst(CDSSelectLAReader, "LA_STRAATBUS"));
    FAdresPost->setText(Tekst(CDSSelectLAReader, "GM_POSTNUMMER"));
    FAdresGemeente->setText(Tekst(CDSSelectLAReader, "GM_DEELGEMEENTE"));
}

// With a card the stored number is compared with the one on it. Without a card the item counts as
// equal and its box stays off, but the label alone turns red when the pupil has no national number
// yet.
void TLeerlingIDCardForm::VergelijkRijksregister()
{
    const QString opgeslagen = Tekst(CDSSelectLLReader, "LL_RIJKSREGISTERNR");
    if (KaartAanwezig()) {
        Markeer(FItemRR, opgeslagen != FKaart->EID().NationalNumber);
        return;
    }
    Markeer(FItemRR, false);
    KleurLabel(qobject_cast<QLabel*>(FItemRR.Widgets.value(0)), opgeslagen.isEmpty());
}

// Called on every tick, also without a card. It starts the comparisons for a new card and then
// decides whether the button is enabled.
void TLeerlingIDCardForm::UpdateBijwerken()
{
    if (!CDSSelectLLReader->Active() || CDSSelectLLReader->IsEmpty()) {
        FBijwerken->setEnabled(false);
        return;
    }
    const bool kaart = KaartAanwezig();
    if (kaart && FKaart->EID().CardNumber != KaartNr) {
        // Stored before the comparison, which can show messages or fail; otherwise the same card
        // would bring up the same questions at every tick.
        KaartNr = FKaart->EID().CardNumber;
        VergelijkNieuweKaart();
    }
    // An address counts only with a known sub-municipality. Example: with only the address ticked
    // and FIDDeelgemeente -1 the button stays off, unless a valid chip ID is typed.
    bool aan = kaart
        && (Aangevinkt(FItemChip) || Aangevinkt(FItemFoto) || Aangevinkt(FItemRR)
            || (Aangevinkt(FItemAdres) && FIDDeelgemeente != -1) || ExtraAangevinkt());
    if (!aan)
        aan = GetypteChipGeldig();
    FBijwerken->setEnabled(aan);
}

// The order matters: ToonKaartAdres fills Adres and ZoekDeelgemeente yields the ID, and
// VergelijkAdres needs both. A different surname only gives a warning; the comparisons go on, and
// the user decides.
void TLeerlingIDCardForm::VergelijkNieuweKaart()
{
    if (Tekst(CDSSelectLLReader, "LL_NAAM") != FKaart->EID().Surname)
        Qumodlg::ShowMessage(S(cNaamWaarschuwing));
    VergelijkRijksregister();
    VergelijkChip();
    ToonKaartAdres();
    FIDDeelgemeente = ZoekDeelgemeente();
    VergelijkAdres();
    VergelijkFoto();
    VergelijkExtra();
}

void TLeerlingIDCardForm::ToonKaartAdres()
{
    if (KaartAanwezig() && Kaart().HaveAddress)
        Dbchecks::SplitAdres(Kaart().Address.StreetAndNumber, Adres);
    else
        Adres = Dbchecks::TAdres();
    FKaartStraat->setText(Adres.Straat);
    FKaartNr->setText(Adres.Nummer);
    FKaartBus->setText(Adres.Bus);
    KaartAdresGetoond();
}

// Translates postcode and municipality of the card into the ID of a sub-municipality, or -1. No
// match gives a message, one match is taken over, and several are put to the user in a dialog.
qint64 TLeerlingIDCardForm::ZoekDeelgemeente()
{
    if (!KaartAanwezig() || !Kaart().HaveAddress) {
        FKaartPost->clear();
        FKaartGemeente->clear();
        return -1;
    }
    const TEIDAddress& adres = Kaart().Address;
    FKaartPost->setText(adres.Zip);
    FKaartGemeente->setText(adres.Municipality);
    CDSSelectDeelgemeente->Close();
    CDSSelectDeelgemeente->ParamByName(S("fusiegemeente"))->SetValue(adres.Municipality.toUpper());
    CDSSelectDeelgemeente->ParamByName(S("postnummer"))->SetValue(adres.Zip);
    CDSSelectDeelgemeente->Open();
    const int aantal = CDSSelectDeelgemeente->RecordCount();
    if (aantal == 0) {
        Qumodlg::ShowMessage(S(cGeenDeelgemeente));
        FDeelgemeente->setText(NietGevondenTekst());
        return -1;
    }
    if (aantal == 1) {
        const QString naam = CDSSelectDeelgemeente->FieldByName(S("GM_DEELGEMEENTE"))->AsString();
        if (!CDSSelectGemeente->Active())
            CDSSelectGemeente->Open();
        // The single result is found again by name in the municipality table, ignoring case, and
        // the ID comes from there. A name that is missing there counts as not found.
        if (CDSSelectGemeente->Locate(S("GM_DEELGEMEENTE"), naam, loCaseInsensitive)) {
            FDeelgemeente->setText(CDSSelectGemeente->FieldByName(S("GM_DEELGEMEENTE"))->AsString());
            return CDSSelectGemeente->FieldByName(S("GM_ID"))->AsLargeInt();
        }
        FDeelgemeente->setText(NietGevondenTekst());
        return -1;
    }
    FDeelgemeente->setText(NietGevondenTekst());
    TSelectDeelgemeenteForm keuze(this);
    keuze.SetDS(DSSelectDeelgemeente);
    keuze.SetTitel(S(cMeerdereDeelgemeenten));
    // The dialog works on the same data set through its data source, so after OK the current row
    // is the choice. Cancelling gives -1.
    if (keuze.ShowModal() == mrOk && !CDSSelectDeelgemeente->IsEmpty()) {
        FDeelgemeente->setText(CDSSelectDeelgemeente->FieldByName(S("GM_DEELGEMEENTE"))->AsString());
        return CDSSelectDeelgemeente->FieldByName(S("GM_ID"))->AsLargeInt();
    }
    FDeelgemeente->setText(NietGevondenTekst());
    return -1;
}

// Compares the stored official address with the parts of the card. A pupil without an address
// always differs, which leads to a new record in DoBijwerken.
void TLeerlingIDCardForm::VergelijkAdres()
{
    const bool heeft = CDSSelectLAReader->Active() && !CDSSelectLAReader->IsEmpty();
    bool verschillend = !heeft;
    if (heeft) {
        TField* gemeente = CDSSelectLAReader->FieldByName(S("LA_GEMEENTE_FK"));
        // A stored address without municipality counts as -1. Example: the same street, number and
        // box with municipality 12 stored and 15 found is still a difference.
        verschillend = Tekst(CDSSelectLAReader, "LA_STRAAT") != Adres.Straat
            || Tekst(CDSSelectLAReader, "LA_STRAATNR") != Adres.Nummer
            || Tekst(CDSSelectLAReader, "LA_STRAATBUS") != Adres.Bus
            || (gemeente->IsNull() ? -1 : gemeente->AsLargeInt()) != FIDDeelgemeente;
    }
    Markeer(FItemAdres, verschillend);
    // The address can only be taken over with its sub-municipality.
    FItemAdres.Box->setEnabled(verschillend && FIDDeelgemeente != -1);
}

// Looks up the ID of a parameter code once and keeps it in the cache passed by the caller. A cache
// of -1 means not looked up yet; a code that is not found is stored as 0, so it is not searched
// again.
qint64 TLeerlingIDCardForm::CodeID(int& cache, const char* type, const char* code)
{
    if (cache == -1) {
        CDSparameters->Close();
        CDSparameters->ParamByName(S("P_TYPE"))->SetValue(S(type));
        CDSparameters->Open();
        cache = CDSparameters->Locate(S("P_CODE"), S(code)) ? CDSparameters->FieldByName(S("P_ID"))->AsInteger() : 0;
        CDSparameters->Close();
    }
    return cache;
}

void TLeerlingIDCardForm::VoegAdresToe()
{
    // The four IDs are looked up before the insert begins, so an error in a lookup leaves no
    // half-filled record behind.
    const qint64 type = CodeID(ParmOfficieelAdres, "TPAD", "O");
    const qint64 aanspreking = CodeID(ParmAANSPREKING, "AANS", "?");
    const qint64 adresBij = CodeID(ParmADRESBIJ, "PLAA", "?");
    const qint64 telefoonBij = CodeID(ParmTelefoonBIJ, "PLAA", "?");
    CDSAdresInsert->Close();
    CDSAdresInsert->ParamByName(S("LL_ID"))->SetValue(PersoonID());
    CDSAdresInsert->Open();
    CDSAdresInsert->Append();
    try {
        const auto zet = [this](const char* veld, const QVariant& waarde) {
            CDSAdresInsert->FieldByName(S(veld))->SetValue(waarde);
        };
        zet("LA_LEERLING_FK", PersoonID());
        zet("LA_TYPEADRES_FKP", type);
        zet("LA_AANSPREKING_FKP", aanspreking);
        zet("LA_ADRESBIJ_FKP", adresBij);
        zet("LA_TELEFOONBIJ_FKP", telefoonBij);
        zet("LA_MAILING", S("+"));
        zet("LA_STRAAT", Adres.Straat);
        zet("LA_STRAATNR", Adres.Nummer);
        zet("LA_STRAATBUS", Adres.Bus);
        zet("LA_GEMEENTE_FK", FIDDeelgemeente);
        zet("LA_TELEFOON", QString());
        zet("LA_NAAM", FNaam->text().left(50));
        CDSAdresInsert->Post();
    } catch (const EQumoError&) {
        if (CDSAdresInsert->State() != dsBrowse)
            CDSAdresInsert->Cancel();
        Qumodlg::QumoError(S("Fout bij toevoegen adres"));
    }
    CDSAdresInsert->Close();
}

// Saves the ticked items one after another, each with its own Post, so an error in a later step
// does not undo an earlier one. Afterwards the pupil is reread and compared again, which turns off
// the boxes of what now matches.
void TLeerlingIDCardForm::DoBijwerken()
{
    if (!CDSSelectLLReader->Active() || CDSSelectLLReader->IsEmpty())
        return;
    const qint64 id = PersoonID();
    // 1. The chip.
    if (Aangevinkt(FItemChip))
        RegistreerChip();
    // 2. The official address.
    if (Aangevinkt(FItemAdres) && FIDDeelgemeente != -1) {
        // Without a stored address a record is added; otherwise the existing one is changed.
        if (!CDSSelectLAReader->Active() || CDSSelectLAReader->IsEmpty()) {
            VoegAdresToe();
        } else {
            CDSUpdateLLAdres->Close();
            CDSUpdateLLAdres->ParamByName(S("LL_ID"))->SetValue(id);
            CDSUpdateLLAdres->Open();
            if (!CDSUpdateLLAdres->IsEmpty()) {
                CDSUpdateLLAdres->Edit();
                try {
                    CDSUpdateLLAdres->FieldByName(S("LA_STRAAT"))->SetAsString(Adres.Straat);
                    CDSUpdateLLAdres->FieldByName(S("LA_STRAATNR"))->SetAsString(Adres.Nummer);
                    CDSUpdateLLAdres->FieldByName(S("LA_STRAATBUS"))->SetAsString(Adres.Bus);
                    CDSUpdateLLAdres->FieldByName(S("LA_GEMEENTE_FK"))->SetAsLargeInt(FIDDeelgemeente);
                    CDSUpdateLLAdres->Post();
                } catch (...) {
                    if (CDSUpdateLLAdres->State() != dsBrowse)
                        CDSUpdateLLAdres->Cancel();
                    CDSUpdateLLAdres->Close();
                    throw;
                }
            }
            CDSUpdateLLAdres->Close();
        }
        // Read back from the database and compared again, so the marks show what was really
        // stored.
        OpenAdres();
        VergelijkAdres();
    }
    // 3. National number, photo (and what the participant adds) in one
    // edit: each only when its own box is ticked.
    const bool rr = Aangevinkt(FItemRR);
    const bool foto = Aangevinkt(FItemFoto);
    if (rr || foto || ExtraTeSchrijven()) {
        CDSUpdateLLFiche->Close();
        CDSUpdateLLFiche->ParamByName(S("LL_ID"))->SetValue(id);
        CDSUpdateLLFiche->Open();
        // Also runs when BewaarFoto or Post raises an error. The open edit is then cancelled, so a
        // national number set in the same edit is not saved either.
        const auto sluit = qScopeGuard([this] {
            if (CDSUpdateLLFiche->State() != dsBrowse)
                CDSUpdateLLFiche->Cancel();
            CDSUpdateLLFiche->Close();
        });
        if (!CDSUpdateLLFiche->IsEmpty()) {
            CDSUpdateLLFiche->Edit();
            if (rr && KaartAanwezig())
                CDSUpdateLLFiche->FieldByName(S("LL_RIJKSREGISTERNR"))
                    ->SetAsString(FKaart->EID().NationalNumber.left(11));
            if (foto && KaartAanwezig())
                CDSUpdateLLFiche->FieldByName(S("LL_FOTO"))->SetAsString(BewaarFoto().left(80));
            SchrijfExtra(*CDSUpdateLLFiche);
            CDSUpdateLLFiche->Post();
        }
    }
    // The pupil read again, without forgetting the card.
    {
        // Keeps OpenLeerling and SluitLeerling out of the reopening; the old value returns at the
        // end of the block, also after an error.
        const QScopedValueRollback<bool> stil(FHerlezen, true);
        CDSSelectLLReader->Reopen();
    }
    // The pupil may be gone after rereading; then there is nothing left to show or compare.
    if (!CDSSelectLLReader->Active() || CDSSelectLLReader->IsEmpty())
        return;
    FRijksregister->setText(Tekst(CDSSelectLLReader, "LL_RIJKSREGISTERNR"));
    // Puts the stored path back in the edit first, because VergelijkFoto below compares that text
    // with the stored path.
    ToonFoto();
    VergelijkRijksregister();
    if (KaartAanwezig()) {
        // Only with a card: without one the chip would be compared with an empty string and marked
        // as different.
        VergelijkChip();
        VergelijkFoto();
    }
    NaBijwerken();
}

// --- the copies of the pupil search and the arts-school file --------------------------

TSearchLLIDCardForm::TSearchLLIDCardForm(QWidget* parent) : TLeerlingIDCardForm(parent, "TSearchLLIDCardForm") {}

// Behaves like the pupil form; only the class name passed on differs, and with it what Regbadges
// applies to the form.
TDKOLeerlingIDCardForm::TDKOLeerlingIDCardForm(QWidget* parent)
    : TLeerlingIDCardForm(parent, "TDKOLeerlingIDCardForm")
{
}
