/*
 * Lets the user choose a stop date and a full or partial stop, shows the courses and refundable
 * amounts that go with it, and sends the choices to the server as one job. The data module, the
 * ids and the date are set before InitWizard, which reads four read-only datasets; showEvent runs
 * it when the caller has not. The tree and the refund list are only drawings of FNodeList and
 * FTeBetalen: a click changes that model first, and the widgets are then redrawn from it. FBezig
 * is true while code fills those widgets, so that their change signals are not taken for user
 * input.
 */
#include "Dlgdkouitschrijfwizard.h"

#include "Adminprefs.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Dmqumo.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cLeerlingProvider = "DSPDKOUWLeerlingInfo";
constexpr auto cVakkenProvider = "DSPDKOUWLoopbaanInfo";
constexpr auto cBetalingenProvider = "DSPDKOUWBetalingenInfo";
constexpr auto cHuurProvider = "DSPDKOLeerlingHuurInstrumenten";
constexpr int cJobUitschrijving = 252;

using namespace Dkouitschrijfregels;

} // namespace

TDKOUitschrijfWizard::TDKOUitschrijfWizard(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("TDKOUitschrijfWizard"));
    setWindowTitle(S("Leerling stopt lessen"));

    CDSLeerlingInfo = FData.CreateClientDataSet(S(cLeerlingProvider), S("CDSLeerlingInfo"));
    CDSLeerlingInfo->SetReadOnly(true);
    CDSLeerlingInfo->AddCalcField(S("LL_OMSCHRIJVING"), TFieldType::ftString, 161);
    // The name comes from the server in two fields; InitWizard reads this joined one for the
    // heading of the dialog.
    CDSLeerlingInfo->OnCalcFields = [](TDataSet& rij) {
        rij.FieldByName(S("LL_OMSCHRIJVING"))
            ->SetAsString(rij.FieldByName(S("LL_VOORNAAM"))->AsString() + QLatin1Char(' ')
                          + rij.FieldByName(S("LL_NAAM"))->AsString());
    };
    CDSVakkenInfo = FData.CreateClientDataSet(S(cVakkenProvider), S("CDSVakkenInfo"));
    CDSVakkenInfo->SetReadOnly(true);
    CDSBetalingeninfo = FData.CreateClientDataSet(S(cBetalingenProvider), S("CDSBetalingeninfo"));
    CDSBetalingeninfo->SetReadOnly(true);
    CDSHuurInstrument = FData.CreateClientDataSet(S(cHuurProvider), S("CDSHuurInstrument"));
    CDSHuurInstrument->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    LBLeerling = new QLabel(this);
    LBLeerling->setObjectName(S("LBLeerling"));
    layout->addWidget(LBLeerling);

    auto* datumRij = new QFormLayout;
    EDDatum = new QDateEdit(this);
    EDDatum->setObjectName(S("EDDatum"));
    EDDatum->setCalendarPopup(true);
    EDDatum->setDisplayFormat(S("dd/MM/yyyy"));
    // SetDatum causes this signal too; FBezig mutes it there, because SetDatum calls
    // DatumGewijzigd itself.
    QObject::connect(EDDatum, &QDateEdit::dateChanged, this, [this] {
        if (!FBezig)
            RunUserAction([this] { DatumGewijzigd(); });
    });
    datumRij->addRow(S("Datum stopzetting"), EDDatum);
    layout->addLayout(datumRij);

    RBVolledig = Named<QRadioButton>(S("RBVolledig"), S("Leerling verlaat de school &volledig"), this);
    RBVolledig->setChecked(true);
    RBGedeeltelijk = Named<QRadioButton>(S("RBGedeeltelijk"),
                                         S("Leerling &stopt alleen de volgende vakken en/of opties"), this);
    // One switch makes both buttons send toggled, one with false and one with true. Only the
    // button that goes on is handled, so KeuzeGewijzigd runs once for each switch.
    for (QRadioButton* rb : {RBVolledig, RBGedeeltelijk})
        QObject::connect(rb, &QRadioButton::toggled, this, [this](bool aan) {
            if (aan)
                RunUserAction([this] { KeuzeGewijzigd(); });
        });
    layout->addWidget(RBVolledig);
    layout->addWidget(RBGedeeltelijk);

    TVVakken = new QTreeWidget(this);
    TVVakken->setObjectName(S("TVVakken"));
    TVVakken->setHeaderHidden(true);
    // Qt has already flipped the box when this runs. ToggleNode makes the change in the model and
    // then sets every box from it, under FBezig, so the redraw does not come back here.
    QObject::connect(TVVakken, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (!FBezig)
            RunUserAction([this, item] { ToggleNode(item); });
    });
    layout->addWidget(TVVakken, 1);
    CBTweedeOptie = Named<QCheckBox>(S("CBTweedeOptie"), S("&Tweede optie wijzigen in eerste optie"), this);
    CBFinancierbaarheid = Named<QCheckBox>(S("CBFinancierbaarheid"),
                                           S("&Financierbaarheid aanpassen (niet financierbaar)"), this);
    layout->addWidget(CBTweedeOptie);
    layout->addWidget(CBFinancierbaarheid);

    auto* terug = new QGroupBox(S("Terugbetaling van"), this);
    auto* terugLayout = new QVBoxLayout(terug);
    CLBTerugbetaling = new QListWidget(terug);
    CLBTerugbetaling->setObjectName(S("CLBTerugbetaling"));
    QObject::connect(CLBTerugbetaling, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (FBezig)
            return;
        // The row number is the link between a list line and its item in FTeBetalen, so both must
        // keep the same order.
        const int rij = CLBTerugbetaling->row(item);
        if (rij < 0 || rij >= FTeBetalen.Count())
            return;
        FTeBetalen.Item(rij).FUitvoeren = item->checkState() == Qt::Checked;
        // ToonTeBetalen clears the list and so deletes the item whose signal is still being
        // handled. Waiting for the event loop lets Qt finish with that item first.
        QTimer::singleShot(0, this, [this] { ToonTeBetalen(); });
    });
    QObject::connect(CLBTerugbetaling, &QListWidget::currentRowChanged, this, [this] { UpdateBedragKnop(); });
    terugLayout->addWidget(CLBTerugbetaling);
    auto* terugKnoppen = new QHBoxLayout;
    BBedragAanpassen = Named<QPushButton>(S("BBedragAanpassen"), S("Bedrag aanpassen"), terug);
    QObject::connect(BBedragAanpassen, &QPushButton::clicked, this, Guarded([this] { BedragAanpassen(); }));
    terugKnoppen->addWidget(BBedragAanpassen);
    LBTotaalBetaald = new QLabel(terug);
    LBTotaalBetaald->setObjectName(S("LBTotaalBetaald"));
    terugKnoppen->addWidget(LBTotaalBetaald);
    terugKnoppen->addStretch(1);
    terugLayout->addLayout(terugKnoppen);
    layout->addWidget(terug, 1);

    LBHuurWaarschuwing = new QLabel(S(HuurWaarschuwing), this);
    LBHuurWaarschuwing->setObjectName(S("LBHuurWaarschuwing"));
    LBHuurWaarschuwing->setStyleSheet(S("color: red; font-weight: bold;"));
    LBHuurWaarschuwing->setVisible(false);
    layout->addWidget(LBHuurWaarschuwing);
    CBInschrijfwizard = Named<QCheckBox>(S("CBInschrijfwizard"), S("Inschrijven in nieuwe optie"), this);
    layout->addWidget(CBInschrijfwizard);

    BOK = AddOkButton(S("&OK"), S("BOK"), [this] { BOKClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    // RBVolledig was checked before its signal was connected, so the state that belongs to a full
    // stop is set here by hand. It has to come after the check boxes and the tree are made,
    // because it enables and disables them.
    KeuzeGewijzigd();
}

void TDKOUitschrijfWizard::SetDataModule(TDMQumo* dataModule)
{
    FDataModule = dataModule;
    // All four datasets reach the server through this connection; without a module it is cleared,
    // and InitWizard then refuses to start.
    FData.SetConnection(dataModule ? dataModule->GetConnection() : nullptr);
}

void TDKOUitschrijfWizard::SetDatum(const QDate& datum)
{
    // The edit sends no signal when the date is the one it already shows. Muting it and calling
    // DatumGewijzigd directly gives exactly one update in both cases.
    FBezig = true;
    EDDatum->setDate(datum);
    FBezig = false;
    DatumGewijzigd();
}

QDate TDKOUitschrijfWizard::GetDatum() const
{
    return EDDatum->date();
}

void TDKOUitschrijfWizard::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    // InitWizard reports a failure by raising; when RunUserAction returns false the dialog closes
    // as cancelled. The reject waits for the event loop, because the dialog is still being shown
    // at this point. A caller that ran InitWizard itself has FGeinitialiseerd set, and nothing is
    // read twice.
    if (!FGeinitialiseerd && !RunUserAction([this] { InitWizard(); }))
        QTimer::singleShot(0, this, [this] { reject(); });
}

void TDKOUitschrijfWizard::InitWizard()
{
    if (FDataModule == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: Datamodule niet gezet"));
    if (FInuitID < 1)
        Qumoutils::RaiseClientError(S("Interne fout: Geen Inuit ID"));
    CDSLeerlingInfo->RefreshParam(S("IU_ID"), FInuitID);
    if (CDSLeerlingInfo->IsEmpty())
        Qumoutils::RaiseClientError(
            Sysutils::Format(S("Geen leerlinginformatie beschikbaar voor leerling met inuit ID %d"), {FInuitID}));
    CDSVakkenInfo->RefreshParam(S("IU_ID"), FInuitID);
    if (CDSVakkenInfo->IsEmpty())
        Qumoutils::RaiseClientError(
            Sysutils::Format(S("Geen vakken beschikbaar voor leerling met inuit ID %d"), {FInuitID}));
    // The three values go into one arg() call, so a percent sign with a digit inside a name is not
    // taken for a placeholder, as it could be with chained calls.
    LBLeerling->setText(S("%1 - stamboeknummer %2 - geboren %3")
                            .arg(CDSLeerlingInfo->FieldByName(S("LL_OMSCHRIJVING"))->AsString(),
                                 CDSLeerlingInfo->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString(),
                                 CDSLeerlingInfo->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate().toString(S("dd/MM/yyyy"))));
    // The tree is built from the date set at this moment, which is why SetDatum comes before
    // InitWizard.
    DisplayTree();

    CDSBetalingeninfo->RefreshParam(S("IU_ID"), FInuitID);
    // Both parameters are needed for the rentals: SC_ID is set first, so that it is in place when
    // RefreshParam sets LL_ID and refreshes.
    CDSHuurInstrument->ParamByName(S("SC_ID"))->SetValue(FSCID);
    CDSHuurInstrument->RefreshParam(S("LL_ID"), FLLID);
    // Emptied first, so that a second call does not list each amount twice.
    FTeBetalen.Clear();
    for (CDSBetalingeninfo->First(); !CDSBetalingeninfo->Eof(); CDSBetalingeninfo->Next()) {
        // A missing domain becomes -1, the same mark DisplayTree gives to courses without one, so
        // the two sides can be compared in BOKClick.
        const TField* domein = CDSBetalingeninfo->FieldByName(S("DOMEINID"));
        FTeBetalen.Add(CDSBetalingeninfo->FieldByName(S("DKT_ID"))->AsInteger(),
                       CDSBetalingeninfo->FieldByName(S("DKT_TYPE"))->AsInteger(),
                       CDSBetalingeninfo->FieldByName(S("DKT_BEDRAG"))->AsCurrency(),
                       CDSBetalingeninfo->FieldByName(S("DOMEIN"))->AsString(),
                       CDSBetalingeninfo->FieldByName(S("DKI_NAAM"))->AsString(),
                       domein->IsNull() ? -1 : domein->AsInteger());
    }
    // The total paid is read from the first row only. An enrolment without amounts due has no row,
    // and the label then shows zero.
    CDSBetalingeninfo->First();
    const Currency betaald =
        CDSBetalingeninfo->IsEmpty() ? Currency() : CDSBetalingeninfo->FieldByName(S("DIU_BETAALD"))->AsCurrency();
    LBTotaalBetaald->setText(Sysutils::Format(S("Totaal betaald bedrag: %f €"), {betaald}));
    // Must be set before the next call: DatumGewijzigd returns early while it is false, and the
    // refund list and the rental warning would stay unfilled.
    FGeinitialiseerd = true;
    DatumGewijzigd();
}

// Fills the model and the tree side by side. Each AddOptie or AddVak is matched by one append to
// FItems, so position i means the same node in both: an option with two subjects followed by an
// option with one gives 0 to 2 and 3 to 4. SyncTree and ToggleNode depend on this, so a node added
// to one side must be added to the other.
void TDKOUitschrijfWizard::DisplayTree()
{
    FBezig = true;
    TVVakken->clear();
    FItems.clear();
    FNodeList.Clear();
    const QDate stop = GetDatum();
    int optie = -1;
    int vorigeGroep = -1;
    QTreeWidgetItem* optieItem = nullptr;
    for (CDSVakkenInfo->First(); !CDSVakkenInfo->Eof(); CDSVakkenInfo->Next()) {
        const QDate van = CDSVakkenInfo->FieldByName(S("DKB_VAN"))->AsDate();
        const QDate tot = CDSVakkenInfo->FieldByName(S("DKB_TOT"))->AsDate();
        // Both ends count: with a stop date of 30 June a course that ends on 30 June is shown, and
        // one that begins on 1 July is not.
        if (!(van <= stop && stop <= tot))
            continue;
        const TField* domeinVeld = CDSVakkenInfo->FieldByName(S("DOMEINID"));
        const int domein = domeinVeld->IsNull() ? -1 : domeinVeld->AsInteger();
        const int groep = CDSVakkenInfo->FieldByName(S("AG_ID"))->AsInteger();
        // A new option starts when AG_ID differs from the row before, so the rows of one option
        // have to follow each other: 5, 5, 8 gives two options, but 5, 8, 5 gives three. The null
        // test makes the first shown row start an option whatever its AG_ID is.
        if (groep != vorigeGroep || optieItem == nullptr) {
            vorigeGroep = groep;
            // The lowest bit of DKV_FLAGS marks a second option; it is read from the first shown
            // row of the option.
            const bool tweede = (CDSVakkenInfo->FieldByName(S("DKV_FLAGS"))->AsInteger() & 1) != 0;
            optie = FNodeList.AddOptie(groep, tweede, domein);
            optieItem = new QTreeWidgetItem(TVVakken);
            optieItem->setText(0, CDSVakkenInfo->FieldByName(S("AG_OPTIEGEBRUIKERSCODE"))->AsString() + S(" - ")
                                      + CDSVakkenInfo->FieldByName(S("AG_OPTIE"))->AsString());
            FItems << optieItem;
        }
        FNodeList.AddVak(optie, CDSVakkenInfo->FieldByName(S("DKB_ID"))->AsInteger(), domein);
        auto* vak = new QTreeWidgetItem(optieItem);
        // trimmed() takes away the joining space when the first name, the surname or both are
        // empty.
        vak->setText(0, Sysutils::Format(S("%s (%s) - %s"),
                                         {CDSVakkenInfo->FieldByName(S("IV_NAAMGEBRUIKER"))->AsString(),
                                          CDSVakkenInfo->FieldByName(S("IV_CODE"))->AsString(),
                                          (CDSVakkenInfo->FieldByName(S("PS_VOORNAAM"))->AsString() + QLatin1Char(' ')
                                           + CDSVakkenInfo->FieldByName(S("PS_NAAM"))->AsString())
                                              .trimmed()}));
        FItems << vak;
    }
    for (QTreeWidgetItem* item : std::as_const(FItems))
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    if (TVVakken->topLevelItemCount() > 0)
        TVVakken->topLevelItem(0)->setExpanded(true);
    FBezig = false;
    // Setting the check states is also what makes the boxes appear: Qt draws none for an item that
    // has no check state yet.
    SyncTree();
}

void TDKOUitschrijfWizard::SyncTree()
{
    FBezig = true;
    // All boxes are rewritten and not just the clicked one, so anything else the model changed
    // along with it shows too.
    for (int i = 0; i < FItems.size(); ++i)
        FItems.at(i)->setCheckState(0, FNodeList.Node(i).Selected ? Qt::Checked : Qt::Unchecked);
    FBezig = false;
    UpdateOK();
}

void TDKOUitschrijfWizard::ToggleNode(QTreeWidgetItem* item)
{
    const int index = FItems.indexOf(item);
    // An item that is not in FItems, or a call while a full stop has the tree disabled, changes
    // nothing in the model; the sync puts the box back as it was.
    if (index < 0 || !TVVakken->isEnabled()) {
        SyncTree();
        return;
    }
    // Ticking an option ticks CBTweedeOptie along with it and unticking clears it. A subject, a
    // toggle the model answers with false, or a disabled box leaves it alone.
    if (FNodeList.ToggleNode(index) && FNodeList.Node(index).FNodeType == ntAdmGroep && CBTweedeOptie->isEnabled())
        CBTweedeOptie->setChecked(FNodeList.Node(index).Selected);
    SyncTree();
}

void TDKOUitschrijfWizard::DatumGewijzigd()
{
    // In a partial stop each change of date sets this box again by the rule, over a choice the
    // user made before. In a full stop the box is disabled and stays clear.
    if (CBFinancierbaarheid->isEnabled())
        CBFinancierbaarheid->setChecked(NietFinancierbaar(GetDatum()));
    if (!FGeinitialiseerd) {
        UpdateOK();
        return;
    }
    DisplayTeBetalen();
    CheckHuur();
    UpdateOK();
}

void TDKOUitschrijfWizard::KeuzeGewijzigd()
{
    const bool gedeeltelijk = RBGedeeltelijk->isChecked();
    TVVakken->setEnabled(gedeeltelijk);
    CBTweedeOptie->setEnabled(gedeeltelijk);
    CBFinancierbaarheid->setEnabled(gedeeltelijk);
    if (gedeeltelijk) {
        CBFinancierbaarheid->setChecked(NietFinancierbaar(GetDatum()));
    } else {
        // BOKClick looks at whether the boxes are checked and not at whether they are enabled.
        // Without clearing them here a full stop could still send their flags.
        CBTweedeOptie->setChecked(false);
        CBFinancierbaarheid->setChecked(false);
    }
    UpdateOK();
}

void TDKOUitschrijfWizard::DisplayTeBetalen()
{
    const QDate start = Adminprefs::StartOfWerkJaar();
    // The members have the same names as the rule functions and hide them inside the class, so the
    // namespace has to be written out.
    OfficieelMag = Dkouitschrijfregels::OfficieelMag(GetDatum(), start);
    OfficieelMoet = Dkouitschrijfregels::OfficieelMoet(GetDatum(), start);
    PasOfficieelToe(FTeBetalen, OfficieelMag, OfficieelMoet);
    ToonTeBetalen();
}

void TDKOUitschrijfWizard::ToonTeBetalen()
{
    // clear() loses the current row, so it is remembered and put back afterwards; otherwise the
    // button for the amount would go grey after every tick.
    const int huidig = CLBTerugbetaling->currentRow();
    FBezig = true;
    CLBTerugbetaling->clear();
    for (int i = 0; i < FTeBetalen.Count(); ++i) {
        const TTebetalenItem& t = FTeBetalen.Item(i);
        auto* item = new QListWidgetItem(LijnTekst(t), CLBTerugbetaling);
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
        // A line that may not be changed still shows its box and state, but without ItemIsEnabled
        // the user cannot click it.
        if (t.FEnabled)
            flags |= Qt::ItemIsEnabled;
        item->setFlags(flags);
        item->setCheckState(t.FUitvoeren ? Qt::Checked : Qt::Unchecked);
    }
    if (huidig >= 0 && huidig < CLBTerugbetaling->count())
        CLBTerugbetaling->setCurrentRow(huidig);
    FBezig = false;
    UpdateBedragKnop();
}

void TDKOUitschrijfWizard::UpdateBedragKnop()
{
    const int rij = CLBTerugbetaling->currentRow();
    BBedragAanpassen->setEnabled(rij >= 0 && rij < FTeBetalen.Count() && BedragAanpasbaar(FTeBetalen.Item(rij).FSoort));
}

void TDKOUitschrijfWizard::BedragAanpassen()
{
    const int rij = CLBTerugbetaling->currentRow();
    // The button is already disabled in these cases, but the method is public and can be called
    // without it.
    if (rij < 0 || rij >= FTeBetalen.Count() || !BedragAanpasbaar(FTeBetalen.Item(rij).FSoort))
        return;
    TTebetalenItem& item = FTeBetalen.Item(rij);
    QString tekst = Sysutils::CurrToStr(item.FTerugbetalen);
    if (!Qumodlg::InputQuery(S("Nieuw bedrag"), S("Geef het bedrag dat terugbetaald moet worden"), tekst))
        return;
    Currency bedrag;
    // Raising comes before the item is touched, so unreadable text leaves both the amount and the
    // tick as they were.
    if (!LeesBedrag(tekst, bedrag))
        Qumoutils::RaiseClientError(S("Ingegeven tekst is geen bedrag"));
    item.FTerugbetalen = bedrag;
    // Giving an amount means it is to be refunded, so the line is ticked as well.
    item.FUitvoeren = true;
    ToonTeBetalen();
}

void TDKOUitschrijfWizard::CheckHuur()
{
    QList<QDate> inleveringen;
    if (CDSHuurInstrument->Active())
        for (CDSHuurInstrument->First(); !CDSHuurInstrument->Eof(); CDSHuurInstrument->Next())
            inleveringen << CDSHuurInstrument->FieldByName(S("DHI_DATUMINLEVERING"))->AsDate();
    // Works on the rental rows InitWizard has read, so a change of date needs no new request to
    // the server.
    LBHuurWaarschuwing->setVisible(HuurtNaStop(inleveringen, GetDatum()));
}

void TDKOUitschrijfWizard::UpdateOK()
{
    // The same condition as at the start of BOKClick; a change to one belongs in the other too.
    if (BOK)
        BOK->setEnabled(OkMogelijk(GetDatum(), RBVolledig->isChecked(), FNodeList.AnySelected()));
}

void TDKOUitschrijfWizard::BOKClick()
{
    if (!OkMogelijk(GetDatum(), RBVolledig->isChecked(), FNodeList.AnySelected()))
        return;
    const bool volledig = RBVolledig->isChecked();
    // Asked only for a partial stop, when a ticked refund lies in a domain that none of the
    // selected courses has. Any answer but "Ja" returns to the dialog with nothing sent.
    if (!volledig && TerugbetalingBuitenDomein(FTeBetalen, FNodeList.SelectedDomeinen())
        && Qumodlg::QuestionDlg(S("Bevestiging"),
                                S("Er zijn terugbetalingen aangeduid in een domein waarvoor niet gestopt wordt.\r\n"
                                  "Bent u zeker?"),
                                mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Neen")}})
               != mrYes)
        return;
    // The three choices are added up into one number: a full stop sends 1, a partial stop with
    // both boxes ticked 2 + 4 = 6, and one with neither 0.
    int vlaggen = 0;
    if (volledig)
        vlaggen |= 1;
    if (CBTweedeOptie->isChecked())
        vlaggen |= 2;
    if (CBFinancierbaarheid->isChecked())
        vlaggen |= 4;
    // The values carry no names, so their order is the agreement with the server job. The date
    // goes along as midnight of the stop date.
    const QVariant data =
        Serverjobs::CreateJobData({FInuitID, QDateTime(GetDatum(), QTime(0, 0)), FNodeList.SelectedIDs(true),
                                   FNodeList.SelectedIDs(false), vlaggen, TerugbetalingenTekst(FTeBetalen)});
    const QString resultaat = Serverjobs::ExecuteJob(*FDataModule->GetConnection(), cJobUitschrijving, -1, data);
    // The first letter of the answer tells its kind. "E" raises the rest of the text and keeps the
    // dialog open; "W" shows the rest and goes on; other text is shown whole, and an empty answer
    // goes on silently.
    if (resultaat.startsWith(QLatin1Char('E')))
        Qumoutils::RaiseClientError(resultaat.mid(1));
    if (resultaat.startsWith(QLatin1Char('W')))
        Qumodlg::ShowMessage(resultaat.mid(1));
    else if (!resultaat.isEmpty())
        Qumodlg::ShowMessage(resultaat);
    // Reached only when the job gave no error, so the caller finds this choice set only together
    // with Accepted.
    FUseInschrijfwizard = CBInschrijfwizard->isChecked();
    accept();
}
