/*
 * Runs two dialogs that collect input and leave the booking to their caller. The purchase dialog
 * has a page per kind of purchase: materials are gathered in FLijst and shown by VulGrid, while
 * the other pages take a single amount. The return dialog takes an amount up to a balance. Both
 * need their ids, date or balance set before Init, which connects and opens the lists, and their
 * SetDef methods after it. OKClick checks the input and stores the amount; after that the caller
 * reads the getters, which in the purchase dialog answer for the page in front.
 */
#include "Dlgvwoaankoopmateriaal.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cMaterialenProvider = "DSPVWOSelectMatVWOInschrijving";
constexpr auto cLoopbanenProvider = "DSPSelectVWOLoopbaanPerVWOInschrijving";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cMethodeType = "BETW";
// The part after the semicolon is for negative amounts. Both parts group thousands and show one
// decimal, so this format serves for display and not for text that is read back.
constexpr auto cBedragFormaat = "€ ,0.0;€ -,0.0";
constexpr auto cGeenMethode = "Betaalwijze moet ingevuld zijn om een betaling te registreren";
// The hidden column of the overview with a purchase's place in the list.
constexpr int cIndexKolom = 8;

QString Bedrag(Currency bedrag)
{
    return Sysutils::FormatCurr(S(cBedragFormaat), bedrag);
}

// An amount as typed: a decimal comma or point; an empty box is 0.
bool LeesBedrag(const QString& tekst, Currency& bedrag)
{
    QString t = tekst.trimmed();
    // Removing the euro sign can leave the space that followed it, hence the second trim: "€
    // 12.50" becomes "12.50" and then, below, "12,50".
    t.remove(QChar(0x20AC));
    t = t.trimmed();
    if (t.isEmpty()) {
        bedrag = Currency();
        return true;
    }
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return Sysutils::TryStrToCurr(t, bedrag);
}

// Raises a client error on unreadable text, so a caller gets no further with it. Read the amount
// before changing anything else and a typing error leaves the dialog's data as it was.
Currency BedragVan(const QLineEdit* edit)
{
    Currency bedrag;
    if (!LeesBedrag(edit->text(), bedrag))
        Qumoutils::RaiseClientError(S("'%1' is geen geldig bedrag").arg(edit->text().trimmed()));
    return bedrag;
}

void Fout(const char* tekst)
{
    Qumodlg::MessageDlg(S(tekst), mtError, {mbOK});
}

bool DoExportTallix(TDMQumo& session)
{
    // When the parameters are of another class the cast gives null, which counts as no export.
    const auto* params = dynamic_cast<const TQumoadminDBParams*>(&session.GetQumoDBParams());
    return params != nullptr && params->DoExportTallix();
}

// Whether the method (P_ID of "BETW") is still to be received: its
// P_EXTRA begins with "-".
bool IsNogTeOntvangen(TQumoParamClientDataset* methodes, int methode)
{
    // Covers the callers' values for no method: -1 when nothing is chosen and 0 on a page without
    // a payment.
    if (methode <= 0 || !methodes->Active())
        return false;
    const bool gefilterd = methodes->Filtered();
    // The filter could hide the method looked for, so it is lifted during the search and then put
    // back as it was. The field must be read before that, while the found row is still current.
    methodes->SetFiltered(false);
    const bool gevonden = methodes->Locate(S("P_ID"), methode);
    const bool nog = gevonden && methodes->FieldByName(S("P_EXTRA"))->AsString().startsWith(QLatin1Char('-'));
    methodes->SetFiltered(gefilterd);
    return nog;
}

// Brings any negative id down to the single value -1, so -5 gives -1 and 12 stays 12.
int LookupWaarde(const TQumoLookupEdit* lookup)
{
    return lookup->GetLookupID() < 0 ? -1 : int(lookup->GetLookupID());
}

// Applies a default just when the id occurs in the open list; otherwise the look-ups keep what
// they had. With a closed list nothing happens, which is why the SetDef methods have to follow
// Init.
void KiesAlsBestaand(TDataSet* dataSet, const char* veld, int id, std::initializer_list<TQumoLookupEdit*> lookups)
{
    if (id < 0 || !dataSet->Active() || !dataSet->Locate(S(veld), id))
        return;
    for (TQumoLookupEdit* lookup : lookups)
        lookup->SetLookupID(id);
}

// Fills the caller's member pointers through the references `methode` and `vestiging`. The group
// is returned without a place in a layout, so the caller adds it. Groups made with the same data
// sets share their rows, yet each has its own look-ups and thus its own choice.
QGroupBox* BetalingGroep(QWidget* parent, const char* naam, TQumoLookupEdit*& methode, TQumoLookupEdit*& vestiging,
                         TQumoParamClientDataset* methodes, TQumoClientDataSet* vestigingen, const char* methodeNaam,
                         const char* vestigingNaam)
{
    auto* groep = Named<QGroupBox>(S(naam), S("Betaling"), parent);
    auto* form = new QFormLayout(groep);
    methode = Named<TQumoLookupEdit>(S(methodeNaam), groep);
    methode->SetLookupDataSet(methodes, S("P_ID"), S("P_OMSCHRIJVING"));
    form->addRow(S("Betaalwijze:"), methode);
    vestiging = Named<TQumoLookupEdit>(S(vestigingNaam), groep);
    vestiging->SetLookupDataSet(vestigingen, S("VP_ID"), S("VP_NAAM"));
    form->addRow(S("Vestigingsplaats:"), vestiging);
    return groep;
}

} // namespace

// --- a purchase

TMateriaalAankoop::TMateriaalAankoop(const QDate& aankoopdatum, int vlID, int imdID, int aantal, Currency totaalBedrag,
                                     Currency eenheidsPrijs, const QString& materiaalOmschrijving,
                                     const QString& klascode, const QString& klasOmschrijving,
                                     const QString& moduleOmschrijving)
    : FAankoopdatum(aankoopdatum), FVLID(vlID), FIMDID(imdID), FAantal(aantal), FTotaalBedrag(totaalBedrag),
      FEenheidsPrijs(eenheidsPrijs), FMateriaalOmschrijving(materiaalOmschrijving), FKlascode(klascode),
      FKlasOmschrijving(klasOmschrijving), FModuleOmschrijving(moduleOmschrijving)
{
}

// --- the purchase dialog

TVWOAankoopMateriaalForm::TVWOAankoopMateriaalForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOAankoopMateriaalForm"));
    setWindowTitle(S("Toevoegen"));
    FMaterialen = FData.CreateClientDataSet(S(cMaterialenProvider), S("CDSMaterialen"));
    // The list of the material choice: description, cost price, class
    // code, class description and module.
    FMaterialen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"IMD_OMSCHRIJVING", "Materiaal"},
                            {"IMD_KOSTPRIJS", "Kostprijs"},
                            {"VWK_CODE", "Klascode"},
                            {"VWK_OMSCHRIJVING", "Klas omschrijving"},
                            {"VOM_OMSCHRIJVING", "Module"}});
        d.HideFields({"IMD_ID", "IMD_AANTAL", "VL_ID"});
        d.FieldByName(S("IMD_KOSTPRIJS"))->SetDisplayFormat(S(cBedragFormaat));
    };
    FLoopbanen = FData.CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));
    FMethodes = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cMethodeType)));
    FMethodes->SetIndexFieldNames(S("P_CODE"));
    FVestigingen = FData.CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));

    auto* layout = new QVBoxLayout(this);
    auto* keuze = new QFormLayout;
    CBTypeAankoop = new QComboBox(this);
    CBTypeAankoop->setObjectName(S("CBTypeAankoop"));
    // The order of these entries must equal the order in which the pages are added to Pages,
    // because the index of the box is used directly as the page number.
    CBTypeAankoop->addItems({S("Materiaal"), S("Officieel inschrijvingsgeld betaald in ander centrum "),
                             S("Administratieve kost bij uitschrijving/verlies van document")});
    keuze->addRow(S("Toevoegen van:"), CBTypeAankoop);
    layout->addLayout(keuze);
    Pages = Named<QStackedWidget>(S("PCAankoop"), this);
    layout->addWidget(Pages, 1);

    // "Materiaal"
    auto* materiaal = Named<QWidget>(S("TSMateriaal"), Pages);
    auto* mLayout = new QVBoxLayout(materiaal);
    auto* mForm = new QFormLayout;
    LUMateriaal = new TQumoLookupEdit(materiaal);
    LUMateriaal->setObjectName(S("LUMateriaal"));
    LUMateriaal->SetLookupDataSet(FMaterialen, S("IMD_ID"), S("IMD_OMSCHRIJVING"));
    LUMateriaal->OnChange = [this] { MateriaalGewijzigd(); };
    auto* mLabel = Buddylabel::Label(S("&Materiaal:"), LUMateriaal, materiaal);
    mForm->addRow(mLabel, LUMateriaal);
    LKlas = new QLabel(materiaal);
    LKlas->setObjectName(S("LKlas"));
    mForm->addRow(S("Klas:"), LKlas);
    LModule = new QLabel(materiaal);
    LModule->setObjectName(S("LModule"));
    mForm->addRow(S("Module:"), LModule);
    LEenheidsprijs = new QLabel(materiaal);
    LEenheidsprijs->setObjectName(S("LEenheidsprijs"));
    mForm->addRow(S("Eenheidsprijs:"), LEenheidsprijs);
    SEAantal = new QSpinBox(materiaal);
    SEAantal->setObjectName(S("SEAantal"));
    // Zero has to be possible, as it is the count shown without a material. ToevoegenClick refuses
    // zero and negative counts.
    SEAantal->setRange(-9999, 9999);
    connect(SEAantal, &QSpinBox::valueChanged, this, Guarded([this] { BerekenTotaal(); }));
    mForm->addRow(S("Aantal:"), SEAantal);
    LTotaalTeBetalen = new QLabel(materiaal);
    LTotaalTeBetalen->setObjectName(S("LTotaalTeBetalen"));
    mForm->addRow(S("Totaal te betalen:"), LTotaalTeBetalen);
    EDDatum = new QLineEdit(materiaal);
    EDDatum->setObjectName(S("EDDatum"));
    EDDatum->setPlaceholderText(S("dd/mm/jjjj"));
    mForm->addRow(S("Datum:"), EDDatum);
    mLayout->addLayout(mForm);
    auto* knoppen = new QHBoxLayout;
    auto* toevoegen = Named<QPushButton>(S("BToevoegen"), S("&Toevoegen"), materiaal);
    connect(toevoegen, &QPushButton::clicked, this, Guarded([this] { ToevoegenClick(); }));
    auto* verwijderen = Named<QPushButton>(S("BVerwijderen"), S("&Verwijderen"), materiaal);
    connect(verwijderen, &QPushButton::clicked, this, Guarded([this] { VerwijderenClick(); }));
    knoppen->addWidget(toevoegen);
    knoppen->addWidget(verwijderen);
    knoppen->addStretch(1);
    mLayout->addLayout(knoppen);
    GRMateriaal = new QTableWidget(materiaal);
    GRMateriaal->setObjectName(S("GRMateriaal"));
    GRMateriaal->setSelectionBehavior(QAbstractItemView::SelectRows);
    GRMateriaal->setSelectionMode(QAbstractItemView::SingleSelection);
    GRMateriaal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRMateriaal->verticalHeader()->hide();
    GRMateriaal->setMinimumHeight(140);
    mLayout->addWidget(GRMateriaal, 1);
    LTotaal = new QLabel(materiaal);
    LTotaal->setObjectName(S("LTotaal"));
    auto* totaal = new QFormLayout;
    totaal->addRow(S("Totaal:"), LTotaal);
    mLayout->addLayout(totaal);
    CBBetalingToevoegen = new QCheckBox(S("Betaling toevoegen"), materiaal);
    CBBetalingToevoegen->setObjectName(S("CBBetalingToevoegen"));
    mLayout->addWidget(CBBetalingToevoegen);
    GBBetaling = BetalingGroep(materiaal, "GBBetaling", LUBetaalwijze, LUVestiging, FMethodes, FVestigingen,
                               "LUBetaalwijze", "LUVestiging");
    mLayout->addWidget(GBBetaling);
    // The signal comes with a change of the tick only, so the visibility at the start is set in
    // Init.
    connect(CBBetalingToevoegen, &QCheckBox::toggled, GBBetaling, &QWidget::setVisible);
    CBRefTallix = new QCheckBox(S("Genereer dadelijk een te betalen referentie voor boekhouding"), materiaal);
    CBRefTallix->setObjectName(S("CBRefTallix"));
    mLayout->addWidget(CBRefTallix);
    Pages->addWidget(materiaal);

    // "Ander Centrum"
    auto* ander = Named<QWidget>(S("TSAnderCentrum"), Pages);
    auto* aForm = new QFormLayout(ander);
    LULoopbaanAnderCentrum = new TQumoLookupEdit(ander);
    LULoopbaanAnderCentrum->setObjectName(S("LULoopbaanAnderCentrum"));
    LULoopbaanAnderCentrum->SetLookupDataSet(FLoopbanen, S("VL_ID"), S("VOM_OMSCHRIJVING"));
    aForm->addRow(S("Loopbaan:"), LULoopbaanAnderCentrum);
    EDBedragAnderCentrum = new QLineEdit(ander);
    EDBedragAnderCentrum->setObjectName(S("EDBedragAnderCentrum"));
    aForm->addRow(S("Bedrag betaald in ander centrum:"), EDBedragAnderCentrum);
    Pages->addWidget(ander);

    // "Administratieve Kost"
    auto* kost = Named<QWidget>(S("TSAdministratieveKost"), Pages);
    auto* kLayout = new QVBoxLayout(kost);
    auto* kForm = new QFormLayout;
    LULoopbaanKost = new TQumoLookupEdit(kost);
    LULoopbaanKost->setObjectName(S("LULoopbaanKost"));
    LULoopbaanKost->SetLookupDataSet(FLoopbanen, S("VL_ID"), S("VOM_OMSCHRIJVING"));
    kForm->addRow(S("Loopbaan:"), LULoopbaanKost);
    EDBedragKost = new QLineEdit(kost);
    EDBedragKost->setObjectName(S("EDBedragKost"));
    kForm->addRow(S("Bedrag:"), EDBedragKost);
    kLayout->addLayout(kForm);
    CBBetalingToevoegenKost = new QCheckBox(S("Betaling toevoegen"), kost);
    CBBetalingToevoegenKost->setObjectName(S("CBBetalingToevoegenKost"));
    kLayout->addWidget(CBBetalingToevoegenKost);
    GBBetalingKost = BetalingGroep(kost, "GBBetalingKost", LUBetaalwijzeKost, LUVestigingKost, FMethodes, FVestigingen,
                                   "LUBetaalwijzeKost", "LUVestigingKost");
    kLayout->addWidget(GBBetalingKost);
    connect(CBBetalingToevoegenKost, &QCheckBox::toggled, GBBetalingKost, &QWidget::setVisible);
    CBRefTallixKost = new QCheckBox(S("Genereer dadelijk een te betalen referentie voor boekhouding"), kost);
    CBRefTallixKost->setObjectName(S("CBRefTallixKost"));
    kLayout->addWidget(CBRefTallixKost);
    kLayout->addStretch(1);
    Pages->addWidget(kost);

    // Connected after the pages exist. OKClick and the getters go by the page, not by this box, so
    // the two must stay in step.
    connect(CBTypeAankoop, &QComboBox::currentIndexChanged, Pages, &QStackedWidget::setCurrentIndex);

    AddOkButton(S("&OK"), S("BOK"), [this] { OKClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
    resize(760, 640);
    // Both calls touch controls from all over the first page and so come last. With nothing chosen
    // they put zero amounts in the labels and give the empty grid its headers.
    MateriaalGewijzigd();
    VulGrid();
}

// Reads FServerDatum and FISID at once, so they must be set beforehand: a later value reaches
// neither the date box nor the list of locations. An invalid server date leaves the box empty, and
// the user then has to type a date before adding a material.
void TVWOAankoopMateriaalForm::Init(int loopbaanID, TDMQumo& session)
{
    LUMateriaal->SetLookupID(-1);
    GBBetaling->setVisible(CBBetalingToevoegen->isChecked());
    GBBetalingKost->setVisible(CBBetalingToevoegenKost->isChecked());
    EDDatum->setText(FServerDatum.isValid() ? FServerDatum.toString(S("dd/MM/yyyy")) : QString());
    FData.SetConnection(session.GetConnection());
    // Closed and reopened so that the methods are read over the connection just set, even if the
    // list was already open.
    FMethodes->Close();
    FMethodes->Open();
    FVestigingen->RefreshParam(S("IS_ID"), FISID);
    FLoopbaanID = loopbaanID;
    if (!DoExportTallix(session)) {
        for (QCheckBox* box : {CBRefTallix, CBRefTallixKost}) {
            // Hiding alone is not enough, because GenereerRefTallix looks at the tick and not at
            // the visibility.
            box->setChecked(false);
            box->hide();
        }
    }
    MateriaalGewijzigd();
}

// Loads the materials and the rows of both "Loopbaan" look-ups for one registration. It needs the
// connection that Init sets, and until it has run no material can be found by MateriaalGewijzigd
// or ToevoegenClick.
void TVWOAankoopMateriaalForm::SetVWIID(int vwiID)
{
    FVWIID = vwiID;
    FMaterialen->RefreshParam(S("VWI_ID"), vwiID);
    FLoopbanen->RefreshParam(S("VWI_ID"), vwiID);
}

void TVWOAankoopMateriaalForm::SetDefBW(int id)
{
    KiesAlsBestaand(FMethodes, "P_ID", id, {LUBetaalwijze, LUBetaalwijzeKost});
}

void TVWOAankoopMateriaalForm::SetDefVP(int id)
{
    KiesAlsBestaand(FVestigingen, "VP_ID", id, {LUVestiging, LUVestigingKost});
}

void TVWOAankoopMateriaalForm::SetDefRefTallix(bool value)
{
    // Asks isHidden and not isVisible, since before the dialog is shown no box is visible, while
    // isHidden tells whether Init hid it. A hidden box thus refuses true but accepts false. One
    // box answers for both, as Init hides them together.
    if (!CBRefTallix->isHidden() || !value) {
        CBRefTallix->setChecked(value);
        CBRefTallixKost->setChecked(value);
    }
}

void TVWOAankoopMateriaalForm::SetDefTerugbetaling(bool value)
{
    // A change of the tick also shows or hides the payment group through the toggled signal.
    CBBetalingToevoegen->setChecked(value);
    CBBetalingToevoegenKost->setChecked(value);
}

// Takes the price from the row on which FMaterialen stands, without looking up the chosen id.
// Whoever calls this must have the chosen material as the current row; MateriaalGewijzigd and
// ToevoegenClick locate it first for that reason. Without a choice or an open list the price is 0.
Currency TVWOAankoopMateriaalForm::EenheidsPrijs() const
{
    if (LUMateriaal->GetLookupID() < 0 || !FMaterialen->Active())
        return Currency();
    return FMaterialen->FieldByName(S("IMD_KOSTPRIJS"))->AsCurrency();
}

// Locates the chosen material and copies its row to the labels and the count. That leaves the data
// set on the row which EenheidsPrijs reads afterwards. An id that is not in the list is treated as
// no choice: empty labels, price 0 and count 0.
void TVWOAankoopMateriaalForm::MateriaalGewijzigd()
{
    const bool gekozen = LUMateriaal->GetLookupID() >= 0 && FMaterialen->Active()
                         && FMaterialen->Locate(S("IMD_ID"), LUMateriaal->GetLookupID());
    if (gekozen) {
        LKlas->setText(FMaterialen->FieldByName(S("VWK_CODE"))->AsString());
        LModule->setText(FMaterialen->FieldByName(S("VOM_OMSCHRIJVING"))->AsString());
        LEenheidsprijs->setText(Bedrag(FMaterialen->FieldByName(S("IMD_KOSTPRIJS"))->AsCurrency()));
        SEAantal->setValue(FMaterialen->FieldByName(S("IMD_AANTAL"))->AsInteger());
    } else {
        LKlas->clear();
        LModule->clear();
        LEenheidsprijs->setText(Bedrag(Currency()));
        SEAantal->setValue(0);
    }
    // Needed besides the signal of SEAantal, which stays silent when the count doesn't change.
    // Going from a material of € 10 with count 1 to one of € 25 with count 1 would otherwise leave
    // the total at € 10.
    BerekenTotaal();
}

void TVWOAankoopMateriaalForm::BerekenTotaal()
{
    // Computed from the price itself and not from the rounded label: 3 times 12.25 is 36.75 before
    // it is formatted.
    LTotaalTeBetalen->setText(Bedrag(EenheidsPrijs() * qint64(SEAantal->value())));
}

// Checks the count, the material and the date in that order and stops at the first failure, with
// the list untouched. After that it makes a purchase from the current row and rebuilds the grid.
void TVWOAankoopMateriaalForm::ToevoegenClick()
{
    if (SEAantal->value() <= 0) {
        Fout("Aantal moet groter zijn dan 0");
        return;
    }
    // Locates again even though MateriaalGewijzigd did so, because the price and all the fields
    // below come from the row that is current now.
    if (LUMateriaal->GetLookupID() < 0 || !FMaterialen->Active()
        || !FMaterialen->Locate(S("IMD_ID"), LUMateriaal->GetLookupID())) {
        Fout("Er moet een materiaal geselecteerd worden");
        return;
    }
    // Text that doesn't form an existing date, such as "31/02/2024" or an empty box, gives an
    // invalid date and is refused.
    const QDate datum = QDate::fromString(EDDatum->text().trimmed(), S("dd/MM/yyyy"));
    if (!datum.isValid()) {
        Fout("Datum moet ingevuld worden");
        return;
    }
    const Currency prijs = EenheidsPrijs();
    const int aantal = SEAantal->value();
    // Price and total are worked out here, once: 3 pieces at 12.50 give 37.50. VulGrid shows these
    // stored amounts and doesn't go back to the material list.
    auto aankoop = std::make_unique<TMateriaalAankoop>(
        datum, FMaterialen->FieldByName(S("VL_ID"))->AsInteger(), FMaterialen->FieldByName(S("IMD_ID"))->AsInteger(),
        aantal, prijs * qint64(aantal), prijs, FMaterialen->FieldByName(S("IMD_OMSCHRIJVING"))->AsString(),
        FMaterialen->FieldByName(S("VWK_CODE"))->AsString(), FMaterialen->FieldByName(S("VWK_OMSCHRIJVING"))->AsString(),
        FMaterialen->FieldByName(S("VOM_OMSCHRIJVING"))->AsString());
    // The size before the addition is the place the purchase is about to get, so the first one
    // receives 0.
    aankoop->SetListIndex(int(FLijst.size()));
    // The view takes the plain pointer while `aankoop` still owns the object. After the move below
    // `aankoop` is null, so these two lines can't be swapped. FLijst is the owner; FLijstView must
    // not outlive its entries.
    FLijstView << aankoop.get();
    FLijst.push_back(std::move(aankoop));
    VulGrid();
}

// Finds the purchase through the number in the hidden column of the current row. Without a row or
// a readable number it returns silently; a number that is not in the list raises a client error.
void TVWOAankoopMateriaalForm::VerwijderenClick()
{
    const int rij = GRMateriaal->currentRow();
    const QTableWidgetItem* cel = rij >= 0 ? GRMateriaal->item(rij, cIndexKolom) : nullptr;
    bool getal = false;
    const int index = cel ? cel->text().toInt(&getal) : -1;
    if (!getal)
        return;
    const auto gevonden = std::find_if(FLijst.begin(), FLijst.end(),
                                       [index](const auto& aankoop) { return aankoop->ListIndex() == index; });
    if (gevonden == FLijst.end())
        Qumoutils::RaiseClientError(S("Geen rij geselecteerd"));
    // Goes before the erase, which destroys the purchase and makes `gevonden` invalid.
    FLijstView.removeOne(gevonden->get());
    FLijst.erase(gevonden);
    // The places follow the list again.
    for (int i = 0; i < int(FLijst.size()); ++i)
        FLijst[size_t(i)]->SetListIndex(i);
    // By now the places are consecutive again: after removing 1 from 0, 1 and 2, the old 2 has
    // become 1. The next addition takes the size, 2, as its place, which would have been a
    // duplicate without the renumbering.
    VulGrid();
}

// Rebuilds the whole grid from FLijst and, as a side effect, sets FTotaalAankoopBedrag to the sum
// of the list. Any change to the list must be followed by this call, or the grid and the total
// fall behind.
void TVWOAankoopMateriaalForm::VulGrid()
{
    // Removes the headers as well as the cells, so the headers are set again at every rebuild.
    GRMateriaal->clear();
    GRMateriaal->setColumnCount(9);
    // Not a dataset: the purchases of this dialog.
    GRMateriaal->setHorizontalHeaderLabels({S("Materiaal"), S("Datum"), S("Eenheidsprijs"), S("Aantal"), S("Totaal"),
                                            S("Klascode"), S("Klas omschrijving"), S("Module"),
                                            S("MateriaalObjectIndex")});
    GRMateriaal->setColumnWidth(0, 150);
    GRMateriaal->setColumnWidth(2, 80);
    GRMateriaal->setColumnWidth(5, 100);
    GRMateriaal->setColumnWidth(6, 100);
    GRMateriaal->setColumnWidth(7, 100);
    // Hidden from the user but still filled, because VerwijderenClick reads the place of the
    // purchase from it.
    GRMateriaal->setColumnHidden(cIndexKolom, true);
    GRMateriaal->setRowCount(int(FLijst.size()));
    Currency totaal;
    for (int i = 0; i < int(FLijst.size()); ++i) {
        const TMateriaalAankoop& a = *FLijst[size_t(i)];
        const QStringList cellen{a.MateriaalOMschrijving(), a.Aankoopdatum().toString(S("dd/MM/yyyy")),
                                 Bedrag(a.EenheidsPrijs()), QString::number(a.Aantal()), Bedrag(a.TotaalBedrag()),
                                 a.Klascode(), a.KlasOmschrijving(), a.ModuleOmschrijving(),
                                 QString::number(a.ListIndex())};
        for (int k = 0; k < cellen.size(); ++k)
            GRMateriaal->setItem(i, k, new QTableWidgetItem(cellen[k]));
        totaal += a.TotaalBedrag();
    }
    FTotaalAankoopBedrag = totaal;
    LTotaal->setText(Bedrag(totaal));
    // Selects the last row, which after an addition is the new purchase. "Verwijderen" therefore
    // works at once on the purchase just added.
    if (!FLijst.empty())
        GRMateriaal->selectRow(int(FLijst.size()) - 1);
}

int TVWOAankoopMateriaalForm::Pagina() const
{
    return Pages->currentIndex();
}

// Decides per page whether the dialog closes and with which result. A message followed by return
// keeps it open, whereas an empty list or an amount of zero closes it as if cancelled, so the
// caller doesn't get an accepted dialog with nothing in it.
void TVWOAankoopMateriaalForm::OKClick()
{
    // Stored before the checks, so a refused attempt sets it too; the next click on OK overwrites
    // it.
    FTypeAankoop = CBTypeAankoop->currentIndex();
    switch (Pagina()) {
    case taMateriaal:
        if (FLijst.empty()) {
            reject();
            return;
        }
        // A method is required just when a payment is to be added; a purchase without payment
        // passes without one.
        if (CBBetalingToevoegen->isChecked() && LUBetaalwijze->GetLookupID() < 0) {
            Fout(cGeenMethode);
            return;
        }
        accept();
        return;
    case taAnderCentrum: {
        // Read before the list is emptied, so that unreadable text raises its error while the
        // purchases are still there.
        const Currency bedrag = BedragVan(EDBedragAnderCentrum);
        // A negative amount would add nothing at all: refused like the
        // dialog's other checks.
        if (bedrag < Currency()) {
            Fout("Het bedrag betaald in ander centrum moet positief zijn");
            return;
        }
        // The view goes first, as its plain pointers refer to objects that FLijst destroys on the
        // next line.
        FLijstView.clear();
        FLijst.clear();
        VulGrid();
        if (bedrag == Currency()) {
            reject();
            return;
        }
        // Must follow VulGrid, which has just set this total to 0 for the emptied list.
        FTotaalAankoopBedrag = bedrag;
        // Replaces the value given to Init by the choice on this page, or by -1 when nothing was
        // chosen.
        FLoopbaanID = LookupWaarde(LULoopbaanAnderCentrum);
        CBBetalingToevoegen->setChecked(false);
        accept();
        return;
    }
    case taAdministratieveKost: {
        const Currency bedrag = BedragVan(EDBedragKost);
        // Materials gathered on the first page don't belong to this kind of purchase and are
        // dropped, so the caller won't find them in the list.
        FLijstView.clear();
        FLijst.clear();
        VulGrid();
        if (bedrag == Currency()) {
            reject();
            return;
        }
        if (CBBetalingToevoegenKost->isChecked() && LUBetaalwijzeKost->GetLookupID() < 0) {
            Fout(cGeenMethode);
            return;
        }
        if (bedrag > Currency()) {
            FTotaalAankoopBedrag = bedrag;
            FLoopbaanID = LookupWaarde(LULoopbaanKost);
        }
        accept();
        return;
    }
    // Reached when no known page is in front; there is nothing to accept then.
    default:
        reject();
    }
}

int TVWOAankoopMateriaalForm::MethodeVan(const TQumoLookupEdit* lookup) const
{
    return LookupWaarde(lookup);
}

// Gives -1 when the page has a method box without a choice, and 0 for a page that has no such box.
// Vestiging uses the same two values.
int TVWOAankoopMateriaalForm::BetaalWijze() const
{
    switch (Pagina()) {
    case taMateriaal: return MethodeVan(LUBetaalwijze);
    case taAdministratieveKost: return MethodeVan(LUBetaalwijzeKost);
    default: return 0;
    }
}

int TVWOAankoopMateriaalForm::Vestiging() const
{
    switch (Pagina()) {
    case taMateriaal: return LookupWaarde(LUVestiging);
    case taAdministratieveKost: return LookupWaarde(LUVestigingKost);
    default: return 0;
    }
}

// Goes by the chosen method alone and not by the payment tick, so a default method can give true
// while DoBetaling is false. The caller has to look at both.
bool TVWOAankoopMateriaalForm::NogTeOntvangen() const
{
    return IsNogTeOntvangen(FMethodes, BetaalWijze());
}

bool TVWOAankoopMateriaalForm::DoBetaling() const
{
    switch (Pagina()) {
    case taMateriaal: return CBBetalingToevoegen->isChecked();
    case taAdministratieveKost: return CBBetalingToevoegenKost->isChecked();
    default: return false;
    }
}

// A box hidden by Init was unticked there and refuses a later default of true, so the answer is
// false without export.
bool TVWOAankoopMateriaalForm::GenereerRefTallix() const
{
    switch (Pagina()) {
    case taMateriaal: return CBRefTallix->isChecked();
    case taAdministratieveKost: return CBRefTallixKost->isChecked();
    default: return false;
    }
}

// --- the return dialog

TVWOTerugnameMateriaalForm::TVWOTerugnameMateriaalForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOTerugnameMateriaalForm"));
    setWindowTitle(S("Terugname materiaal"));
    FMethodes = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cMethodeType)));
    FMethodes->SetIndexFieldNames(S("P_CODE"));
    FVestigingen = FData.CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    LMateriaal = new QLabel(this);
    LMateriaal->setObjectName(S("LMateriaal"));
    form->addRow(S("Materiaal:"), LMateriaal);
    LSaldo = new QLabel(this);
    LSaldo->setObjectName(S("LSaldo"));
    form->addRow(S("Saldo:"), LSaldo);
    EDBedrag = new QLineEdit(this);
    EDBedrag->setObjectName(S("EDBedrag"));
    form->addRow(S("Bedrag terugname:"), EDBedrag);
    layout->addLayout(form);
    CBTerugbetaling = new QCheckBox(S("Terugbetaling toevoegen"), this);
    CBTerugbetaling->setObjectName(S("CBTerugbetaling"));
    layout->addWidget(CBTerugbetaling);
    // Shown or hidden by the tick of CBTerugbetaling, but the starting state comes from Init,
    // because the signal is sent on a change only.
    GBBetaling = BetalingGroep(this, "GBBetaling", LUBetaalwijze, LUVestiging, FMethodes, FVestigingen, "LUBetaalwijze",
                               "LUVestiging");
    layout->addWidget(GBBetaling);
    connect(CBTerugbetaling, &QCheckBox::toggled, GBBetaling, &QWidget::setVisible);
    CBRefTallix = new QCheckBox(S("Genereer dadelijk een te betalen referentie voor boekhouding"), this);
    CBRefTallix->setObjectName(S("CBRefTallix"));
    layout->addWidget(CBRefTallix);
    AddOkButton(S("&OK"), S("BOK"), [this] { OKClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
}

// The description, the balance and FISID are read here and must be set earlier. The balance is
// also proposed as the amount, so confirming without typing returns the material for its full
// balance.
void TVWOTerugnameMateriaalForm::Init(TDMQumo& session)
{
    LMateriaal->setText(FMateriaalOmschrijving);
    LSaldo->setText(Bedrag(FSaldo));
    // Plain format without grouping, because OKClick reads this text back. LeesBedrag turns points
    // into commas, so a grouped "1.234,50" would become "1,234,50", whereas 1234.5 written with
    // two decimals keeps a single separator.
    EDBedrag->setText(Sysutils::FormatCurr(S("0.00"), FSaldo));
    GBBetaling->setVisible(CBTerugbetaling->isChecked());
    FData.SetConnection(session.GetConnection());
    FMethodes->Close();
    FMethodes->Open();
    FVestigingen->RefreshParam(S("IS_ID"), FISID);
    if (!DoExportTallix(session)) {
        CBRefTallix->setChecked(false);
        CBRefTallix->hide();
    }
}

void TVWOTerugnameMateriaalForm::SetDefBW(int id)
{
    KiesAlsBestaand(FMethodes, "P_ID", id, {LUBetaalwijze});
}

void TVWOTerugnameMateriaalForm::SetDefVP(int id)
{
    KiesAlsBestaand(FVestigingen, "VP_ID", id, {LUVestiging});
}

void TVWOTerugnameMateriaalForm::SetDefRefTallix(bool value)
{
    // A box that Init has hidden can be unticked but not ticked, so a stored default can't bring
    // the reference back.
    if (!CBRefTallix->isHidden() || !value)
        CBRefTallix->setChecked(value);
}

void TVWOTerugnameMateriaalForm::SetDefTerugbetaling(bool value)
{
    CBTerugbetaling->setChecked(value);
}

// Accepts an amount above 0 and up to the balance itself: with a balance of 40, the amounts 40 and
// 0.01 pass, while 40.01 and 0 are refused. With a balance of 0 or less no amount can pass, and
// cancelling is the way out.
void TVWOTerugnameMateriaalForm::OKClick()
{
    const Currency bedrag = BedragVan(EDBedrag);
    if (bedrag > FSaldo) {
        Fout("Het bedrag terugname mag niet groter zijn dan het saldo");
        return;
    }
    if (bedrag <= Currency()) {
        Fout("Het bedrag terugname moet positief zijn");
        return;
    }
    if (CBTerugbetaling->isChecked() && LUBetaalwijze->GetLookupID() < 0) {
        Fout(cGeenMethode);
        return;
    }
    // Stored after the last check, so a refused attempt leaves the earlier value in place.
    FBedragTerugGave = bedrag;
    accept();
}

int TVWOTerugnameMateriaalForm::BetaalWijze() const
{
    return LookupWaarde(LUBetaalwijze);
}

int TVWOTerugnameMateriaalForm::Vestiging() const
{
    return LookupWaarde(LUVestiging);
}

// Looks at the method even when no repayment is ticked; DoTerugBetaling tells whether there is
// one. Without a method the id is -1 and the answer false.
bool TVWOTerugnameMateriaalForm::NogTeOntvangen() const
{
    return IsNogTeOntvangen(FMethodes, BetaalWijze());
}

bool TVWOTerugnameMateriaalForm::DoTerugBetaling() const
{
    return CBTerugbetaling->isChecked();
}

bool TVWOTerugnameMateriaalForm::GenereerRefTallix() const
{
    return CBRefTallix->isChecked();
}
