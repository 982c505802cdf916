/*
 * Asks for the details of one pupil's withdrawal in a modal dialog and, when they pass the checks,
 * stores them in FWaarden and closes with mrOk. Init has to run first: it picks the panel for the
 * kind of school, opens the code lists and fills the combos. From then on the text of the date
 * field steers much of the form, since it enables the refusal section, reloads the pedagogical
 * units and sets the attest boxes. Within the refusal section the reason decides which further
 * fields are open, and only open fields are demanded. BOKClick checks it all again before it
 * copies the widgets into a fresh set of values.
 */
#include "Frmuitschrijving.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One provider serves five code lists; the P_TYPE parameter given in Init selects which.
constexpr auto cParmProvider = "ParmDropDown";
constexpr auto cPedEenheidProvider = "DSPSelectKLasPerSJenSI";
constexpr auto cVestigingProvider = "DSPSelectVPDiscimusSchool";

// Text that does not fit the pattern, an empty field included, gives an invalid QDate. Callers
// test isValid() or pass the invalid date on as "not filled in".
QDate LeesDatum(const QLineEdit* edit)
{
    return QDate::fromString(edit->text().trimmed(), S("dd/MM/yyyy"));
}

// Accepts 14:05 as well as 14:05:30; the longer pattern is tried only after the short one fails.
// Other text gives an invalid time.
QTime LeesTijd(const QLineEdit* edit)
{
    QTime time = QTime::fromString(edit->text().trimmed(), S("HH:mm"));
    if (!time.isValid())
        time = QTime::fromString(edit->text().trimmed(), S("HH:mm:ss"));
    return time;
}

QLineEdit* DatumEdit(QWidget* parent, const char* name)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    edit->setPlaceholderText(S("dd/mm/jjjj"));
    return edit;
}

QComboBox* Combo(QWidget* parent, const char* name)
{
    auto* combo = Named<QComboBox>(S(name), parent);
    return combo;
}

void Kleur(QWidget* widget)
{
    widget->setStyleSheet(S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name()));
}

// The item's id sits in Qt::UserRole, where addItem puts its data, so the code needs a role of its
// own.
constexpr int cCodeRole = Qt::UserRole + 1;

} // namespace

TUitschrijvingsform::TUitschrijvingsform(QWidget* parent)
    : TQumoForm(parent)
{
    SetCaption(S("Leerling uitschrijven"));
    setWindowFlags(Qt::Dialog);
    BuildControls();
}

// Owns: the code lists it made on the connection it was given.
TUitschrijvingsform::~TUitschrijvingsform()
{
    // The destructor body runs before the members are destroyed, so FConnection is still held
    // while the datasets that use it go.
    for (TQumoClientDataSet* dataSet :
         {FCDSRedenen, FCDSSituaties, FCDSWeigering, FCDSCapaciteit, FCDSWachtrij, FCDSPedEenheid, FCDSVestigingen})
        delete dataSet;
}

void TUitschrijvingsform::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    FEDatum = DatumEdit(this, "EDatum");
    FCBReden = Combo(this, "CBReden");
    FCBSituatie = Combo(this, "CBSituatie");
    FLInstelling = Named<QLabel>(S("LInstelling"), this);
    top->addRow(S("&Datum"), FEDatum);
    top->addRow(S("R&eden"), FCBReden);
    top->addRow(S("&Situatie erna"), FCBSituatie);
    top->addRow(S("Uitschrijven uit"), FLInstelling);
    layout->addLayout(top);

    // Both this panel and PSecundair are built every time; Init shows one of them once the
    // school's structure is known.
    FPBasis = Named<QWidget>(S("PBasis"), this);
    auto* basis = new QFormLayout(FPBasis);
    FERedenUit = Named<QLineEdit>(S("ERedenUit"), FPBasis);
    FERedenUit->setMaxLength(50);
    FCBOphalenBasis = Named<QCheckBox>(
        S("CBOphalenBasis"), S("Volgende inschrijvingen in een andere school ophalen en toevoegen"), FPBasis);
    basis->addRow(S("R&eden"), FERedenUit);
    basis->addRow(FCBOphalenBasis);
    layout->addWidget(FPBasis);

    FPSecundair = Named<QWidget>(S("PSecundair"), this);
    auto* secundair = new QFormLayout(FPSecundair);
    FEVroege = DatumEdit(FPSecundair, "EVroege");
    secundair->addRow(S("Datum overleg\r\nv&roege uitschrijving"), FEVroege);
    auto* afdrukken = new QGroupBox(S("Afdrukken van"), FPSecundair);
    auto* boxen = new QVBoxLayout(afdrukken);
    FCBAttestUit = Named<QCheckBox>(S("CBAttestUit"), S("Attest van uitschrijving"), afdrukken);
    FCBCAttest = Named<QCheckBox>(S("CBCAttest"), S("C-attest"), afdrukken);
    FCBRegFiche = Named<QCheckBox>(S("CBRegFiche"), S("Registratiefiche"), afdrukken);
    FCBRegFicheDeel = Named<QCheckBox>(S("CBRegFicheDeel"), S("Registratiefiche deeltijds"), afdrukken);
    for (QCheckBox* box : {FCBAttestUit, FCBCAttest, FCBRegFiche, FCBRegFicheDeel})
        boxen->addWidget(box);
    secundair->addRow(afdrukken);
    FCBOphalenSecundair =
        new QCheckBox(S("Volgende inschrijvingen en/of loopbanen in een andere school ophalen en toevoegen"), FPSecundair);
    FCBOphalenSecundair->setObjectName(S("CBOphalenSecundair"));
    secundair->addRow(FCBOphalenSecundair);
    layout->addWidget(FPSecundair);

    FCBWeigering = new QCheckBox(
        S("Weigering versturen naar Discimus (voor leerlingen die niet uitgeschreven worden via het inschrijvingsregister)"),
        this);
    FCBWeigering->setObjectName(S("CBWeigering"));
    layout->addWidget(FCBWeigering);
    FPWeigering = Named<QGroupBox>(S("PWeigering"), this);
    auto* weigering = new QFormLayout(FPWeigering);
    FEWeigeringsdatum = DatumEdit(FPWeigering, "EWeigeringsdatum");
    FEWeigeringstijdstip = Named<QLineEdit>(S("EWeigeringstijdstip"), FPWeigering);
    FEWeigeringstijdstip->setPlaceholderText(S("uu:mm"));
    FBNu = Named<QPushButton>(S("BNu"), S("Nu"), FPWeigering);
    auto* tijd = new QHBoxLayout;
    tijd->addWidget(FEWeigeringstijdstip);
    tijd->addWidget(FBNu);
    FCBWeigeringReden = Combo(FPWeigering, "CBWeigeringReden");
    FEStartUitsluiting = DatumEdit(FPWeigering, "EStartUitsluiting");
    FCBVestigingsplaats = Combo(FPWeigering, "CBVestigingsplaats");
    FLVestigingsplaats = new QLabel(S("Vestigingsplaats"), FPWeigering);
    FCBCapaciteitsoort = Combo(FPWeigering, "CBCapaciteitsoort");
    FECapaciteit = Named<QLineEdit>(S("ECapaciteit"), FPWeigering);
    FCBWachtrijsoort = Combo(FPWeigering, "CBWachtrijsoort");
    FEWachtrijplaats = Named<QLineEdit>(S("EWachtrijplaats"), FPWeigering);
    FCBPedEenheid = Combo(FPWeigering, "CBPedEenheid");
    weigering->addRow(S("Weigeringsdatum"), FEWeigeringsdatum);
    weigering->addRow(S("Weigeringstijdstip"), tijd);
    weigering->addRow(S("Reden"), FCBWeigeringReden);
    weigering->addRow(S("Start uitsluiting"), FEStartUitsluiting);
    weigering->addRow(FLVestigingsplaats, FCBVestigingsplaats);
    weigering->addRow(S("Capaciteitsoort"), FCBCapaciteitsoort);
    weigering->addRow(S("Capaciteit"), FECapaciteit);
    weigering->addRow(S("Wachtrijsoort"), FCBWachtrijsoort);
    weigering->addRow(S("Wachtrijplaats"), FEWachtrijplaats);
    weigering->addRow(S("Pedagogische eenheid"), FCBPedEenheid);
    layout->addWidget(FPWeigering);
    // The label is kept as a member because it must be hidden and shown together with its combo;
    // Init shows the pair for a Virtueel() school only.
    FLVestigingsplaats->setVisible(false);
    FCBVestigingsplaats->setVisible(false);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    FBOK = Named<QPushButton>(S("BOK"), S("&OK"), this);
    FBOK->setDefault(true);
    FBAnnuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    knoppen->addWidget(FBOK);
    knoppen->addWidget(FBAnnuleren);
    layout->addLayout(knoppen);

    // textChanged also fires for setText, so a date set through SetDatum takes the same path as a
    // typed one.
    connect(FEDatum, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { DatumChanged(); }); });
    for (QComboBox* combo : {FCBReden, FCBSituatie})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { UpdateOk(); });
    // The print boxes exclude each other in pairs.
    const auto paar = [](QCheckBox* a, QCheckBox* b) {
        QObject::connect(a, &QCheckBox::toggled, b, [b](bool on) {
            if (on)
                b->setChecked(false);
        });
        QObject::connect(b, &QCheckBox::toggled, a, [a](bool on) {
            if (on)
                a->setChecked(false);
        });
    };
    paar(FCBAttestUit, FCBCAttest);
    paar(FCBRegFiche, FCBRegFicheDeel);
    connect(FCBWeigering, &QCheckBox::toggled, this, [this] { RunUserAction([this] { WeigeringChanged(); }); });
    connect(FCBWeigeringReden, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { RedenChanged(); }); });
    connect(FCBCapaciteitsoort, &QComboBox::currentIndexChanged, this,
            [this] { RunUserAction([this] { CapaciteitsoortChanged(); }); });
    connect(FBNu, &QPushButton::clicked, this, Guarded([this] {
        // The clock is read once, so the date and the time belong to the same moment even around
        // midnight.
        const QDateTime nu = QDateTime::currentDateTime();
        FEWeigeringsdatum->setText(nu.date().toString(S("dd/MM/yyyy")));
        FEWeigeringstijdstip->setText(nu.time().toString(S("HH:mm")));
    }));
    connect(FBOK, &QPushButton::clicked, this, [this] { RunUserAction([this] { BOKClick(); }); });
    connect(FBAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

// Rebuilds a combo from an open dataset. Afterwards the blank first item is current, so an earlier
// choice is lost. A non-empty filter stays active on the dataset when the method returns.
void TUitschrijvingsform::FillCombo(QComboBox* combo, TQumoClientDataSet* dataSet, const QString& filter)
{
    // Clearing and adding items emits currentIndexChanged. FLaden makes RedenChanged and
    // CapaciteitsoortChanged ignore that, and the old value is put back at the end so that an
    // outer caller's setting survives.
    const bool laden = FLaden;
    FLaden = true;
    combo->clear();
    // Index 0 with id -1 stands for "nothing chosen". ClearWeigering and the other resets rely on
    // that position, and the checks on an id of 0 or less.
    combo->addItem(QString(), -1);
    if (!filter.isEmpty()) {
        dataSet->SetFilter(filter);
        dataSet->SetFiltered(true);
    }
    // These two combos show the bare code instead of the description.
    const bool code = combo == FCBWeigeringReden || combo == FCBCapaciteitsoort;
    // The column prefix depends on the provider: P_, KL_ or VP_. The first one present wins, and
    // VP_ is assumed without a test, so a list with other columns needs a branch in all three
    // lookups.
    const QString idVeld = dataSet->FindField(S("P_ID")) ? S("P_ID")
                           : dataSet->FindField(S("KL_ID")) ? S("KL_ID")
                                                           : S("VP_ID");
    const QString codeVeld = dataSet->FindField(S("P_CODE")) ? S("P_CODE")
                             : dataSet->FindField(S("KL_CODE")) ? S("KL_CODE")
                                                               : S("VP_CODE");
    const QString tekstVeld = dataSet->FindField(S("P_OMSCHRIJVING")) ? S("P_OMSCHRIJVING")
                              : dataSet->FindField(S("KL_OMSCHRIJVING")) ? S("KL_OMSCHRIJVING")
                                                                         : S("VP_NAAM");
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
        // Trimmed because CodeVan's result is compared with exact texts such as "CAP"; trailing
        // blanks from the database would make that fail.
        const QString c = dataSet->FieldByName(codeVeld)->AsString().trimmed();
        const QString tekst = code ? c : dataSet->FieldByName(tekstVeld)->AsString();
        // A row without a description shows its code, so no item besides the first goes blank
        // while it has a code.
        combo->addItem(tekst.isEmpty() ? c : tekst, dataSet->FieldByName(idVeld)->AsInteger());
        combo->setItemData(combo->count() - 1, c, cCodeRole);
    }
    FLaden = laden;
}

// Prepares the form for one enrolment. The datasets made here are freed by the destructor. FBasis
// must be settled before the combos are filled, since it chooses the filters for the refusal
// reasons and the kinds of capacity.
void TUitschrijvingsform::Init(std::shared_ptr<TCustomQumoConnection> connection, const QDate& datumIn,
                               const QString& hoofdstructuur, const QString& instelling, int instellingID,
                               int instellingFlags)
{
    FConnection = std::move(connection);
    FInstellingID = instellingID;
    FCBOphalenSecundair->setChecked(instellingID > 0);
    FCBOphalenBasis->setChecked(false);
    FInstellingFlags = instellingFlags;
    FLInstelling->setText(instelling);
    // The first character decides: "1", "2", "?" or "N" selects the PBasis panel. Anything else,
    // an empty structure included, gets PSecundair; "311" does, for example.
    const QChar eerste = hoofdstructuur.isEmpty() ? QChar() : hoofdstructuur.at(0);
    FBasis = !hoofdstructuur.isEmpty()
             && (eerste == QLatin1Char('1') || eerste == QLatin1Char('2') || eerste == QLatin1Char('?')
                 || eerste == QLatin1Char('N'));
    FPBasis->setVisible(FBasis);
    FPSecundair->setVisible(!FBasis);
    if (FBasis)
        for (QCheckBox* box : {FCBAttestUit, FCBCAttest, FCBRegFiche, FCBRegFicheDeel})
            box->setChecked(false);
    FDatumIn = datumIn;

    // Every list gets a dataset of its own, so the filter that FillCombo leaves on one does not
    // touch another. The parameter must be set before Open.
    const auto lijst = [this](const char* type) {
        auto* dataSet = new TQumoClientDataSet(S(cParmProvider), FConnection);
        dataSet->ParamByName(S("P_TYPE"))->SetValue(S(type));
        dataSet->Open();
        return dataSet;
    };
    FCDSRedenen = lijst("RDUI");
    FCDSSituaties = lijst("SNUI");
    FCDSWeigering = lijst("WEIG");
    FCDSCapaciteit = lijst("CASO");
    FCDSWachtrij = lijst("WASO");
    FillCombo(FCBReden, FCDSRedenen, S("(P_CODE <> 'NVT')"));
    FillCombo(FCBSituatie, FCDSSituaties, S("(NOT P_CODE IN ('00','02','03','08','11'))"));
    FillCombo(FCBWeigeringReden, FCDSWeigering,
              FBasis ? S("P_CODE IN ('DU', 'ONTB_H', 'VERSLAG', 'CAP', 'AFW', 'TVW')") : QString());
    FillCombo(FCBCapaciteitsoort, FCDSCapaciteit,
              FBasis ? S("P_CODE IN ('CAMPUS', 'SCHOOL', 'VPL', 'LAGER', 'KLEUTER', 'GEBJ', 'LJ', 'AN', 'TYPE')")
                     : S("P_CODE IN ('SCHOOL', 'VPL', 'STR_OND', 'TYPE', 'OV', 'PED_EENH')"));
    FillCombo(FCBWachtrijsoort, FCDSWachtrij, QString());
    // A boarding school fetches nothing from the department's register.
    if (hoofdstructuur.startsWith(QLatin1Char('I'))) {
        // Both boxes are cleared, although one is hidden, because the secondary one may have been
        // ticked above for a positive instellingID. With both off and disabled, Ophalen() stays
        // false.
        for (QCheckBox* box : {FCBOphalenBasis, FCBOphalenSecundair}) {
            box->setChecked(false);
            box->setEnabled(false);
        }
    }
    if (Virtueel()) {
        FCDSVestigingen = new TQumoClientDataSet(S(cVestigingProvider), FConnection);
        FCDSVestigingen->ParamByName(S("IS_ID"))->SetValue(FInstellingID);
        FCDSVestigingen->Open();
        FillCombo(FCBVestigingsplaats, FCDSVestigingen, QString());
        FLVestigingsplaats->setVisible(true);
        FCBVestigingsplaats->setVisible(true);
    }
    // Only created here. DatumChanged opens it, because its STARTDAT parameter depends on the
    // withdrawal date.
    FCDSPedEenheid = new TQumoClientDataSet(S(cPedEenheidProvider), FConnection);
    Kleur(FCBReden);
    Kleur(FCBSituatie);
    // The refusal section stays shut until DatumChanged sees a valid date. ClearWeigering comes
    // after the fills, so the combos already have their blank item to return to.
    FCBWeigering->setChecked(false);
    FCBWeigering->setEnabled(false);
    ClearWeigering();
    FPWeigering->setEnabled(false);
    UpdateOk();
}

// Month first, unlike the dd/MM/yyyy of the edit fields: an enrolment on 2 September 2019 gives
// Datum > '09/02/2019'. Strictly later, as in OkToegelaten.
QString TUitschrijvingsform::DatumConstraint() const
{
    return S("Datum > '%1'").arg(FDatumIn.toString(S("MM/dd/yyyy")));
}

// Call it after Init. Init disables the refusal section, and only a change of the text enables it
// again. An invalid date empties the field.
void TUitschrijvingsform::SetDatum(const QDate& date)
{
    FEDatum->setText(date.isValid() ? date.toString(S("dd/MM/yyyy")) : QString());
}

// Runs at each change of the text, so also halfway through typing: "30/06/202" is no date yet and
// takes the else branch, which discards whatever was entered for a refusal.
void TUitschrijvingsform::DatumChanged()
{
    const QDate datum = LeesDatum(FEDatum);
    if (datum.isValid()) {
        FCBWeigering->setEnabled(true);
        // Null as long as Init has not created it. The units are fetched again for each valid
        // date, which puts their combo back on the blank item.
        if (FCDSPedEenheid) {
            FCDSPedEenheid->Close();
            FCDSPedEenheid->ParamByName(S("IS_ID"))->SetValue(FInstellingID);
            FCDSPedEenheid->ParamByName(S("STARTDAT"))->SetValue(Dbchecks::GetSchooljaarStartFrom(datum));
            FCDSPedEenheid->Open();
            FillCombo(FCBPedEenheid, FCDSPedEenheid, QString());
        }
        if (!FBasis) {
            // Overrides ticks set by hand. 15/03/2018 ticks the C-attest and 15/10/2019 the attest
            // of withdrawal; 15/01/2019 falls between the two limits and ticks neither. On 30 June
            // of any year both go off.
            const bool dertigJuni = datum.toString(S("ddMM")) == QLatin1String("3006");
            FCBCAttest->setChecked(datum < QDate(2018, 6, 30) && !dertigJuni);
            FCBAttestUit->setChecked(datum >= QDate(2019, 9, 1) && !dertigJuni);
        }
    } else {
        // Unticking runs WeigeringChanged only if the box was ticked, so the panel is also
        // disabled and emptied explicitly below.
        FCBWeigering->setChecked(false);
        FCBWeigering->setEnabled(false);
        FPWeigering->setEnabled(false);
        ClearWeigering();
    }
    UpdateOk();
}

void TUitschrijvingsform::ClearWeigering()
{
    for (QLineEdit* edit : {FEWeigeringsdatum, FEWeigeringstijdstip, FEStartUitsluiting, FECapaciteit, FEWachtrijplaats})
        edit->clear();
    for (QComboBox* combo : {FCBWeigeringReden, FCBVestigingsplaats, FCBCapaciteitsoort, FCBWachtrijsoort, FCBPedEenheid})
        combo->setCurrentIndex(0);
}

// Opens or shuts the refusal section. The fields that depend on the reason are always shut first;
// RedenChanged then reopens those that fit.
void TUitschrijvingsform::WeigeringChanged()
{
    const bool aan = FCBWeigering->isChecked();
    // The panel comes first: isEnabled() on a child is false while its parent is disabled, and
    // CapaciteitsoortChanged relies on that answer.
    FPWeigering->setEnabled(aan);
    for (QWidget* w : std::initializer_list<QWidget*>{FEWeigeringsdatum, FEWeigeringstijdstip, FBNu, FCBWeigeringReden,
                                                      FCBVestigingsplaats})
        w->setEnabled(aan);
    if (!aan)
        ClearWeigering();
    for (QWidget* w : std::initializer_list<QWidget*>{FEStartUitsluiting, FCBCapaciteitsoort, FECapaciteit,
                                                      FCBWachtrijsoort, FEWachtrijplaats, FCBPedEenheid})
        w->setEnabled(false);
    if (aan)
        RedenChanged();
}

// "DU" opens the start of the exclusion and "CAP" the four capacity and queue fields; any other
// reason opens none of these. Fields that shut are emptied as well, so a value from an earlier
// reason cannot reach FWaarden.
void TUitschrijvingsform::RedenChanged()
{
    if (FLaden)
        return;
    const QString code = CodeVan(FCBWeigeringReden);
    const bool du = code == QLatin1String("DU");
    const bool cap = code == QLatin1String("CAP");
    FEStartUitsluiting->setEnabled(du);
    for (QWidget* w : std::initializer_list<QWidget*>{FCBCapaciteitsoort, FECapaciteit, FCBWachtrijsoort, FEWachtrijplaats})
        w->setEnabled(cap);
    if (!cap) {
        FCBCapaciteitsoort->setCurrentIndex(0);
        FECapaciteit->clear();
        FCBWachtrijsoort->setCurrentIndex(0);
        FEWachtrijplaats->clear();
        FCBPedEenheid->setCurrentIndex(0);
    }
    if (!du)
        FEStartUitsluiting->clear();
    // Called directly because enabling a combo, or setting an index it already has, emits no
    // signal. It must follow the setEnabled calls above, since it reads the state of the combo.
    CapaciteitsoortChanged();
}

// The pedagogical unit is open only for reason "CAP" with capacity kind "PED_EENH". Changing the
// reason to "DU" disables the kind, and with it the unit, which returns to blank.
void TUitschrijvingsform::CapaciteitsoortChanged()
{
    if (FLaden)
        return;
    const bool pedEenheid = FCBCapaciteitsoort->isEnabled() && CodeVan(FCBCapaciteitsoort) == QLatin1String("PED_EENH");
    FCBPedEenheid->setEnabled(pedEenheid);
    if (!pedEenheid)
        FCBPedEenheid->setCurrentIndex(0);
}

bool TUitschrijvingsform::OkToegelaten() const
{
    const QDate datum = LeesDatum(FEDatum);
    // The enrolment's own date is no withdrawal: the date must come after it.
    return datum.isValid() && (!FDatumIn.isValid() || datum > FDatumIn) && IdVan(FCBReden) > 0
           && IdVan(FCBSituatie) > 0;
}

void TUitschrijvingsform::UpdateOk()
{
    FBOK->setEnabled(OkToegelaten());
}

// Has to look at the visible panel's box: for a PBasis school with a positive id, Init leaves the
// hidden secondary box ticked.
bool TUitschrijvingsform::Ophalen() const
{
    return FBasis ? FCBOphalenBasis->isChecked() : FCBOphalenSecundair->isChecked();
}

QString TUitschrijvingsform::CodeVan(const QComboBox* combo)
{
    return combo->currentData(cCodeRole).toString();
}

int TUitschrijvingsform::IdVan(const QComboBox* combo)
{
    // A combo without items, such as the locations for a school that is not Virtueel(), has no
    // current data and also yields -1.
    const QVariant id = combo->currentData();
    return id.isValid() ? id.toInt() : -1;
}

// Only ever sets ok to false, so a later field that is in order cannot undo an earlier failure.
void TUitschrijvingsform::Waarschuw(const QString& text, QWidget* editor, bool& ok)
{
    Qumodlg::MessageDlg(text, mtWarning, {mbOK});
    editor->setFocus();
    ok = false;
}

// Goes through all fields without stopping at the first gap, so several messages can follow each
// other and the focus ends on the last field reported. Without a refusal there is nothing to
// check.
bool TUitschrijvingsform::ControleerWeigering()
{
    if (!FCBWeigering->isChecked())
        return true;
    bool ok = true;
    if (!LeesDatum(FEWeigeringsdatum).isValid())
        Waarschuw(S("Gelieve de weigeringsdatum in te vullen."), FEWeigeringsdatum, ok);
    // Midnight counts as no time.
    const QTime tijd = LeesTijd(FEWeigeringstijdstip);
    if (!tijd.isValid() || tijd == QTime(0, 0))
        Waarschuw(S("Gelieve het weigeringstijdstip in te vullen."), FEWeigeringstijdstip, ok);
    if (IdVan(FCBWeigeringReden) <= 0)
        Waarschuw(S("Gelieve de reden tot weigering in te vullen."), FCBWeigeringReden, ok);
    // From here on being enabled means being required, so the rules of RedenChanged and
    // CapaciteitsoortChanged are not repeated. With reason "DU" only the start date is asked; with
    // "CAP" and "PED_EENH" the unit is asked too. The location depends on Virtueel() instead.
    if (FEStartUitsluiting->isEnabled() && !LeesDatum(FEStartUitsluiting).isValid())
        Waarschuw(S("Gelieve de start van de tuchtmaatregel in te vullen."), FEStartUitsluiting, ok);
    if (Virtueel() && IdVan(FCBVestigingsplaats) <= 0)
        Waarschuw(S("Gelieve de vestigingsplaats in te vullen."), FCBVestigingsplaats, ok);
    if (FCBCapaciteitsoort->isEnabled() && IdVan(FCBCapaciteitsoort) <= 0)
        Waarschuw(S("Gelieve het soort capaciteit waarop geweigerd wordt in te vullen."), FCBCapaciteitsoort, ok);
    if (FECapaciteit->isEnabled() && FECapaciteit->text().trimmed().isEmpty())
        Waarschuw(S("Gelieve de beschikbare capaciteit, op het niveau waarop geweigerd wordt, in te vullen."), FECapaciteit,
                  ok);
    if (FCBWachtrijsoort->isEnabled() && IdVan(FCBWachtrijsoort) <= 0)
        Waarschuw(S("Gelieve het soort wachtrij waarmee gewerkt wordt in te vullen."), FCBWachtrijsoort, ok);
    if (FEWachtrijplaats->isEnabled() && FEWachtrijplaats->text().trimmed().isEmpty())
        Waarschuw(S("Gelieve de plaats in de wachtrij in te vullen"), FEWachtrijplaats, ok);
    if (FCBPedEenheid->isEnabled() && IdVan(FCBPedEenheid) <= 0)
        Waarschuw(S("Gelieve de pedagogische eenheid, waarvoor de leerling geweigerd wordt, in te vullen."), FCBPedEenheid,
                  ok);
    return ok;
}

void TUitschrijvingsform::BOKClick()
{
    if (!OkToegelaten())
        return;
    if (!ControleerWeigering())
        return;
    // Filled from scratch, so parts that do not apply keep the defaults of the type. FWaarden is
    // replaced only after both checks, and a rejected attempt leaves it as it was.
    TUitschrijvingWaarden w;
    w.Datum = LeesDatum(FEDatum);
    w.Reden = IdVan(FCBReden);
    w.SituatieNa = IdVan(FCBSituatie);
    if (!FBasis)
        w.Vroege = LeesDatum(FEVroege);
    else
        w.RedenUit = FERedenUit->text().trimmed();
    w.Weigering = FCBWeigering->isChecked();
    if (w.Weigering) {
        w.Weigeringsdatum = LeesDatum(FEWeigeringsdatum);
        w.Weigeringstijdstip = LeesTijd(FEWeigeringstijdstip);
        w.WeigeringReden = IdVan(FCBWeigeringReden);
        w.WeigeringRedenCode = CodeVan(FCBWeigeringReden);
        // Fields that the reason keeps shut are empty by now, so they arrive as an invalid date,
        // an id of -1 or an empty text.
        w.StartUitsluiting = LeesDatum(FEStartUitsluiting);
        w.Vestigingsplaats = IdVan(FCBVestigingsplaats);
        w.Capaciteitsoort = IdVan(FCBCapaciteitsoort);
        w.CapaciteitsoortCode = CodeVan(FCBCapaciteitsoort);
        w.Capaciteit = FECapaciteit->text().trimmed();
        w.Wachtrijsoort = IdVan(FCBWachtrijsoort);
        w.Wachtrijplaats = FEWachtrijplaats->text().trimmed();
        w.PedagogischeEenheid = IdVan(FCBPedEenheid);
    }
    FWaarden = w;
    // Comes last, so the values are in place when the dialog reports mrOk.
    SetModalResult(mrOk);
}
