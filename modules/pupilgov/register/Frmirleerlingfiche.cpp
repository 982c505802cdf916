/*
 * Shows and edits one registration of a pupil: its data, the flags, the reason for not being
 * realised, the places in the registers and the history of statuses. The master's IRI_ID drives
 * the registration dataset; opening it opens the numbers and statuses, and the status rows become
 * panels whose edits go back through a shared write routine. Saving weighs the ticked reasons
 * against the statuses present, and a withdrawal relaxes that check while it posts, before its job
 * runs. A smaller frame at the end shows the statuses and numbers of a registration for a host
 * that first hands it a data module and then the ids.
 */
#include "Frmirleerlingfiche.h"

#include "Screenrights.h"
#include "Dlgiruitschrijving.h"
#include "Irtypes.h"

#include "Dlgdatetime.h"
#include "Dlgdepartementcalls.h"
#include "Dlgselectiscontactpersoon.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "Llwizardcomm.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int cJobUitschrijven = 360;
constexpr int cJobMededeling = 371;
// The one reason after which Uitschrijven leaves the registration loaded as it is and reads only
// the statuses again.
constexpr int cEigenBeslissing = TIRUitschrijvingDialog::EigenBeslissing;
// Serves both as the name under which the report is added and as the name DoBeforePrint compares
// with, so the extra steps of this report depend on the two staying equal.
constexpr auto cMededeling = "Mededeling niet gerealiseerd";
// Reasons of bits 7 to 10: changing whether one is ticked may change the
// registers of other pupils.
constexpr int cTuchtRedenen = 0x80 | 0x100 | 0x200 | 0x400;
// A bit position, unlike the two masks below it: it is shifted before a test, and 1 << 7 = 0x80 is
// also the first value in cTuchtRedenen.
constexpr int cBitUitsluiting = 7;
// Together with the next mask this holds the kind of report inside IRI_VLAGGEN. Neither bit set
// means an ordinary registration report, and when both are set this one wins in VerslagSoort.
constexpr int cVlagGemotiveerd = 1 << 11;
constexpr int cVlagVerslag = 1 << 12;

// The flags on the card: bit, caption, read-only.
struct TVlag
{
    // Position in IRI_VLAGGEN, not a mask. It also ends the name of the check box, so bit 3 gives
    // CBVlag3, and a reason with bit 5 gives CBReden5.
    int Bit;
    const char* Tekst;
    bool ReadOnly;
};
constexpr TVlag cKenmerken[] = {
    {2, "Indicator leerling", true},
    {3, "Ingeschreven in indicator contingent", false},
    {4, "Ingeschreven in overcapaciteit", false},
    {13, "Anderstalige nieuwkomer", true},
    {14, "Gewezen anderstalige nieuwkomer", false},
};
// The order here is the order on screen. Bits 7 to 10 are also in cTuchtRedenen, so going from
// none of them to one of them, or back, brings the warning on saving.
constexpr TVlag cRedenVlaggen[] = {
    {5, "Voldoet niet aan toelatings-, overgangs-, instapvoorwaarden", false},
    {6, "Capaciteit overschreden of volzet verklaard", false},
    {7, "Definitief uitgeschreven t.g.v. tuchtmaatregel", false},
    {8, "Ontbindende voorwaarde kan niet voldaan worden", false},
    {9, "Afwisselend naar verschillende scholen", false},
    {10, "Elders uitgeschreven t.g.v. tuchtmaatregel", false},
    {15, "Ontbinding huidige inschrijving vanwege gewijzigde nood", false},
    {16, "Problematische afwezigheid tijdends werkcomponent", false},
    {18, "Negatieve screening bij duaal leren", false},
};

// Puts the verb part into the shared sentence: "mag maar 1" gives: Er mag maar 1 "motivering niet
// gerealiseerd" aangevinkt zijn.
QString Fout(const char* invulling)
{
    return S("Er %s \"motivering niet gerealiseerd\" aangevinkt zijn.").replace(S("%s"), S(invulling));
}

// Each pass clears the lowest bit that is set, so the loop runs once per set bit: 0x60 becomes
// 0x40, then 0, and the result is 2.
int BitCount(int value)
{
    int n = 0;
    for (; value != 0; value &= value - 1)
        ++n;
    return n;
}

// A field that does not exist and a field that is null both give a null QVariant, so callers can
// convert without a check and get 0, an empty text or an invalid date.
QVariant Waarde(const TDataSet& ds, const char* veld)
{
    const TField* field = ds.FindField(S(veld));
    return field == nullptr || field->IsNull() ? QVariant() : field->Value();
}

// Takes a date, a moment or a value that converts to one of them and drops the time of day. Null
// gives an invalid QDate, which callers test with isValid.
QDate Datum(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    // A value that does not convert to a moment gets a second try as a plain date.
    const QDateTime dt = value.toDateTime();
    return dt.isValid() ? dt.date() : value.toDate();
}

// Top and height are fixed, so the fields line up with the other widgets of a status panel; only
// the left edge and the width differ. The parent owns the result.
QLineEdit* Alleenlezen(QWidget* parent, const char* name, int left, int width)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    edit->setGeometry(left, 2, width, 21);
    return edit;
}

} // namespace

// --- one status

TStatusPanel::TStatusPanel(QWidget* parent) : QFrame(parent)
{
    // The children are placed by hand, without a layout. The height of 25 is also the step with
    // which BouwPanels stacks the panels: 0, 25, 50 and so on.
    resize(800, 25);
    FDatum = Alleenlezen(this, "EDDatum", 8, 121);
    FStatus = Alleenlezen(this, "EDStatus", 129, 146);
    FMeegedeeld = Named<QCheckBox>(S("CBMeegedeeld"), S("Meegedeeld aan de ouders"), this);
    FMeegedeeld->setToolTip(S("Leerling niet meer evalueren bij hermaken registers"));
    FMeegedeeld->move(300, 4);
    FMeegedeeld->adjustSize();
    FOpmerking = Named<QLineEdit>(S("EDOpmerking"), this);
    FOpmerking->setMaxLength(255);
    FOpmerking->setGeometry(360, 2, 410, 21);
    FVerwijder = Named<QPushButton>(S("BVerwijder"), S("X"), this);
    FVerwijder->setToolTip(S("Verwijderen van deze status"));
    FVerwijder->setGeometry(775, 2, 20, 20);
    // editingFinished also comes when the field merely loses focus, so the receiver has to compare
    // the text before it writes. The callback is looked up when the signal fires and may therefore
    // be assigned after construction.
    connect(FOpmerking, &QLineEdit::editingFinished, this, [this] {
        if (OnOpmerking)
            TQumoDlg::RunUserAction([this] { OnOpmerking(*this); });
    });
    // clicked comes from the user and not from setChecked, so filling the panel does not write the
    // status back.
    connect(FMeegedeeld, &QCheckBox::clicked, this, [this] {
        if (OnMeegedeeld)
            TQumoDlg::RunUserAction([this] { OnMeegedeeld(*this); });
    });
    connect(FVerwijder, &QPushButton::clicked, this, [this] {
        if (OnVerwijder)
            TQumoDlg::RunUserAction([this] { OnVerwijder(*this); });
    });
}

TStatusPanel::~TStatusPanel() = default;

// Fills the panel from one status row without calling back. The caller decides with meedelen
// whether the box may be used; an invalid moment leaves the date field empty.
void TStatusPanel::SetInfo(const QDateTime& datum, int statusID, const QString& status, bool meegedeeld,
                           bool meedelen, const QString& opmerking)
{
    FStatusID = statusID;
    FMeegedeeld->setProperty("tag", statusID);
    FVerwijder->setProperty("tag", statusID);
    FDatum->setText(datum.isValid() ? datum.toString(S("dd/MM/yyyy HH:mm")) : QString());
    FStatus->setText(status);
    // Keeps listeners of the box quiet while the stored value is put in, as this is no choice of
    // the user.
    const QSignalBlocker stil(FMeegedeeld);
    FMeegedeeld->setChecked(meegedeeld);
    FMeegedeeld->setEnabled(meedelen);
    FOpmerking->setText(opmerking);
}

// At the initial width of 800 the button stands at 775 and the remark is 775 - 5 - 360 = 410 wide,
// the same as in the constructor. At 1000 they become 975 and 610. Below 800 the button stays at
// 775.
void TStatusPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The remark stretches, the delete button keeps to the right.
    const int rechts = std::max(775, width() - 25);
    FVerwijder->move(rechts, 2);
    FOpmerking->resize(std::max(100, rechts - 5 - 360), 21);
}

// --- the card

TIRLeerlingFicheForm::TIRLeerlingFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Inschrijvingsregister Fiche leerling"));
    SetTabCaption(S("Fiche"));
    SetGroup(S("Inschrijvingsregister"));
    SetDefaultBrowserForm(S("TIRLeerlingenInRegistersForm"));
    AddReportDef(S("Leerling fiche"), S("IRLLFiche.arf"), true);
    AddReportDef(S(cMededeling), S("irmededelingNG.arf"));
    AddFormLink(S("Inschrijfwizard"), S("Inschrijfwizard"), S("TInschrijvingsWizardForm"));
    Screenrights::NoInsertOrDelete(*this);

    // The calculated fields are added before the dataset is opened, because OnCalcFields fills
    // them for every row and the edits further down bind to them by name.
    FCDSFiche = CreateClientDataSet(S("DSPIRFicheLeerling"), S("CDSFiche"));
    FCDSFiche->AddCalcField(S("DisplayNaam"), TFieldType::ftString, 100);
    FCDSFiche->AddCalcField(S("DisplayAdres"), TFieldType::ftString, 125);
    FCDSFiche->AddCalcField(S("IRI_VerslagSoort"), TFieldType::ftString, 1);
    FCDSFiche->AddCalcField(S("IRI_VOORRANGSGROEPOMSCHR"), TFieldType::ftString, 70);
    FCDSFiche->OnCalcFields = [](TDataSet& ds) {
        const QDate geboren = Datum(Waarde(ds, "LL_GEBOORTEDATUM"));
        // The three values go in with a single arg call, so a name that itself holds something
        // like %1 is not filled in a second time.
        ds.FieldByName(S("DisplayNaam"))
            ->SetAsString(S("%1 %2, %3")
                              .arg(ds.FieldByName(S("LL_NAAM"))->AsString(), ds.FieldByName(S("LL_VOORNAAM"))->AsString(),
                                   geboren.isValid() ? geboren.toString(S("dd/MM/yyyy")) : QString()));
        // The street decides whether there is an address at all: without it the whole text stays
        // empty, even when a town is known.
        const QString straat = ds.FieldByName(S("LA_STRAAT"))->AsString();
        const QString bus = ds.FieldByName(S("LA_STRAATBUS"))->AsString().trimmed();
        ds.FieldByName(S("DisplayAdres"))
            ->SetAsString(straat.isEmpty() ? QString()
                                           : S("%1 %2 %3, %4 %5")
                                                 .arg(straat, ds.FieldByName(S("LA_STRAATNR"))->AsString(),
                                                      bus.isEmpty() ? QString() : S("bus ") + bus,
                                                      ds.FieldByName(S("GM_POSTNUMMER"))->AsString(),
                                                      ds.FieldByName(S("GM_DEELGEMEENTE"))->AsString()));
        // Uses the same function as the combo box, so the letter in the dataset and the choice on
        // screen follow one rule.
        const int vlaggen = ds.FieldByName(S("IRI_VLAGGEN"))->AsInteger();
        ds.FieldByName(S("IRI_VerslagSoort"))
            ->SetAsString(VerslagSoort(vlaggen, !ds.FieldByName(S("IRI_DATUMINSCHRIJVINGSVERSLAG"))->IsNull()));
        // Null is kept apart from group 0: AsInteger alone could not tell "no group" from a group
        // with number 0.
        const TField* groep = ds.FieldByName(S("IRI_VOORRANGSGROEP"));
        ds.FieldByName(S("IRI_VOORRANGSGROEPOMSCHR"))
            ->SetAsString(groep->IsNull() ? QString() : Irtypes::StringVoorrangsgroep(groep->AsInteger()));
    };
    FCDSFiche->BeforePost = [this](TDataSet& ds) { FicheBeforePost(ds); };
    FCDSFiche->AfterOpen = [this](TDataSet&) { FicheGeopend(); };
    // The details go with the registration. With the statuses closed, BouwPanels removes the
    // panels and forgets the current status. The handler names datasets that are created further
    // down, which works because it runs only on a later close.
    FCDSFiche->AfterClose = [this](TDataSet&) {
        FCDSNummers->Close();
        FCDSStatus->Close();
        BouwPanels();
    };
    // The combo box for the kind of report is not bound to a field, so moving to another row,
    // posting and cancelling each have to bring it up to date.
    FCDSFiche->AfterScroll = [this](TDataSet&) { ToonVerslagSoort(); };
    FCDSFiche->AfterPost = [this](TDataSet&) { ToonVerslagSoort(); };
    FCDSFiche->AfterCancel = [this](TDataSet&) { ToonVerslagSoort(); };
    FDSFiche = CreateDataSource(FCDSFiche);
    SetMainDataSource(FDSFiche);

    // The capacities of one institution and school year, used as a lookup list for the register
    // numbers. The type is masked before it is turned into text, so other bits in IRC_NIVEAUTYPE
    // do not disturb the description.
    FCDSSelCapaciteit = CreateClientDataSet(S("DSPIRSelCapaciteit"), S("CDSSelCapaciteit"));
    FCDSSelCapaciteit->SetReadOnly(true);
    FCDSSelCapaciteit->AddCalcField(S("IRC_TypeOmschrijving"), TFieldType::ftString, 50);
    FCDSSelCapaciteit->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("IRC_TypeOmschrijving"))
            ->SetAsString(Irtypes::StringCapaciteit(Irtypes::MaskType(ds.FieldByName(S("IRC_NIVEAUTYPE"))->AsInteger())));
    };
    FCDSNummers = CreateClientDataSet(S("DSPIRInschrijvingsNummer"), S("CDSNummers"));
    FCDSNummers->SetReadOnly(true);
    FCDSNummers->AddCalcField(S("IRN_Capaciteit"), TFieldType::ftString, 255);
    FCDSNummers->AddCalcField(S("IRN_CapaciteitCode"), TFieldType::ftString, 20);
    FCDSNummers->AddCalcField(S("IRNNiveauTYpeOmschrijving"), TFieldType::ftString, 50);
    // A number row holds only the key of its capacity; type, code and description are looked up.
    // They stay blank when the key is null or the list of capacities is closed.
    FCDSNummers->OnCalcFields = [this](TDataSet& ds) {
        const QVariant cap = Waarde(ds, "IRN_CAPACITEIT_FK");
        const bool open = FCDSSelCapaciteit->Active() && !cap.isNull();
        const auto zoek = [&](const char* veld) {
            return open ? FCDSSelCapaciteit->Lookup(S("IRC_ID"), cap, S(veld)).toString() : QString();
        };
        ds.FieldByName(S("IRN_Capaciteit"))->SetAsString(zoek("IRC_NIVEAUOMSCHRIJVING"));
        ds.FieldByName(S("IRN_CapaciteitCode"))->SetAsString(zoek("IRC_NIVEAUCODE"));
        ds.FieldByName(S("IRNNiveauTYpeOmschrijving"))->SetAsString(zoek("IRC_TypeOmschrijving"));
    };
    // The lookup list has to be open before the first number row is calculated, otherwise its
    // capacity columns would come out empty.
    FCDSNummers->BeforeOpen = [this](TDataSet&) { OpenSelCapaciteit(); };
    FCDSNummers->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"IRN_VOLGNUMMER", "Volgnummer"},
                           {"IRNNiveauTYpeOmschrijving", "Type"},
                           {"IRN_CapaciteitCode", "Code"},
                           {"IRN_Capaciteit", "Omschrijving"}});
    };
    FCDSNummers->SetMasterdataSource(FDSFiche, S("IRI_ID"));
    FDSNummers = CreateDataSource(FCDSNummers);

    FCDSIRST = CreateClientDataSet(S("ParmDropDown"), S("CDSIRST"));
    FCDSIRST->SetReadOnly(true);
    FCDSIRST->ParamByName(S("P_TYPE"))->SetValue(S("IRST"));
    FCDSStatus = CreateClientDataSet(S("DSPIRInschrijvingsStatus"), S("CDSStatus"));
    FCDSStatus->SetIDField(S("IRS_ID"));
    FCDSStatus->BeforeOpen = [this](TDataSet&) {
        if (!FCDSIRST->Active())
            FCDSIRST->Open();
    };
    // Opening the statuses also sets the current status, because BouwPanels works it out; the
    // actions depend on it.
    FCDSStatus->AfterOpen = [this](TDataSet&) { BouwPanels(); };
    FCDSStatus->SetMasterdataSource(FDSFiche, S("IRI_ID"));
    FCDSMededeling = CreateClientDataSet(S("DSPIRMededelingNG"), S("CDSMededeling"));
    FCDSMededeling->SetReadOnly(true);

    // the pupil and the registration
    const auto veld = [this](const char* name, const char* field, bool readOnly = true) {
        // Fields made here are read-only unless the caller says otherwise. They show stored or
        // calculated texts that are not meant to be typed over on this card.
        auto* edit = Named<TQumoDBEdit>(S(name), this);
        edit->Bind(FDSFiche, S(field));
        edit->setReadOnly(readOnly);
        return edit;
    };
    // Unlike the text fields above, the date fields made here are left editable.
    const auto datum = [this](const char* name, const char* field) {
        auto* edit = Named<TQumoDBDateEdit>(S(name), this);
        edit->Bind(FDSFiche, S(field));
        return edit;
    };
    auto* gegevens = new QGroupBox(S("Inschrijving"), this);
    auto* form = new QFormLayout(gegevens);
    form->addRow(S("Leerling"), veld("EDNaam", "DisplayNaam"));
    form->addRow(S("Adres"), veld("EDAdres", "DisplayAdres"));
    form->addRow(S("Aanmeldingsnummer"), veld("EDAanmeldingsnummer", "IRI_AANMELDINGSNUMMER"));
    form->addRow(S("Tijdstip inschrijving"), veld("EDTijdstip", "IRI_INSCHRIJVINGSTIJDSTIP"));
    form->addRow(S("Met voorrang door"), veld("EDVoorrang", "IRI_VOORRANGSGROEPOMSCHR"));
    auto* begin = datum("EDBegindatum", "IRI_BEGINDATUM");
    begin->setToolTip(S("Eerste dag dat de leerling op school de lessen zal volgen of de instapdatum voor kleuters"));
    form->addRow(S("Datum eerste dag op school"), begin);
    auto* verslag = new QHBoxLayout();
    verslag->addWidget(datum("EDDatumVerslag", "IRI_DATUMINSCHRIJVINGSVERSLAG"));
    FCBVerslagSoort = Named<QComboBox>(S("CBVerslagSoort"), this);
    // The positions 0, 1 and 2 are used as numbers elsewhere: VerslagSoortGekozen reads them
    // through "IVG" and ToonVerslagSoort sets them. A change of order here has to be made in both.
    FCBVerslagSoort->addItems({S("Inschrijvingsverslag"), S("Verslag"), S("Gemotiveerd verslag")});
    // activated comes only when the user picks an entry, not when ToonVerslagSoort sets the index,
    // so showing a row does not put it in edit.
    connect(FCBVerslagSoort, &QComboBox::activated, this, Guarded([this] { VerslagSoortGekozen(); }));
    verslag->addWidget(FCBVerslagSoort);
    form->addRow(S("Verslag: datum en type"), verslag);
    for (const TVlag& vlag : cKenmerken) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBVlag%1").arg(vlag.Bit), this);
        box->setText(S(vlag.Tekst));
        box->Bind(FDSFiche, S("IRI_VLAGGEN"), vlag.Bit);
        // Bits 2 and 13 are shown but cannot be changed here; the other three flags of this group
        // can.
        box->setEnabled(!vlag.ReadOnly);
        form->addRow(QString(), box);
    }

    auto* motivering = Named<QGroupBox>(S("GBMotivering"), S("Motivering van niet gerealiseerd"), this);
    auto* redenen = new QVBoxLayout(motivering);
    for (const TVlag& vlag : cRedenVlaggen) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBReden%1").arg(vlag.Bit), motivering);
        box->setText(S(vlag.Tekst));
        box->Bind(FDSFiche, S("IRI_VLAGGEN"), vlag.Bit);
        redenen->addWidget(box);
        FRedenen << box;
        // toggled, not clicked, because the start date has to appear and disappear as well when
        // the bound value changes with the row. The handler uses the label and the date field that
        // are made after this loop, so the box may not toggle before they exist.
        if (vlag.Bit == cBitUitsluiting)
            connect(box, &QCheckBox::toggled, this, [this](bool aan) {
                FLStartUitsluiting->setVisible(aan);
                FEDStartUitsluiting->setVisible(aan);
            });
    }
    auto* uitsluiting = new QHBoxLayout();
    FLStartUitsluiting = Named<QLabel>(S("LStartUitsluiting"), S("Startdatum uitsluiting"), motivering);
    FEDStartUitsluiting = datum("EDStartUitsluiting", "IRI_STARTUITSLUITING");
    uitsluiting->addWidget(FLStartUitsluiting);
    uitsluiting->addWidget(FEDStartUitsluiting);
    redenen->addLayout(uitsluiting);
    // A signal comes only when the box changes, so the pair has to start hidden to agree with a
    // box that starts unticked.
    FLStartUitsluiting->setVisible(false);
    FEDStartUitsluiting->setVisible(false);

    // the registers and the statuses
    FLRegisters = Named<QLabel>(S("LRegisters"), S("Ingeschreven in registers voor "), this);
    FGridNummers = Named<TQumoDBgrid>(S("DBGNummers"), this);
    FGridNummers->SetDataSource(FDSNummers);
    FStatusArea = Named<QWidget>(S("PStatussen"), this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(FStatusArea);

    // the actions
    const auto actie = [this](const char* name, const char* caption, void (TIRLeerlingFicheForm::*slot)()) {
        auto* a = Named<QAction>(S(name), S(caption), this);
        connect(a, &QAction::triggered, this, Guarded([this, slot] { (this->*slot)(); }));
        addAction(a);
        return a;
    };
    FAUitschrijven = actie("AUitschrijven", "Uitschrijven", &TIRLeerlingFicheForm::Uitschrijven);
    FAInschrijven = actie("AInschrijven", "Inschrijven", &TIRLeerlingFicheForm::Inschrijven);
    FASchrap = actie("ASchrapUitRegister", "Schrap uit register", &TIRLeerlingFicheForm::SchrapUitRegister);
    FACommunicatie =
        actie("AOverzichtCommunicatie", "Overzicht communicatie", &TIRLeerlingFicheForm::OverzichtCommunicatie);
    FBCommunicatie = Named<QToolButton>(S("BOverzichtCommunicatie"), this);
    FBCommunicatie->setDefaultAction(FACommunicatie);
    FBCommunicatie->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A click on the button itself runs the overview; the arrow beside it opens the menu.
    FBCommunicatie->setPopupMode(QToolButton::MenuButtonPopup);
    FPMCommunicatie = Named<QMenu>(S("PMCommunicatie"), FBCommunicatie);
    FPMCommunicatie->addAction(FACommunicatie);
    FBCommunicatie->setMenu(FPMCommunicatie);

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    tools->addSeparator();
    tools->addActions({FAUitschrijven, FAInschrijven, FASchrap, FACommunicatie});

    auto* boven = new QHBoxLayout();
    boven->addWidget(gegevens, 3);
    auto* rechts = new QVBoxLayout();
    rechts->addWidget(motivering);
    rechts->addWidget(FBCommunicatie);
    rechts->addStretch(1);
    boven->addLayout(rechts, 2);
    auto* registers = new QWidget(this);
    auto* rl = new QVBoxLayout(registers);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(FLRegisters);
    rl->addWidget(FGridNummers);
    auto* splitter = Named<QSplitter>(S("SPRegisters"), Qt::Vertical, this);
    splitter->addWidget(registers);
    splitter->addWidget(scroll);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(boven);
    layout->addWidget(splitter, 1);
    resize(1000, 700);
    // Without a registration this leaves the actions for a row disabled until the master brings
    // one.
    UpdateActies();
}

TIRLeerlingFicheForm::~TIRLeerlingFicheForm() = default;

// Finds the box by bit position, not by mask. A bit outside the reasons, such as 13 for a
// newcomer, gives nullptr.
TQumoDBCheckFlags* TIRLeerlingFicheForm::CBReden(int bit) const
{
    for (TQumoDBCheckFlags* box : FRedenen)
        if (box->Bit() == bit)
            return box;
    return nullptr;
}

// Without a report date there is no kind, whatever the flags say. With a date, 0x800 gives "G",
// 0x1000 gives "V", both together (0x1800) give "G", and neither gives "I".
QString TIRLeerlingFicheForm::VerslagSoort(int vlaggen, bool metVerslagdatum)
{
    if (!metVerslagdatum)
        return QString();
    if ((vlaggen & cVlagGemotiveerd) != 0)
        return S("G");
    if ((vlaggen & cVlagVerslag) != 0)
        return S("V");
    return S("I");
}

// Judges a registration on its values alone, so it can be called without a form. The first broken
// rule ends the check with its message in Fout; the warning is worked out only when no rule is
// broken.
TIRFicheControle TIRLeerlingFicheForm::Controleer(int oudeVlaggen, int nieuweVlaggen, bool zonderStartUitsluiting,
                                                  bool heeftG, bool heeftN, bool heeftUI, bool uitschrijven)
{
    TIRFicheControle result;
    // An exclusion without a start date is refused before the reasons are counted, so the user
    // first hears about the missing date.
    if ((nieuweVlaggen & (1 << cBitUitsluiting)) != 0 && zonderStartUitsluiting) {
        result.Fout = S("Bij motivering 'Definitief uitgeschreven t.g.v. tuchtmaatregel' moet de startdatum van de "
                        "uitsluiting opgegeven worden.");
        return result;
    }
    const int aantal = BitCount(nieuweVlaggen & cRedenMasker);
    if (aantal > 1) {
        result.Fout = Fout("mag maar 1");
        return result;
    }
    // No "G" status, or an "N" beside it, asks for exactly one reason. More than one was refused
    // above, so what fails here is a count of 0.
    if ((!heeftG || heeftN) && aantal != 1) {
        result.Fout = Fout("moet een");
        return result;
    }
    // What remains is a registration with "G" and without "N". It may carry no reason, unless it
    // has the status "UI" or is being withdrawn at this moment; in those two cases both 0 and 1
    // are accepted.
    if (!heeftN && !heeftUI && !uitschrijven && aantal != 0) {
        result.Fout = Fout("mag geen");
        return result;
    }
    // Compares whether any of the bits 7 to 10 is set, not which one. Going from bit 5 to bit 8
    // warns; going from bit 7 to bit 10 does not.
    result.Waarschuwing = ((oudeVlaggen & cTuchtRedenen) != 0) != ((nieuweVlaggen & cTuchtRedenen) != 0);
    return result;
}

// --- institution, school year and master

void TIRLeerlingFicheForm::SetISID(int value)
{
    // The value wins over that of the registration as soon as it is above 0. The list opens only
    // once both an institution and a school year are known, so the two setters can be called in
    // either order.
    FISID = value;
    OpenSelCapaciteit();
}

void TIRLeerlingFicheForm::SetSJID(int value)
{
    FSJID = value;
    OpenSelCapaciteit();
}

// Brings the list of capacities in line with the institution and year. It may be called as often
// as needed: when nothing changed it does nothing, and with either id still unknown the list stays
// closed.
void TIRLeerlingFicheForm::OpenSelCapaciteit()
{
    int isID = FISID;
    int sjID = FSJID;
    // Without an opener's values, those of the registration.
    if (FCDSFiche->Active() && !FCDSFiche->IsEmpty()) {
        if (isID <= 0)
            isID = FCDSFiche->FieldByName(S("IRI_INSTELLING_FK"))->AsInteger();
        if (sjID <= 0)
            sjID = FCDSFiche->FieldByName(S("IRI_SCHOOLJAAR_FK"))->AsInteger();
    }
    // This runs before each opening of the numbers, so an open list with the same two ids is kept
    // rather than fetched again.
    const TParam* is = FCDSSelCapaciteit->FindParam(S("ISID"));
    const TParam* sj = FCDSSelCapaciteit->FindParam(S("SJID"));
    if (FCDSSelCapaciteit->Active() && is && sj && is->Value().toInt() == isID && sj->Value().toInt() == sjID)
        return;
    // The parameters are changed while the dataset is closed, so the rows in it belong to the ids
    // it carries.
    FCDSSelCapaciteit->Close();
    FCDSSelCapaciteit->ParamByName(S("ISID"))->SetValue(isID);
    FCDSSelCapaciteit->ParamByName(S("SJID"))->SetValue(sjID);
    if (isID > 0 && sjID > 0)
        FCDSSelCapaciteit->Open();
}

void TIRLeerlingFicheForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master the card keeps the registration it has.
    if (master == nullptr)
        return;
    // The master need not hold IRI_ID itself, as long as a source that does can be found from it.
    // Without that field the card could not follow any registration, so this is an error and not
    // an empty card.
    TDataSource* bron = FindDataSourceWithField(master, S("IRI_ID"));
    if (bron == nullptr)
        Qumoutils::RaiseClientError(S("Kon het veld IRI_ID niet vinden in de master datasource"));
    // Closed first, which also clears the numbers, statuses and panels of the previous
    // registration. Opening then runs FicheGeopend, which fills them for the new one.
    FCDSFiche->Close();
    FCDSFiche->SetMasterdataSource(bron, S("IRI_ID"));
    FCDSFiche->Open();
}

// The guarded way to read the registration: closed, empty, unknown field and null all give a null
// QVariant. Numbers read through it become 0 and texts become empty.
QVariant TIRLeerlingFicheForm::Veld(const char* name) const
{
    if (!FCDSFiche->Active() || FCDSFiche->IsEmpty())
        return {};
    return Waarde(*FCDSFiche, name);
}

// Gives -1 when there is no registration, so the actions can refuse with a single test on <= 0.
int TIRLeerlingFicheForm::IRIID() const
{
    const QVariant id = Veld("IRI_ID");
    return id.isNull() ? -1 : id.toInt();
}

int TIRLeerlingFicheForm::Vlaggen() const
{
    return Veld("IRI_VLAGGEN").toInt();
}

void TIRLeerlingFicheForm::FicheGeopend()
{
    // Only now can the institution and year of the registration itself be read. The list of
    // capacities comes first because the numbers opened below look up their texts in it.
    OpenSelCapaciteit();
    // The kind of report can be chosen once a report date is given.
    FCDSFiche->FieldByName(S("IRI_DATUMINSCHRIJVINGSVERSLAG"))->OnChange = [this](TField&) { ToonVerslagSoort(); };
    // The numbers and statuses open with the registration.
    for (TQumoClientDataSet* ds : {FCDSNummers, FCDSStatus})
        if (!ds->Active())
            ds->Open();
    FLRegisters->setText(S("Ingeschreven in registers voor ") + Veld("DisplayNaam").toString());
    ToonVerslagSoort();
    UpdateActies();
}

// --- the statuses

void TIRLeerlingFicheForm::BouwPanels()
{
    // The panels are deleted at once, so this may not run directly from a signal of one of them;
    // the delete button below therefore queues its call.
    qDeleteAll(FPanelList);
    FPanelList.clear();
    FHuidigeStatus = -1;
    if (!FCDSStatus->Active()) {
        UpdateActies();
        return;
    }
    // The rows are copied out before any panel is made, so sorting and drawing do not depend on
    // the order or the position of the dataset.
    struct TRij
    {
        QDateTime Tijdstip;
        int ID;
        QString Status;
        QString Code;
        int Vlaggen;
        QString Opmerking;
    };
    QList<TRij> rijen;
    for (FCDSStatus->First(); !FCDSStatus->Eof(); FCDSStatus->Next())
        rijen << TRij{FCDSStatus->FieldByName(S("IRS_TIJDSTIP"))->Value().toDateTime(),
                      FCDSStatus->FieldByName(S("IRS_ID"))->AsInteger(),
                      FCDSStatus->FieldByName(S("IRS_Status"))->AsString(),
                      FCDSStatus->FieldByName(S("IRS_StatusCode"))->AsString().trimmed(),
                      FCDSStatus->FieldByName(S("IRS_VLAGGEN"))->AsInteger(),
                      FCDSStatus->FieldByName(S("IRS_OPMERKING"))->AsString()};
    // Oldest first. The sort is stable, so of two statuses with the same moment the one later in
    // the dataset stays later and becomes the current one below.
    std::stable_sort(rijen.begin(), rijen.end(), [](const TRij& a, const TRij& b) { return a.Tijdstip < b.Tijdstip; });
    int top = 0;
    for (const TRij& rij : std::as_const(rijen)) {
        auto* panel = Named<TStatusPanel>(S("StatusPanel%1").arg(rij.ID), FStatusArea);
        // Value 2 in IRS_VLAGGEN is the box for having told the parents. It can be changed only on
        // a status "G"; on the others it is shown but disabled.
        panel->SetInfo(rij.Tijdstip, rij.ID, rij.Status, (rij.Vlaggen & 2) != 0, rij.Code == QLatin1String("G"),
                       rij.Opmerking);
        panel->move(0, top);
        panel->show();
        top += panel->height();
        panel->OnOpmerking = [this](TStatusPanel& p) {
            const QString tekst = p.EDOpmerking()->text();
            // The text is captured by reference, which holds because the change runs inside
            // SchrijfStatus and is finished before it returns.
            SchrijfStatus(p.StatusID(), [&tekst](TDataSet& ds) {
                // Leaving the field without typing also ends up here; the comparison avoids
                // setting a value that is already there.
                if (ds.FieldByName(S("IRS_OPMERKING"))->AsString() != tekst)
                    ds.FieldByName(S("IRS_OPMERKING"))->SetAsString(tekst);
            });
            PanelGeraakt(p);
        };
        panel->OnMeegedeeld = [this](TStatusPanel& p) {
            const bool aan = p.CBMeegedeeld()->isChecked();
            SchrijfStatus(p.StatusID(), [aan](TDataSet& ds) {
                const int vlaggen = ds.FieldByName(S("IRS_VLAGGEN"))->AsInteger();
                // Only value 2 changes and the other flags stay: 5 becomes 7 when ticked, and 7
                // becomes 5 again when unticked.
                const int nieuw = aan ? (vlaggen | 2) : (vlaggen & ~2);
                if (nieuw != vlaggen)
                    ds.FieldByName(S("IRS_VLAGGEN"))->SetAsInteger(nieuw);
            });
            PanelGeraakt(p);
        };
        panel->OnVerwijder = [this](TStatusPanel& p) {
            // The id is taken out of the panel first, and the row is located again because the
            // dataset may stand on another status by now.
            const int id = p.StatusID();
            if (FCDSStatus->Locate(S("IRS_ID"), id))
                FCDSStatus->Delete();
            // The panel goes with the rebuild, after its own click.
            QMetaObject::invokeMethod(this, [this] { BouwPanels(); }, Qt::QueuedConnection);
        };
        FPanelList << panel;
    }
    FStatusArea->setMinimumHeight(top);
    // After the sort the last row holds the latest moment. Without rows the current status stays
    // -1 and its code reads as empty.
    if (!rijen.isEmpty())
        FHuidigeStatus = rijen.last().ID;
    UpdateActies();
}

// The panel last worked in counts as the current status, even when it is not the latest. Changing
// the remark of an older "N" thus makes Inschrijven available until the panels are rebuilt.
void TIRLeerlingFicheForm::PanelGeraakt(TStatusPanel& panel)
{
    FHuidigeStatus = panel.StatusID();
    UpdateActies();
}

// Applies one change to the status with this id. A status that is no longer in the dataset is
// passed over without a message.
void TIRLeerlingFicheForm::SchrijfStatus(int statusID, const std::function<void(TDataSet&)>& wijziging)
{
    if (!FCDSStatus->Locate(S("IRS_ID"), statusID))
        return;
    // An edit that was already open belongs to whoever started it: the change joins it, and
    // neither the post nor the cancel is done here.
    const bool bewerkte = FCDSStatus->State() == dsEdit;
    if (!bewerkte)
        FCDSStatus->Edit();
    try {
        wijziging(*FCDSStatus);
        if (!bewerkte)
            FCDSStatus->Post();
    } catch (...) {
        // Takes back only an edit begun here, so a refused change does not leave the dataset in
        // edit; the error still goes on to the caller.
        if (!bewerkte)
            FCDSStatus->Cancel();
        throw;
    }
}

// Looks for a status with this code anywhere in the history, not just the current one. Finding it
// moves the status dataset to that row, so callers may not count on its position afterwards.
bool TIRLeerlingFicheForm::HeeftStatus(const QString& code) const
{
    if (!FCDSStatus->Active())
        return false;
    return FCDSStatus->Locate(S("IRS_StatusCode"), code);
}

// Empty when the statuses are closed or none is current. The code is trimmed because callers
// compare it with a single letter.
QString TIRLeerlingFicheForm::HuidigeStatusCode() const
{
    if (!FCDSStatus->Active() || FHuidigeStatus <= 0)
        return QString();
    return FCDSStatus->Lookup(S("IRS_ID"), FHuidigeStatus, S("IRS_StatusCode")).toString().trimmed();
}

void TIRLeerlingFicheForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The communication button's menu offers only the overview itself.
    const QList<QAction*> items = FPMCommunicatie->actions();
    // Starts at 1 to keep the first entry, which is the overview added in the constructor. The
    // list is a copy, so removing from the menu does not upset the loop.
    for (qsizetype i = 1; i < items.size(); ++i)
        FPMCommunicatie->removeAction(items[i]);
    UpdateActies();
}

void TIRLeerlingFicheForm::UpdateActies()
{
    // Makes the method harmless when it is called before the actions exist.
    if (FAUitschrijven == nullptr)
        return;
    const bool rij = IRIID() > 0;
    const QString code = HuidigeStatusCode();
    // Withdrawing is offered unless the current status is "U"; registering only from "N". A
    // registration without statuses has an empty code, so it can be withdrawn but not registered.
    FAUitschrijven->setEnabled(rij && code != QLatin1String("U"));
    FAInschrijven->setEnabled(rij && code == QLatin1String("N"));
    FASchrap->setEnabled(rij && CanEdit());
    // The department's communication: any right beyond reading.
    FACommunicatie->setEnabled((RightsMask() & (RightInsert | RightEdit | RightDelete)) != 0);
}

// --- the kind of report

void TIRLeerlingFicheForm::ToonVerslagSoort()
{
    // While VerslagSoortGekozen changes the flags, dataset events could come back here and put the
    // combo box on the old kind before the new flags are written.
    if (FBerekenVerslagSoort)
        return;
    // Without a report date the kind is empty: the box then falls back to the first entry and is
    // disabled.
    const QString soort = VerslagSoort(Vlaggen(), !Veld("IRI_DATUMINSCHRIJVINGSVERSLAG").isNull());
    const QSignalBlocker stil(FCBVerslagSoort);
    FCBVerslagSoort->setCurrentIndex(soort == QLatin1String("G") ? 2 : soort == QLatin1String("V") ? 1 : 0);
    FCBVerslagSoort->setEnabled(!soort.isEmpty());
}

void TIRLeerlingFicheForm::VerslagSoortGekozen()
{
    if (IRIID() <= 0)
        return;
    // Cleared by the guard at the end, also when the edit or the field raises an error; otherwise
    // the box would no longer follow the data.
    FBerekenVerslagSoort = true;
    const auto klaar = qScopeGuard([this] { FBerekenVerslagSoort = false; });
    // The index picks the letter: 0 is I, 1 is V and 2 is G. The clamp turns -1, no entry chosen,
    // into the first one.
    const char soort = "IVG"[std::clamp(FCBVerslagSoort->currentIndex(), 0, 2)];
    // Both kind bits are cleared before one is set, so the kinds exclude each other and the other
    // flags survive: 0x1004 with G chosen becomes 0x804.
    int vlaggen = Vlaggen() & ~(cVlagGemotiveerd | cVlagVerslag);
    if (soort == 'G')
        vlaggen |= cVlagGemotiveerd;
    else if (soort == 'V')
        vlaggen |= cVlagVerslag;
    // An edit that is already open is used as it is. The change is not posted here; it waits for
    // the user to save or cancel the card.
    if (FCDSFiche->State() != dsEdit && FCDSFiche->State() != dsInsert)
        FCDSFiche->Edit();
    FCDSFiche->FieldByName(S("IRI_VLAGGEN"))->SetAsInteger(vlaggen);
}

// --- saving

void TIRLeerlingFicheForm::FicheBeforePost(TDataSet& ds)
{
    // The stored and the new flags are both needed: the rules look at the new ones, the warning at
    // the difference between the two.
    const TField* vlaggen = ds.FieldByName(S("IRI_VLAGGEN"));
    const int oud = vlaggen->OldValue().toInt();
    const int nieuw = vlaggen->AsInteger();
    const TIRFicheControle controle =
        Controleer(oud, nieuw, ds.FieldByName(S("IRI_STARTUITSLUITING"))->IsNull(), HeeftStatus(S("G")),
                   HeeftStatus(S("N")), HeeftStatus(S("UI")), Unsubscribing);
    // Raising here, before the post, keeps the registration from being saved and leaves the input
    // for the user to correct.
    if (!controle.Fout.isEmpty())
        Qumoutils::RaiseClientError(controle.Fout);
    // Only a notice: there is nothing to choose but OK, and the save goes on after it.
    if (controle.Waarschuwing)
        Qumodlg::MessageDlg(S("De wijziging van de reden niet gerealiseerd kan gevolgen hebben voor andere leerlingen "
                              "na het hermaken van de registers !"),
                            mtWarning, {mbOK});
}

// --- the actions

void TIRLeerlingFicheForm::SchrapUitRegister()
{
    if (IRIID() <= 0)
        return;
    const QString vraag = S("Bent u zeker dat u ") + Veld("LL_VOORNAAM").toString() + S(" ")
                          + Veld("LL_NAAM").toString() + S(" wilt verwijderen uit het inschrijvingsregister ?");
    if (Qumodlg::MessageDlg(vraag, mtWarning, {mbYes, mbNo}) != mrYes)
        return;
    // Reached only after an explicit Yes; closing the question in another way keeps the
    // registration.
    FCDSFiche->Delete();
    BouwPanels();
}

void TIRLeerlingFicheForm::Uitschrijven()
{
    // The order matters: ask for the reason, put its dates on the card, save the card, run the
    // job, then read again. When saving fails the job does not run.
    const int iriID = IRIID();
    if (iriID <= 0)
        return;
    const int vlaggen = Vlaggen();
    TIRUitschrijvingDialog dialoog(this);
    dialoog.setObjectName(S("IRUitschrijvingDialog"));
    // A registration without a location is passed as -1, so that it cannot be taken for a location
    // with key 0.
    dialoog.Init(GetConnection(), Veld("IRI_INSTELLING_FK").toInt(), vlaggen, Veld("IS_FLAGS").toInt(),
                 Veld("IRI_VESTIGINGSPLAATS_FK").isNull() ? -1 : Veld("IRI_VESTIGINGSPLAATS_FK").toInt(), Nu(),
                 Datum(Veld("IRI_DATUMINSCHRIJVINGSVERSLAG")), Datum(Veld("IRI_STARTUITSLUITING")));
    // The dialog opens with the reason the card already points to. When the report flag and the
    // exclusion are both set, the report goes first.
    if ((vlaggen & cVlagVerslag) != 0) {
        dialoog.SetReden(TIRUitschrijvingDialog::OntbindendeVoorwaarden);
        dialoog.EDDatumVerslag()->SetDate(Datum(Veld("IRI_DATUMINSCHRIJVINGSVERSLAG")));
    } else if ((vlaggen & (1 << cBitUitsluiting)) != 0) {
        dialoog.SetReden(TIRUitschrijvingDialog::Tuchtmaatregel);
        dialoog.EDStartUitsluiting()->SetDate(Datum(Veld("IRI_STARTUITSLUITING")));
    }
    if (dialoog.exec() != QDialog::Accepted)
        return;
    const int reden = dialoog.Reden();
    // The values are recognised by their place, so the empty entries have to stay where they are.
    const QVariant data = CreateJobData({Veld("IRI_INSTELLING_FK"), dialoog.GetTijdstip(), QVariant(), 1, iriID, reden,
                                         QVariant(), dialoog.GetVestigingsplaats()});
    // The card takes what the reason brings, and is saved before the job.
    if (reden == TIRUitschrijvingDialog::OntbindendeVoorwaarden
        || reden == TIRUitschrijvingDialog::Tuchtmaatregel) {
        // A card the user was already editing keeps that edit, so those changes are saved together
        // with the date of the reason.
        if (FCDSFiche->State() != dsEdit)
            FCDSFiche->Edit();
        if (reden == TIRUitschrijvingDialog::OntbindendeVoorwaarden) {
            FCDSFiche->FieldByName(S("IRI_DATUMINSCHRIJVINGSVERSLAG"))->SetValue(dialoog.Verslagdatum());
            FCDSFiche->FieldByName(S("IRI_VLAGGEN"))->SetAsInteger(Vlaggen() | cVlagVerslag);
        } else {
            FCDSFiche->FieldByName(S("IRI_STARTUITSLUITING"))->SetValue(dialoog.StartUitsluiting());
        }
    }
    {
        // Lets Controleer accept a reason on a registration that has only "G". The guard ends this
        // after the block, also when the post is refused, so later saves are checked in full
        // again.
        Unsubscribing = true;
        const auto klaar = qScopeGuard([this] { Unsubscribing = false; });
        if (FCDSFiche->State() == dsEdit)
            FCDSFiche->Post();
    }
    ExecuteJob(cJobUitschrijven, 0, data);
    // For the other reasons the registration is read again after the job; for an own decision only
    // the statuses are.
    if (reden != cEigenBeslissing)
        FCDSFiche->Reopen();
    FCDSStatus->Reopen();
    BouwPanels();
}

void TIRLeerlingFicheForm::Inschrijven()
{
    // The wizard is filled in DoCreateLinkForm, which recognises it by this same link name.
    OpenFormLink(S("Inschrijfwizard"));
}

void TIRLeerlingFicheForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (link.Name != QLatin1String("Inschrijfwizard"))
        return;
    // Without the wizard's registration data, or without a registration on the card, the form
    // opens unfilled.
    TInschrijfRegInfo* info = Llwizardcomm::GetIRInfoFromWizard(&form);
    if (info == nullptr || IRIID() <= 0)
        return;
    const int vlaggen = Vlaggen();
    info->SetIRIID(IRIID());
    // Keys and numbers that are null on the card reach the wizard as 0.
    info->Setaanmeldingsnnr(Veld("IRI_AANMELDINGSNUMMER").toInt());
    info->SetISID(Veld("IRI_INSTELLING_FK").toInt());
    info->SetVoorrangsgroep(Veld("IRI_VOORRANGSGROEP").toInt());
    // The flags are handed over as separate booleans: bits 13, 14 and 2. Flags of 0x2004 thus give
    // a newcomer who is also an indicator pupil.
    info->SetAnderstaligeNieuwkomer((vlaggen & (1 << 13)) != 0);
    info->SetGewezenAnderstaligeNieuwkomer((vlaggen & (1 << 14)) != 0);
    info->SetIndicatorLL((vlaggen & (1 << 2)) != 0);
    info->SetAGID(Veld("IRI_ADMGROEP_FK").toInt());
    info->SetVPID(Veld("IRI_VESTIGINGSPLAATS_FK").toInt());
    info->SetKLID(Veld("IRI_PEDAGOGISCHEEENHEID_FK").toInt());
    const QDate begin = Datum(Veld("IRI_BEGINDATUM"));
    // A valid date becomes midnight of that day, because QDateTime fills in midnight for an
    // invalid QTime. A missing date is passed as an invalid moment.
    info->SetBeginDatum(begin.isValid() ? QDateTime(begin, QTime()) : QDateTime());
    const QDate verslag = Datum(Veld("IRI_DATUMINSCHRIJVINGSVERSLAG"));
    info->SetDatumInschrijvingsverslag(verslag.isValid() ? QDateTime(verslag, QTime()) : QDateTime());
    // The moment of the last status when it is "G"; else the user gives it.
    QDateTime tijdstip;
    if (FCDSStatus->Active() && !FCDSStatus->IsEmpty()) {
        QDateTime laatste;
        QString code;
        for (FCDSStatus->First(); !FCDSStatus->Eof(); FCDSStatus->Next()) {
            const QDateTime t = FCDSStatus->FieldByName(S("IRS_TIJDSTIP"))->Value().toDateTime();
            // With equal moments the later row wins, as in the sorting of the panels. This looks
            // at the latest status, not at the panel last touched.
            if (!laatste.isValid() || t >= laatste) {
                laatste = t;
                code = FCDSStatus->FieldByName(S("IRS_StatusCode"))->AsString().trimmed();
            }
        }
        if (code == QLatin1String("G"))
            tijdstip = laatste;
    }
    // Reached when there are no statuses or the latest is not "G". Cancelling the question leaves
    // the moment invalid, and the wizard receives it that way.
    if (!tijdstip.isValid()) {
        TDateTimeDialog dialoog(this);
        dialoog.setObjectName(S("DateTimeDialog"));
        dialoog.setWindowTitle(S("Geef datum en tijd van inschrijven"));
        dialoog.SetTijdstip(Nu());
        if (dialoog.ShowModal() == mrOk)
            tijdstip = dialoog.Tijdstip();
    }
    info->SetTijdstip(tijdstip);
    info->SetLLID(Veld("IRI_LEERLING_FK").toInt());
}

void TIRLeerlingFicheForm::OverzichtCommunicatie()
{
    if (IRIID() <= 0)
        return;
    TDepartementCallsDialog dialoog(this);
    dialoog.setObjectName(S("DepartementCallsDialog"));
    dialoog.SetHeader(S("Discimus communicatie voor weigering leerling %s %s"),
                      {Veld("LL_VOORNAAM").toString(), Veld("LL_NAAM").toString()});
    // The filter is a list of names and values: institution 12 and pupil 345 give
    // IS_ID=12,LL_ID=345.
    dialoog.InitData(DMQumo(), S("DSPDiscimusWeigering"),
                     S("IS_ID=%1,LL_ID=%2").arg(Veld("IRI_INSTELLING_FK").toInt()).arg(Veld("IRI_LEERLING_FK").toInt()));
    Qumodlg::CenterOnScreen(dialoog);
    dialoog.ShowModal();
}

// --- printing

bool TIRLeerlingFicheForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // Names chosen for an earlier print may not end up on this one; when left empty they are
    // printed as "-".
    FFunctieIM.clear();
    FGemandateerdeIM.clear();
    if (reportName != QLatin1String(cMededeling))
        return true;
    // Asked for once and then kept, so later notices printed from this card use the same job id.
    if (FJobid <= 0)
        FJobid = GetJobID();
    ExecuteJob(cJobMededeling, FJobid, IRIID());
    TSelectISContactpersoonDialog dialoog(this);
    dialoog.setObjectName(S("SelectISContactpersoonDialog"));
    dialoog.InitDialog(DMQumo(), S("Selecteer de gemandateerde van de inrichtende macht:"), S("VOLMIM"),
                       S("Gemandateerde I.M."), S("Functie"), Veld("IRI_INSTELLING_FK").toInt(), true);
    // Without a chosen person the notice is not printed. The job is then run once more under the
    // same id with 0 in place of the registration, as it is after a finished print.
    if (dialoog.ShowModal() != mrOk) {
        ExecuteJob(cJobMededeling, FJobid, 0);
        return false;
    }
    FFunctieIM = dialoog.GetFunctie();
    FGemandateerdeIM = dialoog.GetCP();
    // Reopened for each print, after the job has run, so the report does not show the rows of a
    // previous registration.
    FCDSMededeling->Close();
    FCDSMededeling->ParamByName(S("J_JOBID"))->SetValue(FJobid);
    FCDSMededeling->Open();
    return true;
}

void TIRLeerlingFicheForm::DoAfterPrint(const QString& reportName)
{
    TQumoDBForm::DoAfterPrint(reportName);
    // The job id stays set after the first notice, so from then on this step also follows a print
    // of the other report.
    if (FJobid > 0)
        ExecuteJob(cJobMededeling, FJobid, 0);
}

void TIRLeerlingFicheForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    params << S("IRI_ID=%1").arg(IRIID()) << S("jobid=%1").arg(FJobid)
           << S("IS_ID=%1").arg(Veld("IRI_INSTELLING_FK").toInt());
    const QDate begin = Datum(Veld("IRI_BEGINDATUM"));
    const QDate datum = Dbchecks::GetIRDatumInSchooljaarFrom(Datum(Veld("LL_GEBOORTEDATUM")),
                                                             Datum(Veld("IRI_INSCHRIJVINGSTIJDSTIP")), begin);
    // Month first here, unlike the dates on screen: 1 September 2024 is passed as 09/01/2024. An
    // invalid date gives an empty value.
    params << S("registerdatum=") + (datum.isValid() ? datum.toString(S("MM/dd/yyyy")) : QString());
    params << S("FunctieIM=") + (FFunctieIM.isEmpty() ? S("-") : FFunctieIM);
    params << S("GemandateerdeIM=") + (FGemandateerdeIM.isEmpty() ? S("-") : FGemandateerdeIM);
}

QList<TDataSet*> TIRLeerlingFicheForm::ExtraReportDataSets() const
{
    // The notice data is opened only in DoBeforePrint for the report that needs it; for the other
    // report it may be closed or still hold an earlier notice.
    return {FCDSMededeling, FCDSStatus, FCDSNummers};
}

QString TIRLeerlingFicheForm::GetReportFileName(const QString& reportName)
{
    // The shipped layout unless the report folder has one of that name.
    Appqumoglue::MaybeInitAppPrint();
    return Printmanager::PrintManager()->ReportFileOrShipped(TQumoDBForm::GetReportFileName(reportName),
                                                             S(":/pupilgov/reports"));
}

// --- settings

void TIRLeerlingFicheForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section + S(".Settings"), S("GridSize"), FGridNummers->height());
}

void TIRLeerlingFicheForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // The size in use serves as the default, so a first start without stored settings keeps it.
    FGridSize = ini.ReadInteger(section + S(".Settings"), S("GridSize"), FGridSize);
    // The statuses get what is left, with at least 100: a splitter of 500 and a stored 200 give
    // 200 and 300. When the sum does not fit, QSplitter scales both parts.
    if (auto* splitter = findChild<QSplitter*>(S("SPRegisters")))
        splitter->setSizes({FGridSize, std::max(100, splitter->height() - FGridSize)});
}

// --- the status overview frame

TLLIRStatusOverzicht::TLLIRStatusOverzicht(QWidget* parent) : QFrame(parent)
{
    FGridStatus = Named<TQumoDBgrid>(S("DBGStatus"), this);
    FGridNummers = Named<TQumoDBgrid>(S("DBGCapaciteiten"), this);
    FAUitschrijven = Named<QAction>(S("AUitschrijven"), S("&Uitschrijven"), this);
    connect(FAUitschrijven, &QAction::triggered, this, TQumoDlg::Guarded([this] { Actie(); }));
    addAction(FAUitschrijven);
    auto* knop = Named<QPushButton>(S("BUitschrijven"), this);
    connect(knop, &QPushButton::clicked, FAUitschrijven, &QAction::trigger);
    // The button has no text or state of its own and follows the action, whose caption switches
    // between withdrawing and undoing it.
    connect(FAUitschrijven, &QAction::changed, knop, [this, knop] {
        knop->setText(FAUitschrijven->text());
        knop->setEnabled(FAUitschrijven->isEnabled());
    });
    // The signal comes only on a change, so the first caption has to be copied by hand.
    knop->setText(FAUitschrijven->text());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Status veranderingen"), this));
    layout->addWidget(FGridStatus);
    layout->addWidget(new QLabel(S("Capaciteiten"), this));
    layout->addWidget(FGridNummers);
    layout->addWidget(knop);
    // There is no status dataset yet, so this disables the action, and the connection above passes
    // that on to the button.
    UpdateActie();
}

TLLIRStatusOverzicht::~TLLIRStatusOverzicht() = default;

void TLLIRStatusOverzicht::Initialize(TDMQumo* dataModule)
{
    // Has to come before the setters: without these datasets they only remember their value and
    // open nothing. Without a data module the datasets get no connection.
    FConnection = dataModule ? dataModule->GetConnection() : nullptr;
    FIRST = std::make_unique<TQumoClientDataSet>(S("ParmDropDown"), FConnection);
    FIRST->ParamByName(S("P_TYPE"))->SetValue(S("IRST"));
    FCapaciteiten = std::make_unique<TQumoClientDataSet>(S("DSPIRSelCapaciteit"), FConnection);
    FCapaciteiten->AddCalcField(S("IRC_TypeOmschrijving"), TFieldType::ftString, 50);
    FCapaciteiten->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("IRC_TypeOmschrijving"))
            ->SetAsString(Irtypes::StringCapaciteit(Irtypes::MaskType(ds.FieldByName(S("IRC_NIVEAUTYPE"))->AsInteger())));
    };
    FStatus = std::make_unique<TQumoClientDataSet>(S("DSPIRInschrijvingsStatus"), FConnection);
    FStatus->SetIDField(S("IRS_ID"));
    // Each opening sets the columns and then the action, since the caption depends on the rows
    // just read.
    FStatus->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{"IRS_TIJDSTIP", "Tijdstip"}, {"IRS_Status", "Status"}});
        UpdateActie();
    };
    FNummers = std::make_unique<TQumoClientDataSet>(S("DSPIRInschrijvingsNummer"), FConnection);
    FNummers->SetReadOnly(true);
    FNummers->AddCalcField(S("IRN_Capaciteit"), TFieldType::ftString, 255);
    FNummers->AddCalcField(S("IRN_CapaciteitCode"), TFieldType::ftString, 20);
    FNummers->AddCalcField(S("IRNNiveauTYpeOmschrijving"), TFieldType::ftString, 50);
    // As on the card, the texts come from the list of capacities and stay blank while it is
    // closed. This is why OpenCapaciteiten opens the numbers again.
    FNummers->OnCalcFields = [this](TDataSet& ds) {
        const QVariant cap = Waarde(ds, "IRN_CAPACITEIT_FK");
        const bool open = FCapaciteiten->Active() && !cap.isNull();
        const auto zoek = [&](const char* veld) {
            return open ? FCapaciteiten->Lookup(S("IRC_ID"), cap, S(veld)).toString() : QString();
        };
        ds.FieldByName(S("IRN_Capaciteit"))->SetAsString(zoek("IRC_NIVEAUOMSCHRIJVING"));
        ds.FieldByName(S("IRN_CapaciteitCode"))->SetAsString(zoek("IRC_NIVEAUCODE"));
        ds.FieldByName(S("IRNNiveauTYpeOmschrijving"))->SetAsString(zoek("IRC_TypeOmschrijving"));
    };
    FNummers->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"IRN_VOLGNUMMER", "Volgnummer"},
                           {"IRNNiveauTYpeOmschrijving", "Type"},
                           {"IRN_CapaciteitCode", "Code"},
                           {"IRN_Capaciteit", "Omschrijving"}});
    };
    // The grids only borrow these sources; the frame owns both the sources and the datasets behind
    // them.
    FDSStatus = std::make_unique<TDataSource>(FStatus.get());
    FDSNummers = std::make_unique<TDataSource>(FNummers.get());
    FGridStatus->SetDataSource(FDSStatus.get());
    FGridNummers->SetDataSource(FDSNummers.get());
}

void TLLIRStatusOverzicht::SetIRIID(int value)
{
    FIRIID = value;
    OpenStatus();
}

void TLLIRStatusOverzicht::SetISID(int value)
{
    FISID = value;
    OpenCapaciteiten();
}

void TLLIRStatusOverzicht::SetSJID(int value)
{
    FSJID = value;
    OpenCapaciteiten();
}

void TLLIRStatusOverzicht::OpenStatus()
{
    if (!FStatus)
        return;
    // Both are closed before their parameter changes. With an id of 0 or less they stay closed, so
    // the grids are empty and the action is disabled.
    FStatus->Close();
    FNummers->Close();
    FStatus->ParamByName(S("IRI_ID"))->SetValue(FIRIID);
    FNummers->ParamByName(S("IRI_ID"))->SetValue(FIRIID);
    if (FIRIID > 0) {
        // Opened before the user can act, because Actie looks up the status for a new withdrawal
        // in this list.
        if (!FIRST->Active())
            FIRST->Open();
        FStatus->Open();
        FNummers->Open();
    }
    UpdateActie();
}

void TLLIRStatusOverzicht::OpenCapaciteiten()
{
    if (!FCapaciteiten)
        return;
    // The list opens only when both ids are above 0, so the first of the two setters merely closes
    // it.
    FCapaciteiten->Close();
    FCapaciteiten->ParamByName(S("SJID"))->SetValue(FSJID);
    FCapaciteiten->ParamByName(S("ISID"))->SetValue(FISID);
    if (FSJID > 0 && FISID > 0)
        FCapaciteiten->Open();
    // The capacity texts are calculated per row; open numbers have to be read again to get them
    // from the new list.
    if (FNummers && FNummers->Active())
        FNummers->Reopen();
}

// Asks whether a withdrawal occurs anywhere in the history. A positive answer also moves the
// status dataset to that row.
bool TLLIRStatusOverzicht::HeeftU() const
{
    return FStatus && FStatus->Active() && FStatus->Locate(S("IRS_StatusCode"), S("U"));
}

void TLLIRStatusOverzicht::UpdateActie()
{
    // One action with two roles: the caption uses the same test with which Actie chooses between
    // adding and removing, so the text and the effect stay together.
    FAUitschrijven->setText(HeeftU() ? S("Uitschrijving &ongedaan maken") : S("&Uitschrijven"));
    FAUitschrijven->setEnabled(FStatus && FStatus->Active());
}

void TLLIRStatusOverzicht::Actie()
{
    if (!FStatus || !FStatus->Active() || FIRIID <= 0)
        return;
    if (HeeftU()) {
        // Undoing removes the latest withdrawal.
        QDateTime laatste;
        int id = -1;
        for (FStatus->First(); !FStatus->Eof(); FStatus->Next()) {
            if (FStatus->FieldByName(S("IRS_StatusCode"))->AsString().trimmed() != QLatin1String("U"))
                continue;
            const QDateTime t = FStatus->FieldByName(S("IRS_TIJDSTIP"))->Value().toDateTime();
            // The first withdrawal is taken as it is; after that the later moment wins, and with
            // equal moments the later row: ids 5 and 9 at the same time give 9.
            if (id < 0 || t >= laatste) {
                laatste = t;
                id = FStatus->FieldByName(S("IRS_ID"))->AsInteger();
            }
        }
        // The loop has run to the end of the dataset, so the chosen row has to be located again
        // before it is deleted.
        if (id > 0 && FStatus->Locate(S("IRS_ID"), id))
            FStatus->Delete();
    } else {
        // The table's default status ("U"), now, without flags.
        QVariant standaard = FIRST->Lookup(S("P_STANDAARD"), S("+"), S("P_ID"));
        // The entry marked "+" goes first; only when there is none is the status looked up by its
        // code.
        if (standaard.isNull())
            standaard = FIRST->Lookup(S("P_CODE"), S("U"), S("P_ID"));
        FStatus->Append();
        try {
            FStatus->FieldByName(S("IRS_INSCHRIJVING_FK"))->SetValue(FIRIID);
            FStatus->FieldByName(S("IRS_STATUS_FKP"))->SetValue(standaard);
            // A valid FNu takes the place of the clock, so a host can decide the moment of the
            // withdrawal.
            FStatus->FieldByName(S("IRS_TIJDSTIP"))
                ->SetValue(FNu.isValid() ? FNu : QDateTime::currentDateTime());
            FStatus->FieldByName(S("IRS_VLAGGEN"))->SetAsInteger(0);
            FStatus->Post();
        } catch (...) {
            // Drops the half-filled row when a field or the post fails, so the grid does not keep
            // a status that was not saved; the error then goes on.
            FStatus->Cancel();
            throw;
        }
    }
    // A new row got only its keys, moment and flags above. The code that HeeftU looks for is read
    // with the reopening, after which the caption can be decided.
    FStatus->Reopen();
    UpdateActie();
}
