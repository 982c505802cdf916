/*
 * Exports the lines of one lesson distribution to a semicolon-separated text file and maintains
 * the rules that steer it: how hours are split, which subjects are left out and which partition
 * code class groups get. InitForm has to run first, since it supplies the connection, the
 * distribution id and the lines. The rules sit in four data sets on one provider, each filtered to
 * its own EEC_TYPE and reloaded after a change. AExportDataExecute combines the lines with those
 * rules and with extra rows from the server, has Controleer gather errors and warnings, and shows
 * these in a second dialog.
 */
#include "Dlgedtlesverdelingexport.h"

#include "Schermdelen.h"
#include "checks/Omrekening.h"
#include "comn/Clientprefs.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "model/Lesverdeling.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Win1252.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <typeinfo>

namespace {

constexpr auto cGeenWaarde = "Gelieve een waarde voor %s in te vullen.";
constexpr auto cOngeldig = "Ongeldige waarde voor %s: %s.";
constexpr auto cGelijkeNamen = "Er zijn %d verschillende leerkrachten met de naam '%s %s'.";
constexpr auto cDrieBlanco = "   ";

// One row of the export data of a line.
struct TExportRij
{
    QString Naam, Voornaam, Roepnaam;
    int GroepType = -1;
    QString GroepCode, KrCode, KlasCode;
    // Here and in DeelID -1 stands for null, because 0 is a valid type. A lesson group can have
    // several rows, each with one part in the Deel fields; a row without a part keeps -1 and adds
    // nothing to the class text.
    int DeelType = -1;
    int DeelID = -1;
    QString DeelCode, DeelKrCode, DeelKlasCode;
};

QString Tekst(TDataSet& data, const char* veld)
{
    return data.FieldByName(S(veld))->AsString();
}

// Returns leeg for a null field, so that a missing value is told apart from a real 0, which as a
// group type means a class.
int Getal(TDataSet& data, const char* veld, int leeg = -1)
{
    TField* field = data.FieldByName(S(veld));
    return field->IsNull() ? leeg : field->AsInteger();
}

// A surname with the call name, or the first name when there is none.
QString VoorOfRoepnaam(const QString& voornaam, const QString& roepnaam)
{
    // A call name of blanks alone counts as missing. The chosen name is returned untrimmed.
    return roepnaam.trimmed().isEmpty() ? voornaam : roepnaam;
}

// The splits "2;1;" as numbers; false when a piece is no number.
bool LeesVerdeling(const QString& verdeling, QList<Currency>& delen)
{
    // "2;1;" splits into "2", "1" and an empty last piece, which is dropped, leaving 2 and 1. An
    // empty text gives true without any pieces, so a caller that needs at least one must test for
    // it. After false, delen still holds the pieces read before the wrong one.
    QStringList stukken = verdeling.split(QLatin1Char(';'));
    if (!stukken.isEmpty() && stukken.constLast().trimmed().isEmpty())
        stukken.removeLast();
    for (const QString& stuk : std::as_const(stukken)) {
        Currency waarde;
        if (!Sysutils::TryStrToCurr(stuk, waarde))
            return false;
        delen << waarde;
    }
    return true;
}

QGroupBox* Groep(const char* titel, const char* naam, QWidget* parent)
{
    auto* box = Named<QGroupBox>(S(naam), S(titel), parent);
    return box;
}

} // namespace

namespace Edtlesverdelingexport {

QString Kopregel()
{
    // The ten columns stand in the same order as the fields in Regel; a change in one must be made
    // in the other, or values end up under the wrong heading.
    return S("Duur;Frequentie;Vakcode;Vakomschrijving;Naam leerkracht;Klas;Voornaam leerkracht;Lokaal;Co-teaching;"
             "Vestiging");
}

QString Regel(const TEDTLesverdelingExport& lijn)
{
    QString regel;
    for (const QString* veld : {&lijn.Duur, &lijn.Frequentie, &lijn.VakCode, &lijn.VakOmschrijving,
                                &lijn.LeerkrachtNaam, &lijn.Klas, &lijn.LeerkrachtVoornaam, &lijn.Lokaal,
                                &lijn.CoTeaching, &lijn.Vestiging})
        Omrekening::VervangScheidingsteken(regel, *veld, S(";"));
    // Takes off the separator that follows the last field, so that a row has ten columns like the
    // heading.
    regel.chop(1);
    return regel;
}

QString Duur(Currency uren)
{
    // A lesson hour counts as 50 minutes, and a fraction of a minute is dropped. So 2 gives 100
    // minutes and "1u40", 1.5 gives 75 and "1u15", and 0.1 gives 5 and "0u05", with the minutes
    // always in two digits.
    const qint64 minuten = (uren.Raw() * 50) / Currency::Scale;
    return S("%1u%2").arg(minuten / 60).arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

} // namespace Edtlesverdelingexport

// ---------------------------------------------------------------------------

TEDTLesvExpErrorsAndWarnings::TEDTLesvExpErrorsAndWarnings(QWidget* parent, const QStringList& errors,
                                                           const QStringList& warnings)
    : TQumoDlg(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The window flags passed to the base class give a title bar without a close button, which
    // steers the user to the buttons for stopping or going on.
    setObjectName(S("TEDTLesvExpErrorsAndWarnings"));
    setWindowTitle(S("EDT lesverdelingexport: lijst EDT-exportfouten"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Er zijn fouten gevonden bij de EDT-export"), this));
    FLijst = Named<QListWidget>(S("LBFouten"), this);
    if (!warnings.isEmpty()) {
        FLijst->addItem(S("***WAARSCHUWINGEN***"));
        FLijst->addItems(warnings);
        // The blank line separates the two blocks and is therefore added only when errors follow
        // the warnings.
        if (!errors.isEmpty())
            FLijst->addItem(QString());
    }
    if (!errors.isEmpty()) {
        FLijst->addItem(S("***FOUTEN***"));
        FLijst->addItems(errors);
    }
    layout->addWidget(FLijst, 1);
    AddButton(S("Foutenlijst bewaren"), S("BBewaren"), [this] { Bewaar(); });
    AddResultButton(S("Export afbreken"), S("BAfbreken"), QDialog::Rejected);
    AddResultButton(S("Toch exporteren"), S("BTochExporteren"), QDialog::Accepted, true);
    layout->addWidget(ButtonRow());
    resize(700, 420);
    SetPlacement(TDialogPlacement::MainWindow);
}

// Reads the texts back from the list widget, so a saved file holds what is on the screen, with the
// block headings and the blank line.
QStringList TEDTLesvExpErrorsAndWarnings::Lijnen() const
{
    QStringList lijnen;
    for (int i = 0; i < FLijst->count(); ++i)
        lijnen << FLijst->item(i)->text();
    return lijnen;
}

void TEDTLesvExpErrorsAndWarnings::Bewaar()
{
    QString bestand = Qumodlg::SaveFileName(S("Foutenlijst bewaren"), QString(), S("Text file (*.txt)"));
    if (bestand.isEmpty())
        return;
    // A name without an extension gets one, so "fouten" becomes "fouten.txt", while "fouten.log"
    // stays as typed.
    if (QFileInfo(bestand).suffix().isEmpty())
        bestand += S(".txt");
    QFile file(bestand);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Qumoutils::RaiseClientError(S("Het bestand %s kon niet geschreven worden."), {bestand});
    // The file is not opened in text mode, so the line ends are written out here as carriage
    // return and line feed.
    QByteArray inhoud;
    for (const QString& lijn : Lijnen())
        inhoud += Win1252::Encode(lijn) + "\r\n";
    file.write(inhoud);
}

// ---------------------------------------------------------------------------

TEDTLesvExpConfig::TEDTLesvExpConfig(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("TEDTLesvExpConfig"));
    setWindowTitle(S("EDT lesverdelingexport: configuraties"));
    // The index is the integer value of TConfigType and also the EEC_TYPE that OpenConfig filters
    // on, so these three must keep the same numbering. The last set has no grid; it holds the
    // partition code for class groups.
    for (int i = 0; i < 4; ++i)
        FConfig[i] = FData.CreateClientDataSet(S("DSPEDTLesvExpConfig"), S("CDSConfig%1").arg(i));
    // The two subject look-ups each get a data set of their own on the same provider, so that
    // moving through one leaves the current row of the other alone.
    CDSVakken = FData.CreateClientDataSet(S("DSPLVSelectVakken"), S("CDSVakken"));
    CDSVakkenUitsluiten = FData.CreateClientDataSet(S("DSPLVSelectVakken"), S("CDSVakkenUitsluiten"));
    CDSKlaspartities = FData.CreateClientDataSet(S("DSPSelectAlleKlaspartities"), S("CDSKlaspartities"));
    CDSExport = FData.CreateClientDataSet(S("DSPLesverdelingEDTExport"), S("CDSExport"));
    CDSCoLeerkrachten = FData.CreateClientDataSet(S("DSPLesverdelingCoLeerkrachten"), S("CDSCoLeerkrachten"));
    CDSEqualNames = FData.CreateClientDataSet(S("DSPLesvEqualPSNames"), S("CDSEqualNames"));
    CDSLesgroep = FData.CreateClientDataSet(S("DSPLesgroepEDTExport"), S("CDSLesgroep"));

    auto* layout = new QVBoxLayout(this);
    const char* titels[3] = {
        "Algemene configuratie (verdeling van het aantal uren onafhankelijk van het ingerichte vak)",
        "Specifieke configuratie voor de uren van een bepaald vak (heeft voorrang op een algemene configuratie "
        "voor een zelfde aantal uren)",
        "Ingerichte vakken die niet mogen geëxporteerd worden (heeft voorrang op een specifieke configuratie voor "
        "dit vak)"};
    const char* namen[3] = {"Common", "Specific", "Excluded"};
    for (int i = 0; i < 3; ++i) {
        QGroupBox* box = Groep(titels[i], qPrintable(S("GB%1").arg(S(namen[i]))), this);
        auto* boxLayout = new QHBoxLayout(box);
        FGrids[i] = Named<TQumoDBgrid>(S("G%1").arg(S(namen[i])), box);
        FGrids[i]->SetDataSource(FData.CreateDataSource(FConfig[i]));
        boxLayout->addWidget(FGrids[i], 1);
        auto* invoer = new QFormLayout;
        // General rules take hours and a split, specific rules add a subject, and exclusions take
        // a subject alone. The controls a type lacks are not created, which is why Voegtoe and
        // eventFilter test these pointers before use.
        if (i < 2) {
            FInvoer[i].Uren = Named<QLineEdit>(S("EAantalUren%1").arg(S(namen[i])), box);
            invoer->addRow(S("Aantal uren (teller)"), FInvoer[i].Uren);
            FInvoer[i].Verdeling = Named<QLineEdit>(S("EVerdeling%1").arg(S(namen[i])), box);
            FInvoer[i].Verdeling->setToolTip(S("Format: Getal;Getal;Getal;..."));
            FInvoer[i].Verdeling->installEventFilter(this);
            invoer->addRow(S("Verdeling"), FInvoer[i].Verdeling);
        }
        if (i > 0) {
            FInvoer[i].Vak = Named<TQumoLookupEdit>(S("LEVak%1").arg(S(namen[i])), box);
            FInvoer[i].Vak->SetLookupDataSet(i == 1 ? CDSVakken : CDSVakkenUitsluiten, S("IV_ID"), S("IV_CODE"));
            invoer->addRow(S("Ingericht vak"), FInvoer[i].Vak);
        }
        auto* knoppen = new QHBoxLayout;
        auto* toevoegen = Named<QPushButton>(S("BAdd%1").arg(S(namen[i])), S("Toevoegen"), box);
        connect(toevoegen, &QPushButton::clicked, this, Guarded([this, i] { Voegtoe(TConfigType(i)); }));
        auto* verwijder =
            Named<QPushButton>(S("BDelete%1").arg(S(namen[i])), S(i == 0 ? "Verwijder" : "Verwijderen"), box);
        connect(verwijder, &QPushButton::clicked, this, Guarded([this, i] { Verwijder(TConfigType(i)); }));
        knoppen->addWidget(toevoegen);
        knoppen->addWidget(verwijder);
        invoer->addRow(knoppen);
        boxLayout->addLayout(invoer);
        layout->addWidget(box, 1);
    }

    QGroupBox* export_ = Groep("Export", "GBExport", this);
    auto* exportLayout = new QFormLayout(export_);
    EBestand = new QLineEdit(export_);
    EBestand->setObjectName(S("EBestand"));
    exportLayout->addRow(S("EDT Export bestandsnaam"), EBestand);
    EKlasPartitie = new QLineEdit(export_);
    EKlasPartitie->setObjectName(S("EKlasPartitie"));
    EKlasPartitie->installEventFilter(this);
    exportLayout->addRow(S("Klaspartitie voor klasgroepen"), EKlasPartitie);
    CBConfiguratie = Named<QCheckBox>(S("CBConfiguratie"),
                                      S("Bij de export rekening houden met de configuratie"), export_);
    // Ticked before the signal is connected; the other way round OpenConfig would run here, before
    // InitForm has supplied a connection.
    CBConfiguratie->setChecked(true);
    connect(CBConfiguratie, &QCheckBox::toggled, this, Guarded([this] {
                if (CBConfiguratie->isChecked())
                    OpenConfig();
                else
                    SluitConfig();
            }));
    exportLayout->addRow(CBConfiguratie);
    layout->addWidget(export_);

    AddButton(S("Exporteer data"), S("BExporteer"), [this] { AExportDataExecute(); });
    AddCancelButton(S("&Sluiten"), S("BSluiten"));
    layout->addWidget(ButtonRow());
    resize(900, 700);
    SetPlacement(TDialogPlacement::MainWindow);
}

// Prepares the dialog for one distribution. FDetails takes over the pointers and not copies of the
// lines, so the objects behind details must outlive the use of this dialog. The connection is set
// first because the data sets are opened further down.
void TEDTLesvExpConfig::InitForm(const std::shared_ptr<TCustomQumoConnection>& connection, int ltID,
                                 const TLesverdelingDetails& details)
{
    FData.SetConnection(connection);
    FLTID = ltID;
    FDetails.clear();
    for (int i = 0; i < details.Count(); ++i)
        FDetails << details.Details(i);
    for (TQumoClientDataSet* vakken : {CDSVakken, CDSVakkenUitsluiten}) {
        vakken->Close();
        vakken->ParamByName(S("LT_ID"))->SetAsInteger(ltID);
        vakken->Open();
    }
    OpenConfig();
    EBestand->setText(QDir::toNativeSeparators(Clientprefs::ExportSaveDir() + S("EDTExport.csv")));
}

void TEDTLesvExpConfig::OpenConfig()
{
    // A set that is already open is not fetched again. Heropen builds on this: it closes one set
    // and calls this method, which then reloads that set and leaves the others as they were.
    for (int i = 0; i < 4; ++i) {
        TQumoClientDataSet& data = *FConfig[i];
        if (!data.Active())
            data.Open();
        data.MaybeApplyFilter(S("(EEC_TYPE = %1)").arg(i));
    }
    FConfig[0]->ShowOnlyFields({{"EEC_AANTALUREN", "Teller"}, {"EEC_VERDELING", "Uurverdeling"}});
    FConfig[1]->ShowOnlyFields({{"IS_CODE", "Instelling"},
                                {"EEC_AANTALUREN", "Teller"},
                                {"EEC_VERDELING", "Uurverdeling"},
                                {"IV_CODE", "Code vak"},
                                {"IV_NAAMGEBRUIKER", "Omschrijving vak"}});
    FConfig[2]->ShowOnlyFields({{"IS_CODE", "Instelling"}, {"IV_CODE", "Code vak"}, {"IV_NAAMGEBRUIKER", "Omschrijving vak"}});
    if (!CDSKlaspartities->Active())
        CDSKlaspartities->Open();
    ToonKlasPartitie();
}

void TEDTLesvExpConfig::SluitConfig()
{
    for (TQumoClientDataSet* data : FConfig)
        data->Close();
}

// Shows the first stored partition code, or an empty text when there is none. It replaces whatever
// the edit field held, and since OpenConfig calls it, each reload of a rule set does so too.
void TEDTLesvExpConfig::ToonKlasPartitie()
{
    TQumoClientDataSet& data = *FConfig[int(TConfigType::ctKGPartitie)];
    data.First();
    EKlasPartitie->setText(data.Eof() ? QString() : Tekst(data, "EEC_KGPARTITIECODE"));
}

// Fetches the rows again and returns to the row with the given id. Callers pass -1 when there is
// no row to go back to, as after a failed update, where the reload also drops the rejected local
// change.
void TEDTLesvExpConfig::Heropen(TQumoClientDataSet* data, int id)
{
    data->Close();
    OpenConfig();
    if (id > 0)
        data->Locate(S("EEC_ID"), id);
}

// Checks the input for one rule type and returns hours and split through the last two parameters.
// Missing values are reported first, then values that are no number, then a wrong sum. For an
// exclusion both parameters stay as they came in, because that type has neither.
void TEDTLesvExpConfig::CheckConfig(TConfigType type, Currency& uren, QString& verdeling)
{
    const TInvoer& invoer = FInvoer[int(type)];
    const auto verplicht = [](bool leeg, const char* label) {
        if (leeg)
            Qumoutils::RaiseClientError(S(cGeenWaarde), {S("'%1'").arg(S(label))});
    };
    if (type != TConfigType::ctExcluded) {
        verplicht(invoer.Uren->text().trimmed().isEmpty(), "Aantal uren (teller)");
        verplicht(invoer.Verdeling->text().trimmed().isEmpty(), "Verdeling");
    }
    if (type != TConfigType::ctCommon)
        verplicht(invoer.Vak->GetLookupID() < 0, "Ingericht vak");
    if (type == TConfigType::ctExcluded)
        return;
    if (!Sysutils::TryStrToCurr(invoer.Uren->text(), uren))
        Qumoutils::RaiseClientError(S(cOngeldig), {S("'Aantal uren (teller)'"), invoer.Uren->text()});
    verdeling = invoer.Verdeling->text().trimmed();
    QList<Currency> delen;
    if (!LeesVerdeling(verdeling, delen))
        Qumoutils::RaiseClientError(S(cOngeldig), {S("'Verdeling'"), verdeling});
    // The parts must add up exactly to the hours: with 3 hours "2;1;" passes, while "2;2;" adds up
    // to 4 and is refused.
    Currency som;
    for (Currency deel : std::as_const(delen))
        som += deel;
    // Moved before the comparison, so that the cursor is already in the split when the error below
    // is raised.
    invoer.Verdeling->setFocus();
    if (som != uren)
        Qumoutils::RaiseClientError(
            S("De som van het aantal uren in 'Verdeling' (%s) verschilt van 'Aantal uren (teller)' (%s)"),
            {Sysutils::CurrToStr(som), Sysutils::CurrToStr(uren)});
}

void TEDTLesvExpConfig::Voegtoe(TConfigType type)
{
    TQumoClientDataSet* data = FConfig[int(type)];
    if (!data->Active())
        return;
    const TInvoer& invoer = FInvoer[int(type)];
    // Closes the split with a semicolon before it is checked and stored. "2;1" and "2;1;" thus
    // become the same text and the search for duplicates below sees them as equal.
    if (invoer.Verdeling && !invoer.Verdeling->text().isEmpty() && !invoer.Verdeling->text().endsWith(QLatin1Char(';')))
        invoer.Verdeling->setText(invoer.Verdeling->text() + S(";"));
    Currency uren;
    QString verdeling;
    CheckConfig(type, uren, verdeling);
    const int vak = invoer.Vak ? int(invoer.Vak->GetLookupID()) : -1;
    QString vakCode;
    if (invoer.Vak) {
        TDataSet* vakken = invoer.Vak->LookupDataSet();
        if (vakken && vakken->Locate(S("IV_ID"), vak))
            vakCode = Tekst(*vakken, "IV_CODE");
    }
    for (data->First(); !data->Eof(); data->Next()) {
        // A part of the key that a type does not use counts as equal, so general rules compare
        // hours and split, exclusions the subject, and specific rules all three. Splits are
        // compared as text: "2;1;" and "1;2;" are different rules.
        const bool zelfdeUren = type == TConfigType::ctExcluded || data->FieldByName(S("EEC_AANTALUREN"))->AsCurrency() == uren;
        const bool zelfdeVerdeling = type == TConfigType::ctExcluded
                                     || Tekst(*data, "EEC_VERDELING").compare(verdeling, Qt::CaseInsensitive) == 0;
        const bool zelfdeVak = type == TConfigType::ctCommon || Getal(*data, "EEC_INGVAK_FK") == vak;
        if (!(zelfdeUren && zelfdeVerdeling && zelfdeVak))
            continue;
        // The cases have no break because RaiseClientError is relied on to leave the method by
        // throwing.
        switch (type) {
        case TConfigType::ctCommon:
            Qumoutils::RaiseClientError(S("Er bestaat al een configuratie van dit type voor teller = %s en verdeling = %s."),
                                        {Sysutils::CurrToStr(uren), verdeling});
        case TConfigType::ctSpecific:
            Qumoutils::RaiseClientError(S("Er bestaat al een configuratie van dit type voor teller = %s, verdeling = %s en "
                                          "ingericht vak = %s."),
                                        {Sysutils::CurrToStr(uren), verdeling, vakCode});
        default:
            Qumoutils::RaiseClientError(S("Er bestaat al een configuratie van dit type voor ingericht vak = %s."), {vakCode});
        }
    }
    int huidig = -1;
    try {
        data->Append();
        data->FieldByName(S("EEC_TYPE"))->SetAsInteger(int(type));
        if (type != TConfigType::ctExcluded) {
            data->FieldByName(S("EEC_AANTALUREN"))->SetAsCurrency(uren);
            data->FieldByName(S("EEC_VERDELING"))->SetAsString(verdeling);
        }
        if (type != TConfigType::ctCommon)
            data->FieldByName(S("EEC_INGVAK_FK"))->SetAsInteger(vak);
        data->Post();
        // The id is read before Heropen closes the set, since it is needed afterwards to find the
        // new row again.
        huidig = data->FieldByName(S("EEC_ID"))->AsInteger();
        // The 0 is the number of errors tolerated, so a single refused record makes the update
        // fail.
        if (data->ChangeCount() > 0)
            data->ApplyUpdates(0);
    } catch (const EServerError& e) {
        // The grid is reloaded before the message appears. The early return skips the clearing
        // further down, so the user's input stays in place for another attempt.
        Heropen(data, -1);
        Qumodlg::ShowMessage(e.Message());
        return;
    } catch (const Exception& e) {
        Heropen(data, -1);
        Qumodlg::ShowMessage(QString::fromLatin1(typeid(e).name()) + S(" error raised, with message: ") + e.Message());
        return;
    }
    if (invoer.Uren)
        invoer.Uren->clear();
    if (invoer.Verdeling)
        invoer.Verdeling->clear();
    if (invoer.Vak)
        invoer.Vak->SetLookupID(-1);
    Heropen(data, huidig);
}

void TEDTLesvExpConfig::Verwijder(TConfigType type)
{
    TQumoClientDataSet* data = FConfig[int(type)];
    if (!data->Active() || data->IsEmpty())
        return;
    // Remembers the place and not the id, because the row itself is about to go. After deleting
    // row 3 the loop below takes two steps and lands on the row that followed it; if row 3 was the
    // last, Eof stops the loop at the new end.
    const int positie = data->RecNo();
    try {
        data->Delete();
        if (data->ChangeCount() > 0)
            data->ApplyUpdates(0);
    } catch (const EServerError& e) {
        Heropen(data, -1);
        Qumodlg::ShowMessage(e.Message());
        return;
    }
    data->Close();
    OpenConfig();
    data->First();
    for (int i = 1; i < positie && !data->Eof(); ++i)
        data->Next();
}

// These six do the same work as the buttons, which call Voegtoe and Verwijder directly inside a
// Guarded wrapper that is absent here.
void TEDTLesvExpConfig::AAddCommonConfigExecute() { Voegtoe(TConfigType::ctCommon); }
void TEDTLesvExpConfig::AAddSpecificConfigExecute() { Voegtoe(TConfigType::ctSpecific); }
void TEDTLesvExpConfig::AAddExcludedIngVakConfigExecute() { Voegtoe(TConfigType::ctExcluded); }
void TEDTLesvExpConfig::ADeleteCommonConfigExecute() { Verwijder(TConfigType::ctCommon); }
void TEDTLesvExpConfig::ADeleteSpecificConfigExecute() { Verwijder(TConfigType::ctSpecific); }
void TEDTLesvExpConfig::ADeleteExcludedIngVakConfigExecute() { Verwijder(TConfigType::ctExcluded); }

bool TEDTLesvExpConfig::eventFilter(QObject* watched, QEvent* event)
{
    // On release the edit field already contains the typed character, so the text can be judged as
    // it stands.
    if (event->type() == QEvent::KeyRelease) {
        for (const TInvoer& invoer : FInvoer) {
            if (watched != invoer.Verdeling || !invoer.Verdeling)
                continue;
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString tekst = invoer.Verdeling->text();
            // Typing 2 and then 1 gives "2;" and then "2;1;", because the cursor is put behind the
            // added semicolon. Backspace is left out, or a semicolon the user has just removed
            // would come straight back.
            if (!tekst.isEmpty() && !tekst.endsWith(QLatin1Char(';')) && key->key() != Qt::Key_Backspace) {
                invoer.Verdeling->setText(tekst + S(";"));
                invoer.Verdeling->end(false);
            }
        }
    } else if (event->type() == QEvent::FocusOut && watched == EKlasPartitie) {
        RunUserAction([this] { KlasPartitieVerlaten(); });
    }
    return TQumoDlg::eventFilter(watched, event);
}

// Stores the partition code when the edit field loses the focus. An empty field changes nothing,
// so the stored code remains, and with the rule sets closed there is nowhere to store it.
void TEDTLesvExpConfig::KlasPartitieVerlaten()
{
    const QString code = EKlasPartitie->text().trimmed();
    TQumoClientDataSet& data = *FConfig[int(TConfigType::ctKGPartitie)];
    if (code.isEmpty() || !data.Active())
        return;
    // The code may not equal an existing partition, in whatever case. The export puts it in the
    // same place as a real KR_CODE, so class groups would otherwise be written as members of that
    // partition.
    for (CDSKlaspartities->First(); !CDSKlaspartities->Eof(); CDSKlaspartities->Next()) {
        if (Tekst(*CDSKlaspartities, "KR_CODE").compare(code, Qt::CaseInsensitive) == 0) {
            Qumodlg::ShowMessage(S("De ingevulde klaspartitie voor klasgroepen bestaat al in de database. Gelieve een "
                                   "andere code in te vullen."));
            EKlasPartitie->setFocus();
            return;
        }
    }
    data.First();
    if (!data.Eof() && Tekst(data, "EEC_KGPARTITIECODE") == code)
        return;
    // Keeps to one row of this type: the first code adds it and later codes overwrite it.
    // ToonKlasPartitie and the export accordingly read the first row alone.
    if (data.Eof()) {
        data.Append();
        data.FieldByName(S("EEC_TYPE"))->SetAsInteger(int(TConfigType::ctKGPartitie));
    } else {
        data.Edit();
    }
    data.FieldByName(S("EEC_KGPARTITIECODE"))->SetAsString(code);
    data.Post();
    if (data.ChangeCount() > 0)
        data.ApplyUpdates(0);
    Heropen(&data, -1);
}

// Finds the split for a line, or an empty text when no rule fits. Rules for the subject go before
// general ones: with 4 hours, a specific "2;2;" wins from a general "1;1;1;1;". Within a set the
// first row with the same hours decides. The searched sets must be open, and their current row
// moves.
QString TEDTLesvExpConfig::ZoekVerdeling(const TLesVerdelingDetail& lijn) const
{
    TQumoClientDataSet& specifiek = *FConfig[int(TConfigType::ctSpecific)];
    for (specifiek.First(); !specifiek.Eof(); specifiek.Next())
        if (Getal(specifiek, "EEC_INGVAK_FK") == lijn.IngVak()->ID()
            && specifiek.FieldByName(S("EEC_AANTALUREN"))->AsCurrency() == lijn.UrenTeller())
            return Tekst(specifiek, "EEC_VERDELING");
    TQumoClientDataSet& algemeen = *FConfig[int(TConfigType::ctCommon)];
    for (algemeen.First(); !algemeen.Eof(); algemeen.Next())
        if (algemeen.FieldByName(S("EEC_AANTALUREN"))->AsCurrency() == lijn.UrenTeller())
            return Tekst(algemeen, "EEC_VERDELING");
    return QString();
}

bool TEDTLesvExpConfig::Uitgesloten(const TLesVerdelingDetail& lijn) const
{
    TQumoClientDataSet& uitgesloten = *FConfig[int(TConfigType::ctExcluded)];
    for (uitgesloten.First(); !uitgesloten.Eof(); uitgesloten.Next())
        if (Getal(uitgesloten, "EEC_INGVAK_FK") == lijn.IngVak()->ID())
            return true;
    return false;
}

QString TEDTLesvExpConfig::Omschrijving(const TLesVerdelingDetail& lijn) const
{
    // The values go into one call of arg, so a percent sign with a digit inside a name is not
    // taken for a placeholder.
    return S("-'Instelling: %1, personeelslid: %2, teller: %3, leerjaar: %4, graad: %5, groep: %6'.")
        .arg(lijn.Instelling()->Code(), lijn.PersoneelsLid()->Description(), Sysutils::CurrToStr(lijn.UrenTeller()),
             lijn.Leerjaar()->Code(), lijn.Graad()->Code(), lijn.GroepOmschrijving());
}

void TEDTLesvExpConfig::Controleer(const TEDTLesverdelingExport& regel, const TLesVerdelingDetail& lijn,
                                   bool coLeerkrachten, bool& omschrijvingFout, bool& omschrijvingWaarschuwing)
{
    // The description of the line is added above its first error alone. The flag belongs to the
    // caller, who keeps it across the parts of a split line, so that two failing parts still share
    // one heading.
    const auto fout = [&](const QString& tekst) {
        if (!omschrijvingFout) {
            FErrors << Omschrijving(lijn);
            omschrijvingFout = true;
        }
        FErrors << S(cDrieBlanco) + tekst;
    };
    // The limit itself is allowed: a subject code of 16 characters passes and one of 17 is
    // reported. Nothing is shortened.
    const auto lengte = [&](const QString& waarde, const char* label, int grens) {
        if (waarde.size() > grens)
            fout(Sysutils::Format(S("De waarde '%s' van veld '%s' mag maar %s karakters bevatten."),
                                  {waarde, S(label), QString::number(grens)}));
    };
    lengte(regel.VakCode, "Vakcode", 16);
    lengte(regel.VakOmschrijving, "Vakomschrijving", 80);
    lengte(regel.LeerkrachtNaam, "Naam leerkracht", 100);
    lengte(regel.LeerkrachtVoornaam, "Voornaam leerkracht", 100);
    lengte(regel.Lokaal, "Lokaal", 30);
    lengte(regel.Vestiging, "Vestiging", 30);
    if (regel.Duur.isEmpty())
        fout(Sysutils::Format(S("Het veld '%s' moet ingevuld zijn."), {S("Duur")}));
    if (regel.VakOmschrijving.isEmpty())
        fout(Sysutils::Format(S("Het veld '%s' moet ingevuld zijn."), {S("Vakomschrijving")}));
    if (regel.LeerkrachtNaam.isEmpty() && regel.Klas.isEmpty() && regel.Lokaal.isEmpty())
        fout(Sysutils::Format(S("Van de velden %s moet er minstens één ingevuld zijn."),
                              {S("'Naam leerkracht', 'Klas' en 'Lokaal'")}));
    // With co-teachers the name fields hold several names joined by commas, which would not match
    // a single name in CDSEqualNames.
    if (coLeerkrachten)
        return;
    for (CDSEqualNames->First(); !CDSEqualNames->Eof(); CDSEqualNames->Next()) {
        if (Tekst(*CDSEqualNames, "PS_NAAM").compare(regel.LeerkrachtNaam, Qt::CaseInsensitive) != 0
            || Tekst(*CDSEqualNames, "PS_VOOROFROEPNAAM").compare(regel.LeerkrachtVoornaam, Qt::CaseInsensitive) != 0)
            continue;
        if (!omschrijvingWaarschuwing) {
            FWarnings << Omschrijving(lijn);
            omschrijvingWaarschuwing = true;
        }
        FWarnings << S(cDrieBlanco)
                         + Sysutils::Format(S(cGelijkeNamen), {Getal(*CDSEqualNames, "AANTAL", 0),
                                                               Tekst(*CDSEqualNames, "PS_VOOROFROEPNAAM"),
                                                               Tekst(*CDSEqualNames, "PS_NAAM")});
    }
}

void TEDTLesvExpConfig::AExportDataExecute()
{
    QString partitie = EKlasPartitie->text().trimmed();
    TQumoClientDataSet& partitieRij = *FConfig[int(TConfigType::ctKGPartitie)];
    // While the rule sets are open the stored code counts, not the text on the screen. The edit
    // field serves as the source only when the configuration is switched off.
    if (partitieRij.Active()) {
        partitieRij.First();
        partitie = partitieRij.Eof() ? QString() : Tekst(partitieRij, "EEC_KGPARTITIECODE").trimmed();
    }
    if (partitie.isEmpty())
        Qumoutils::RaiseClientError(S(cGeenWaarde), {S("'Klaspartitie voor klasgroepen'")});
    const QString bestand = EBestand->text().trimmed();
    if (bestand.isEmpty())
        Qumoutils::RaiseClientError(S("Gelieve een bestandsnaam in te vullen vooraleer te exporteren."));
    const QFileInfo info(bestand);
    if (!info.absoluteDir().exists())
        Qumoutils::RaiseClientError(S("De map waarin u het exportbestand wil bewaren bestaat niet of is ongeldig."));
    if (info.fileName().isEmpty() || info.isDir())
        Qumoutils::RaiseClientError(S("Gelieve een bestandsnaam in te vullen vooraleer te exporteren."));
    if (info.exists()
        && Qumodlg::MessageDlg(S("Het opgegeven exportbestand bestaat al. Wil u het overschrijven?"), mtConfirmation,
                               {mbYes, mbNo}, 0)
               != mrYes)
        return;
    if (FDetails.isEmpty())
        Qumoutils::RaiseClientError(S("Er werden geen lesverdelingdetails gevonden."));

    // Ties the wait cursor to the lifetime of an object, so that it is also restored when one of
    // the steps below throws.
    struct TWachtcursor
    {
        TWachtcursor() { Qumostatus::PushCursor(Qt::WaitCursor); }
        ~TWachtcursor() { Qumostatus::PopCursor(); }
    };
    auto wachtcursor = std::make_unique<TWachtcursor>();
    FErrors.clear();
    FWarnings.clear();
    const bool metConfiguratie = CBConfiguratie->isChecked() && FConfig[0]->Active();
    for (TQumoClientDataSet* data : {CDSExport, CDSCoLeerkrachten, CDSEqualNames}) {
        data->Close();
        data->ParamByName(S("LT_ID"))->SetAsInteger(FLTID);
        data->Open();
    }
    // The rows are grouped by line id, since a line with a lesson group can come back once for
    // each part. Their order within a line is kept and decides the order in the class text.
    QHash<int, QList<TExportRij>> rijen;
    for (CDSExport->First(); !CDSExport->Eof(); CDSExport->Next()) {
        TExportRij rij;
        rij.Naam = Tekst(*CDSExport, "PS_NAAM");
        rij.Voornaam = Tekst(*CDSExport, "PS_VOORNAAM");
        rij.Roepnaam = Tekst(*CDSExport, "PS_ROEPNAAM");
        rij.GroepType = Getal(*CDSExport, "LTD_GROEPTYPE");
        rij.GroepCode = Tekst(*CDSExport, "LTD_GROEP_CODE");
        rij.KrCode = Tekst(*CDSExport, "KR_CODE");
        rij.KlasCode = Tekst(*CDSExport, "LTD_KLAS_CODE");
        rij.DeelType = Getal(*CDSExport, "LSD_TYPEGROEPDEEL");
        rij.DeelID = Getal(*CDSExport, "LSD_GROEPDEEL_ID");
        rij.DeelCode = Tekst(*CDSExport, "LSD_GROEPDEEL_CODE");
        rij.DeelKrCode = Tekst(*CDSExport, "LSD_KR_CODE");
        rij.DeelKlasCode = Tekst(*CDSExport, "LSD_KLAS_CODE");
        rijen[Getal(*CDSExport, "LTD_ID")] << rij;
    }
    // The key is the line that the co-assignment points to, so the loop below can find the extra
    // teachers by the id of the main line.
    QHash<int, QList<std::pair<QString, QString>>> coLeerkrachten;
    for (CDSCoLeerkrachten->First(); !CDSCoLeerkrachten->Eof(); CDSCoLeerkrachten->Next())
        coLeerkrachten[Getal(*CDSCoLeerkrachten, "LTD_COOPDRACHT_FK")] << std::pair{
            Tekst(*CDSCoLeerkrachten, "PS_NAAM"),
            VoorOfRoepnaam(Tekst(*CDSCoLeerkrachten, "PS_VOORNAAM"), Tekst(*CDSCoLeerkrachten, "PS_ROEPNAAM"))};
    for (CDSEqualNames->First(); !CDSEqualNames->Eof(); CDSEqualNames->Next())
        FWarnings << Sysutils::Format(S(cGelijkeNamen), {Getal(*CDSEqualNames, "AANTAL", 0),
                                                         Tekst(*CDSEqualNames, "PS_VOOROFROEPNAAM"),
                                                         Tekst(*CDSEqualNames, "PS_NAAM")});

    // Writes one group as the export wants it. With class "3A", partition code "KG" and group
    // "g1", type 1 gives "<3A><KG>g1"; type 2 puts the group's own partition in the middle. Other
    // types give the bare code.
    const auto deel = [&partitie](int type, const QString& klas, const QString& kr, const QString& code) {
        switch (type) {
        case 1:
            return S("<%1><%2>%3").arg(klas, partitie, code);
        case 2:
            return S("<%1><%2>%3").arg(klas, kr, code);
        default:
            return code;
        }
    };
    QStringList regels{Edtlesverdelingexport::Kopregel()};
    for (TLesVerdelingDetail* lijn : std::as_const(FDetails)) {
        // A co-assignment gets no row of its own; its teacher is added to the names of the main
        // line.
        if (lijn->CoOpdracht())
            continue;
        if (lijn->UrenTeller() <= Currency(0))
            continue;
        if (metConfiguratie && Uitgesloten(*lijn))
            continue;
        const QString verdeling = metConfiguratie ? ZoekVerdeling(*lijn) : QString();
        const auto gevonden = rijen.constFind(lijn->ID());
        // A line without server data is reported and skipped, and the remaining lines are still
        // handled.
        if (gevonden == rijen.constEnd() || gevonden->isEmpty()) {
            FErrors << Omschrijving(*lijn);
            FErrors << S(cDrieBlanco)
                           + Sysutils::Format(S("Kan de EDT-exportdata voor lijn met database id LTD_ID = %d niet vinden."),
                                              {lijn->ID()});
            continue;
        }
        const TExportRij& eerste = gevonden->constFirst();
        TEDTLesverdelingExport regel;
        regel.Frequentie = S("Wek.");
        regel.VakCode = lijn->IngVak()->Code().trimmed();
        regel.VakOmschrijving = lijn->IngVak()->Description().trimmed();
        // Surnames and first names are built side by side in the same order, main teacher first,
        // so the second first name belongs to the second surname.
        QStringList namen{eerste.Naam};
        QStringList voornamen{VoorOfRoepnaam(eerste.Voornaam, eerste.Roepnaam)};
        const QList<std::pair<QString, QString>> co = coLeerkrachten.value(lijn->ID());
        for (const auto& [naam, voornaam] : co) {
            namen << naam;
            voornamen << voornaam;
        }
        regel.LeerkrachtNaam = namen.join(S(", ")).trimmed();
        regel.LeerkrachtVoornaam = voornamen.join(S(", ")).trimmed();
        QString klas;
        switch (eerste.GroepType) {
        case 0:
            klas = eerste.GroepCode;
            break;
        case 1:
            klas = deel(1, eerste.KlasCode, QString(), eerste.GroepCode);
            break;
        case 2:
            klas = deel(2, eerste.KlasCode, eerste.KrCode, eerste.GroepCode);
            break;
        case 3: {
            QStringList delen;
            for (const TExportRij& rij : *gevonden) {
                // A part can itself be a lesson group. Its members are fetched and added in its
                // place, one level deep, so the class text names the groups inside it.
                if (rij.DeelType == 3) {
                    CDSLesgroep->Close();
                    CDSLesgroep->ParamByName(S("LG_ID"))->SetAsInteger(rij.DeelID);
                    CDSLesgroep->Open();
                    for (CDSLesgroep->First(); !CDSLesgroep->Eof(); CDSLesgroep->Next())
                        delen << deel(Getal(*CDSLesgroep, "LSD_TYPEGROEPDEEL"), Tekst(*CDSLesgroep, "LSD_KLAS_CODE"),
                                      Tekst(*CDSLesgroep, "KR_CODE"), Tekst(*CDSLesgroep, "LSD_GROEPDEEL_CODE"));
                    CDSLesgroep->Close();
                } else if (rij.DeelType >= 0) {
                    delen << deel(rij.DeelType, rij.DeelKlasCode, rij.DeelKrCode, rij.DeelCode);
                }
            }
            klas = delen.join(S(", "));
            break;
        }
        default:
            break;
        }
        regel.Klas = klas.trimmed();
        regel.CoTeaching = co.isEmpty() ? S("N") : S("J");
        regel.Vestiging = lijn->Vestigingsplaats()->Code().trimmed();
        QList<Currency> duren;
        // The condition does the work: it fills duren when a usable split was found. In the other
        // cases the whole number of hours becomes the one part, which also replaces anything a
        // failed reading left behind.
        if (!verdeling.isEmpty() && LeesVerdeling(verdeling, duren) && !duren.isEmpty()) {
        } else {
            duren = {lijn->UrenTeller()};
        }
        bool omschrijvingFout = false;
        bool omschrijvingWaarschuwing = false;
        // Each part becomes a row that differs in its duration alone. A line of 3 hours with
        // "2;1;" gives two rows, with "1u40" and "0u50".
        for (Currency duur : std::as_const(duren)) {
            regel.Duur = Edtlesverdelingexport::Duur(duur);
            Controleer(regel, *lijn, !co.isEmpty(), omschrijvingFout, omschrijvingWaarschuwing);
            regels << Edtlesverdelingexport::Regel(regel);
        }
    }
    // The file is opened after the rows have been built, so an exception during that work leaves
    // an existing file as it was.
    QFile file(bestand);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Qumoutils::RaiseClientError(S("Het bestand %s kon niet geschreven worden."), {bestand});
    QByteArray inhoud;
    for (const QString& regel : std::as_const(regels))
        inhoud += Win1252::Encode(regel) + "\r\n";
    file.write(inhoud);
    file.close();
    for (TQumoClientDataSet* data : {CDSExport, CDSCoLeerkrachten, CDSEqualNames})
        data->Close();
    // Restored before the dialog below opens, or the user would face the wait cursor while
    // choosing.
    wachtcursor.reset();

    if (FErrors.isEmpty() && FWarnings.isEmpty()) {
        accept();
        return;
    }
    TEDTLesvExpErrorsAndWarnings lijst(this, FErrors, FWarnings);
    // The answer given in the list becomes the result of this dialog too, and closes it.
    done(lijst.exec());
}
