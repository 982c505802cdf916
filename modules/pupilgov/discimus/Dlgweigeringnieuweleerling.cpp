#include "Dlgweigeringnieuweleerling.h"

#include "Dlgiwsearchleerling.h"
#include "checks/Insz.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr auto cZoekProvider = "DSPInschrWLeerlingInschrijf";

} // namespace

TWeigeringNieuweLeerlingDialog::TWeigeringNieuweLeerlingDialog(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("WeigeringNieuweLeerlingDialog"));
    setWindowTitle(S("Geweigerde inschrijvingen: leerling selecteren of toevoegen"));
    FCDSZoek = FData.CreateClientDataSet(S(cZoekProvider), S("CDSZoek"));
    FCDSZoek->SetReadOnly(true);

    FRijksregisternummer = new QLineEdit(this);
    FRijksregisternummer->setObjectName(S("EDRijksregisternummer"));
    FRijksregisternummer->setMaxLength(11);
    FGeboortedatum = new TQumoDBDateEdit(this);
    FGeboortedatum->setObjectName(S("EDGeboortedatum"));
    FGeenRR = new QCheckBox(S("Leerling heeft geen RR of weigert RR mee te delen"), this);
    FGeenRR->setObjectName(S("CBGeenRR"));
    FGeenRR->setChecked(true);
    FOngekend = new QCheckBox(S("Geboortedatum ongekend"), this);
    FOngekend->setObjectName(S("CBGeboortedatumOngekend"));

    connect(FRijksregisternummer, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        if (!FLaden && tekst.trimmed().isEmpty())
            FGeenRR->setChecked(true);
        else if (!FLaden)
            FGeenRR->setChecked(false);
    });
    connect(FRijksregisternummer, &QLineEdit::editingFinished, this, [this] {
        if (focusWidget() != FGeenRR)
            RunUserAction([this] { RijksregisternummerVerlaten(); });
    });
    connect(FGeboortedatum, &QLineEdit::textChanged, this, [this] {
        if (!FLaden)
            FOngekend->setChecked(false);
    });
    connect(FOngekend, &QCheckBox::clicked, this, [this] { RunUserAction([this] { OngekendGeklikt(); }); });
    connect(FGeenRR, &QCheckBox::clicked, this, [this] { RunUserAction([this] { GeenRRGeklikt(); }); });

    auto* zoek = new QFormLayout;
    zoek->addRow(S("Rijksregisternummer"), FRijksregisternummer);
    zoek->addRow(QString(), FGeenRR);
    zoek->addRow(S("Geboortedatum"), FGeboortedatum);
    zoek->addRow(QString(), FOngekend);
    AddButton(S("Gegevens ophalen of aanmaken"), S("BGegevensOphalen"), [this] { GegevensOphalen(); });
    AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(zoek);
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

TWeigeringNieuweLeerlingDialog::~TWeigeringNieuweLeerlingDialog() = default;

void TWeigeringNieuweLeerlingDialog::InitConnection(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    FConnection = connection;
    FData.SetConnection(connection);
}

void TWeigeringNieuweLeerlingDialog::OngekendGeklikt()
{
    // An unknown birth date keeps its year: 1 January of it.
    const QDate datum = FGeboortedatum->Date();
    if (FOngekend->isChecked() && datum.isValid()) {
        FLaden = true;
        const auto klaar = qScopeGuard([this] { FLaden = false; });
        FGeboortedatum->SetDate(QDate(datum.year(), 1, 1));
    }
}

void TWeigeringNieuweLeerlingDialog::GeenRRGeklikt()
{
    if (!FGeenRR->isChecked())
        return;
    FLaden = true;
    const auto klaar = qScopeGuard([this] { FLaden = false; });
    FRijksregisternummer->clear();
    FGeslacht.clear();
}

void TWeigeringNieuweLeerlingDialog::RijksregisternummerVerlaten()
{
    const QString nummer = FRijksregisternummer->text().trimmed();
    if (nummer.isEmpty())
        return;
    const TInszresult resultaat = TINSZ::ControleINSZNummer(nummer);
    if (!resultaat.ValidINSZNummer) {
        FRijksregisternummer->setFocus();
        Qumoutils::RaiseClientError(resultaat.Foutcode.trimmed());
    }
    FLaden = true;
    const auto klaar = qScopeGuard([this] { FLaden = false; });
    if (resultaat.GeboorteDatum.isValid())
        FGeboortedatum->SetDate(resultaat.GeboorteDatum);
    FGeslacht = resultaat.Geslacht;
    FOngekend->setChecked(false);
}

void TWeigeringNieuweLeerlingDialog::Controleer()
{
    const QString nummer = FRijksregisternummer->text().trimmed();
    if (nummer.isEmpty() && !FGeenRR->isChecked())
        Qumoutils::RaiseClientError(S("Het rijksregisternummer moet ingevuld worden of het vinkje 'Heeft geen RR of "
                                      "weigert RR mee te delen' moet aangevinkt zijn."));
    if (nummer.isEmpty() && !FOngekend->isChecked() && !FGeboortedatum->Date().isValid())
        Qumoutils::RaiseClientError(S("Er moet een geboortedatum ingegeven worden"));
    if (FOngekend->isChecked() && !FGeboortedatum->Date().isValid()) {
        if (nummer.isEmpty())
            Qumoutils::RaiseClientError(S("Bij een onbekende geboortedatum moet toch nog een geboortejaar ingegeven "
                                          "worden (1/1 van het jaar)"));
        const TInszresult uitNummer = TINSZ::ControleINSZNummer(nummer);
        FLaden = true;
        const auto klaar = qScopeGuard([this] { FLaden = false; });
        FGeboortedatum->SetDate(uitNummer.GeboorteDatum);
        FGeslacht = uitNummer.Geslacht;
    }
    if (!nummer.isEmpty()) {
        const TInszresult resultaat = TINSZ::ControleINSZNummer(nummer, FGeboortedatum->Date());
        if (!resultaat.Foutcode.trimmed().isEmpty())
            Qumoutils::RaiseClientError(resultaat.Foutcode.trimmed());
    }
}

void TWeigeringNieuweLeerlingDialog::GegevensOphalen()
{
    Controleer();
    const QString nummer = FRijksregisternummer->text().trimmed();
    FCDSZoek->Close();
    FCDSZoek->SetFiltered(false);
    FCDSZoek->ParamByName(S("Geboortedatum"))->SetValue(FGeboortedatum->Date());
    FCDSZoek->ParamByName(S("WeigertRR"))->SetValue(Qumoutils::Boolchars(nummer.isEmpty()));
    FCDSZoek->ParamByName(S("Rijksregnr"))->SetValue(nummer.isEmpty() ? QVariant() : QVariant(nummer));
    FCDSZoek->Open();
    QString filter;
    // The number enters the filter only as eleven digits, a plain literal.
    if (QRegularExpression(S("^\\d{11}$")).match(nummer).hasMatch()
        && (FCDSZoek->Locate(S("LL_RIJKSREGISTERNR"), nummer) || FCDSZoek->Locate(S("LL_BISNUMMER"), nummer)))
        filter = S("(LL_RIJKSREGISTERNR = '%1') OR (LL_BISNUMMER = '%1')").arg(nummer);
    if (FCDSZoek->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen bestaande leerling gevonden: een nieuwe leerling aanmaken kan in dit "
                                      "venster nog niet."));
    // Even one match is confirmed in the search dialog.
    TIWSearchLeerlingDialog zoeken(this);
    zoeken.setWindowFlag(Qt::Window);
    zoeken.InitConnection(FConnection ? FConnection : FCDSZoek->GetConnection());
    TQumoClientDataSet* lijst = zoeken.cdsLeerling();
    for (const char* param : {"WeigertRR", "Geboortedatum", "Rijksregnr"})
        lijst->ParamByName(S(param))->SetValue(FCDSZoek->ParamByName(S(param))->Value());
    lijst->Open();
    lijst->SetFilter(filter);
    lijst->SetFiltered(!filter.isEmpty());
    zoeken.UpdateOK();
    if (zoeken.ShowModal() != mrOk)
        return;
    if (zoeken.LeerlingID() < 1)
        Qumoutils::RaiseClientError(S("Een nieuwe leerling aanmaken kan in dit venster nog niet."));
    FLeerlingID = zoeken.LeerlingID();
    accept();
}
