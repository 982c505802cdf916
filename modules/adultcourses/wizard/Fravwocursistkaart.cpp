// The participant page and the Belgian identity card: reading a card into
// the editors, the card row of the job (record type 6, one per job: a new
// reading replaces it), the birth and address municipality of the card and
// its picture in a private temporary file.

#include "Fravwocursist.h"

#include "Dlgvwocopyidcard.h"

#include "Dlgselectdeelgemeente.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

constexpr int cJobInschrijfwizard = 347;
constexpr int cRecordKaart = 6;

// Shown in three cases: the query finds nothing and the card's own name is not in FGemeenten
// either, its single row is not in FGemeenten, or the user leaves the choice of several without
// picking one.
const char* const cGeenGeboortegemeente = "De geboortegemeente op de idcard, komt\r\n"
                                          "niet overeen met een gemeente in de databank.\r\n";
const char* const cGeenDeelgemeente = "De combinatie postnummer/fusiegemeente (adres) op de idcard, komt\r\n"
                                      "niet overeen met een deelgemeente in de databank.\r\n";

} // namespace

// Compares the whole text and its case, so "Foreigner card type E+" gives 16 and is not taken for
// type E (15), while "foreigner card type e" gives -1. Code 0 is a real answer (the Belgian card),
// so callers have to test for >= 0, not for > 0.
int TVWOInsCursistFrame::VerblijfsdocumentCode(const QString& documentType)
{
    struct Type
    {
        const char* Tekst;
        int Code;
    };
    static const Type types[] = {
        {"Belgian citizen card", 0},    {"Foreigner card type A", 11},  {"Foreigner card type B", 12},
        {"Foreigner card type C", 13},  {"Foreigner card type D", 14},  {"Foreigner card type E", 15},
        {"Foreigner card type E+", 16}, {"Foreigner card type F", 17},  {"Foreigner card type F+", 18},
    };
    for (const Type& t : types) {
        if (documentType == QLatin1String(t.Tekst))
            return t.Code;
    }
    return -1;
}

// Forgets what the last card gave, including the groups chosen in VergelijkKaart. The editors and
// the row in FLeerlingEID are not touched here; KaartRij empties that row set itself at the next
// reading.
void TVWOInsCursistFrame::ResetKaart()
{
    FKaartGelezen = false;
    FPersonaliaUitKaart = false;
    FAdresUitKaart = false;
    FVerblijfsdocumentUitKaart = false;
    FKaartVerblijfsdocument = -1;
    FUitKaartNamen = FUitKaartGeslacht = FUitKaartGeboorte = false;
    FUitKaartNationaliteit = FUitKaartRR = FUitKaartAdres = false;
    FNietBelg = false;
    FNietBelgTekst.clear();
    VerwijderFoto();
}

// Deletes the file and then forgets its name, so a second call does nothing. ClearFotoBestand
// differs: it forgets the name and leaves the file on disk.
void TVWOInsCursistFrame::VerwijderFoto()
{
    if (!FFotoBestand.isEmpty())
        QFile::remove(FFotoBestand);
    FFotoBestand.clear();
}

// The dialog does the reading; its result then goes two ways, into the card row (KaartRij) and
// into the editors (KopieerIdentiteit, KopieerAdres). Both early returns come before the first
// change, so a cancelled or refused reading leaves the page, the row and the flags as they were.
void TVWOInsCursistFrame::LeesKaart()
{
    TEIDCardDialog kaart(this);
    if (!kaart.Execute())
        return;
    // Only for an existing participant with a loaded row: a new person has no stored number the
    // card could contradict.
    if (CursistID() > 0 && Cursist && Cursist->Active() && !Cursist->IsEmpty() && kaart.GetHaveID()) {
        const QString rij = Cursist->FieldByName(S("J_TEXT4"))->AsString();
        QString nummer = kaart.GetEID().NationalNumber;
        // The stored number is compared as bare digits, so the card's has to lose its punctuation
        // first: "123456-789-01" becomes "12345678901". A stored value that is not 11 characters
        // long skips the question.
        nummer.remove(QRegularExpression(S("[^0-9]")));
        if (rij.size() == 11 && rij != nummer &&
            Qumodlg::MessageDlg(S("Overschrijven persoonsgegevens"),
                                S("Het insz nummer van de ID kaart stemt niet overeen met het\r\n"
                                  "insz nummer van de bestaande cursist.\r\n"
                                  "Vermoedelijk bent u personalia van een bestaande cursist aan het overschrijven.\r\n"
                                  "met de gegevens van de ID kaart.\r\n"
                                  "Bent u zeker dat je de gegevens van de ID kaart wil gebruiken voor deze fiche?"),
                                mtConfirmation, {mbYes, mbNo}) != mrYes)
            return;
    }
    if (kaart.GetHaveID()) {
        KaartRij(kaart);
        KopieerIdentiteit(kaart.GetEID());
        FKaartVerblijfsdocument = VerblijfsdocumentCode(kaart.GetEID().DocumentType);
        // Has to be >= 0, because the Belgian card's code is 0 and also counts as a document taken
        // from the card.
        FVerblijfsdocumentUitKaart = FKaartVerblijfsdocument >= 0;
        KiesKaartVerblijfsdocument();
        FKaartGelezen = true;
    }
    // Address and picture do not depend on the identity part. Without an identity they still reach
    // the editors and the picture file, but no card row is written, since KaartRij runs only in
    // the branch above.
    if (kaart.GetHaveAddress())
        KopieerAdres(kaart.GETEIDAddress());
    if (kaart.GetHavePicture())
        BewaarFoto(kaart);
    UpdateSearchAction();
}

// Takes its values from the dialog and not from the editors, so the row keeps what the card said
// even where the editors cut or convert it. FJobID must be known by now: it both selects the rows
// and is stamped on the new one.
void TVWOInsCursistFrame::KaartRij(const TEIDCardDialog& kaart)
{
    TQumoClientDataSet& ds = *FLeerlingEID;
    if (!ds.Active()) {
        ds.ParamByName(S("JobID"))->SetAsInteger(FJobID);
        ds.Open();
    }
    // One card row per job: a new reading replaces the one before, so the
    // execution stores the card read last.
    while (!ds.IsEmpty()) {
        ds.First();
        ds.Delete();
    }
    const TEIDID& eid = kaart.GetEID();
    const TEIDAddress& adres = kaart.GETEIDAddress();
    ds.Append();
    // Stores null values, empty texts and invalid dates as NULL, so a card without an end date
    // leaves J_DATE2 NULL. Numbers go in as they are, 0 and negative ones included.
    const auto zet = [&ds](const char* name, const QVariant& waarde) {
        if (waarde.isNull() || (waarde.typeId() == QMetaType::QString && waarde.toString().isEmpty()) ||
            (waarde.typeId() == QMetaType::QDate && !waarde.toDate().isValid()))
            ds.FieldByName(S(name))->Clear();
        else
            ds.FieldByName(S(name))->SetValue(waarde);
    };
    zet("J_JOBID", FJobID);
    zet("J_JOBTYPE", cJobInschrijfwizard);
    zet("J_TYPERECORD", cRecordKaart);
    zet("J_TEXT1", eid.CardNumber);
    zet("J_TEXT2", eid.GetHexCardChipNumber());
    // The column names mean something else here than in the participant's row: the national number
    // is J_TEXT3 in the card row, but J_TEXT4 in Cursist. It is also stored as the card gives it,
    // not reduced to digits.
    zet("J_TEXT3", eid.NationalNumber);
    // The same 50-character cut as KopieerIdentiteit makes for EAndereVoornamen, so row and editor
    // hold the same text.
    zet("J_TEXT4", eid.GetFirstnamePartTwo().left(50));
    zet("J_TEXT5", eid.NobleCondition);
    zet("J_TEXT6", eid.DocumentType);
    zet("J_TEXT7", eid.FirstLetterOfThirdGivenName);
    zet("J_DATE1", eid.ValidityStart);
    zet("J_DATE2", eid.ValidityEnd);
    zet("J_DATE3", eid.BirthDate);
    zet("J_LONGTEXT1", eid.IssuingMunicipality);
    zet("J_LONGTEXT2", eid.MemberOfFamily);
    zet("J_LONGTEXT3", eid.BirthPlace);
    // Without an address these three columns simply stay unset, as the row was newly appended.
    if (kaart.GetHaveAddress()) {
        zet("J_LONGTEXT4", adres.StreetAndNumber);
        zet("J_LONGTEXT5", adres.Municipality);
        zet("J_SHORTTEXT5", adres.Zip.left(10));
    }
    zet("J_EXTRALONGTEXT1", eid.Nationality);
    zet("J_EXTRALONGTEXT2", eid.Surname);
    zet("J_EXTRALONGTEXT3", eid.FirstNames);
    zet("J_EXTRALONGTEXT4", eid.GetFirstnamePartOne());
    zet("J_SHORTTEXT1", eid.Duplicate.left(10));
    zet("J_SHORTTEXT2", eid.SpecialOrganisation.left(10));
    zet("J_SHORTTEXT3", eid.Gender.left(10));
    zet("J_SHORTTEXT4", eid.SpecialStatus.left(10));
    zet("J_INTEGER19", eid.DocumentTypeCode);
    // The memo holds the picture as base64 text.
    if (kaart.GetHavePicture())
        zet("J_MEMO", QString::fromLatin1(kaart.GetPictureData().toBase64()));
    ds.Post();
}

// Lets the user pick one row of an open dataset and returns its GM_ID, or -1 when the dialog ends
// without OK. The pick is the dataset's current row, so callers may close the dataset only after
// this returns.
qint64 TVWOInsCursistFrame::KiesDeelgemeente(TQumoClientDataSet* rijen, const QString& titel)
{
    TSelectDeelgemeenteForm keuze(this);
    TDataSource bron(rijen);
    keuze.SetDS(&bron);
    keuze.SetTitel(titel);
    if (keuze.ShowModal() == mrOk)
        return rijen->FieldByName(S("GM_ID"))->AsLargeInt();
    return -1;
}

// Gives "postcode municipality" for the comparison dialog. A null id, a closed list and an id that
// is not listed all give "Onbekend", so the dialog has a text to show in each case.
QString TVWOInsCursistFrame::GemeenteTekst(const QVariant& id) const
{
    if (id.isValid() && !id.isNull() && FGemeenten && FGemeenten->Active()) {
        // Two result fields are asked for, so the answer is a list in that order: postcode at 0,
        // municipality at 1.
        const QVariant rij = FGemeenten->Lookup(S("GM_ID"), id, S("GM_POSTCODE;GM_FUSIEGEMEENTE"));
        if (rij.isValid() && !rij.isNull()) {
            const QVariantList delen = rij.toList();
            return delen.value(0).toString() + S(" ") + delen.value(1).toString();
        }
    }
    return S("Onbekend");
}

QString TVWOInsCursistFrame::NationaliteitTekst(const QVariant& id) const
{
    if (id.isValid() && !id.isNull() && FNationaliteiten && FNationaliteiten->Active()) {
        const QVariant tekst = FNationaliteiten->Lookup(S("NA_ID"), id, S("NA_OMSCHRIJVING"));
        if (tekst.isValid() && !tekst.isNull())
            return tekst.toString();
    }
    return S("Onbekend");
}

// Expects Cursist on the participant's stored row and the card's values already in the editors.
// When nothing compared differs it returns without a dialog and leaves the FUitKaart flags
// unchanged; otherwise the user's choice per group ends up in those flags.
void TVWOInsCursistFrame::VergelijkKaart()
{
    const auto f = [this](const char* name) { return Cursist->FieldByName(S(name)); };
    // An editor without a choice gives 0 or less, which becomes null here. Otherwise it would
    // count as different from a NULL in the row.
    const auto id = [](qint64 waarde) { return waarde > 0 ? QVariant(waarde) : QVariant(); };
    // Null and empty text are equal; other values are compared as text, so an integer 12 from the
    // row matches a 64-bit 12 from an editor. Case counts: "JANSSENS" against "Janssens" is a
    // difference and opens the dialog.
    const auto zelfde = [](const QVariant& a, const QVariant& b) {
        const bool leegA = !a.isValid() || a.isNull() || a.toString().isEmpty();
        const bool leegB = !b.isValid() || b.isNull() || b.toString().isEmpty();
        return leegA == leegB && (leegA || a.toString() == b.toString());
    };
    const qint64 adres = SCAdresGemeente->GetLookupID();
    const qint64 geboorte = SCGebGemeente->GetLookupID();
    const qint64 nationaliteit = LENationaliteit->GetLookupID();
    // The fallback -1 is also the index of a combo box with nothing selected, so an unknown stored
    // gender and an empty choice agree.
    const int rijGeslacht = Admtypes::GetGeslachtAsInteger(f("J_SHORTTEXT1")->AsString(), -1);
    const bool verschil =
        !zelfde(f("J_TEXT4")->Value(), ERijksregisterNr->text()) || !zelfde(f("J_INTEGER6")->Value(), id(nationaliteit)) ||
        !zelfde(f("J_LONGTEXT3")->Value(), EStraat->text()) || !zelfde(f("J_SHORTTEXT4")->Value(), ENr->text()) ||
        !zelfde(f("J_SHORTTEXT5")->Value(), EBus->text()) || !zelfde(f("J_INTEGER10")->Value(), id(adres)) ||
        rijGeslacht != CBGeslacht->currentIndex() || f("J_DATE1")->AsDate() != EGeboortedatum->Date() ||
        !zelfde(f("J_TEXT1")->Value(), EVoornaam->text()) || !zelfde(f("J_TEXT2")->Value(), ENaam->text()) ||
        !zelfde(f("J_INTEGER5")->Value(), id(geboorte));
    if (!verschil)
        return;
    // The trim removes the space left by an empty box number: "Kerkstraat", "12" and "" give
    // "Kerkstraat 12".
    const auto adresLijn = [](const QString& straat, const QString& nr, const QString& bus) {
        return (straat + S(" ") + nr + S(" ") + bus).trimmed();
    };
    TVWOCopyIDCardDialog dialog(this);
    // The DB members get the stored row, the ID members the editors.
    dialog.DBNaamVoornaam = f("J_TEXT2")->AsString() + S(" ") + f("J_TEXT1")->AsString();
    dialog.DBandereVoornamen = f("J_TEXT3")->AsString();
    dialog.DBGeslacht = f("J_SHORTTEXT1")->AsString();
    dialog.DBGeboortePlaats = GemeenteTekst(f("J_INTEGER5")->Value());
    dialog.DBGeboorteDatum = f("J_DATE1")->AsDate();
    dialog.DBRijksregisternr = f("J_TEXT4")->AsString();
    dialog.DBNationaliteit = NationaliteitTekst(f("J_INTEGER6")->Value());
    dialog.DBAdreslijn1 =
        adresLijn(f("J_LONGTEXT3")->AsString(), f("J_SHORTTEXT4")->AsString(), f("J_SHORTTEXT5")->AsString());
    dialog.DBAdreslijn2 = GemeenteTekst(f("J_INTEGER10")->Value());
    dialog.IDNaamVoornaam = ENaam->text() + S(" ") + EVoornaam->text();
    dialog.IDandereVoornamen = EAndereVoornamen->text();
    dialog.IDGeslacht = Admtypes::GetGeslachtAsString(CBGeslacht->currentIndex(), S("O"));
    dialog.IDGeboortePlaats = GemeenteTekst(id(geboorte));
    dialog.IDGeboorteDatum = EGeboortedatum->Date();
    dialog.IDRijksregisternr = ERijksregisterNr->text();
    dialog.IDNationaliteit = NationaliteitTekst(id(nationaliteit));
    dialog.IDAdreslijn1 = adresLijn(EStraat->text(), ENr->text(), EBus->text());
    dialog.IDAdreslijn2 = GemeenteTekst(id(adres));
    dialog.Init();
    dialog.exec();
    // The choices are read whatever way the dialog was closed; the result of exec is not used.
    FUitKaartNamen = dialog.CopyNamen();
    FUitKaartGeslacht = dialog.CopyGeslacht();
    FUitKaartGeboorte = dialog.CopyGeboorte();
    FUitKaartNationaliteit = dialog.CopyNationaliteit();
    FUitKaartRR = dialog.CopyRijksregisternr();
    FUitKaartAdres = dialog.CopyAdres();
}

// Overwrites the personal editors with the card's values, looks up the birth municipality and
// warns about a nationality other than "Belg". It can show several dialogs one after the other,
// with part of the editors already filled.
void TVWOInsCursistFrame::KopieerIdentiteit(const TEIDID& eid)
{
    FPersonaliaUitKaart = true;
    ENaam->setText(eid.Surname.left(50));
    EVoornaam->setText(eid.GetFirstnamePartOne().left(50));
    EAndereVoornamen->setText(eid.GetFirstnamePartTwo().left(50));
    EGeboortedatum->SetDate(eid.BirthDate);
    const int geslacht = Admtypes::GetGeslachtAsInteger(eid.Gender, 2);
    // Keeps the index within 0 to 2; an unknown gender, as well as a result such as -1 or 5, ends
    // at 2.
    CBGeslacht->setCurrentIndex(geslacht >= 0 && geslacht <= 2 ? geslacht : 2);
    QString nummer = eid.NationalNumber;
    nummer.remove(QRegularExpression(S("[^0-9]")));
    // Digits only, the form in which LeesKaart and VergelijkKaart compare it with J_TEXT4.
    ERijksregisterNr->setText(nummer);
    CBRRgeweigerd->setChecked(false);

    // The birth municipality.
    qint64 id = 0;
    // Closed first, so that the new parameter is used when the query opens again.
    FGeboortegemeenten->Close();
    FGeboortegemeenten->ParamByName(S("gebgemeente"))->SetAsString(eid.BirthPlace.toUpper());
    FGeboortegemeenten->Open();
    const int rijen = FGeboortegemeenten->RecordCount();
    // No row is not yet a failure: the name on the card is then tried directly in FGemeenten. With
    // one row, that row's GM_DEELGEMEENTE is tried instead. Either way the id comes from
    // FGemeenten.
    if (rijen <= 1) {
        const QString naam =
            rijen == 0 ? eid.BirthPlace : FGeboortegemeenten->FieldByName(S("GM_DEELGEMEENTE"))->AsString();
        if (FGemeenten && FGemeenten->Active() &&
            FGemeenten->Locate(S("GM_DEELGEMEENTE"), naam, loCaseInsensitive))
            id = FGemeenten->FieldByName(S("GM_ID"))->AsLargeInt();
        else
            Qumodlg::ShowMessage(S(cGeenGeboortegemeente));
    } else {
        Qumodlg::ShowMessage(S("Er zijn meerdere mogelijkheden voor de %1.\r\nGelieve een keuze te maken a.u.b..\r\n")
                                 .arg(S("geboortegemeente")));
        id = KiesDeelgemeente(FGeboortegemeenten, S("Geboortegemeente"));
        // A cancelled choice gives -1, which is turned into the 0 that stands for no municipality
        // below.
        if (id <= 0) {
            Qumodlg::ShowMessage(S(cGeenGeboortegemeente));
            id = 0;
        }
    }
    FGeboortegemeenten->Close();
    // Reached on every path, so a failed search replaces an earlier municipality with 0. Only the
    // postcode editor is set, while VergelijkKaart reads SCGebGemeente, so the two editors have to
    // follow each other.
    SCGebPostcode->SetLookupID(id);

    // For other document type codes the editor keeps the date it had.
    if (eid.DocumentTypeCode == -7 || eid.DocumentTypeCode == -5 || eid.DocumentTypeCode == -2)
        DEVerblijfGeldigTot->SetDate(eid.ValidityEnd);
    if (eid.Nationality != S("Belg")) {
        FNietBelg = true;
        FNietBelgTekst = eid.Nationality;
        Qumodlg::MessageDlg(S("Opgelet, deze persoon heeft geen Belgische nationaliteit,\r\n"
                              "gelieve dit na te kijken!\r\nNationaliteit op id-kaart: %1.")
                                .arg(eid.Nationality),
                            mtWarning, {mbOK});
    } else {
        // Needed when a Belgian card follows a foreign one: flag and text of the earlier card
        // would otherwise remain.
        FNietBelg = false;
        FNietBelgTekst.clear();
    }
}

// Splits the card's single street line into street, number and box, then looks for the
// sub-municipality by postcode and municipality together. One match is taken directly, several are
// put to the user.
void TVWOInsCursistFrame::KopieerAdres(const TEIDAddress& adres)
{
    FAdresUitKaart = true;
    Dbchecks::TAdres delen;
    Dbchecks::SplitAdres(adres.StreetAndNumber, delen);
    EStraat->setText(delen.Straat);
    // Number and box are cut to 5 and 4 characters, so "12345A" becomes "12345"; the street is not
    // cut here.
    ENr->setText(delen.Nummer.left(5));
    EBus->setText(delen.Bus.left(4));
    qint64 id = 0;
    FDeelgemeenten->Close();
    FDeelgemeenten->ParamByName(S("fusiegemeente"))->SetAsString(adres.Municipality.toUpper());
    FDeelgemeenten->ParamByName(S("postnummer"))->SetAsString(adres.Zip);
    FDeelgemeenten->Open();
    const int rijen = FDeelgemeenten->RecordCount();
    // Unlike the birth municipality, there is no second attempt with the card's own name: id stays
    // 0.
    if (rijen == 0) {
        Qumodlg::ShowMessage(S(cGeenDeelgemeente));
    } else if (rijen == 1) {
        const QString naam = FDeelgemeenten->FieldByName(S("GM_DEELGEMEENTE"))->AsString();
        if (FGemeenten && FGemeenten->Active() && FGemeenten->Locate(S("GM_DEELGEMEENTE"), naam, loCaseInsensitive))
            id = FGemeenten->FieldByName(S("GM_ID"))->AsLargeInt();
        else
            Qumodlg::ShowMessage(S(cGeenDeelgemeente));
    } else {
        id = KiesDeelgemeente(FDeelgemeenten,
                              S("De combinatie postnummer/fusiegemeente (adres) op de idcard, geeft\r\n"
                                "meerdere mogelijkheden voor de deelgemeente.\r\n"
                                "Gelieve een keuze te maken a.u.b.."));
        if (id <= 0) {
            Qumodlg::ShowMessage(S(cGeenDeelgemeente));
            id = 0;
        }
    }
    FDeelgemeenten->Close();
    // Also runs with 0, so that the previous municipality does not stay beside the new street.
    SCAdresPostCode->SetLookupID(id);
}

void TVWOInsCursistFrame::BewaarFoto(const TEIDCardDialog& kaart)
{
    if (!FFotoBestand.isEmpty())
        return;
    // A private file of its own (unique name, owner only), removed when the
    // next participant starts or the page goes.
    QTemporaryFile bestand(QDir::tempPath() + S("/qumo-eid-XXXXXX.jpg"));
    // Otherwise the file would disappear when this object goes out of scope and FFotoBestand would
    // name a file that no longer exists. Deleting it is VerwijderFoto's task from here on.
    bestand.setAutoRemove(false);
    // Without a file the reading simply goes on: FFotoBestand stays empty, which means no picture.
    if (!bestand.open())
        return;
    // Set before the picture is written, not after it.
    bestand.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bestand.write(kaart.GetPictureData());
    bestand.close();
    // The real name exists only once the file has been opened, as the XXXXXX part is filled in
    // then.
    FFotoBestand = bestand.fileName();
}
