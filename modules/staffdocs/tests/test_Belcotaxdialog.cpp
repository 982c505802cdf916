// The 281.10 Belcotax dialog driven through its widgets with a body row and
// fiche rows of the allowance job: the year and the default file name, the
// enterprise number as digits, the checks of "OK", the records the writer
// gets, a written file, and the errors page with its saved list.

#include "Dlgbelcotax.h"

#include "Moduletest.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "formats/Belcotax.h"
#include "rtl/Literal.h"

#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The declaring body's row as the allowance screens read it.
std::unique_ptr<TQumoClientDataSet> Bedrijf(const QString& nummer, const QString& telefoon)
{
    auto ds = std::make_unique<TQumoClientDataSet>();
    for (const char* veld : {"ONDERNEMINGSNUMMER", "BEDRIJFNAAM", "STRAAT", "STRAATNR", "STRAATBUS", "POSTNUMMER",
                             "GEMEENTE", "TELEFOON", "EMAIL", "AFDELING"})
        ds->FieldDefs().Add(S(veld), TFieldType::ftString, 100);
    // The columns come from the field definitions, so each Add has to happen before this call; a
    // field added later would have no column for SetAsString to fill.
    ds->CreateDataSet();
    ds->Append();
    // The number goes in exactly as given, dots included. Tests rely on that: the row keeps
    // "0403.170.701" while the dialog shows the ten digits, and "OK" judges the one or the other
    // depending on whether the edit is filled.
    ds->FieldByName(S("ONDERNEMINGSNUMMER"))->SetAsString(nummer);
    ds->FieldByName(S("BEDRIJFNAAM"))->SetAsString(S("Scholengroep Zonnedal"));
    ds->FieldByName(S("STRAAT"))->SetAsString(S("Kerkplein"));
    ds->FieldByName(S("STRAATNR"))->SetAsString(S("1"));
    ds->FieldByName(S("POSTNUMMER"))->SetAsString(S("9050"));
    ds->FieldByName(S("GEMEENTE"))->SetAsString(S("Gentbrugge"));
    ds->FieldByName(S("TELEFOON"))->SetAsString(telefoon);
    ds->FieldByName(S("EMAIL"))->SetAsString(S("secretariaat@zonnedal.be"));
    // STRAATBUS is defined but gets no value in this row, so the body's address is a street and a
    // number without a box.
    ds->FieldByName(S("AFDELING"))->SetAsString(S("0001"));
    ds->Post();
    return ds;
}

// The fiche rows: Karel Wouters complete; the others, when asked, with an
// address longer than the file takes.
std::unique_ptr<TQumoClientDataSet> Fiches(bool metFouten)
{
    auto ds = std::make_unique<TQumoClientDataSet>();
    for (const char* n : {"NAAM", "VOORNAAM", "RIJKSREGISTERNUMMER", "STRAAT", "STRAATNR", "STRAATBUS", "POSTNUMMER",
                          "GEMEENTE", "LANDNIS", "NMBS", "LIJN"})
        ds->FieldDefs().Add(S(n), TFieldType::ftString, 100);
    // The date and the amounts need their own field types, because the rows below fill them with a
    // QDate and with Currency values instead of text.
    ds->FieldDefs().Add(S("GEBOORTEDATUM"), TFieldType::ftDate, 0);
    for (const char* n : {"OPENBAARVERVOERBEDRAG", "DVOV", "DVAUTO", "DVFIETS", "FIETSVERGOEDINGZONDERDV", "BEDRAG",
                          "BEDRAG2", "BEDRAG3", "FIETSKILOMETERSZONDERDV"})
        ds->FieldDefs().Add(S(n), TFieldType::ftCurrency, 0);
    ds->CreateDataSet();
    // Captures the dataset pointer by reference, so it can only be used while ds still owns the
    // dataset, that is before the return. Each call adds and posts one complete row; the rows
    // differ in name, national number and street alone.
    auto fiche = [&ds](const char* naam, const char* voornaam, const char* rrn, const QString& straat) {
        ds->Append();
        ds->FieldByName(S("NAAM"))->SetAsString(S(naam));
        ds->FieldByName(S("VOORNAAM"))->SetAsString(S(voornaam));
        ds->FieldByName(S("RIJKSREGISTERNUMMER"))->SetAsString(S(rrn));
        ds->FieldByName(S("GEBOORTEDATUM"))->SetValue(QDate(1975, 5, 5));
        ds->FieldByName(S("STRAAT"))->SetAsString(straat);
        ds->FieldByName(S("STRAATNR"))->SetAsString(S("8"));
        ds->FieldByName(S("POSTNUMMER"))->SetAsString(S("2000"));
        ds->FieldByName(S("GEMEENTE"))->SetAsString(S("Antwerpen"));
        ds->FieldByName(S("LANDNIS"))->SetAsString(S("00150"));
        // These amounts are set to an explicit zero, so BEDRAG with its 10 is the one amount that
        // differs from zero on a fiche. NMBS and LIJN stay unset.
        for (const char* n : {"OPENBAARVERVOERBEDRAG", "DVOV", "DVAUTO", "DVFIETS", "FIETSVERGOEDINGZONDERDV",
                              "BEDRAG2", "BEDRAG3", "FIETSKILOMETERSZONDERDV"})
            ds->FieldByName(S(n))->SetAsCurrency(Currency(0));
        ds->FieldByName(S("BEDRAG"))->SetAsCurrency(Currency(10));
        ds->Post();
    };
    fiche("Wouters", "Karel", "75050512345", S("Lindelei"));
    if (metFouten) {
        // This street is 42 characters long, while the accepted row has a short one. The length is
        // what separates the refused fiches from the good one, so shortening it would empty the
        // errors page test of its purpose.
        const QString lang = S("Onze-Lieve-Vrouw-van-Vreugdelaan en verder");
        fiche("Jacobs", "Ilse", "80010112345", lang);
        fiche("Maes", "Sofie", "82101012345", lang);
    }
    return ds;
}

// Owns the datasets, the dialog and a temporary folder for one test. A test calls Toon, types into
// the widgets, clicks a button and then looks at the message texts recorded in FDialogs and at the
// files in the folder.
class BelcotaxdialogTest : public TModuleTest
{
protected:
    BelcotaxdialogTest() : TModuleTest("BelcotaxdialogTest") {}

    // The dialog as the allowance screen hands it over, shown.
    TBelcoTaxForm& Toon(const QString& nummer = S("0403.170.701"), const QString& telefoon = S("09 230 00 00"),
                        bool metFouten = false)
    {
        FBedrijf = Bedrijf(nummer, telefoon);
        FFiches = Fiches(metFouten);
        FDialoog = std::make_unique<TBelcoTaxForm>();
        // Year and file name both start at 2019 here, yet the first test finds last year in both
        // after Toon. Showing the dialog therefore sets the year itself, and the default name
        // follows it.
        FDialoog->SetJaar(2019);
        // The dialog gets plain pointers; ownership stays with the fixture, so the datasets must
        // be there for as long as the dialog uses them.
        FDialoog->FBedrijfDataset = FBedrijf.get();
        FDialoog->FFicheDataset = FFiches.get();
        FDialoog->FJobID = 77;
        FDialoog->EBestandsnaam->setText(FDir.filePath(S("onkostenvergoeding-2019.xml")));
        // show returns at once, unlike exec, so the test itself can go on to type and click.
        FDialoog->show();
        // The reference is good until the next Toon call, which replaces the dialog.
        return *FDialoog;
    }

    // Members are destroyed in reverse order of declaration: at the end of a test the dialog goes
    // first, then the datasets it points to, and the folder with the written files last. Keep
    // FDialoog at the bottom.
    QTemporaryDir FDir;
    std::unique_ptr<TQumoClientDataSet> FBedrijf;
    std::unique_ptr<TQumoClientDataSet> FFiches;
    std::unique_ptr<TBelcoTaxForm> FDialoog;
};

} // namespace

TEST_F(BelcotaxdialogTest, TheDialogShowsLastYearTheBodysDigitsAndADefaultNameThatFollowsTheYear)
{
    TBelcoTaxForm& d = Toon();
    // Taken from today's date, so the expectations move along with the calendar.
    const int vorigJaar = QDate::currentDate().year() - 1;
    EXPECT_EQ(d.windowTitle(), S("Belcotax bestand voor fiches 281.10 aanmaken"));
    EXPECT_EQ(d.GetJaar(), vorigJaar);
    EXPECT_EQ(d.SEJaar->maximum(), QDate::currentDate().year());
    EXPECT_EQ(d.EBestandsnaam->text(), FDir.filePath(S("onkostenvergoeding-%1.xml").arg(vorigJaar)));
    EXPECT_EQ(d.EOndernemingsnummer->text(), S("0403170701"));
    EXPECT_EQ(d.ENaam->text(), S("Scholengroep Zonnedal"));
    EXPECT_EQ(d.EEmail->text(), S("secretariaat@zonnedal.be"));
    // Changing the spin box is enough to rename the file, because the name still has the default
    // form; the folder part stays.
    d.SEJaar->setValue(vorigJaar - 2);
    EXPECT_EQ(d.EBestandsnaam->text(), FDir.filePath(S("onkostenvergoeding-%1.xml").arg(vorigJaar - 2)));
    // A name of the user's own stays.
    Typing::Type(d.EBestandsnaam, FDir.filePath(S("fiches.xml")));
    // The year changes again, but the typed name "fiches.xml" does not have the default form and
    // is left alone.
    d.SEJaar->setValue(vorigJaar);
    EXPECT_EQ(d.EBestandsnaam->text(), FDir.filePath(S("fiches.xml")));

    // The year replaces the one in a default name and the folder is kept: "-2020" becomes "-2024"
    // under /data/uit. A default name without a folder, or an empty one, lands in the given
    // folder. The last row shows that the word counts in the file name and not in a folder name.
    const struct
    {
        const char* Huidig;
        const char* Verwacht;
    } cases[] = {
        {"/data/uit/onkostenvergoeding-2020.xml", "/data/uit/onkostenvergoeding-2024.xml"},
        {"onkostenvergoeding.xml", "/export/onkostenvergoeding-2024.xml"},
        {"", "/export/onkostenvergoeding-2024.xml"},
        {"/data/uit/loon.xml", "/data/uit/loon.xml"},
        {"/data/onkostenvergoeding/loon.xml", "/data/onkostenvergoeding/loon.xml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TBelcoTaxForm::DefaultBestandsnaam(S(c.Huidig), 2024, S("/export")), S(c.Verwacht)) << c.Huidig;
}

TEST_F(BelcotaxdialogTest, OkChecksTheContactThePhoneAndTheBodysNumber)
{
    // Each row breaks one condition and meets the others, so the message can be traced to that
    // condition. The phone of two spaces shows that blanks count as not filled in.
    const struct
    {
        const char* Nummer;
        const char* Telefoon;
        const char* Contact;
        const char* Fout;
    } cases[] = {
        {"0403170701", "09 230 00 00", "", "Veld Contactpersoon verplicht in te vullen."},
        {"0403170701", "  ", "Els Claes",
         "Het telefoonnummer van de inrichtende macht is niet ingevuld.\r\nEen telefoonnummer voor afzender is "
         "vereist in het belcotax bestand."},
        {"0403.170.701", "09 230 00 00", "Els Claes",
         "Het bedrijfsnummer uit de fiche van de inrichtende macht mag alleen cijfers bevatten."},
    };
    for (const auto& c : cases) {
        TBelcoTaxForm& d = Toon(S(c.Nummer), S(c.Telefoon));
        // The digits the dialog shows do not hide the body's own number.
        d.EOndernemingsnummer->clear();
        // With the number edit emptied, the check falls back on the body's row. That is why the
        // dotted number is refused here, while the test that writes a file gets through with the
        // same row and the digits left in the edit.
        Typing::Type(d.EContactpersoon, S(c.Contact));
        // Drops texts recorded earlier, so that what is found next comes from this click.
        FDialogs.Clear();
        d.BOK->click();
        EXPECT_TRUE(FDialogs.Texts().contains(S(c.Fout))) << FDialogs.Texts().join(u'|').toStdString();
        // A refused "OK" has to leave the dialog open for correction and must not create a file.
        EXPECT_TRUE(d.isVisible()) << c.Fout;
        EXPECT_FALSE(QFileInfo::exists(d.EBestandsnaam->text())) << c.Fout;
    }
    FDialogs.Clear();
}

TEST_F(BelcotaxdialogTest, TheRecordsTakeTheEditsOrTheBodysFields)
{
    TBelcoTaxForm& d = Toon();
    Typing::Type(d.EContactpersoon, S("Els Claes"));
    Typing::Type(d.EEmail, S("els.claes@zonnedal.be"));
    // Emptying an edit makes the record take the body's field instead: the name and department
    // below come from the row, although nothing is left in their edits.
    Typing::Type(d.ENaam, QString());
    Typing::Type(d.EAfdeling, QString());
    // The records can be asked for without clicking "OK", so the values are checked before any
    // writing.
    const TVerzendingBeginRecord v = d.VerzendingRecord();
    EXPECT_EQ(QStringList({v.Naam, v.Straat, v.Nummer, v.Postcode, v.Gemeente, v.Telefoon, v.Email, v.Contactpersoon,
                           v.Ondernemingsnummer}),
              QStringList({S("Scholengroep Zonnedal"), S("Kerkplein"), S("1"), S("9050"), S("Gentbrugge"),
                           S("09 230 00 00"), S("els.claes@zonnedal.be"), S("Els Claes"), S("0403170701")}));
    const TAangifteBeginRecord a = d.AangifteRecord();
    // The declarant's e-mail is always the body's.
    EXPECT_EQ(QStringList({a.Ondernemingsnummer, a.Afdelingsnummer, a.Naam, a.Telefoonnummer, a.ContactPersoon,
                           a.Email}),
              QStringList({S("0403170701"), S("0001"), S("Scholengroep Zonnedal"), S("09 230 00 00"), S("Els Claes"),
                           S("secretariaat@zonnedal.be")}));
    // A filled edit wins over the body's "0001", and the record is built anew at each call.
    Typing::Type(d.EAfdeling, S("0042"));
    EXPECT_EQ(d.AangifteRecord().Afdelingsnummer, S("0042"));
}

TEST_F(BelcotaxdialogTest, AWrittenFileClosesTheDialog)
{
    TBelcoTaxForm& d = Toon();
    Typing::Type(d.EContactpersoon, S("Els Claes"));
    d.BOK->click();
    // Compares the whole list, so an extra warning next to the success message would fail too.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Het bestand werd met succes aangemaakt.")});
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    const QString bestand = d.EBestandsnaam->text();
    // Stops the test when there is no file, since the lines below read it.
    ASSERT_TRUE(QFileInfo::exists(bestand));
    // Checks that the file is well-formed XML, not that it follows a schema. The xmllint program
    // has to be installed: QProcess::execute gives a negative value when it cannot start, which
    // fails here as well.
    EXPECT_EQ(QProcess::execute(S("xmllint"), {S("--noout"), bestand}), 0);
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(S("Wouters")));
    EXPECT_TRUE(xml.contains(S("Els Claes")));
    // The digits reach the file although the body's row holds the number with dots.
    EXPECT_TRUE(xml.contains(S("0403170701")));
    FDialogs.Clear();
}

TEST_F(BelcotaxdialogTest, RefusedFichesShowTheErrorsPageAndTheListIsSaved)
{
    TBelcoTaxForm& d = Toon(S("0403170701"), S("09 230 00 00"), true);
    // The page stays hidden until there are errors to show.
    EXPECT_FALSE(d.PCMain->isTabVisible(TBelcoTaxForm::pgErrors));
    Typing::Type(d.EContactpersoon, S("Els Claes"));
    d.BOK->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Niet alle fiches konden gemaakt worden. We tonen de fouten op het "
                                              "'Belcotax XML: errors' tabblad.")});
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.PCMain->isTabVisible(TBelcoTaxForm::pgErrors));
    EXPECT_EQ(d.PCMain->currentIndex(), int(TBelcoTaxForm::pgErrors));
    // The list box shows one line for each entry of ErrorList. The count may exceed two, as one
    // refused fiche may give several errors.
    ASSERT_EQ(d.LBErrors->count(), d.ErrorList().size());
    EXPECT_GE(d.LBErrors->count(), 2);
    EXPECT_TRUE(d.ErrorList().join(u'|').contains(S("Jacobs")));
    EXPECT_TRUE(d.ErrorList().join(u'|').contains(S("Maes")));
    // text() returns a copy, so replace leaves the edit itself as it was. A name ending in
    // "-2024.xml" gives "-2024_Errors.txt".
    const QString fouten = d.EBestandsnaam->text().replace(S(".xml"), S("_Errors.txt"));
    EXPECT_EQ(d.EErrorBestand->text(), fouten);
    // Without ".xml" in the name, replace would change nothing; this line makes sure the list does
    // not go to the name of the XML file.
    EXPECT_TRUE(fouten.endsWith(S("_Errors.txt")));
    FDialogs.Clear();
    d.BBewaar->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Errorlijst succesvol bewaard")});
    QFile f(fouten);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Skipping empty parts allows a line end after the last error. Otherwise the saved lines must
    // match the list in content and order.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts), d.ErrorList());
    FDialogs.Clear();
}
