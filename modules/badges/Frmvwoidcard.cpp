/*
 * Extends the pupil's identity card screen with a nationality row, the storing of a card reading
 * and its printing. A non-Belgian card marks the nationality as different, which unlocks the combo
 * box so that the user can choose the value SchrijfExtra writes. CDSLLEID is shared by storing and
 * printing: each closes it, sets the pupil and opens it again, and closes it when done. The state
 * in FItemNat steers both the combo box and whether the nationality message appears again.
 */
#include "Frmvwoidcard.h"

#include "Idkaartregels.h"

#include "Dlgeiddetails.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

constexpr auto cSelectNationaliteit = "DSPSelectNationaliteit";
constexpr auto cLeerlingEID = "DSPIWGetLeerlingEID";
constexpr auto cAfdrukEID = "eID afdrukken";
constexpr auto cAfdrukEIDBestand = "lleid.arf";
constexpr auto cMeegeleverd = ":/badges/reports";
constexpr auto cGeenKaart = "Zonder identiteitskaart in de lezer kan er geen eID bewaard worden.";
constexpr auto cGeenBelg = "Geen Belgische nationaliteit.\r\nGelieve de nationaliteit manueel aan te passen.\r\n"
                           "Nationaliteit op id-kaart = %1";

} // namespace

TVWOIDCardForm::TVWOIDCardForm(QWidget* parent) : TLeerlingIDCardForm(parent, "TVWOIDCardForm")
{
    AddReportDef(S(cAfdrukEID), S(cAfdrukEIDBestand), true);
    SetShippedReportFolder(S(cMeegeleverd));
    CDSSelectNationaliteit = CreateClientDataSet(S(cSelectNationaliteit), S("CDSSelectNationaliteit"));
    CDSSelectNationaliteit->SetReadOnly(true);
    // Stays closed between uses; EIDBewaren and the print hooks open it for one pupil at a time.
    CDSLLEID = CreateClientDataSet(S(cLeerlingEID), S("CDSLLEID"));
    CDSLLEID->SetIDField(S("LLE_ID"));
    CDSLLEID->SetChangedByField(S("LLE_VERANDERDDOOR"));
    CDSLLEID->SetChangedOnField(S("LLE_VERANDERDOP"));

    FChipID->setText(NietGeregistreerdTekst());
    FKaartNationaliteit = Regel(S("E-ID Nationaliteit"), "EDKaartNationaliteit");
    auto* label = new QLabel(S("Nat&ionaliteit"), FDatabank);
    FNationaliteit = Named<QComboBox>(S("LUNationaliteit"), FDatabank);
    // Locked until MarkeerNationaliteit finds the item marked as different.
    FNationaliteit->setEnabled(false);
    label->setBuddy(FNationaliteit);
    FGegevens->addRow(label, FNationaliteit);
    FNationaliteitOmschrijving = Named<QLabel>(S("LNationaliteitOmschrijving"), FDatabank);
    FGegevens->addRow(QString(), FNationaliteitOmschrijving);
    // Label, combo box and description form one item, so they are marked and ticked together.
    FItemNat.Widgets << label << FNationaliteit << FNationaliteitOmschrijving;
    // The description follows the chosen entry through this signal. Code that blocks the combo
    // box's signals has to set the text itself, as LeerlingGeopend does.
    connect(FNationaliteit, &QComboBox::currentIndexChanged, this,
            [this] { FNationaliteitOmschrijving->setText(FNationaliteit->currentText()); });
    Vak(S("Nationaliteit"), "CBNationaliteit", FItemNat);

    FBewaren = Named<QPushButton>(S("BEIDBewaren"), S("eID bewaren"), this);
    FBewaren->setEnabled(false);
    connect(FBewaren, &QPushButton::clicked, this, Guarded([this] { EIDBewaren(); }));
    FReedsIngelezen = Named<QPushButton>(S("BReedsIngelezen"), S("Reeds ingelezen eID kaarten"), this);
    connect(FReedsIngelezen, &QPushButton::clicked, this, Guarded([this] { ReedsIngelezen(); }));
    FAfdrukken = Named<QPushButton>(S("BAfdrukken"), S("eID afdrukken"), this);
    connect(FAfdrukken, &QPushButton::clicked, this, Guarded([this] { Print(S(cAfdrukEID)); }));
    FGegevens->addRow(FBewaren);
    FGegevens->addRow(FReedsIngelezen);
    FGegevens->addRow(FAfdrukken);
}

// Fills the combo box on first need. Equal counts mean it is already filled, and returning then
// keeps the current selection; a refill ends with nothing selected.
void TVWOIDCardForm::VulNationaliteiten()
{
    if (!CDSSelectNationaliteit->Active())
        CDSSelectNationaliteit->Open();
    if (FNationaliteit->count() == CDSSelectNationaliteit->RecordCount())
        return;
    // The first item added to an empty combo box becomes current by itself. Blocking the signals
    // keeps that passing selection out of the description label.
    const QSignalBlocker stil(FNationaliteit);
    FNationaliteit->clear();
    for (CDSSelectNationaliteit->First(); !CDSSelectNationaliteit->Eof(); CDSSelectNationaliteit->Next())
        FNationaliteit->addItem(CDSSelectNationaliteit->FieldByName(S("NA_NISCODE"))->AsString() + S(" - ")
                                    + CDSSelectNationaliteit->FieldByName(S("NA_OMSCHRIJVING"))->AsString(),
                                CDSSelectNationaliteit->FieldByName(S("NA_ID"))->AsLargeInt());
    FNationaliteit->setCurrentIndex(-1);
}

// Markeer has to come first: the combo box is enabled from the state it leaves in FItemNat.
void TVWOIDCardForm::MarkeerNationaliteit(bool verschillend)
{
    Markeer(FItemNat, verschillend);
    FNationaliteit->setEnabled(FItemNat.Staat == Frmidcard::TStaat::Verschillend);
}

void TVWOIDCardForm::LeerlingGeopend()
{
    // Forgets the result for the previous pupil. If Verschillend stayed, VergelijkExtra would
    // return early and give no message for this one.
    FItemNat.Staat = Frmidcard::TStaat::Onbekend;
    TField* nationaliteit = CDSSelectLLReader->FieldByName(S("LL_NATIONALITEIT_FK"));
    // A pupil without a nationality gets -1. No entry carries that id, so findData returns -1 and
    // the combo box shows nothing; the list need not be loaded for it.
    const qint64 id = nationaliteit->IsNull() ? -1 : nationaliteit->AsLargeInt();
    if (id != -1)
        VulNationaliteiten();
    {
        const QSignalBlocker stil(FNationaliteit);
        FNationaliteit->setCurrentIndex(FNationaliteit->findData(id));
    }
    FNationaliteitOmschrijving->setText(FNationaliteit->currentText());
    MarkeerNationaliteit(false);
}

void TVWOIDCardForm::KaartAdresGetoond()
{
    FKaartNationaliteit->setText(KaartAanwezig() ? FKaart->EID().Nationality : QString());
}

// Looks only at whether the card's nationality is Belgian, not at the value stored for the pupil.
// Without a card, or with a Belgian one, the row is marked as not different and the combo box is
// locked.
void TVWOIDCardForm::VergelijkExtra()
{
    if (!KaartAanwezig() || Idkaartregels::IsBelgischeNationaliteit(FKaart->EID().Nationality)) {
        MarkeerNationaliteit(false);
        return;
    }
    // Already reported: comparing again must neither repeat the message nor touch the user's
    // choice.
    if (FItemNat.Staat == Frmidcard::TStaat::Verschillend)
        return;
    VulNationaliteiten();
    // Marked before the message is shown, so a comparison that comes in meanwhile takes the early
    // return above.
    MarkeerNationaliteit(true);
    Qumodlg::ShowMessage(S(cGeenBelg).arg(FKaart->EID().Nationality));
}

bool TVWOIDCardForm::ExtraAangevinkt() const
{
    return Aangevinkt(FItemNat);
}

// Stricter than ExtraAangevinkt: a ticked row with no nationality chosen has nothing to write.
// Index 0 is a valid choice, hence >= 0.
bool TVWOIDCardForm::ExtraTeSchrijven() const
{
    return Aangevinkt(FItemNat) && FNationaliteit->currentIndex() >= 0;
}

// Writes the NA_ID kept as the data of the chosen entry. When there is nothing to write, the
// pupil's field keeps its value.
void TVWOIDCardForm::SchrijfExtra(TDataSet& dataSet)
{
    if (ExtraTeSchrijven())
        dataSet.FieldByName(S("LL_NATIONALITEIT_FK"))->SetAsLargeInt(FNationaliteit->currentData().toLongLong());
}

void TVWOIDCardForm::UpdateBijwerken()
{
    TLeerlingIDCardForm::UpdateBijwerken();
    // A valid typed chip enables the button too; without a card, EIDBewaren then answers with the
    // cGeenKaart message.
    FBewaren->setEnabled(CDSSelectLLReader->Active() && !CDSSelectLLReader->IsEmpty()
                         && (KaartAanwezig() || GetypteChipGeldig()));
}

// Stores the card in the reader as a reading of the current pupil. Both checks, for a pupil and
// for a card, come before CDSLLEID is touched, so a refusal changes nothing.
void TVWOIDCardForm::EIDBewaren()
{
    const qint64 id = PersoonID();
    if (id < 0)
        return;
    const bool kaart = KaartAanwezig();
    const TEIDID leeg;
    const TEIDID& eid = kaart ? FKaart->EID() : leeg;
    // A card may have been read without its address; the address fields are then filled from this
    // empty one.
    const TEIDAddress geenAdres;
    const TEIDAddress& adres = kaart && Kaart().HaveAddress ? Kaart().Address : geenAdres;
    // A reading holds the card's identity items, which the table requires
    // (numbers, nationality, birth and validity dates): a typed chip alone
    // makes none.
    if (!kaart)
        Qumoutils::RaiseClientError(S(cGeenKaart));
    const QString chip = eid.GetHexCardChipNumber();
    // Runs on each way out from here, also when Post throws: a row still being edited is
    // cancelled, then the dataset is closed. After a successful post only the closing is left.
    const auto sluit = qScopeGuard([this] {
        if (CDSLLEID->State() != dsBrowse)
            CDSLLEID->Cancel();
        CDSLLEID->Close();
    });
    CDSLLEID->Close();
    CDSLLEID->ParamByName(S("LLE_LEERLING_FK"))->SetValue(id);
    CDSLLEID->Open();
    // The reading of this chip, or a new one.
    if (CDSLLEID->Locate(S("LLE_CHIPNUMMER"), chip))
        CDSLLEID->Edit();
    else
        CDSLLEID->Append();
    const auto zet = [this](const char* veld, const QVariant& waarde) { CDSLLEID->FieldByName(S(veld))->SetValue(waarde); };
    // An invalid date becomes an empty QVariant instead of an invalid QDate. The next helper does
    // the same for date-time fields and puts a valid date at midnight.
    const auto datum = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    const auto moment = [](const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); };
    zet("LLE_LEERLING_FK", id);
    zet("LLE_KAARTNUMMER", eid.CardNumber.left(50));
    zet("LLE_CHIPNUMMER", chip.left(50));
    zet("LLE_NATIONAALNUMMER", eid.NationalNumber.left(50));
    zet("LLE_VOORNAAM1", eid.GetFirstnamePartOne().left(80));
    zet("LLE_VOORNAAM2", eid.GetFirstnamePartTwo().left(80));
    zet("LLE_VOORNAMEN", eid.FirstNames.left(80));
    zet("LLE_NAAM", eid.Surname.left(80));
    zet("LLE_DERDENAAM", eid.FirstLetterOfThirdGivenName.left(50));
    zet("LLE_STAND", eid.NobleCondition.left(50));
    zet("LLE_GESLACHT", eid.Gender.left(50));
    zet("LLE_GEBOORTEDATUM", datum(eid.BirthDate));
    zet("LLE_GEBOORTEPLAATS", eid.BirthPlace.left(80));
    zet("LLE_NATIONALITEIT", eid.Nationality.left(50));
    zet("LLE_DOCUMENTTYPE", eid.DocumentType.left(50));
    zet("LLE_DOCUMENTTYPECODE", eid.DocumentTypeCode);
    zet("LLE_GELDIGVAN", moment(eid.ValidityStart));
    zet("LLE_GELDIGTOT", moment(eid.ValidityEnd));
    zet("LLE_UITGEREIKTDOOR", eid.IssuingMunicipality.left(80));
    zet("LLE_DUPLICAAT", eid.Duplicate.left(10));
    zet("LLE_ORGANIZATIE", eid.SpecialOrganisation.left(10));
    zet("LLE_FAMILIE", eid.MemberOfFamily.left(80));
    zet("LLE_STATUS", eid.SpecialStatus.left(50));
    zet("LLE_ADRES", adres.StreetAndNumber.left(255));
    // The names are easily mixed up: LLE_NAAMGEMEENTE takes the name of the municipality,
    // LLE_GEMEENTE the postal code.
    zet("LLE_NAAMGEMEENTE", adres.Municipality.left(80));
    zet("LLE_GEMEENTE", adres.Zip.left(80));
    // Clearing matters when an existing row is edited: the photo of an earlier reading would
    // otherwise stay beside the new data.
    if (kaart && !Kaart().Picture.isEmpty())
        CDSLLEID->FieldByName(S("LLE_FOTO"))->SetAsBytes(Kaart().Picture);
    else
        CDSLLEID->FieldByName(S("LLE_FOTO"))->Clear();
    CDSLLEID->Post();
    Qumodlg::MessageDlg(S("eID werd succesvol opgeslagen."), mtInformation, {mbOK});
}

void TVWOIDCardForm::ReedsIngelezen()
{
    TEIDDetailsForm dialoog(this);
    // The dialog needs the pupil and the data module before ShowModal, which returns only once it
    // is closed.
    dialoog.fllid = static_cast<int>(PersoonID());
    dialoog.SetDataModule(DMQumo());
    dialoog.ShowModal();
}

// Opens the readings of the current pupil before the base goes on, because CDSLLEID is one of the
// report's datasets.
bool TVWOIDCardForm::DoBeforePrint(const QString& reportName)
{
    CDSLLEID->Close();
    CDSLLEID->ParamByName(S("LLE_LEERLING_FK"))->SetValue(PersoonID());
    CDSLLEID->Open();
    return TLeerlingIDCardForm::DoBeforePrint(reportName);
}

void TVWOIDCardForm::DoAfterPrint(const QString& reportName)
{
    // The base finishes first, while the readings are still open.
    TLeerlingIDCardForm::DoAfterPrint(reportName);
    CDSLLEID->Close();
}

void TVWOIDCardForm::DoOnGetPrintParams(QStringList& params)
{
    // Both lines are set before the base call, so the base receives a list that already holds the
    // pupil and the single copy.
    TDMQumo::SetParamLine(params, S("LL_ID"), QString::number(PersoonID()));
    TDMQumo::SetParamLine(params, S("#copies"), S("1"));
    TLeerlingIDCardForm::DoOnGetPrintParams(params);
}

// The report reads the pupil and the readings. CDSLLEID has rows only between DoBeforePrint and
// DoAfterPrint.
QList<TDataSet*> TVWOIDCardForm::ExtraReportDataSets() const
{
    return {CDSSelectLLReader, CDSLLEID};
}
