#include "Dlgiruitschrijving.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

struct TKeuze
{
    const char* Tekst;
    const char* Hint;
};

// The choices in the order of their reason.
constexpr TKeuze cKeuzes[] = {
    {"Kan niet voldaan worden wegens ontbindende voorwaarden",
     "De inschrijving wordt ontbonden omdat niet voldaan is aan de ontbindende voorwaarden (verslag)"},
    {"Voldoet niet aan de toelatings-, overgangs-, instapvoorwaarden",
     "De leerling voldoet niet aan de toelatings-, overgangs- of instapvoorwaarden"},
    {"Afwisselend naar verschillende scholen", "De leerling gaat afwisselend naar verschillende scholen"},
    {"Capaciteit overschreden of volzet verklaard", "De capaciteit is overschreden of volzet verklaard"},
    {"Definitief uitgeschreven t.g.v. tuchtmaatregel",
     "De leerling werd definitief uitgesloten in deze school als tuchtmaatregel"},
    {"Elders uitgeschreven t.g.v. tuchtmaatregel",
     "De leerling werd in een andere school definitief uitgesloten als tuchtmaatregel"},
    {"Ontbinding huidige inschrijving vanwege gewijzigde nood",
     "De huidige inschrijving wordt ontbonden omdat de nood van de leerling gewijzigd is"},
    {"Problematische afwezigheid tijdends werkcomponent",
     "De leerling was problematisch afwezig tijdens de werkplekcomponent"},
    {"Negatieve screening bij duaal leren", "De screening voor duaal leren was negatief"},
    {"Eigen beslising", "De school schrijft de leerling uit op eigen beslissing"},
};

// The reason flag of each choice; the own decision has none.
constexpr int cRedenVlag[] = {0x100, 0x20, 0x200, 0x40, 0x80, 0x400, 0x8000, 0x10000, 0x40000};

} // namespace

TIRUitschrijvingDialog::TIRUitschrijvingDialog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Geef datum en tijd van uitschrijven"));
    FDatum = Named<TQumoDBDateEdit>(S("EDDatum"), this);
    FTijd = Named<QTimeEdit>(S("EDTijd"), this);
    FTijd->setDisplayFormat(S("HH:mm"));
    FRedenen = new QButtonGroup(this);
    auto* groep = Named<QGroupBox>(S("GBReden"), S("Uitschrijving omwille van:"), this);
    auto* redenen = new QVBoxLayout(groep);
    for (int i = 0; i < int(std::size(cKeuzes)); ++i) {
        auto* keuze = Named<QRadioButton>(S("RBReden%1").arg(i), S(cKeuzes[i].Tekst), groep);
        keuze->setToolTip(S(cKeuzes[i].Hint));
        FRedenen->addButton(keuze, i);
        redenen->addWidget(keuze);
    }
    FDatumVerslag = Named<TQumoDBDateEdit>(S("EDDatumVerslag"), this);
    FStartUitsluiting = Named<TQumoDBDateEdit>(S("EDStartUitsluiting"), this);
    FVestigingsplaats = Named<QComboBox>(S("CBVestigingsplaats"), this);

    auto* layout = new QVBoxLayout(this);
    auto* moment = new QFormLayout();
    auto* datum = new QLabel(S("&Datum"), this);
    datum->setBuddy(FDatum);
    moment->addRow(datum, FDatum);
    auto* tijd = new QLabel(S("&Tijd"), this);
    tijd->setBuddy(FTijd);
    moment->addRow(tijd, FTijd);
    layout->addLayout(moment);
    layout->addWidget(groep);
    auto* velden = new QFormLayout();
    auto* verslag = new QLabel(S("&Datum verslag"), this);
    verslag->setBuddy(FDatumVerslag);
    velden->addRow(verslag, FDatumVerslag);
    velden->addRow(new QLabel(S("Startdatum uitsluiting"), this), FStartUitsluiting);
    auto* vp = new QLabel(S("&Vestigingsplaats"), this);
    vp->setBuddy(FVestigingsplaats);
    velden->addRow(vp, FVestigingsplaats);
    layout->addLayout(velden);
    FOK = AddOkButton(S("&OK"), S("BOK"), [this] { Bevestig(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);

    connect(FRedenen, &QButtonGroup::idToggled, this, [this] { UpdateControls(); });
    connect(FDatum, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    connect(FTijd, &QTimeEdit::timeChanged, this, [this] { UpdateControls(); });
    SetReden(EigenBeslissing);
}

TIRUitschrijvingDialog::~TIRUitschrijvingDialog() = default;

int TIRUitschrijvingDialog::RedenVoorVlaggen(int vlaggen)
{
    for (int i = 0; i < int(std::size(cRedenVlag)); ++i)
        if ((vlaggen & cRedenVlag[i]) != 0)
            return i;
    return EigenBeslissing;
}

void TIRUitschrijvingDialog::Init(std::shared_ptr<TCustomQumoConnection> connection, int isID, int vlaggen,
                                  int isFlags, int vestigingsplaats, const QDateTime& moment,
                                  const QDate& verslagdatum, const QDate& startUitsluiting)
{
    FCampus = (isFlags & 1) != 0;
    FVestigingsplaats->clear();
    FVestigingsplaats->addItem(QString(), -1);
    FSites = std::make_unique<TQumoClientDataSet>(S("DSPSelectVPPerIS"), std::move(connection));
    FSites->ParamByName(S("IS_ID"))->SetValue(isID);
    FSites->Open();
    for (FSites->First(); !FSites->Eof(); FSites->Next())
        FVestigingsplaats->addItem(FSites->FieldByName(S("VP_CODE"))->AsString() + S(" ")
                                       + FSites->FieldByName(S("VP_NAAM"))->AsString(),
                                   FSites->FieldByName(S("VP_ID"))->AsInteger());
    const int index = FVestigingsplaats->findData(vestigingsplaats);
    FVestigingsplaats->setCurrentIndex(index < 0 ? 0 : index);
    FDatum->SetDate(moment.date());
    FTijd->setTime(QTime(moment.time().hour(), moment.time().minute()));
    const int reden = RedenVoorVlaggen(vlaggen);
    SetReden(reden);
    if (reden == Tuchtmaatregel && startUitsluiting.isValid())
        FStartUitsluiting->SetDate(startUitsluiting);
    if (reden == OntbindendeVoorwaarden && verslagdatum.isValid())
        FDatumVerslag->SetDate(verslagdatum);
    UpdateControls();
}

int TIRUitschrijvingDialog::Reden() const
{
    const int id = FRedenen->checkedId();
    return id < 0 ? EigenBeslissing : id;
}

void TIRUitschrijvingDialog::SetReden(int reden)
{
    if (QAbstractButton* keuze = FRedenen->button(reden))
        keuze->setChecked(true);
    UpdateControls();
}

QRadioButton* TIRUitschrijvingDialog::RBReden(int reden) const
{
    return qobject_cast<QRadioButton*>(FRedenen->button(reden));
}

QDateTime TIRUitschrijvingDialog::GetTijdstip() const
{
    return QDateTime(FDatum->Date(), FTijd->time());
}

int TIRUitschrijvingDialog::GetVestigingsplaats() const
{
    if (!FCampus || Reden() == EigenBeslissing)
        return -1;
    const QVariant id = FVestigingsplaats->currentData();
    return id.isValid() ? id.toInt() : -1;
}

QDate TIRUitschrijvingDialog::Verslagdatum() const
{
    return FDatumVerslag->Date();
}

QDate TIRUitschrijvingDialog::StartUitsluiting() const
{
    return FStartUitsluiting->Date();
}

void TIRUitschrijvingDialog::UpdateControls()
{
    const int reden = Reden();
    FDatumVerslag->setEnabled(reden == OntbindendeVoorwaarden);
    FStartUitsluiting->setEnabled(reden == Tuchtmaatregel);
    FVestigingsplaats->setEnabled(FCampus && reden != EigenBeslissing);
    FOK->setEnabled(FDatum->Date().isValid() && FTijd->time() != QTime(0, 0));
}

void TIRUitschrijvingDialog::Bevestig()
{
    const int reden = Reden();
    if (reden == Tuchtmaatregel && !FStartUitsluiting->Date().isValid()) {
        FStartUitsluiting->setFocus();
        Qumoutils::RaiseClientError(S("Gelieve de startdatum van de uitsluiting in te vullen"));
    }
    if (reden == OntbindendeVoorwaarden && !FDatumVerslag->Date().isValid()) {
        FDatumVerslag->setFocus();
        Qumoutils::RaiseClientError(S("Gelieve de datum van het verslag in te vullen"));
    }
    if (FCampus && reden != EigenBeslissing && GetVestigingsplaats() <= 0) {
        FVestigingsplaats->setFocus();
        Qumoutils::RaiseClientError(S("Gelieve een vestigingsplaats te selecteren."));
    }
    accept();
}
