// The enrolment wizard's identity card, chip card, fingerprints and passport
// photo: reading the eID card into the pupil page and the official address,
// writing the card's photo as the pupil's photo (and into the photo
// cabinet), linking a MiFare card after the run (printing it on request) and
// recording two fingerprints.
//
// The card readers, card printer and fingerprint scanner are the
// framework's devices (devices/Eidcard.h, Mifare.h, Scandllinvk.h); where
// the platform has none they say so and the buttons stay disabled.

#include "Frmleerlinginschrijfwizard.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "Dlgselectdeelgemeente.h"
#include "Fraselectgemeente.h"
#include "Mgrfoto.h"
#include "Vingerafdruklezer.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"
#include "devices/Mifare.h"
#include "devices/Scandllinvk.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Searchcontrol.h"
#include "widgets/Selectitemform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int cCardTypeMiFare = 1;
constexpr int cSourceTypeLeerling = 1;

// The photo folder without its trailing delimiter.
QString FotoMapZonderDelimiter()
{
    QString map = Adminprefs::FotoMap();
    while (map.endsWith(QLatin1Char('/')) || map.endsWith(QLatin1Char('\\')))
        map.chop(1);
    return map;
}

bool MaakFotoMap(const QString& map)
{
    return !map.isEmpty() && (QDir(map).exists() || QDir().mkpath(map));
}

} // namespace

void TInschrijvingsWizardForm::BuildKaartControls()
{
    CDSFingerPrints = CreateClientDataSet(S("DSPLeerlingBioMetrie"), S("CDSFingerPrints"));
    CDSFingerPrints->SetIDField(S("BMT_ID"));
    // The two templates go to the server together.
    CDSFingerPrints->SetAutoCommit(false);
    CDSSelectDeelgemeente = CreateClientDataSet(S("DSPselectDeelgemeente"), S("CDSSelectDeelgemeente"));
    FScannerID = Adminprefs::FingerScannerID();

    // The card reader on the pupil page: by the search data and by the
    // personal data.
    const bool lezer = Eidcard::Reader().Available();
    auto* zoeken = qobject_cast<QGridLayout*>(BZoeken->parentWidget()->layout());
    SBCardReader = new QPushButton(S("Identiteitskaart lezen"), BZoeken->parentWidget());
    SBCardReader->setObjectName(S("SBCardReader"));
    auto* tweede = Named<QPushButton>(S("QumoSpeedButton1"), S("Identiteitskaart lezen"), PFixedPersonalia);
    for (QPushButton* knop : {SBCardReader, tweede}) {
        knop->setEnabled(lezer);
        if (!lezer)
            knop->setToolTip(Eidcard::Reader().UnavailableText());
        connect(knop, &QPushButton::clicked, this, Guarded([this] { SBCardReaderClick(); }));
    }
    if (zoeken != nullptr)
        zoeken->addWidget(SBCardReader, 2, 3);
    if (auto* personalia = qobject_cast<QGridLayout*>(PFixedPersonalia->layout()))
        personalia->addWidget(tweede, personalia->rowCount(), 0);

    // The last page: chip card and fingerprints of the pupil the run made.
    SBZetes = BMiFare;
    connect(SBZetes, &QPushButton::clicked, this, Guarded([this] { SBZetesClick(); }));
    auto* pagina = BMiFare->parentWidget();
    SBScan = new QPushButton(S("Vingerafdrukken"), pagina);
    SBScan->setObjectName(S("SBScan"));
    SBScan->setEnabled(false);
    connect(SBScan, &QPushButton::clicked, this, Guarded([this] { SBScanClick(); }));
    MZetes = new QPlainTextEdit(pagina);
    MZetes->setObjectName(S("MZetes"));
    MZetes->setReadOnly(true);
    MZetes->hide();
    if (auto* layout = qobject_cast<QVBoxLayout*>(pagina->layout())) {
        const int plaats = layout->indexOf(BMiFare) + 1;
        layout->insertWidget(plaats, SBScan);
        layout->insertWidget(plaats + 1, MZetes);
    }
}

// --- reading the eID --------------------------------------------------------------

void TInschrijvingsWizardForm::SBCardReaderClick()
{
    ReadIDCard();
}

void TInschrijvingsWizardForm::ReadIDCard()
{
    auto dialog = std::make_unique<TEIDCardDialog>(this);
    if (!dialog->Execute())
        return;
    if (dialog->GetHaveID())
        CopyEID(dialog->GetEID());
    if (FDoPasfoto) {
        FHasPasFoto = false;
        if (dialog->GetHavePicture())
            CopyEIDPicture(*dialog);
    }
    if (FDoCardIDInstelling) {
        FEIDKaartnummer = dialog->GetEID().GetHexCardChipNumber();
        FDoCardID = true;
    }
    FEIDDialog = std::move(dialog);
}

void TInschrijvingsWizardForm::CopyEID(const TEIDID& eid)
{
    ENaam->setText(eid.Surname);
    EVoornaam->setText(eid.GetFirstnamePartOne());
    CBGeenVoornaam->setChecked(false);
    EAndereVoornamen->setText(eid.GetFirstnamePartTwo());
    EGeboortedatum->SetDate(eid.BirthDate);
    const int geslacht = EGeslacht->findText(eid.Gender, Qt::MatchExactly);
    if (geslacht >= 0)
        EGeslacht->setCurrentIndex(geslacht);
    ERijksregisternummer->setText(eid.NationalNumber);
    // The birth place by its sub-municipality; an unknown one leaves the
    // municipality as it was.
    TQumoClientDataSet* gemeenten = FraGebGemeente->DataSet();
    if (!gemeenten->Active())
        gemeenten->Open();
    if (gemeenten->Locate(S("GM_DEELGEMEENTE"), eid.BirthPlace, loCaseInsensitive))
        FData->FieldByName(S("GebGemeente"))->SetAsInteger(gemeenten->FieldByName(S("GM_ID"))->AsInteger());
}

void TInschrijvingsWizardForm::CopyEIDAddress(const TEIDAddress& adres)
{
    Dbchecks::TAdres delen;
    Dbchecks::SplitAdres(adres.StreetAndNumber, delen);
    EStraat->setText(delen.Straat);
    ENummer->setText(delen.Nummer);
    EBus->setText(delen.Bus);
    TField* gemeente = FData->FieldByName(S("gemeente"));
    CDSSelectDeelgemeente->Close();
    CDSSelectDeelgemeente->ParamByName(S("fusiegemeente"))->SetValue(adres.Municipality.toUpper());
    CDSSelectDeelgemeente->ParamByName(S("postnummer"))->SetValue(adres.Zip);
    CDSSelectDeelgemeente->Open();
    const int rijen = CDSSelectDeelgemeente->RecordCount();
    if (rijen == 0) {
        Qumodlg::ShowMessage(S("De combinatie postnummer/fusiegemeente op de idcard, komt") + S("\r\n")
                             + S("niet overeen met een deelgemeente in de databank.") + S("\r\n"));
        gemeente->SetAsInteger(-1);
    } else if (rijen == 1) {
        TQumoClientDataSet* gemeenten = FraGemeente->DataSet();
        if (!gemeenten->Active())
            gemeenten->Open();
        const int id = CDSSelectDeelgemeente->FieldByName(S("GM_ID"))->AsInteger();
        gemeente->SetAsInteger(gemeenten->Locate(S("GM_ID"), id) ? id : -1);
    } else {
        TSelectDeelgemeenteForm keuze(this);
        TDataSource bron(CDSSelectDeelgemeente);
        keuze.SetDS(&bron);
        keuze.SetTitel(S("De combinatie postnummer/fusiegemeente op de idcard, geeft") + S("\r\n")
                       + S("meerdere mogelijkheden voor de deelgemeente.") + S("\r\n")
                       + S("Gelieve een keuze te maken a.u.b.."));
        if (keuze.ShowModal() == mrOk)
            gemeente->SetAsInteger(CDSSelectDeelgemeente->FieldByName(S("GM_ID"))->AsInteger());
        else
            gemeente->SetAsInteger(-1);
    }
    CDSSelectDeelgemeente->Close();
}

void TInschrijvingsWizardForm::CopyEIDPicture(const TEIDCardDialog& dialog)
{
    const QString naam = Qumoutils::GetTempFileName(QDir::tempPath(), S("eid")) ;
    const QString jpg = naam + S(".jpg");
    QFile::remove(naam);
    dialog.SavePictureToFile(jpg);
    if (!FPasfoto)
        FPasfoto = std::make_unique<QImage>();
    FHasPasFoto = FPasfoto->load(jpg);
    QFile::remove(jpg);
}

void TInschrijvingsWizardForm::OverzichtIDCard()
{
    QStringList regels;
    if (FDoPasfoto && FHasPasFoto) {
        regels << S("Pasfoto overnemen van identiteitskaart");
        const QString map = FotoMapZonderDelimiter();
        if (!MaakFotoMap(map)) {
            regels << S("Opgepast! Kon de map met beeldjes ") + S("\"") + map + S("\"") + S(" niet aanmaken");
            regels << S("Als deze map niet nu aangemaakt wordt kan de pasfoto niet weggeschreven worden.");
        }
        if (bDoFotoNaarKast)
            regels << S("Foto plaatsen in kast leerling fotos");
    }
    if (FDoCardID && !FEIDKaartnummer.isEmpty())
        regels << S("Identiteitskaart nummer koppelen aan leerling.");
    // Nothing of the card: no empty line either.
    if (regels.isEmpty())
        return;
    Overzicht->appendPlainText(QString());
    for (const QString& regel : regels)
        Overzicht->appendPlainText(regel);
}

// --- the photo --------------------------------------------------------------------

QString TInschrijvingsWizardForm::PasfotoName(int llID) const
{
    return S("LL_%1.jpg").arg(llID);
}

bool TInschrijvingsWizardForm::AanmakenPasfoto(int llID, bool bestaand)
{
    const QString map = FotoMapZonderDelimiter();
    if (!FHasPasFoto || !FDoPasfoto || FPasfoto == nullptr || !MaakFotoMap(map))
        return false;
    const QString naam = PasfotoName(llID);
    if (!FPasfoto->save(map + QLatin1Char('/') + naam, "JPG"))
        return false;
    if (bestaand) {
        TDataSet& ll = *CDSLeerlingInsert;
        try {
            CDSLeerlingInsert->Close();
            CDSLeerlingInsert->ParamByName(S("LL_ID"))->SetValue(llID);
            CDSLeerlingInsert->Open();
            ll.Edit();
            ll.FieldByName(S("LL_FOTO"))->SetAsString(naam);
            ll.Post();
        } catch (...) {
            if (ll.State() == dsEdit || ll.State() == dsInsert)
                ll.Cancel();
            throw;
        }
    }
    return true;
}

void TInschrijvingsWizardForm::CopyFotoNaarKast()
{
    Log(S("Leerling foto naar foto-kast overbrengen."));
    if (!bDoFotoNaarKast)
        return;
    TLeerlingFotoManager manager(this);
    TDataSource bron(CDSLeerlingInsert);
    manager.SetDataSource(&bron);
    if (!manager.UploadToKast()) {
        const QString fout = manager.LastError().isEmpty() ? S("(Geen verdere info ivm fout)") : manager.LastError();
        Qumodlg::MessageDlg(S("Fout bij het plaatsen van foto in kast:") + S("\r\n") + fout, mtWarning, {mbOK});
    }
}

// --- the MiFare card --------------------------------------------------------------

void TInschrijvingsWizardForm::SBZetesClick()
{
    MZetes->show();
    if (LLID <= 0)
        return;
    MZetes->appendPlainText(S("Inlezen kaartnummer"));
    TMiFareCard kaart;
    try {
        kaart.SetActive(true);
        kaart.StartCard();
        const QString id = kaart.GetCardID();
        const bool bedrukken =
            Qumodlg::QuestionDlg(QString(),
                                 S("Het lezen van de MiFare ID is gelukt.") + S("\r\n")
                                     + S("U kan indien U wenst de kaart bedrukken met de leerlinggegevens."),
                                 mtConfirmation,
                                 {{mrYes, S("Ja, druk leerlingegegevens af")},
                                  {mrNo, S("Neen, de kaart uit het toestel werpen.")}})
            == mrYes;
        kaart.EndCard(!bedrukken);
        kaart.SetActive(false);
        MZetes->appendPlainText(S("Kaart aan leerling koppelen."));
        RegisterCard(id, cCardTypeMiFare);
        if (bedrukken) {
            MZetes->appendPlainText(S("Kaart bedrukken."));
            Appqumoglue::MaybeInitAppPrint();
            TPrintManager* pm = Printmanager::PrintManager();
            pm->PushPrintOptions(true);
            try {
                pm->Options().ShowPrinterSetup = true;
                if (!kaart.GetPrinterText().isEmpty())
                    pm->Options().PrinterName = kaart.GetPrinterText();
                Print(S("MiFare kaart"));
            } catch (...) {
                pm->PopPrintOptions();
                throw;
            }
            pm->PopPrintOptions();
        }
        MZetes->appendPlainText(S("Klaar."));
    } catch (...) {
        try {
            kaart.SetActive(true);
            kaart.EndCard(true);
            MZetes->appendPlainText(S("Kaart uitwerpen na fouten"));
        } catch (...) {
        }
        kaart.SetActive(false);
        throw;
    }
}

int TInschrijvingsWizardForm::RegisterCard(const QString& cardID, int cardType)
{
    CDSCardDefLL->Close();
    CDSCardDefLL->ParamByName(S("LL_ID"))->SetValue(LLID);
    CDSCardDefLL->ParamByName(S("CardType"))->SetValue(cardType);
    CDSCardDefLL->Open();
    TDataSet& kaart = *CDSCardDefLL;
    try {
        kaart.Append();
        kaart.FieldByName(S("CE_SOURCETYPE"))->SetAsInteger(cSourceTypeLeerling);
        kaart.FieldByName(S("CE_SOURCE_FK"))->SetAsInteger(LLID);
        kaart.FieldByName(S("CE_CARDID"))->SetAsString(cardID);
        kaart.FieldByName(S("CE_CARDTYPE"))->SetAsInteger(cardType);
        kaart.Post();
    } catch (...) {
        if (kaart.State() == dsInsert)
            kaart.Cancel();
        throw;
    }
    return kaart.FieldByName(S("CE_ID"))->AsInteger();
}

// --- fingerprints -----------------------------------------------------------------

void TInschrijvingsWizardForm::SBScanClick()
{
    if (!Vingerafdruklezer::KiesScanner(this, FScannerID, FScanners))
        return;
    OpenOpLeerling(CDSFingerPrints);
    Vingerafdruklezer::LeesVingerafdrukken(FScannerID, *CDSFingerPrints, LLID);
}

