/*
 * Turns the rows of a form's CDSExport into one text file of customer lines. Exporteer opens the
 * file and the dataset, fills a TKlant per customer, and passes it through Velden (numbered
 * fields) and Lijn (one encoded line) to the file. The form classes differ in captions, in the
 * kind letter and in their Toepassing, which picks the line layout and names the settings section.
 * Ontbrekend and Aantal are reset at the start of a run, filled in the loop and read by the
 * closing message.
 */
#include "accounting/Frmexpproacc.h"
#include "accounting/Expvelden.h"
#include "accounting/Frmexpqumoacc.h"

#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// Besides naming the settings section, the value decides the file layout through IsVenice, so
// renaming one loses the stored choice and can change the output.
constexpr auto cLLToepassing = "ExportLLProAcc";
constexpr auto cLLVeniceToepassing = "ExportLLVenice";
constexpr auto cPSToepassing = "ExportPSProAcc";
constexpr auto cPSVeniceToepassing = "ExportPSVenice";
constexpr auto cCursistToepassing = "ExportCursistProAcc";
constexpr auto cBestand = "Klanten.Txt";
constexpr int cStudio = 60;
constexpr int cCorporate = 56;

using Veldtekst::Veld;

// Exporteer takes the layout from this test and not from the separator handed to the form's
// constructor. A further screen with semicolon lines has to be added here, or it gets tab lines
// and the closing "99".
bool IsVenice(const QString& toepassing)
{
    return toepassing == QLatin1String(cLLVeniceToepassing) || toepassing == QLatin1String(cPSVeniceToepassing);
}

} // namespace

namespace Proaccregels {

QString Klantcode(const QString& kenmerk, const QString& code)
{
    // The tag uses up part of the 8 characters and the code is cut at its end: tag " A1 " with
    // code "1234567" gives "A1123456".
    return (kenmerk.trimmed() + code).left(8);
}

QString Straatlijn(const QString& straat, const QString& nummer, const QString& bus)
{
    QString lijn = straat;
    // The two parts are tested separately: "Kerkstraat", "12", "3" gives "Kerkstraat 12/3", and
    // without a number it gives "Kerkstraat/3".
    if (!nummer.isEmpty())
        lijn += S(" ") + nummer;
    if (!bus.isEmpty())
        lijn += S("/") + bus;
    return lijn;
}

QStringList Velden(const TKlant& k, bool corporate)
{
    // The list starts at its full length with empty strings, so a field that is not set still
    // takes its place and the later ones keep their position.
    QStringList v(corporate ? cCorporate : cStudio);
    // Field numbers count from 1 while the list counts from 0, so zet(46, ...) fills v[45]. A
    // number above 56 would fall outside the shorter layout. Without a maximum the value is
    // written whole.
    auto zet = [&v](int veld, const QString& waarde, int max = -1) { v[veld - 1] = max < 0 ? waarde : waarde.left(max); };
    zet(1, S("1"));
    zet(2, k.Code, 8);
    zet(4, k.Aanspreking, 20);
    zet(5, k.Naam, 30);
    zet(6, k.Voornaam, 30);
    zet(8, k.Straatlijn, 30);
    zet(9, k.Postnummer, 10);
    zet(10, k.Gemeente, 30);
    zet(11, k.Landcode, 3);
    zet(12, k.Land, 30);
    zet(13, k.Telefoon, 15);
    zet(14, k.Fax, 15);
    zet(15, k.Email, 40);
    // BelgischeRekening gives 12 digits for a national number or a full Belgian IBAN and nothing
    // for an account it does not recognise, which leaves field 19 empty.
    zet(19, Tallixrecords::BelgischeRekening(k.Rekening));
    zet(33, S("2"));
    zet(36, k.Klasgegevens);
    zet(37, k.Centralisatie.trimmed());
    zet(40, Tallixrecords::Cijfers(k.Domiciliering), 14);
    // Field 8 holds characters 1 to 30 of the street line and field 46 characters 31 to 60, so a
    // line of 42 characters puts its last 12 here. For staff and participants the rest is dropped.
    if (k.Vervolgstraat && k.Straatlijn.size() > 30)
        zet(46, k.Straatlijn.mid(30, 30));
    // A foreign or Belgian IBAN (13 digits or more) goes whole with its BIC.
    if (Tallixrecords::Cijfers(k.Rekening).size() >= 13) {
        // The layouts keep the IBAN and BIC in different places, 47 and 48 against 52 and 53. A
        // Belgian IBAN has 14 digits and so appears here as well as in field 19; a 12-digit number
        // stays in field 19 alone.
        zet(corporate ? 47 : 52, k.Rekening);
        zet(corporate ? 48 : 53, k.Bic);
    }
    return v;
}

QByteArray Lijn(const QStringList& velden, bool venice)
{
    QString lijn = velden.join(QLatin1Char('\t')) + QLatin1Char('\r');
    if (venice) {
        lijn += QLatin1Char('\n');
        // This replacement has to come before the one for tabs. "a;b", tab, "c" becomes "a.b;c";
        // in the reverse order the new separators would turn into dots too.
        lijn.replace(QLatin1Char(';'), QLatin1Char('.'));
        lijn.replace(QLatin1Char('\t'), QLatin1Char(';'));
    }
    return Win1252::Encode(lijn);
}

} // namespace Proaccregels

TProAccKlantExport::TProAccKlantExport(TExpKlantForm& form, QFormLayout* rijen, const QString& kind)
    : FForm(form)
    , FKind(kind)
{
    RGProAcc = new TExpKeuze(&form, "RGProAcc", S("ProAcc"), {S("Studio"), S("Corporate")});
    rijen->addRow(QString(), RGProAcc);
    // The pupil and staff screens show the central account; the participants'
    // keeps it hidden and still writes what the settings hold.
    rijen->setRowVisible(form.EKlanten, kind != QLatin1String("C"));
}

void TProAccKlantExport::SaveSettings(TCustomIniFile& ini)
{
    // The section is the form's Toepassing, so screens with a different Toepassing remember their
    // own choice.
    ini.WriteInteger(FForm.Toepassing, S("ProAcc"), RGProAcc->ItemIndex());
}

void TProAccKlantExport::RestoreSettings(TCustomIniFile& ini)
{
    // Without a stored value the choice falls back to 0, the 60-field layout.
    RGProAcc->SetItemIndex(ini.ReadInteger(FForm.Toepassing, S("ProAcc"), 0));
}

void TProAccKlantExport::Exporteer()
{
    const bool personeel = FKind == QLatin1String("P");
    const bool cursist = FKind == QLatin1String("C");
    const bool venice = IsVenice(FForm.Toepassing);
    const bool corporate = RGProAcc->ItemIndex() == 1;
    // For staff the test stops before RGIdenCode is read; their code comes from PS_CODE.
    const bool stamboek = !personeel && FForm.RGIdenCode->ItemIndex() == 1;
    Ontbrekend.clear();
    Aantal = 0;
    auto cursor = std::make_unique<TCursorGuard>();
    const QString map = Expvelden::VolledigeMap(FForm.EDirectory);
    std::unique_ptr<Expvelden::TBestand> bestand;
    // The closing line, the messages and the cursor also after a failure.
    struct TEinde
    {
        // References, because the file is created after this object and the count and names are
        // still growing. The object is declared after what it refers to, so it is destroyed first
        // and finds everything still alive.
        TProAccKlantExport& Export;
        std::unique_ptr<Expvelden::TBestand>& Bestand;
        std::unique_ptr<TCursorGuard>& Cursor;
        QString Map;
        bool Venice;
        bool Personeel;
        bool Cursist;
        ~TEinde()
        {
            if (Bestand && !Venice) {
                // An exception leaving a destructor while another is under way would end the
                // program, so a failed closing line is swallowed.
                try {
                    Bestand->Schrijf(QByteArray("99\r"));
                } catch (...) {
                }
            }
            // The file is released before the message announces it, and the cursor guard before a
            // dialog waits for the user.
            Bestand.reset();
            Cursor.reset();
            if (!Export.Ontbrekend.isEmpty())
                Qumodlg::ShowMessage((Cursist ? S("Volgende cursisten werden niet opgenomen omdat er geen "
                                                  "stamboeknummer is gevonden : ")
                                              : S("Volgende leerlingen werden niet opgenomen omdat er geen "
                                                  "stamboeknummer is gevonden : "))
                                     + Export.Ontbrekend.join(QLatin1Char('/')));
            Qumodlg::ShowMessage(Map + S(" Klanten.txt ")
                                 + (Personeel ? S("staat klaar. Aantal personeelsleden : ")
                                    : Cursist ? S("staat klaar. Aantal cursisten : ")
                                              : S("staat klaar. Aantal leerlingen : "))
                                 + QString::number(Export.Aantal));
        }
    } einde{*this, bestand, cursor, map, venice, personeel, cursist};
    // Created after einde, so the closing messages also come when this step fails; Bestand is then
    // still null and no "99" is tried.
    bestand = std::make_unique<Expvelden::TBestand>(map, S(cBestand));
    FForm.OpenExport();
    TDataSet& ds = *FForm.CDSExport;
    const char* idVeld = personeel ? "PS_ID" : "LL_ID";
    qint64 vorige = -1;
    bool eerste = true;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const qint64 id = ds.FieldByName(S(idVeld))->AsLargeInt();
        // Just the neighbouring row is compared, so the rows of one customer must follow each
        // other: ids 7, 7, 9 give two lines. The flag eerste keeps a first id of -1 from being
        // taken for a repeat.
        if (!eerste && id == vorige)
            continue;
        eerste = false;
        // Remembered before the register number is checked, so a customer without one is listed
        // once and not again for each following row.
        vorige = id;
        Proaccregels::TKlant k;
        QString code;
        if (personeel) {
            code = Veld(ds, "PS_CODE");
        } else if (stamboek) {
            code = Veld(ds, "IU_STAMBOEKNUMMER").trimmed();
            if (code.isEmpty()) {
                Ontbrekend << S("(") + QString::number(id) + S(") ") + Veld(ds, "LL_NAAM") + S(" ")
                                  + Veld(ds, "LL_VOORNAAM");
                continue;
            }
        } else {
            code = QString::number(id);
        }
        // Address columns share their names apart from the prefix: "STRAAT" is read from PA_STRAAT
        // for staff and from LA_STRAAT for the others.
        auto adres = [&ds, personeel](const char* veld) {
            return Veld(ds, (QByteArray(personeel ? "PA_" : "LA_") + veld).constData());
        };
        k.Code = Proaccregels::Klantcode(FForm.EKenmerk->text(), code);
        k.Aanspreking = Veld(ds, "AANSPREKING");
        k.Naam = Veld(ds, personeel ? "PS_NAAM" : "LL_NAAM");
        k.Voornaam = Veld(ds, personeel ? "PS_VOORNAAM" : "LL_VOORNAAM");
        k.Straatlijn = Proaccregels::Straatlijn(adres("STRAAT"), adres("STRAATNR"), adres("STRAATBUS"));
        k.Postnummer = Veld(ds, "GM_POSTNUMMER");
        k.Gemeente = Veld(ds, "GM_DEELGEMEENTE");
        k.Landcode = Veld(ds, "LN_ISOCODE");
        k.Land = Veld(ds, "LN_NAAM");
        k.Telefoon = adres("TELEFOON");
        k.Fax = adres("FAX");
        k.Email = adres("EMAIL");
        k.Rekening = Veld(ds, personeel ? "PS_BANKREKENING" : "LL_BANKREKENING");
        k.Bic = Veld(ds, personeel ? "PS_BANKREKENINGBIC" : "LL_BANKREKENINGBIC");
        if (personeel)
            k.Klasgegevens = Veld(ds, "IS_CODE");
        else if (cursist)
            k.Klasgegevens = Veld(ds, "IS_CODE") + S("    ") + Veld(ds, "SJ_CODE");
        else
            k.Klasgegevens = QStringList{Veld(ds, "IS_CODE"), Veld(ds, "VP_CODE"), Veld(ds, "KL_CODE"),
                                         Veld(ds, "SJ_CODE")}
                                 .join(QLatin1Char(' '));
        k.Centralisatie = FForm.EKlanten->text();
        if (!personeel)
            k.Domiciliering = Veld(ds, "IU_DOMICILIERING");
        k.Vervolgstraat = !personeel && !cursist;
        bestand->Schrijf(Proaccregels::Lijn(Proaccregels::Velden(k, corporate), venice));
        // Counted after the write, so a line that raised an error is not in the reported number.
        ++Aantal;
    }
}

TExpLLProAccForm::TExpLLProAccForm(QWidget* parent)
    : TExpLLProAccForm(parent, cLLToepassing, "\t")
{
    SetCaption(S("Fact : Extra-Export andere-Export ProAcc-Leerlingen"));
    SetTabCaption(S("Export leerlingen ProAcc"));
    SetGroup(S("Export leerlingen ProAcc"));
}

// Leaves the captions to the public constructors, so the derived semicolon screen can reuse it
// with its own texts.
TExpLLProAccForm::TExpLLProAccForm(QWidget* parent, const char* toepassing, const char* sep)
    : TProAccKlantForm(parent, toepassing, sep, "L")
{
}

TExpLLProAccVeniceForm::TExpLLProAccVeniceForm(QWidget* parent)
    : TExpLLProAccForm(parent, cLLVeniceToepassing, ";")
{
    SetCaption(S("Fact : Extra-Export andere-Export Venice-Leerlingen"));
    SetTabCaption(S("Export leerlingen Venice"));
    SetGroup(S("Export leerlingen Venice"));
}

TExpPSProAccForm::TExpPSProAccForm(QWidget* parent)
    : TExpPSProAccForm(parent, cPSToepassing, "\t")
{
    SetCaption(S("Fact : Extra-Export andere-Export ProAcc-Personeel"));
    SetTabCaption(S("Export personeel ProAcc"));
}

TExpPSProAccForm::TExpPSProAccForm(QWidget* parent, const char* toepassing, const char* sep)
    : TProAccKlantForm(parent, toepassing, sep, "P")
{
}

TExpPSProAccVeniceForm::TExpPSProAccVeniceForm(QWidget* parent)
    : TExpPSProAccForm(parent, cPSVeniceToepassing, ";")
{
    SetCaption(S("Fact : Extra-Export andere-Export Venice-Personeel"));
    SetTabCaption(S("Export personeel Venice"));
}

TExpCursistProAccForm::TExpCursistProAccForm(QWidget* parent)
    : TProAccKlantForm(parent, cCursistToepassing, "\t", "C")
{
    SetCaption(S("Fact : Extra - Export andere - Export ProAcc - Vwo-cursisten"));
    SetTabCaption(S("Export Vwo-cursisten"));
    // The button carries the action, enabled as AFetchUpdate says.
    AFetch = new QAction(S("Exp&ort"), this);
    AFetch->setObjectName(S("AFetch"));
    connect(AFetch, &QAction::triggered, this, Guarded([this] { DoExport(); }));
    // Removes the connections the button already had, so a click does not also run an earlier
    // handler. It must come before the next connect, which it would otherwise undo.
    BExport->disconnect();
    connect(BExport, &QPushButton::clicked, AFetch, &QAction::trigger);
    connect(AFetch, &QAction::changed, this, [this] { BExport->setEnabled(AFetch->isEnabled()); });
    connect(EDirectory, &QLineEdit::textChanged, this, [this] { AFetchUpdate(); });
    connect(EDatum, &QDateEdit::dateChanged, this, [this] { AFetchUpdate(); });
    // OnChange holds one handler. The earlier one is copied and called first, so what it did on a
    // change of institution goes on working.
    auto vorige = SEInstelling->OnChange;
    SEInstelling->OnChange = [this, vorige] {
        if (vorige)
            vorige();
        AFetchUpdate();
    };
    // Sets the starting state, since none of the signals above need have fired yet.
    AFetchUpdate();
}

void TExpCursistProAccForm::AFetchUpdate()
{
    // A lookup ID of -1 counts as no institution chosen.
    AFetch->setEnabled(!EDirectory->text().isEmpty() && SEInstelling->GetLookupID() != -1 && EDatum->date().isValid());
}

void TExpCursistProAccForm::DoExport()
{
    FExport.Exporteer();
}

void TExpCursistProAccForm::BExportClick()
{
    // Takes the same path as the action, so a direct call and a click give the same export.
    DoExport();
}
