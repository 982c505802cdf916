/*
 * Lets the user load, tick, check and write four lists, one per tab, for a chosen institution and
 * school year. A change of that choice closes the lists; preparing a list opens it again with its
 * records ticked and enables its export. Exporting first runs the check, asks whether to go on if
 * there are errors, and then writes the ticked records to the page's file. The pages share the
 * chosen IDs and the current folder, and sit in an array indexed by list. A settings frame edits
 * the standard folder and whether the pages' folders move together.
 */
#include "Frmexportedt.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Win1252.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace Edtuitwisseling;

constexpr auto cRights = "TExportEDTForm";
// The dataset and the grid must be given the same field name. A ticked record holds "+" in it,
// which is what the check and the export compare with.
constexpr auto cTick = "SelectForExport";
// Below the screen's own section; "ExportEDT" is where an older version
// kept them.
constexpr auto cSectie = ".ExportEDT";
constexpr auto cOudeSectie = "ExportEDT";
constexpr auto cSyncMap = "SyncMap";
constexpr auto cStandaardMap = "StandaardMap";

// The folder of a path with its closing separator; empty without one.
QString MapVan(const QString& pad)
{
    // Both kinds of slash count and the last one wins. Without either, both searches give -1 and
    // the folder is empty.
    const int slash = std::max(pad.lastIndexOf(QLatin1Char('/')), pad.lastIndexOf(QLatin1Char('\\')));
    return slash < 0 ? QString() : pad.left(slash + 1);
}

QString BestandsdeelVan(const QString& pad)
{
    // The folder includes its separator, so cutting off its length leaves the bare name:
    // "/a/b.txt" loses 3 characters and gives "b.txt". A path without a folder comes back whole.
    return pad.mid(MapVan(pad).size());
}

} // namespace

TExportEDTForm::TExportEDTForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Hulpschermen Export van gegevens naar EDT"));
    SetTabCaption(S("Export naar EDT"));
    SetGroup(S("Structuur"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S("TISHulpschermenForm"));
    FHuidigeMap = QDir::currentPath();
    FStandaardMap = FHuidigeMap;

    FCDSSelectSJ = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectSJ"));
    FCDSSelectSJ->SetReadOnly(true);

    auto* kop = new QWidget(this);
    auto* kopLayout = new QFormLayout(kop);
    // There is no dataset yet: the lookup is set up in DoSetMasterBrowser once a master is known.
    // KeuzeVeranderd therefore tests for a null dataset.
    FLEInstelling = Schermdelen::Keuze(kop, "LEInstelling", nullptr, "IS_ID", "IS_CODE");
    FLInstelling = Named<QLabel>(S("LInstelling"), kop);
    FLEInstelling->OnChange = [this] { KeuzeVeranderd(); };
    auto* instelling = new QHBoxLayout();
    instelling->addWidget(FLEInstelling);
    instelling->addWidget(FLInstelling, 1);
    auto* instellingLabel = new QLabel(S("&Instelling"), kop);
    instellingLabel->setBuddy(FLEInstelling);
    kopLayout->addRow(instellingLabel, instelling);
    FLESchooljaar = Schermdelen::Keuze(kop, "LESchooljaar", FCDSSelectSJ, "SJ_ID", "SJ_CODE");
    FLSchooljaar = Named<QLabel>(S("LSchooljaar"), kop);
    FLESchooljaar->OnChange = [this] { KeuzeVeranderd(); };
    auto* schooljaar = new QHBoxLayout();
    schooljaar->addWidget(FLESchooljaar);
    schooljaar->addWidget(FLSchooljaar, 1);
    auto* schooljaarLabel = new QLabel(S("&Schooljaar"), kop);
    schooljaarLabel->setBuddy(FLESchooljaar);
    kopLayout->addRow(schooljaarLabel, schooljaar);

    // The tab widget has to exist before the pages are made, since MaakPagina uses it as their
    // parent.
    FPCSelectDS = Named<QTabWidget>(S("PCSelectDS"), this);
    FPCSelectDS->addTab(MaakPagina(elVakken, "DSPSelectIngVakPerISSJ", "IV_ID"), S("Vakken"));
    FPCSelectDS->addTab(MaakPagina(elKlassen, "DSPSelectIngKlasPerISSJ", "KL_ID"), S("Klassen"));
    FPCSelectDS->addTab(MaakPagina(elPersoneel, "DSPSelectIngPersoneelPerISSJ", "PS_ID"), S("Personeel"));
    FPCSelectDS->addTab(MaakPagina(elLokalen, "DSPSelectIngLokaalPerISSJ", "LK_ID"), S("Lokalen"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kop);
    layout->addWidget(FPCSelectDS, 1);
    resize(900, 620);
}

TExportEDTForm::~TExportEDTForm() = default;

QWidget* TExportEDTForm::MaakPagina(TLijst lijst, const char* provider, const char* sleutel)
{
    // The page's slot is its enum value. The handlers below capture the list by value and look the
    // page up again when they run, long after this method has returned.
    TPagina& pagina = FPaginas[lijst];
    pagina.Lijst = lijst;
    const QString naam = LijstNaam(lijst);
    auto* widget = Named<QWidget>(S("TS%1").arg(naam), FPCSelectDS);

    pagina.CDS = CreateClientDataSet(S(provider), S("CDS%1").arg(naam));
    pagina.CDS->SetIDField(S(sleutel));
    // The ticks are the screen's own: nothing of the list goes back.
    pagina.CDS->SetAutoCommit(false);
    pagina.CDS->SetLogChanges(false);
    pagina.CDS->SetCheckField(S(cTick));
    // Voorbereiden closes and reopens the dataset, so titles, hidden fields and sort order are set
    // again after each opening, when the fields are there to be found.
    pagina.CDS->AfterOpen = [lijst](TDataSet& dataSet) {
        QList<std::pair<const char*, const char*>> titels{{cTick, "?"}};
        QList<const char*> verborgen;
        switch (lijst) {
        case elVakken:
            titels << std::pair{"IV_CODE", "Code"} << std::pair{"OV_OMSCHRIJVING", "Omschrijving"};
            verborgen << "IV_ID";
            // This order also decides the sequence numbers in the export file, which follow the
            // records from first to last. For staff it decides which of two equal EDT codes is
            // reported: the one that comes later by PS_CODE.
            dataSet.SetIndexFieldNames(S("IV_CODE"));
            break;
        case elKlassen:
            titels << std::pair{"KL_CODE", "Code"} << std::pair{"KL_OMSCHRIJVING", "Omschrijving"}
                   << std::pair{"KL_LLAANTAL", "Aantal lln"} << std::pair{"KC_PERSOON", "Titularis"};
            verborgen << "KL_ID";
            dataSet.SetIndexFieldNames(S("KL_CODE"));
            break;
        case elPersoneel:
            titels << std::pair{"PS_CODE", "Code"} << std::pair{"PS_EDTCODE", "EDT code"}
                   << std::pair{"PS_NAAM", "Naam"} << std::pair{"PS_VOORNAAM", "Voornaam"}
                   << std::pair{"PS_STAMBOEKNUMMER", "Stamboeknummer"}
                   << std::pair{"PS_ANDEREVOORNAAM", "Andere voornaam"} << std::pair{"PS_ROEPNAAM", "Roepnaam"}
                   << std::pair{"PS_ADRES", "Adres"} << std::pair{"PS_GEBOORTEDATUM", "Geboortedatum"}
                   << std::pair{"PS_GEBOORTEGEMEENTE", "Geboortegemeente"};
            verborgen << "PS_ID";
            dataSet.FieldByName(S("PS_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
            dataSet.SetIndexFieldNames(S("PS_CODE"));
            break;
        case elLokalen:
            titels << std::pair{"LK_CODE", "Code"} << std::pair{"LK_OMSCHRIJVING", "Omschrijving"}
                   << std::pair{"LK_PLAATSEN", "Capaciteit"};
            verborgen << "LK_ID";
            dataSet.SetIndexFieldNames(S("LK_CODE"));
            break;
        }
        for (const auto& [veld, titel] : titels)
            dataSet.FieldByName(S(veld))->SetDisplayLabel(S(titel));
        for (const char* veld : verborgen)
            dataSet.FieldByName(S(veld))->SetVisible(false);
        // The tick is hidden as an ordinary column; the grid gets it through SetCheckField
        // instead.
        dataSet.FieldByName(S(cTick))->SetVisible(false);
    };
    pagina.DS = CreateDataSource(pagina.CDS);
    // Any change in the data may turn an empty list into a filled one or back, so the selection
    // buttons are brought up to date here.
    pagina.DS->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };

    auto* layout = new QVBoxLayout(widget);
    auto* bestand = new QHBoxLayout();
    bestand->addWidget(new QLabel(S("EDT export tekstbestand"), widget));
    pagina.Bestand = Named<QLineEdit>(S("EFilename%1").arg(naam), widget);
    // This signal comes when the user presses Enter or leaves the field, not when code calls
    // setText. Filling in the other pages' names therefore doesn't set off their handlers.
    connect(pagina.Bestand, &QLineEdit::editingFinished, this,
            [this, lijst] { RunUserAction([this, lijst] { BestandVerlaten(lijst); }); });
    bestand->addWidget(pagina.Bestand, 1);
    auto* kies = new QToolButton(widget);
    kies->setText(S("..."));
    connect(kies, &QToolButton::clicked, this, Guarded([this, lijst] {
                QLineEdit* edit = FPaginas[lijst].Bestand;
                const QString gekozen = QFileDialog::getSaveFileName(this, QString(), edit->text(),
                                                                     S("Text bestanden (*.txt)"));
                // An empty name means the user cancelled; the old name stays.
                if (gekozen.isEmpty())
                    return;
                edit->setText(gekozen);
                // setText doesn't emit editingFinished, so a picked file has to be handled
                // explicitly for the folder to be taken over.
                BestandVerlaten(lijst);
            }));
    bestand->addWidget(kies);
    layout->addLayout(bestand);

    pagina.Grid = Named<TQumoDBgrid>(S("GR%1").arg(naam), widget);
    pagina.Grid->SetDataSource(pagina.DS);
    pagina.Grid->SetCheckField(S(cTick));
    layout->addWidget(pagina.Grid, 1);

    auto* knoppen = new QHBoxLayout();
    const auto knop = [widget, knoppen](const QString& naam, const char* tekst) {
        auto* button = Named<QPushButton>(naam, S(tekst), widget);
        knoppen->addWidget(button);
        return button;
    };
    pagina.Alles = knop(S("BAlles%1").arg(naam), "Selecteer &alles");
    pagina.Niets = knop(S("BNiets%1").arg(naam), "Selecteer &niets");
    knoppen->addStretch(1);
    pagina.Voorbereiden = knop(S("BPrepare%1").arg(naam), "V&oorbereiden");
    pagina.Export = knop(S("BExport%1").arg(naam), "Ex&port");
    // Stays off until Voorbereiden has opened a list that has records.
    pagina.Export->setEnabled(false);
    connect(pagina.Alles, &QPushButton::clicked, this,
            Guarded([this, lijst] { FPaginas[lijst].CDS->SetSelectedField(S(cTick), true); }));
    connect(pagina.Niets, &QPushButton::clicked, this,
            Guarded([this, lijst] { FPaginas[lijst].CDS->SetSelectedField(S(cTick), false); }));
    connect(pagina.Voorbereiden, &QPushButton::clicked, this, Guarded([this, lijst] { Voorbereiden(lijst); }));
    connect(pagina.Export, &QPushButton::clicked, this, Guarded([this, lijst] { Exporteer(lijst); }));
    layout->addLayout(knoppen);
    return widget;
}

void TExportEDTForm::InitDataModule()
{
    // Opened before the year is set, because the year's lookup and KeuzeVeranderd both read from
    // this dataset.
    FCDSSelectSJ->Open();
    // The work year.
    FLESchooljaar->SetLookupID(Adminprefs::WerkJaarID());
    UpdateKnoppen();
}

void TExportEDTForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

void TExportEDTForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Without this return, file names the user had typed would be overwritten then.
    if (event->spontaneous())
        return;
    // The file names start anew in the standard folder.
    FHuidigeMap = FStandaardMap.isEmpty() ? QDir::currentPath() : FStandaardMap;
    for (TPagina& pagina : FPaginas)
        pagina.Bestand->setText(Adminprefs::WithTrailingSeparator(FHuidigeMap) + StandaardBestand(pagina.Lijst));
}

void TExportEDTForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section + S(cSectie), S(cSyncMap), FSyncMap);
    ini.WriteString(section + S(cSectie), S(cStandaardMap), FStandaardMap);
}

void TExportEDTForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Must come before the reads below, so that values kept in the old section are found in the
    // new one instead of the defaults.
    MoveOldSettings(ini, S(cOudeSectie), section + S(cSectie), {S(cSyncMap), S(cStandaardMap)});
    FSyncMap = ini.ReadBool(section + S(cSectie), S(cSyncMap), true);
    FStandaardMap = ini.ReadString(section + S(cSectie), S(cStandaardMap), QDir::currentPath());
}

TSettingsFrameClass TExportEDTForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TExportEDTSettingsFrame>(S("TExportEDTSettingsFrame"));
}

void TExportEDTForm::SetInstellingen(bool syncMap, const QString& standaardMap)
{
    // File names already on the pages stay as they are. The sync choice counts from the next
    // folder change, the standard folder from the next time the form is shown.
    FSyncMap = syncMap;
    FStandaardMap = standaardMap;
}

void TExportEDTForm::KeuzeVeranderd()
{
    const int isID = int(FLEInstelling->GetLookupID());
    const int sjID = int(FLESchooljaar->GetLookupID());
    // The two descriptions are refreshed on each call, even when the choice turns out to be the
    // same.
    FLInstelling->setText(isID > 0 && FLEInstelling->LookupDataSet()
                              ? FLEInstelling->LookupDataSet()->Lookup(S("IS_ID"), isID, S("IS_NAAMGEBRUIKER")).toString()
                              : QString());
    FLSchooljaar->setText(sjID > 0 ? FCDSSelectSJ->Lookup(S("SJ_ID"), sjID, S("SJ_OMSCHRIJVING")).toString()
                                   : QString());
    // The same pair again must not close the lists, or the user would lose the prepared records
    // and their ticks.
    if (isID == FISID && sjID == FSJID)
        return;
    ResetDatasets();
    FISID = isID;
    FSJID = sjID;
}

void TExportEDTForm::ResetDatasets()
{
    for (TPagina& pagina : FPaginas) {
        // Closing the lists and disabling the export keeps records of the former institution or
        // year from being written under the new choice. Each list has to be prepared again.
        pagina.CDS->Close();
        pagina.Export->setEnabled(false);
    }
    UpdateKnoppen();
}

void TExportEDTForm::UpdateKnoppen()
{
    for (TPagina& pagina : FPaginas) {
        // Active is tested first, so a closed dataset is not asked whether it is empty. The export
        // button is not handled here: Voorbereiden and ResetDatasets switch it.
        const bool rijen = pagina.CDS->Active() && !pagina.CDS->IsEmpty();
        pagina.Alles->setEnabled(rijen);
        pagina.Niets->setEnabled(rijen);
    }
}

void TExportEDTForm::Voorbereiden(TLijst lijst)
{
    TPagina& pagina = FPaginas[lijst];
    // A name the user has cleared is filled in with the list's default name in the current folder.
    if (pagina.Bestand->text().isEmpty())
        pagina.Bestand->setText(Adminprefs::WithTrailingSeparator(FHuidigeMap) + StandaardBestand(lijst));
    // Both IDs are -1 until KeuzeVeranderd has stored a choice.
    if (FISID < 0 || FSJID < 0) {
        pagina.Export->setEnabled(false);
        return;
    }
    // Closed first, so that opening fetches the records for the new parameters. Ticks the user had
    // changed are lost.
    pagina.CDS->Close();
    pagina.CDS->ParamByName(S("IS_ID"))->SetValue(FISID);
    // The rooms depend on the institution alone; their query is given no school year.
    if (lijst != elLokalen)
        pagina.CDS->ParamByName(S("SJ_ID"))->SetValue(FSJID);
    pagina.CDS->Open();
    // Opening ticks every record.
    pagina.CDS->SetSelectedField(S(cTick), true);
    // Puts the grid back on the first record after the ticking.
    pagina.CDS->First();
    pagina.Export->setEnabled(!pagina.CDS->IsEmpty());
    UpdateKnoppen();
}

// Walks the records once, shows the totals and leaves the error lines in the page's Fouten, where
// Exporteer picks them up for its question. The dataset must be open.
int TExportEDTForm::Controleer(TLijst lijst)
{
    TPagina& pagina = FPaginas[lijst];
    TQumoClientDataSet& rijen = *pagina.CDS;
    pagina.Fouten.clear();
    int ok = 0;
    int fout = 0;
    int skipped = 0;
    QStringList edtCodes;
    rijen.DisableControls();
    // Runs when the method ends, also through an exception, so the grid can't stay frozen. It goes
    // to the first record before the controls are enabled, which spares the grid the jump. The
    // summary is shown before that, with the controls still disabled.
    const auto herstel = qScopeGuard([&rijen] {
        rijen.First();
        rijen.EnableControls();
    });
    for (rijen.First(); !rijen.Eof(); rijen.Next()) {
        // An unticked record is counted but not checked. Its EDT code isn't remembered either, so
        // it can't make a ticked record a duplicate.
        if (rijen.FieldByName(S(cTick))->AsString() != S("+")) {
            ++skipped;
            continue;
        }
        QString regel;
        switch (lijst) {
        case elVakken:
            regel = VakFout(rijen.FieldByName(S("IV_CODE"))->AsString());
            break;
        case elKlassen:
            regel = KlasFout(rijen.FieldByName(S("KL_CODE"))->AsString());
            break;
        case elPersoneel: {
            const QString edtCode = rijen.FieldByName(S("PS_EDTCODE"))->AsString();
            regel = PersoneelFout(rijen.FieldByName(S("PS_CODE"))->AsString(), edtCode, edtCodes);
            // Only codes that passed are remembered. With "JAN" three times, the first counts as
            // OK and the other two as errors; an empty code never enters the list, so it gets the
            // message for empty codes and not the one for duplicates.
            if (regel.isEmpty())
                edtCodes << edtCode.toUpper();
            break;
        }
        case elLokalen:
            regel = LokaalFout(rijen.FieldByName(S("LK_CODE"))->AsString());
            break;
        }
        if (regel.isEmpty()) {
            ++ok;
        } else {
            ++fout;
            // PersoneelFout and the other checks return the line without an end, so it is added
            // here.
            pagina.Fouten += regel + S("\r\n");
        }
    }
    // Exporteer asks its question for a result above 4. With 10 records, 2 unticked and 1 wrong,
    // the summary gives 7 OK, 1 Foutief and 2 Skipped, and the result is 8.
    const int resultaat = fout > 0 ? 8 : 0;
    Qumodlg::MessageDlg(Controlesamenvatting(lijst, rijen.RecordCount(), ok, fout, skipped),
                        resultaat == 0 ? mtInformation : mtError, {mbOK});
    return resultaat;
}

QStringList TExportEDTForm::Waarden(TLijst lijst, int volgnummer) const
{
    // Reads the record the dataset stands on, so the caller must have moved it there. The order of
    // the values is the order of the columns in the file.
    const TDataSet& rijen = *FPaginas[lijst].CDS;
    const auto veld = [&rijen](const char* naam) { return rijen.FieldByName(S(naam))->AsString(); };
    QStringList waarden{QString::number(volgnummer)};
    switch (lijst) {
    case elVakken:
        waarden << veld("IV_CODE") << veld("OV_OMSCHRIJVING");
        break;
    case elKlassen:
        // The class description is shown in the grid but isn't exported.
        waarden << veld("KL_CODE") << veld("KL_LLAANTAL") << veld("KC_PERSOON");
        break;
    case elPersoneel: {
        const TField* geboren = rijen.FieldByName(S("PS_GEBOORTEDATUM"));
        // A line has eleven fields, the sequence number included. The empty sixth one holds its
        // place; without it the staff code and what follows would move up a column. A missing
        // birth date is written as an empty field too. The PS_STAMBOEKNUMMER column of the grid
        // isn't exported.
        waarden << veld("PS_NAAM") << veld("PS_VOORNAAM") << veld("PS_ANDEREVOORNAAM") << veld("PS_ROEPNAAM")
                << QString() << veld("PS_CODE") << veld("PS_ADRES")
                << (geboren->IsNull() ? QString() : Sysutils::DateToStr(Sysutils::QDateToDateTime(geboren->AsDate())))
                << veld("PS_GEBOORTEGEMEENTE") << veld("PS_EDTCODE");
        break;
    }
    case elLokalen:
        // The last field is the same for every room and doesn't come from the data.
        waarden << veld("LK_CODE") << veld("LK_PLAATSEN") << S("1");
        break;
    }
    return waarden;
}

void TExportEDTForm::Exporteer(TLijst lijst)
{
    TPagina& pagina = FPaginas[lijst];
    if (!pagina.CDS->Active())
        return;
    // The check runs first, so Fouten is fresh when the question uses it, and without errors no
    // question is asked. After "Yes" the wrong records are exported as well: the loop below looks
    // at the tick alone.
    if (Controleer(lijst) > 4
        && Qumodlg::MessageDlg(Foutvraag(lijst, pagina.Fouten), mtWarning, {mbYes, mbNo}) != mrYes)
        return;
    QFile bestand(pagina.Bestand->text());
    // Opening empties an existing file, so it happens after the question: with "No" the old file
    // is untouched.
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Qumoutils::RaiseClientError(
            S("Het bestand %1 kon niet aangemaakt worden: %2").arg(pagina.Bestand->text(), bestand.errorString()));
    TQumoClientDataSet& rijen = *pagina.CDS;
    QString inhoud;
    int lijnen = 0;
    rijen.DisableControls();
    {
        // The inner block ends the guard's scope before the file is written, so the grid works
        // again by the time a message or an error appears.
        const auto herstel = qScopeGuard([&rijen] {
            rijen.First();
            rijen.EnableControls();
        });
        // The number goes up for ticked records only, so the file counts 1, 2, 3 without gaps, and
        // the last number is also the count in the closing message.
        for (rijen.First(); !rijen.Eof(); rijen.Next())
            if (rijen.FieldByName(S(cTick))->AsString() == S("+"))
                inhoud += Exportlijn(Waarden(lijst, ++lijnen));
    }
    // A negative result is a failure; 0 bytes is not. With nothing ticked the file is left empty
    // and the message below becomes a warning.
    if (bestand.write(Win1252::Encode(inhoud)) < 0)
        Qumoutils::RaiseClientError(
            S("Het bestand %1 kon niet geschreven worden: %2").arg(pagina.Bestand->text(), bestand.errorString()));
    bestand.close();
    Qumodlg::MessageDlg(Exportbericht(lijst, lijnen), lijnen == 0 ? mtWarning : mtInformation, {mbOK});
}

void TExportEDTForm::BestandVerlaten(TLijst lijst)
{
    QLineEdit* edit = FPaginas[lijst].Bestand;
    const QString map = MapVan(edit->text());
    // A bare name or an unchanged folder moves nothing. The current folder may be held with or
    // without its closing separator, so it is given one before the comparison.
    if (map.isEmpty() || map == Adminprefs::WithTrailingSeparator(FHuidigeMap))
        return;
    // Remembered even when the folders don't move together, since Voorbereiden uses it to fill in
    // a cleared name.
    FHuidigeMap = map;
    edit->setText(map + BestandsdeelVan(edit->text()));
    if (!FSyncMap)
        return;
    for (TPagina& andere : FPaginas) {
        if (andere.Lijst == lijst)
            continue;
        const QString deel = BestandsdeelVan(andere.Bestand->text());
        // Just the folder changes; a name the user chose is kept. When this page moves from "/a/"
        // to "/b/", another page's "/a/lok.txt" becomes "/b/lok.txt", and an empty field gets its
        // default name.
        andere.Bestand->setText(map + (deel.isEmpty() ? StandaardBestand(andere.Lijst) : deel));
    }
}

// --- the settings page

TExportEDTSettingsFrame::TExportEDTSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    auto* form = new QFormLayout(this);
    FGelijkeMappen = Named<QCheckBox>(S("CBGelijkeMappen"), S("&Gelijke mappen"), this);
    FStandaardMap = Named<QLineEdit>(S("EStandaardMap"), this);
    form->addRow(QString(), FGelijkeMappen);
    form->addRow(S("&Standaardmap"), FStandaardMap);
}

QString TExportEDTSettingsFrame::GetTabCaption()
{
    return S("Export naar EDT");
}

void TExportEDTSettingsFrame::Load()
{
    // Without a form the controls keep what they have. An empty standard folder is shown as the
    // current folder, which is also what showEvent falls back on.
    if (auto* form = FormAs<TExportEDTForm>()) {
        FGelijkeMappen->setChecked(form->SyncMap());
        FStandaardMap->setText(form->StandaardMap().isEmpty() ? QDir::currentPath() : form->StandaardMap());
    }
}

bool TExportEDTSettingsFrame::Modified()
{
    const auto* form = FormAs<TExportEDTForm>();
    // Compares the controls with the form's present values; without a form there is nothing to
    // save, so the answer is false.
    return form && (FGelijkeMappen->isChecked() != form->SyncMap() || FStandaardMap->text() != form->StandaardMap());
}

void TExportEDTSettingsFrame::Save()
{
    // This changes the form's values in memory; DoSaveQumoFormSettings is what writes them to the
    // ini file.
    if (auto* form = FormAs<TExportEDTForm>())
        form->SetInstellingen(FGelijkeMappen->isChecked(), FStandaardMap->text());
}
