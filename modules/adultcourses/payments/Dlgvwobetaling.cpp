/*
 * Builds the payment dialog and keeps its totals, amount field and buttons in step with the user's
 * choices. InitConnection copies the caller's rows into in-memory lists, and BerekenTotalen
 * filters and sums those copies to propose the amount still due. A change of method runs
 * WijzeGewijzigd, a change of voucher count or face value runs ChequeBedrag, and a change of the
 * amount text runs UpdateKnoppen. The method ids found by SetLookupWijzeDS steer these branches;
 * until it has run, no method counts as a voucher or as the card. SetPaymentTerminal checks its id
 * against the list from SetTerminalDS, so that list has to be set first.
 */
#include "Dlgvwobetaling.h"

#include "Vwobancontact.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The limit of ENummer in characters. QLineEdit applies it to typed text and to text set through
// SetNummer alike, cutting off what is longer.
constexpr int cNummerLengte = 20;

// The caller's rows in a list of the dialog's own: its cursor and filters
// stay the caller's.
void Kopieer(TDataSet* bron, TQumoClientDataSet* doel)
{
    // The old structure goes first, so the same target can be filled again by a later
    // InitConnection.
    doel->Close();
    doel->FieldDefs().Clear();
    // Without an open source the target still becomes an open, empty list with a single ID field.
    // BerekenTotalen then finds no field to filter on and Som returns 0, so callers need no
    // special case.
    if (!bron || !bron->Active()) {
        doel->FieldDefs().Add(S("ID"), TFieldType::ftInteger);
        doel->CreateDataSet();
        return;
    }
    for (int i = 0; i < bron->FieldCount(); ++i) {
        const TField* f = bron->Fields(i);
        doel->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
    }
    doel->CreateDataSet();
    // The loop below moves the caller's own cursor. The bookmark puts it back afterwards, and the
    // disabled controls keep widgets bound to the source from following each step.
    const TBookmark plaats = bron->GetBookmark();
    bron->DisableControls();
    for (bron->First(); !bron->Eof(); bron->Next()) {
        doel->Append();
        for (int i = 0; i < bron->FieldCount(); ++i)
            doel->FieldByName(bron->Fields(i)->FieldName())->SetValue(bron->Fields(i)->Value());
        doel->Post();
    }
    // An empty source has no row to return to, hence the check before the jump.
    if (bron->BookmarkValid(plaats))
        bron->GotoBookmark(plaats);
    bron->EnableControls();
    doel->First();
}

// Adds up one field over the rows that pass the list's current filter, which is how the same
// function gives the total of one training or of all. A closed list or an absent field gives 0.
// The list's cursor is left at the end.
Currency Som(TQumoClientDataSet* lijst, const char* veld)
{
    Currency som;
    if (!lijst->Active() || !lijst->FindField(S(veld)))
        return som;
    for (lijst->First(); !lijst->Eof(); lijst->Next())
        som += lijst->FieldByName(S(veld))->AsCurrency();
    return som;
}

} // namespace

TVWOBetalingForm::TVWOBetalingForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOBetalingForm"));
    setWindowTitle(S("Inschrijving: Bedrag betalen"));
    // FData takes ownership of the three lists; the members are plain pointers to them and must
    // not be deleted here.
    FOpleidingen = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FOpleidingen->SetName(S("CDSOpleidingen"));
    FBetalingen = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FBetalingen->SetName(S("CDSBetalingen"));
    FTeBetalenRijen = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FTeBetalenRijen->SetName(S("CDSTeBetalen"));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int rij = 0;
    using Buddylabel::Label;
    LEOpleiding = new TQumoLookupEdit(this);
    LEOpleiding->setObjectName(S("LEOpleiding"));
    LOpleiding = Label(S("&Opleiding"), LEOpleiding, this);
    grid->addWidget(LOpleiding, rij, 0);
    grid->addWidget(LEOpleiding, rij++, 1, 1, 3);
    LEWijze = new TQumoLookupEdit(this);
    LEWijze->setObjectName(S("LEWijze"));
    grid->addWidget(Label(S("Betalings&wijze"), LEWijze, this), rij, 0);
    grid->addWidget(LEWijze, rij++, 1, 1, 3);
    LEVestiging = new TQumoLookupEdit(this);
    LEVestiging->setObjectName(S("LEVestiging"));
    grid->addWidget(Label(S("Vestigingsplaats"), LEVestiging, this), rij, 0);
    grid->addWidget(LEVestiging, rij++, 1, 1, 3);
    ENogTeBetalen = new QLineEdit(this);
    ENogTeBetalen->setObjectName(S("ENogTeBetalen"));
    ENogTeBetalen->setReadOnly(true);
    grid->addWidget(Label(S("&Nog te betalen"), ENogTeBetalen, this), rij, 0);
    grid->addWidget(ENogTeBetalen, rij++, 1);
    SEAantal = new QSpinBox(this);
    SEAantal->setObjectName(S("SEAantal"));
    SEAantal->setRange(0, 999);
    SEAantal->setValue(1);
    grid->addWidget(Label(S("Aantal &cheques"), SEAantal, this), rij, 0);
    grid->addWidget(SEAantal, rij, 1);
    auto* waarden = new QHBoxLayout;
    RB5 = new QRadioButton(S("&5 €"), this);
    RB5->setObjectName(S("RB5"));
    RB10 = new QRadioButton(S("&10 €"), this);
    RB10->setObjectName(S("RB10"));
    RB25 = new QRadioButton(S("&25 €"), this);
    RB25->setObjectName(S("RB25"));
    RB25->setChecked(true);
    for (QRadioButton* rb : {RB5, RB10, RB25})
        waarden->addWidget(rb);
    grid->addLayout(waarden, rij++, 2, 1, 2);
    ENummer = new QLineEdit(this);
    ENummer->setObjectName(S("ENummer"));
    ENummer->setMaxLength(cNummerLengte);
    grid->addWidget(Label(S("N&ummer cheque"), ENummer, this), rij, 0);
    grid->addWidget(ENummer, rij++, 1, 1, 3);
    EBedrag = new QLineEdit(this);
    EBedrag->setObjectName(S("EBedrag"));
    grid->addWidget(Label(S("Bedrag"), EBedrag, this), rij, 0);
    grid->addWidget(EBedrag, rij++, 1);
    layout->addLayout(grid);

    // BBancontact is created before BOK, so UpdateKnoppen can take a non-null BOK as proof that
    // both buttons exist.
    BBancontact = AddButton(S("Bancontact"), S("BBancontact"), [this] { Bancontact(); });
    BBancontact->setToolTip(S("naar betaalterminal versturen"));
    BOK = AddOkButton(S("&OK"), S("BOK"));
    AddCancelButton(S("&Annuleren"), S("BAnnuleren"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);

    // The handlers are attached after the widgets have their starting values, so setting the count
    // to 1 and the face value to 25 above triggers no calculation. The WijzeGewijzigd call at the
    // end puts the fields and buttons in their first state instead.
    LEOpleiding->OnChange = [this] { BerekenTotalen(); };
    LEWijze->OnChange = [this] { WijzeGewijzigd(); };
    LEVestiging->OnChange = [this] { WijzeGewijzigd(); };
    connect(SEAantal, &QSpinBox::valueChanged, this, [this] { ChequeBedrag(); });
    for (QRadioButton* rb : {RB5, RB10, RB25})
        connect(rb, &QRadioButton::toggled, this, [this](bool aan) {
            // Going from 25 to 10 toggles two buttons, one off and one on. Reacting only to the
            // one switched on calculates the amount once, with the new face value.
            if (aan)
                ChequeBedrag();
        });
    connect(EBedrag, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    WijzeGewijzigd();
}

void TVWOBetalingForm::InitConnection(const std::shared_ptr<TCustomQumoConnection>& connection,
                                      TDataSet* opleidingen, TDataSet* betalingen, TDataSet* teBetalen)
{
    FData.SetConnection(connection);
    Kopieer(opleidingen, FOpleidingen);
    Kopieer(betalingen, FBetalingen);
    Kopieer(teBetalen, FTeBetalenRijen);
    // J_INTEGER5 is the key of the training list, so the id it yields is the one BerekenTotalen
    // compares with CIO_ID and J_INTEGER7.
    LEOpleiding->SetLookupDataSet(FOpleidingen, S("J_INTEGER5"), S("VOO_OMSCHRIJVING"));
    BerekenTotalen();
}

void TVWOBetalingForm::setopleiding(int cioID)
{
    // The id is looked up in the list that InitConnection fills, so this call comes after it.
    LEOpleiding->SetLookupID(cioID);
    BerekenTotalen();
}

int TVWOBetalingForm::GetOPleiding() const { return int(LEOpleiding->GetLookupID()); }

void TVWOBetalingForm::SetLookupWijzeDS(TDataSet* methodes)
{
    FMethodes = methodes;
    if (!methodes->Active())
        methodes->Open();
    // The searches move the cursor of the caller's method list. It is put back before the checks
    // below, so it is also restored when one of them raises.
    const TBookmark plaats = methodes->GetBookmark();
    const auto zoek = [methodes](const char* code) {
        return methodes->Locate(S("P_CODE"), S(code), loCaseInsensitive) ? methodes->FieldByName(S("P_ID"))->AsInteger()
                                                                         : -1;
    };
    FOplchkID = zoek("OPLCHK");
    FOplchkEID = zoek("OPLCHK_E");
    FCardID = zoek("CARD");
    if (methodes->BookmarkValid(plaats))
        methodes->GotoBookmark(plaats);
    if (FOplchkEID == -1)
        Qumoutils::RaiseClientError(S("Kon de betaalwijze \"Opleidingscheque (OPLCHK)\" niet vinden !"));
    if (FCardID == -1)
        Qumoutils::RaiseClientError(S("Kon de betaalwijze \"Bancontact (CARD)\" niet vinden !"));
    LEWijze->SetLookupDataSet(methodes, S("P_ID"), S("P_OMSCHRIJVING"));
    WijzeGewijzigd();
}

void TVWOBetalingForm::SetLookupWijze(int id) { LEWijze->SetLookupID(id); }
int TVWOBetalingForm::GetLookupWijze() const { return int(LEWijze->GetLookupID()); }
// -1 stands both for a code that was not found and for no method chosen. Without the first test,
// an empty choice would count as a voucher when the code is absent; the two functions below guard
// against the same.
bool TVWOBetalingForm::GetOPleidingscheque() const { return FOplchkID != -1 && GetLookupWijze() == FOplchkID; }
bool TVWOBetalingForm::GetOPleidingsElektronischCheque() const { return FOplchkEID != -1 && GetLookupWijze() == FOplchkEID; }
bool TVWOBetalingForm::GetBancontact() const { return FCardID != -1 && GetLookupWijze() == FCardID; }

void TVWOBetalingForm::SetVestigingDS(TDataSet* vestigingen)
{
    // The location list is not copied: the visibility and titles set below change the fields of
    // the caller's own dataset.
    LEVestiging->SetLookupDataSet(vestigingen, S("VP_ID"), S("VP_NAAM"));
    if (!vestigingen || !vestigingen->Active())
        return;
    // The list shows the location and its institution.
    for (int i = 0; i < vestigingen->FieldCount(); ++i)
        vestigingen->Fields(i)->SetVisible(false);
    for (const auto& [veld, titel] : {std::pair{"VP_CODE", "Code"}, std::pair{"VP_NAAM", "Naam"},
                                      std::pair{"IS_CODE", "Code Instelling"},
                                      std::pair{"IS_NAAMGEBRUIKER", "Naam instelling"}})
        if (TField* f = vestigingen->FindField(S(veld))) {
            f->SetVisible(true);
            f->SetDisplayLabel(S(titel));
        }
}

void TVWOBetalingForm::SetVestiging(int id) { LEVestiging->SetLookupID(id); }
int TVWOBetalingForm::GetVestiging() const { return int(LEVestiging->GetLookupID()); }

void TVWOBetalingForm::SetTerminalDS(TQumoClientDataSet* terminals)
{
    FTerminals = terminals;
    if (FTerminals && !FTerminals->Active())
        FTerminals->Open();
    UpdateKnoppen();
}

void TVWOBetalingForm::SetPaymentTerminal(int id)
{
    // The terminal is dropped first, so an id that is not in the list, or a list that is absent or
    // closed, leaves -1 and keeps the Bancontact button disabled.
    FTerminalID = -1;
    if (FTerminals && FTerminals->Active() && !FTerminals->Lookup(S("PT_ID"), id, S("PT_ID")).isNull())
        FTerminalID = id;
    UpdateKnoppen();
}

void TVWOBetalingForm::MaybeFilterDatasets(bool automatischVerdelen)
{
    // Filtering per training is the opposite of distributing automatically. The flag also decides
    // in UpdateKnoppen whether OK needs a chosen training, so hiding the field does not block OK.
    FFilteren = !automatischVerdelen;
    LEOpleiding->setVisible(FFilteren);
    LOpleiding->setVisible(FFilteren);
    BerekenTotalen();
}

void TVWOBetalingForm::BerekenTotalen()
{
    // 1.
    const int opleiding = GetOPleiding();
    // Old filters are lifted first; with automatic distribution they stay off and the sums cover
    // all trainings. Otherwise both lists are filtered or neither is, so that due and paid are
    // compared over the same trainings.
    FTeBetalenRijen->SetFiltered(false);
    FBetalingen->SetFiltered(false);
    if (FFilteren && FTeBetalenRijen->FindField(S("CIO_ID")) && FBetalingen->FindField(S("J_INTEGER7"))) {
        FTeBetalenRijen->SetFilter(S("CIO_ID=%1").arg(opleiding));
        FTeBetalenRijen->SetFiltered(true);
        FBetalingen->SetFilter(S("J_INTEGER7=%1").arg(opleiding));
        FBetalingen->SetFiltered(true);
    }
    // 2.
    FTeBetalen = Som(FTeBetalenRijen, "B");
    // With 120 and 30 due and 50 paid, NogTeBetalen gives 100. That becomes the proposed amount
    // and replaces what was typed, except for a paper voucher, whose amount follows from count and
    // face value.
    FBetaald = Som(FBetalingen, "J_CURRENCY1");
    ENogTeBetalen->setText(Sysutils::FormatCurr(S(",0.00"), NogTeBetalen()));
    // 3.
    if (GetOPleidingscheque())
        ChequeBedrag();
    else
        SetBedrag(NogTeBetalen());
    UpdateKnoppen();
}

int TVWOBetalingForm::GetBedragCheque() const
{
    if (RB5->isChecked())
        return 5;
    if (RB10->isChecked())
        return 10;
    if (RB25->isChecked())
        return 25;
    return 0;
}

void TVWOBetalingForm::SetBedragCheque(int waarde)
{
    // The radio buttons share a parent and exclude each other, so Qt ignores unchecking the
    // current one; it gives way when another is checked. A value other than 5, 10 or 25 thus
    // leaves the choice as it was.
    RB5->setChecked(waarde == 5);
    RB10->setChecked(waarde == 10);
    RB25->setChecked(waarde == 25);
}

void TVWOBetalingForm::ChequeBedrag()
{
    // Only a paper voucher has a calculated amount: 4 vouchers of 25 give 100. For an electronic
    // one the count may change without touching the amount the user typed.
    if (GetOPleidingsElektronischCheque())
        return;
    if (GetOPleidingscheque())
        SetBedrag(Currency(GetBedragCheque() * GetAantal()));
}

void TVWOBetalingForm::WijzeGewijzigd()
{
    // 1.
    const bool papier = GetOPleidingscheque();
    // For a paper voucher the count, face value and number are open and the amount is read-only,
    // because it is calculated. For other methods this is reversed.
    SEAantal->setEnabled(papier);
    for (QRadioButton* rb : {RB5, RB10, RB25})
        rb->setEnabled(papier);
    ENummer->setEnabled(papier);
    EBedrag->setReadOnly(papier);
    if (papier)
        ChequeBedrag();
    // 2.
    if (GetOPleidingsElektronischCheque()) {
        // This has to follow the first step, which has just disabled both fields. The face values
        // stay disabled, and the cleared amount keeps OK disabled until the user fills one in.
        SEAantal->setEnabled(true);
        ENummer->setEnabled(true);
        EBedrag->clear();
        SEAantal->setValue(1);
    }
    UpdateKnoppen();
}

Currency TVWOBetalingForm::GetBedrag() const
{
    // Dots are removed as thousands separators, so 1.250,50 is parsed as 1250,50. Text that cannot
    // be parsed gives 0.
    return Sysutils::StrToCurrDef(EBedrag->text().remove(QLatin1Char('.')).trimmed(), Currency());
}

void TVWOBetalingForm::SetBedrag(Currency bedrag) { EBedrag->setText(Sysutils::FormatCurr(S(",0.####"), bedrag)); }
QString TVWOBetalingForm::GetNummer() const { return ENummer->text(); }
int TVWOBetalingForm::GetAantal() const { return SEAantal->value(); }
void TVWOBetalingForm::SetAantal(int aantal) { SEAantal->setValue(aantal); }
void TVWOBetalingForm::SetNummer(const QString& nummer) { ENummer->setText(nummer); }

void TVWOBetalingForm::UpdateKnoppen()
{
    if (!BOK)
        return;
    const bool bedrag = !EBedrag->text().trimmed().isEmpty();
    // The amount counts as given once its field holds non-blank text. A training is required only
    // while the totals are filtered by training.
    BOK->setEnabled((!FFilteren || GetOPleiding() != -1) && bedrag && GetLookupWijze() != -1);
    BBancontact->setEnabled(bedrag && GetBancontact() && FTerminalID != -1);
}

void TVWOBetalingForm::Bancontact()
{
    // This method is public and can be called without the button, so the conditions are worked out
    // again and the button's state serves as the test. When the payment does not succeed, the
    // dialog stays open with its fields unchanged.
    UpdateKnoppen();
    if (!BBancontact->isEnabled())
        return;
    if (DoBancontactBetaling(FTerminalID, FOGM, FTerminals, DMQumo(), GetBedrag()))
        accept();
}
