// The small lists of adult education on the demo centre "CVO Zonnedal",
// through the screens opened from the menu "Schoolstructuur|VWO" and the
// links of the class and organised module variant screens: the materials,
// competences and end terms of a variant, the open classes and their
// period, the contact persons and memos of a class, and the master data
// (lesson places, materials, absence codes, KBI contact persons) with the
// rules they apply and their prints.

#include "Frmvwoingmoduledetails.h"
#include "Frmvwoingmodulevariant.h"
#include "Frmvwoklas.h"
#include "Frmvwoklascp.h"
#include "Frmvwoopenklas.h"
#include "Frmvwostamgegevens.h"
#include "Vwoklasperiode.h"
#include "Vwostamgegevens.h"
#include "Adminprefs.h"
#include "Dlgsearchpersoneel.h"
#include "Dmqumoadmin.h"
#include "Frmdaterange.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "comn/Cliconf.h"
#include "comn/Contactvalidation.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Checks the rules as plain function calls first, then the same rules through real screens. The
// screen tests share one fixture, which fixes the work date in December 2026, loads the module and
// walks from a menu entry to a master row and on through links to the detail screen. Edits go
// through controls, actions or dataset fields, and the outcome is mostly read back with SQL rather
// than from the screen. Dialogs are modal, so the answer to a question or dialog has to be
// registered before the step that raises it. Numbers in the tests are keys of the demo data, and
// the same number can turn up in several tables.
constexpr int cCentrum = 7701;
// An institution that starts without absence codes, which the tests of the standard codes depend
// on.
constexpr int cHeuvelland = 95301;
// NT2 A1 of 2026-2027, class 7703 with the open class "OK-NT2".
constexpr int cKlas = 7703;
// The organised module variant that belongs to class 7703. Variant() looks it up among the
// variants of that class, so the two constants have to be changed together.
constexpr int cIMV = 97403;

// Turns a thrown error into its text so that a rule can be compared with EXPECT_EQ. An empty
// result stands for "nothing thrown", which is why the accepted cases below expect QString().
QString Fout(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// --- the rules, without screens

TEST(Vwostamgegevens, TakingOverAnOfficialLessonPlaceKeepsTheNumberAndCutsTheTexts)
{
    // The input is longer than the lesson place's fields on purpose: 100 characters of name become
    // 80, 60 of street become 50, and the six of the house number become five. The code is text
    // with leading zeros and comes out as a number, "012" giving 12.
    Vwostamgegevens::TOfficieleLesplaats officieel;
    officieel.Code = S("012");
    officieel.Naam = QString(100, u'n');
    officieel.Straat = QString(60, u's');
    officieel.Huisnummer = S("123456");
    officieel.Busnummer = S("B");
    officieel.Gemeente = 5;
    // A null current number means the lesson place has none yet, so the official number is taken
    // without a comparison.
    Vwostamgegevens::TOvername overname = Vwostamgegevens::Overname(QVariant(), officieel);
    EXPECT_EQ(overname.Nummer, 12);
    EXPECT_EQ(overname.Omschrijving.toString(), QString(80, u'n'));
    EXPECT_EQ(overname.Straat, QString(50, u's'));
    EXPECT_EQ(overname.Huisnummer, S("12345"));
    EXPECT_EQ(overname.Bus, S("B"));
    EXPECT_EQ(overname.Gemeente.toInt(), 5);
    // An empty CRAB number or name leaves the lesson place's own.
    EXPECT_TRUE(overname.CrabCode.isNull());
    // The same official record is used again with the name emptied and a CRAB number filled in, so
    // both directions of the rule are seen: a null variant for the empty text, the value itself
    // for the filled one.
    officieel.Naam.clear();
    officieel.CrabHuisnummer = S("998877");
    // The current number 12 equals the "012" of the official place, so the take-over goes through.
    // The 13 further down differs and raises the error before any result is returned.
    overname = Vwostamgegevens::Overname(QVariant(12), officieel);
    EXPECT_TRUE(overname.Omschrijving.isNull());
    EXPECT_EQ(overname.CrabCode.toString(), S("998877"));
    EXPECT_EQ(Fout([&] { Vwostamgegevens::Overname(QVariant(13), officieel); }),
              S("Huidige lesplaatsnummer is verschillend van officiële lesplaatsnummer"));
}

TEST(Vwostamgegevens, ALessonPlaceNeedsItsOfficialOneWithTheSameNumber)
{
    // The text carries its own CRLF breaks, and the comparison is on the whole string, so a
    // changed line break in the message fails the test too.
    const QString geenOfficiele =
        S("De officiële lesplaats moet ingevuld zijn.\r\nIndien de verwachte lesplaats niet in de lijst met "
          "officiële lesplaatsen staat\r\nmoet de taxonomie vernieuwd worden.");
    const QString anderNummer = S("Lesplaatsnummer moet gelijk zijn aan lesplaatsnummer officiële lesplaats");
    // The first case has a matching number and is still refused, because the missing official
    // place is checked on its own. With an official place the numbers decide: 12 against "012"
    // passes, 13 does not, and an empty number counts as -1 and so differs from 12.
    const struct
    {
        QVariant Officieel;
        QVariant Nummer;
        const char* Code;
        QString Fout;
    } cases[] = {
        {QVariant(), QVariant(12), "012", geenOfficiele},
        {QVariant(1), QVariant(12), "012", QString()},
        {QVariant(1), QVariant(13), "012", anderNummer},
        {QVariant(1), QVariant(), "012", anderNummer},
        // Neither a number: both -1.
        {QVariant(1), QVariant(), "A1", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(Fout([&] { Vwostamgegevens::CheckLesplaats(c.Officieel, c.Nummer, S(c.Code)); }), c.Fout);
    }
}

TEST(Vwoklasperiode, ThePeriodsOfTheMenuAroundTheWorkDate)
{
    // A date in March lies in the school year that began in the previous calendar year, so the
    // expected year starts on 1 September 2024 and not in 2025. It also falls in the second
    // semester, while the first semester must still be found in 2024.
    const QDate werkdatum(2025, 3, 15);
    const struct
    {
        TKlasPeriode Periode;
        QDate Begin;
        QDate Eind;
    } cases[] = {
        {kpSchooljaar, QDate(2024, 9, 1), QDate(2025, 8, 31)},
        {kp1steSemester, QDate(2024, 9, 1), QDate(2025, 1, 31)},
        {kp2deSemester, QDate(2025, 2, 1), QDate(2025, 8, 31)},
        {kpHuidig, werkdatum, werkdatum},
        {kpCustom, QDate(2025, 1, 6), QDate(2025, 1, 10)},
        {kpVolgend, QDate(2025, 9, 1), QDate(2026, 8, 31)},
        {kpVorig, QDate(2023, 9, 1), QDate(2024, 8, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Periode));
        QDate begin;
        QDate eind;
        // The two January dates are passed for every period but should show up only for kpCustom;
        // the other cases prove that they are ignored there. begin and eind are filled in by the
        // call.
        Vwoklasperiode::Datums(c.Periode, werkdatum, QDate(2025, 1, 6), QDate(2025, 1, 10), begin, eind);
        EXPECT_EQ(begin, c.Begin);
        EXPECT_EQ(eind, c.Eind);
    }
    // The wording depends on the dates alone: an equal begin and end reads as a single date,
    // otherwise as a period.
    EXPECT_EQ(Vwoklasperiode::Tekst(werkdatum, werkdatum), S("Klassen op datum 15/03/2025"));
    EXPECT_EQ(Vwoklasperiode::Tekst(QDate(2024, 9, 1), QDate(2025, 8, 31)),
              S("Klassen gedurende periode 01/09/2024 tot 31/08/2025"));
    // The captions are compared in menu order and with their ampersands, so moving an item or
    // changing its shortcut letter fails here.
    QStringList captions;
    for (const auto& item : Vwoklasperiode::Items())
        captions << S(item.Caption);
    EXPECT_EQ(captions, (QStringList{S("School&jaar"), S("1&ste semester"), S("2&de semester"), S("&Huidig"),
                                     S("&Periode"), S("&Volgend schooljaar"), S("V&orig schooljaar")}));
}

// --- the screens

class VwoklasgegevensTest : public TModuleTest
{
protected:
    // The name handed to the base class is the fixture's own name as text; keep it the same when
    // the class is renamed.
    VwoklasgegevensTest() : TModuleTest("VwoklasgegevensTest") {}

    // The work date is replaced before the module is loaded, so the screens already start from it.
    // 17 December 2026 lies in school year 2026-2027, the year of class 7703 and of the open class
    // "OK-NT2".
    void SetUp() override
    {
        TModuleTest::SetUp();
        FWerkdatum = Adminprefs::WerkDatum();
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
        LoadModule("adultorg");
    }

    // The work date is global to the program, so the saved value is put back before the base class
    // cleans up; otherwise later tests would run in December 2026.
    void TearDown() override
    {
        Adminprefs::WerkDatum() = FWerkdatum;
        TModuleTest::TearDown();
    }

    // The screen of the menu entry, on the institution.
    template <class T>
    T* Open(int instelling = cCentrum)
    {
        // The menu opens the screen together with its master browser, and the institution is then
        // chosen by moving that browser's cursor. The detail data therefore changes after the form
        // exists, and questions that depend on the institution can come up during the Locate.
        T* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(lijst, nullptr);
        if (lijst)
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), instelling));
        // A failed cast or Locate is recorded as a failure but the form is still returned, so a
        // non-null result alone does not prove that the right institution is current.
        return form;
    }

    template <class T>
    T* Link(TQumoDBForm* form, const char* name)
    {
        // The guarded pointer becomes null by itself if the form is destroyed while it is being
        // opened, so the cast below never touches a deleted object.
        QPointer<TQumoForm> link;
        // RunAction turns an error raised during opening into a dialog instead of letting it leave
        // the test. That is why a missing form is reported together with the dialog texts
        // collected so far.
        Qumodlg::RunAction([&] { link = form->OpenFormLink(S(name)); });
        auto* result = dynamic_cast<T*>(link.data());
        EXPECT_NE(result, nullptr) << name << ": " << FDialogs.Texts().join(u'|').toStdString();
        return result;
    }

    // The class screen from its menu entry, on the class.
    TVWOKlasForm* Klas(int klas = cKlas)
    {
        // The cursor of the class list decides which class the links open on, so the class is
        // located before the screen is handed back.
        auto* klassen = Open<TVWOKlasForm>();
        if (!klassen)
            return nullptr;
        EXPECT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), klas));
        return klassen;
    }

    // A detail screen of the organised module variant of the class.
    template <class T>
    T* Variant(const char* link)
    {
        // Follows the path a user takes: class screen, the link to its variants, the right
        // variant, then the requested detail link. A null from any step is passed on, so a test
        // needs one ASSERT on the final result.
        TVWOKlasForm* klassen = Klas();
        if (!klassen)
            return nullptr;
        auto* imv = Link<TVWOIngModuleVariantForm>(klassen, "Modulevarianten");
        if (!imv)
            return nullptr;
        // The last link opens for the current variant, so this has to come before it.
        EXPECT_TRUE(imv->MainDataSet()->Locate(S("IMV_ID"), cIMV));
        return Link<T>(imv, link);
    }

    // Finds a control by its object name and type. A wrong name or a wrong type both give null,
    // and the failure message contains the name that was asked for.
    template <class T>
    static T* Control(QObject* form, const char* name)
    {
        auto* control = form->findChild<T*>(S(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Collects one column in the dataset's own order, so the expected lists also check the
    // sorting. The cursor is left at the end of the data; tests that go on with a particular row
    // call Locate again first.
    static QStringList Waarden(TDataSet* ds, const char* veld)
    {
        QStringList waarden;
        for (ds->First(); !ds->Eof(); ds->Next())
            waarden << ds->FieldByName(S(veld))->AsString();
        return waarden;
    }

    // Exports the report as PDF to the temporary directory and returns the text read from it. The
    // file is named after the report, so the report name must be usable as a file name.
    QString Afdruk(TQumoForm* form, const char* rapport)
    {
        const QString pdf = FDir.filePath(S(rapport) + S(".pdf"));
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    }

    // Closes all screens and the main window within a test, so that the next Open starts from
    // scratch and has to read its settings again. Pointers to forms from before the call are
    // invalid afterwards.
    void Sluit()
    {
        // The list is copied first because deleting a form changes the manager's own list, and one
        // form may take others with it. The guarded pointers of those others are then null, and
        // deleting null does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The main window goes last, after the forms that were opened from it.
        FMain.reset();
    }

    // The work date found before the test, kept for TearDown.
    QDateTime FWerkdatum;
    // Holds the exported PDF files and is removed together with the fixture.
    QTemporaryDir FDir;
};

// --- materials, competences and end terms of an organised module variant

TEST_F(VwoklasgegevensTest, AMaterialAddedFromTheListCopiesItsPriceAndOneWithoutPriceCostsNothing)
{
    // The screen has two lists: the materials of the institution to choose from, and the lines
    // that already belong to the variant. Adding copies from the first to the second.
    auto* form = Variant<TVWOIngModuleMaterialenForm>("Materialen");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Ingerichte module - benodigde materialen"));
    EXPECT_EQ(Waarden(form->CDSMaterialen(), "VWM_CODE"), (QStringList{S("BOEK-A1"), S("USB")}));
    EXPECT_EQ(Waarden(form->CDSDetails(), "IMD_OMSCHRIJVING"), (QStringList{S("Cursusboek"), S("Woordenlijst")}));
    // The payment group is not offered.
    EXPECT_TRUE(form->CBGroep()->isHidden());
    auto* toevoegen = Control<QPushButton>(form, "BToevoegen");
    ASSERT_NE(toevoegen, nullptr);
    EXPECT_EQ(toevoegen->toolTip(), S("Voeg toe aan lijst benodigde materialen"));
    EXPECT_EQ(toevoegen->shortcut(), QKeySequence(S("Ctrl+A")));
    // Reading the codes above left the cursor at the end, so the material to add is made current
    // again.
    ASSERT_TRUE(form->CDSMaterialen()->Locate(S("VWM_CODE"), S("USB")));
    ASSERT_TRUE(toevoegen->isEnabled());
    toevoegen->click();
    // The filter on a filled material key returns one row, so the two lines that were there before
    // are not linked to a material. The new row holds the copied text and price 7.25 next to the
    // key 193002, with quantity 1 and flags 0. The query runs straight after the click, so adding
    // stores the line without a separate save.
    EXPECT_EQ(Rows(S("SELECT IMD_RECORDTYPE, IMD_OMSCHRIJVING, IMD_KOSTPRIJS, IMD_MATERIAAL_FK, IMD_AANTAL, IMD_FLAGS "
                     "FROM VWOINGMODULEVARIANTDETAIL WHERE IMD_INGMODULEVARIANT_FK = %1 AND IMD_MATERIAAL_FK IS NOT NULL")
                       .arg(cIMV)),
              QStringList{S("M|USB-stick met oefeningen|7.25|193002|1|0")});

    // A line added through the record navigation, without a price.
    Trigger(form, "ANieuw");
    // Just the description is filled in. Record type "M", quantity 1, flags 0 and price 0 in the
    // stored row must therefore come from the screen.
    form->CDSDetails()->FieldByName(S("IMD_OMSCHRIJVING"))->SetAsString(S("Schrift"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT IMD_RECORDTYPE, IMD_KOSTPRIJS, IMD_AANTAL, IMD_FLAGS FROM VWOINGMODULEVARIANTDETAIL "
                     "WHERE IMD_OMSCHRIJVING = 'Schrift'")),
              QStringList{S("M|0|1|0")});
    // Removing takes the current line away.
    ASSERT_TRUE(form->CDSDetails()->Locate(S("IMD_OMSCHRIJVING"), S("Schrift")));
    // The count is taken from the database right after the click, so removing does not wait for a
    // save either.
    Control<QPushButton>(form, "BVerwijderen")->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINGMODULEVARIANTDETAIL WHERE IMD_OMSCHRIJVING = 'Schrift'")).toInt(), 0);

    // The report must name the variant by its key, here "Ingerichte modulevariant 97403", and show
    // the line that was added from the list.
    const QString tekst = Afdruk(form, "Overzicht materialen voor ingerichte module");
    EXPECT_TRUE(tekst.contains(S("Overzicht materialen voor ingerichte module"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Ingerichte modulevariant %1").arg(cIMV))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("USB-stick met oefeningen"))) << tekst.toStdString();
}

TEST_F(VwoklasgegevensTest, TheWidthOfTheMaterialsListIsKeptInTheScreensOwnSection)
{
    {
        // Puts a width in the general "Prefs" section before the screen opens. UpdateFile writes
        // it to disk, which is needed because the screen reads the file through its own object.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteInteger(S("Prefs"), S("Width"), 345);
        ini.UpdateFile();
    }
    auto* form = Variant<TVWOIngModuleMaterialenForm>("Materialen");
    ASSERT_NE(form, nullptr);
    // The width is taken over from the general section, and that section is gone afterwards. The
    // file is read anew for this check, so it concerns what is on disk and not a copy in memory.
    EXPECT_EQ(form->Breedte(), 345);
    EXPECT_FALSE(TMemIniFile(Cliconf::GetSettingsIniFileName()).SectionExists(S("Prefs")));
    form->SetBreedte(280);
    // Saving writes to a section that starts with the form's class name. The default -1 makes a
    // missing value visible, as it can't be mistaken for a width.
    form->SaveFormSettings();
    EXPECT_EQ(TMemIniFile(Cliconf::GetSettingsIniFileName())
                  .ReadInteger(S("TVWOIngModuleMaterialenForm.Prefs"), S("Width"), -1),
              280);
    // Without closing first, the second opening could find the width in the form still in memory,
    // and nothing would be proved about the file.
    Sluit();
    form = Variant<TVWOIngModuleMaterialenForm>("Materialen");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Breedte(), 280);
}

TEST_F(VwoklasgegevensTest, ANewCompetenceOrEndTermGetsNumberOneAndFlagsZero)
{
    // Both links open the same form class; the record type "C" or "E" is what separates their
    // lines, and the caption shows which of the two was opened.
    const struct
    {
        const char* Link;
        const char* Caption;
        const char* Type;
    } cases[] = {
        {"Competenties", "Struc VWO: Ingerichte modulevariant competenties", "C"},
        {"Eindtermen", "Struc VWO: Eindtermen ingerichte modulevariant", "E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Link);
        auto* form = Variant<TVWOIngModuleTekstForm>(c.Link);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S(c.Caption));
        Trigger(form, "ANieuw");
        auto* memo = Control<TQumoDBMemo>(form, "MOmschrijving");
        ASSERT_NE(memo, nullptr);
        // The text contains the type, "Nieuw C" or "Nieuw E", so the query below finds exactly the
        // row of this pass.
        const QString tekst = S("Nieuw ") + S(c.Type);
        form->CDSDetails()->FieldByName(S("IMD_OMSCHRIJVING"))->SetAsString(tekst);
        Trigger(form, "ABewaren");
        // The text was set in the dataset and not typed, so this shows that the memo is bound to
        // that field and still shows the row after saving.
        EXPECT_EQ(memo->toPlainText(), tekst);
        EXPECT_EQ(Rows(S("SELECT IMD_INGMODULEVARIANT_FK, IMD_RECORDTYPE, IMD_AANTAL, IMD_FLAGS "
                         "FROM VWOINGMODULEVARIANTDETAIL WHERE IMD_OMSCHRIJVING = '%1'")
                           .arg(tekst)),
                  QStringList{S("%1|%2|1|0").arg(cIMV).arg(S(c.Type))});
        // Starts the next pass without open screens, as it walks the same path from the menu
        // again.
        Sluit();
    }
    // Each screen shows its own lines only: the competence of the demo.
    auto* competenties = Variant<TVWOIngModuleTekstForm>("Competenties");
    ASSERT_NE(competenties, nullptr);
    EXPECT_EQ(Waarden(competenties->CDSDetails(), "IMD_OMSCHRIJVING"),
              (QStringList{S("Kan het Latijnse alfabet lezen"), S("Nieuw C")}));
}

// --- open classes

TEST_F(VwoklasgegevensTest, TheOpenClassesFollowThePeriodOfTheirMenu)
{
    auto* form = Open<TVWOOpenKlasForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Open klas"));
    auto* label = Control<QLabel>(form, "LKlassenPeriode");
    // Without saved settings the screen starts on the school year around the work date: 17
    // December 2026 gives 1 September 2026 to 31 August 2027.
    EXPECT_EQ(label->text(), S("Klassen gedurende periode 01/09/2026 tot 31/08/2027"));
    EXPECT_EQ(Waarden(form->CDSOpenKlassen(), "VOK_CODE"), QStringList{S("OK-NT2")});
    // The classes of the open class, read only.
    EXPECT_EQ(form->Pages()->tabText(1), S("Klassen"));
    EXPECT_EQ(Waarden(form->CDSKlassen(), "VWK_ID"), QStringList{S("7703")});
    EXPECT_TRUE(form->CDSKlassen()->ReadOnly());

    // The menu actions are found by object name, so their names are part of what these tests rely
    // on.
    QAction* huidig = form->PeriodeMenu()->findChild<QAction*>(S("miHuidig"));
    ASSERT_NE(huidig, nullptr);
    huidig->trigger();
    EXPECT_EQ(label->text(), S("Klassen op datum 17/12/2026"));
    // The period reaches the query as two parameters, both inclusive dates of the chosen range;
    // for the current date both are the work date itself.
    EXPECT_EQ(form->CDSOpenKlassen()->ParamByName(S("begindatum"))->Value().toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(form->CDSOpenKlassen()->ParamByName(S("einddatum"))->Value().toDate(), QDate(2026, 12, 17));

    // Cancelling the dialog of "&Periode" keeps the period.
    QString caption;
    // Registered before the action is triggered, because the trigger does not return until the
    // dialog is closed. The caption is kept in a variable and checked afterwards, once the dialog
    // no longer exists.
    Modaldialogs::OnModalWindow<TDateRangeForm>([&](TDateRangeForm& dialog) {
        caption = dialog.Caption();
        dialog.BAnnuleren()->click();
    });
    form->PeriodeMenu()->findChild<QAction*>(S("miPeriode"))->trigger();
    EXPECT_EQ(caption, S("Klassen in periode"));
    EXPECT_EQ(form->Klassenperiode(), kpHuidig);
    EXPECT_EQ(label->text(), S("Klassen op datum 17/12/2026"));

    // The previous school year has none.
    form->PeriodeMenu()->findChild<QAction*>(S("miVorig"))->trigger();
    EXPECT_TRUE(form->CDSOpenKlassen()->IsEmpty());
    // A new open class belongs to the institution.
    form->PeriodeMenu()->findChild<QAction*>(S("miSchooljaar"))->trigger();
    Trigger(form, "ANieuw");
    Typing::Type(Control<TQumoDBEdit>(form, "EDCODE"), S("OK-SPA"));
    Typing::Type(Control<TQumoDBEdit>(form, "EDOMSCHRIJVING"), S("Open leercentrum Spaans"));
    Typing::Type(Control<TQumoDBDateEdit>(form, "EDGELDIGVAN"), S("01/09/2026"));
    Typing::Type(Control<TQumoDBDateEdit>(form, "EDGELDIGTOT"), S("30/06/2027"));
    Trigger(form, "ABewaren");
    // The institution was not entered anywhere; 7701 comes from the master row. The typed
    // 01/09/2026 is stored as 2026-09-01, so day and month were not swapped.
    EXPECT_EQ(Rows(S("SELECT VOK_INSTELLING_FK, VOK_GELDIGVAN FROM VWOOPENKLAS WHERE VOK_CODE = 'OK-SPA'")),
              QStringList{S("7701|2026-09-01")});
    // The cursor stands on the new class after saving. The sheet should be that of "OK-NT2", with
    // key 98401 and its class NT2-A1-MA.
    ASSERT_TRUE(form->CDSOpenKlassen()->Locate(S("VOK_CODE"), S("OK-NT2")));
    const QString tekst = Afdruk(form, "Open klas fiche");
    EXPECT_TRUE(tekst.contains(S("Open klas 98401"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("NT2-A1-MA"))) << tekst.toStdString();
}

TEST_F(VwoklasgegevensTest, ThePeriodOfTheOpenClassesIsRestoredFromTheScreensSection)
{
    {
        auto* form = Open<TVWOOpenKlasForm>();
        ASSERT_NE(form, nullptr);
        // Types a period of its own and confirms it, unlike the cancelled dialog in the previous
        // test.
        Modaldialogs::OnModalWindow<TDateRangeForm>([](TDateRangeForm& dialog) {
            Typing::Type(dialog.EDBegindatum(), S("01/06/2027"));
            Typing::Type(dialog.EDEinddatum(), S("31/07/2027"));
            dialog.BOK()->click();
        });
        form->PeriodeMenu()->findChild<QAction*>(S("miPeriode"))->trigger();
        EXPECT_EQ(Waarden(form->CDSOpenKlassen(), "VOK_CODE"), QStringList{S("OK-NT2")});
        // The settings are written explicitly before the screens are closed. The enclosing block
        // ends with Sluit, so the deleted form can't be used by accident further on.
        form->SaveFormSettings();
        Sluit();
    }
    EXPECT_TRUE(TMemIniFile(Cliconf::GetSettingsIniFileName()).SectionExists(S("TVWOOpenKlasForm")));
    auto* form = Open<TVWOOpenKlasForm>();
    ASSERT_NE(form, nullptr);
    // Both the kind of period and its dates must come back. With the kind alone the label and the
    // query parameter would lack the typed dates.
    EXPECT_EQ(form->Klassenperiode(), kpCustom);
    EXPECT_EQ(form->CDSOpenKlassen()->ParamByName(S("einddatum"))->Value().toDate(), QDate(2027, 7, 31));
    EXPECT_EQ(Control<QLabel>(form, "LKlassenPeriode")->text(),
              S("Klassen gedurende periode 01/06/2027 tot 31/07/2027"));
}

// --- contact persons and memos of a class

TEST_F(VwoklasgegevensTest, AContactPersonIsTypedInOrTakenFromTheStaff)
{
    TVWOKlasForm* klassen = Klas();
    ASSERT_NE(klassen, nullptr);
    auto* form = Link<TVWOKlasCPForm>(klassen, "Contactpersonen");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Klascontactpersoon"));
    EXPECT_EQ(Waarden(form->CDSKlasCP(), "VKC_PERSOON"), (QStringList{S("Peeters Lien"), S("Van Acker Katrien")}));
    EXPECT_EQ(Waarden(form->CDSKlasCP(), "VKC_TYPE"), (QStringList{S("?"), S("?")}));
    // Without a staff member: the name is typed, the type is "?".
    Trigger(form, "ANieuw");
    Typing::Type(Control<TQumoDBEdit>(form, "EDPersoon"), S("Janssens Els"));
    Trigger(form, "ABewaren");
    // Fields are joined by a bar and a null gives an empty part: "7703||8301" is the class, no
    // staff member, and the key of the type.
    EXPECT_EQ(Rows(S("SELECT VKC_VWOKLAS_FK, VKC_PERSONEEL_FK, VKC_TYPE_FKP FROM VWOKLASCP "
                     "WHERE VKC_PERSOON = 'Janssens Els'")),
              QStringList{S("7703||8301")});
    // A staff member chosen afterwards replaces the typed name.
    ASSERT_TRUE(form->CDSKlasCP()->Locate(S("VKC_PERSOON"), S("Janssens Els")));
    auto* personeel = Control<TQumoLookupEdit>(form, "LEPersoneel");
    // Used to read the expected name from the data, surname first, so the test does not depend on
    // how this staff member is called.
    ASSERT_TRUE(form->CDSPersoneel()->Locate(S("PS_ID"), 3));
    const QString naam = form->CDSPersoneel()->FieldByName(S("PS_NAAM"))->AsString() + S(" ")
                         + form->CDSPersoneel()->FieldByName(S("PS_VOORNAAM"))->AsString();
    personeel->SetLookupID(3);
    Trigger(form, "ABewaren");
    // Looked up by the key of the current row, as the name it was found by earlier has been
    // overwritten. The row was changed and not replaced by a second one.
    EXPECT_EQ(Rows(S("SELECT VKC_PERSONEEL_FK, VKC_PERSOON FROM VWOKLASCP WHERE VKC_ID = %1")
                       .arg(form->CDSKlasCP()->FieldByName(S("VKC_ID"))->AsInteger())),
              QStringList{S("3|") + naam});

    const QString tekst = Afdruk(form, "Overzicht contactpersonen klas");
    // The heading gives the class as a range from and to the same code, and the school year
    // 2026-2027 by its first year.
    EXPECT_TRUE(tekst.contains(S("Klas NT2-A1-MA tot NT2-A1-MA, instelling 7701, schooljaar 2026")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(naam)) << tekst.toStdString();
}

// Opens the contact screen on a hand-made master that lacks one of the two keys it needs. The
// error must name the table of the missing key.
TEST_F(VwoklasgegevensTest, TheClassDetailScreensNameTheMissingMaster)
{
    const struct
    {
        const char* Veld;
        const char* Fout;
    } cases[] = {
        {"IS_ID", "Geen ID voor INSTELLING gevonden"},
        {"VWK_ID", "Geen ID voor VWOKLAS gevonden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Veld);
        TQumoClientDataSet master;
        // The master gets just the other key: for the case "IS_ID" it holds VWK_ID and the other
        // way round. It also has a posted row, so the error can't be due to an empty dataset.
        const QString ander = QString::fromLatin1(c.Veld) == S("IS_ID") ? S("VWK_ID") : S("IS_ID");
        master.FieldDefs().Add(ander, TFieldType::ftInteger);
        master.CreateDataSet();
        master.Append();
        master.FieldByName(ander)->SetAsInteger(1);
        master.Post();
        TDataSource bron;
        bron.SetDataSet(&master);
        QPointer<TQumoForm> form;
        // The form is created directly, without the menu, so it can be given this data source. The
        // error comes out as a dialog, and the pointer may stay null.
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, S("TVWOKlasCPForm"), &bron); });
        EXPECT_EQ(FDialogs.Last().Text, S(c.Fout));
        // Done before the data source and dataset go out of scope, since a form that was created
        // would still refer to them. Deleting a null pointer is harmless.
        delete form.data();
    }
}

TEST_F(VwoklasgegevensTest, AClassMemoKeepsTheCodeOfItsType)
{
    TVWOKlasForm* klassen = Klas();
    ASSERT_NE(klassen, nullptr);
    auto* form = Link<TVWOKlasMemoForm>(klassen, "Klasmemo");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Klasmemo"));
    EXPECT_EQ(Waarden(form->CDSKlasMemo(), "VKM_TYPE"), (QStringList{S("ALG"), S("IWM")}));
    Trigger(form, "ANieuw");
    auto* type = Control<TQumoParamLookupCombo>(form, "CBType");
    // Chooses the type by key. The row read back below holds both that key and "ALG" in VKM_SOORT,
    // which the test did not enter: the code is copied along with the choice.
    type->SetLookupID(193002);
    Typing::Type(Control<TQumoDBEdit>(form, "EDOmschrijving"), S("Parking"));
    form->CDSKlasMemo()->FieldByName(S("VKM_MEMO"))->SetAsString(S("Parkeren kan achter het gebouw."));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT VKM_KLAS_FK, VKM_SOORT, VKM_TYPE_FKP, VKM_MEMO FROM VWOKLASMEMO "
                     "WHERE VKM_OMSCHRIJVING = 'Parking'")),
              QStringList{S("7703|ALG|193002|Parkeren kan achter het gebouw.")});
}

// --- lesson places

TEST_F(VwoklasgegevensTest, ALessonPlaceTakesOverItsOfficialLessonPlace)
{
    auto* form = Open<TVWOLesplaatsenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Lesplaatsen"));
    EXPECT_EQ(Waarden(form->CDSLijst(), "VLP_NUMMER"), (QStringList{S("1"), S("2")}));
    // The official lesson places of the Davinci location of its location.
    EXPECT_EQ(Waarden(form->CDSOffLesplaatsen(), "VOLP_CODE"), (QStringList{S("001"), S("002"), S("012")}));
    EXPECT_TRUE(form->AOvername()->isEnabled());

    Trigger(form, "ANieuw");
    // The record type "U" is set when the row is created, and it must still be there in the row
    // stored at the end.
    EXPECT_EQ(form->CDSLijst()->FieldByName(S("VLP_TYPERECORD"))->AsString(), S("U"));
    EXPECT_FALSE(form->AOvername()->isEnabled());
    // Without an official lesson place it is refused.
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("De officiële lesplaats moet ingevuld zijn.\r\nIndien de verwachte lesplaats niet in de "
                             "lijst met officiële lesplaatsen staat\r\nmoet de taxonomie vernieuwd worden."));
    // A refused save leaves the row in insert state, so the rest of the test goes on filling in
    // the same lesson place.
    EXPECT_EQ(form->CDSLijst()->State(), dsInsert);
    // The location is set before the official lesson place, as the list of official places belongs
    // to a location. Key 193003 is the one with code "012".
    Control<TQumoLookupEdit>(form, "LEVestiging")->SetLookupID(7701);
    Control<TQumoLookupEdit>(form, "LEOffLesplaats")->SetLookupID(193003);
    // A number of its own other than the official one is refused, both by
    // the take-over and by the post.
    Typing::Type(Control<TQumoDBEdit>(form, "EDNummer"), S("13"));
    Trigger(form, "AOvername");
    EXPECT_EQ(FDialogs.Last().Text, S("Huidige lesplaatsnummer is verschillend van officiële lesplaatsnummer"));
    // The number is compared before anything is copied, so after the refusal the street is still
    // empty and the row is not half filled.
    EXPECT_EQ(form->CDSLijst()->FieldByName(S("VLP_STRAAT"))->AsString(), QString());
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Lesplaatsnummer moet gelijk zijn aan lesplaatsnummer officiële lesplaats"));
    // Without a number the take-over gives 12.
    form->CDSLijst()->FieldByName(S("VLP_NUMMER"))->Clear();
    Trigger(form, "AOvername");
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT VLP_INSTELLING_FK, VLP_NUMMER, VLP_OMSCHRIJVING, VLP_STRAAT, VLP_STRAATNR, VLP_STRAATBUS, "
                     "VLP_CRABCODE, VLP_TYPERECORD FROM VWOLESPLAATS WHERE VLP_VWOOFFLESPLAATS_FK = 193003")),
              QStringList{S("7701|12|Bibliotheek Kerkplein|Kerkplein|12|B|998877|U")});

    const QString tekst = Afdruk(form, "Overzichtslijst");
    EXPECT_TRUE(tekst.contains(S("Lesplaatsen van instelling 7701"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Bibliotheek Kerkplein"))) << tekst.toStdString();
}

// --- materials of the institution

TEST_F(VwoklasgegevensTest, AMaterialNeedsAnAccountOnlyWithTheExportLink)
{
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    ASSERT_NE(session, nullptr);
    // The setting belongs to the session and not to the screen, so the value found here is put
    // back after the loop.
    const bool oud = session->AdminDBParams().DoExportTallix();
    for (const bool exporteren : {false, true}) {
        SCOPED_TRACE(exporteren);
        // Set before the screen is opened, and the screen is closed at the end of the pass, so
        // each opening meets the setting of its own pass.
        session->AdminDBParams().SetDoExportTallix(exporteren);
        auto* form = Open<TVWOMaterialenForm>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S("Struc VWO: Materialen"));
        // The export setting governs the account in two places: the input field and the column in
        // the list.
        EXPECT_EQ(form->CBRekening()->isHidden(), !exporteren);
        EXPECT_EQ(form->CDSLijst()->FieldByName(S("VWM_REKENING"))->Visible(), exporteren);
        EXPECT_TRUE(form->CDSLijst()->Locate(S("VWM_CODE"), S("USB")));
        Trigger(form, "ANieuw");
        // Active, charged more than once, the account "?".
        EXPECT_EQ(form->CDSLijst()->FieldByName(S("VWM_FLAGS"))->AsInteger(), 8);
        // A new material starts with the account "?" already filled in. The test clears it further
        // on, as otherwise the rule about a missing account would not be reached.
        EXPECT_EQ(form->CDSLijst()->FieldByName(S("VWM_ZEVENREKENING_FK"))->AsInteger(), 193001);
        // A different code per pass keeps the two stored rows apart, so the query on the code
        // returns one row.
        const QString code = exporteren ? S("MAP") : S("PEN");
        Typing::Type(Control<TQumoDBEdit>(form, "EDCode"), code);
        Typing::Type(Control<TQumoDBEdit>(form, "EDPrijs"), S("3,5"));
        form->CDSLijst()->FieldByName(S("VWM_ZEVENREKENING_FK"))->Clear();
        // With the export on, the save is refused and the row stays in insert state; after
        // choosing account 193002 the same row can be saved. With the export off, the empty
        // account is stored as it is.
        if (exporteren) {
            Trigger(form, "ABewaren");
            EXPECT_EQ(FDialogs.Last().Text, S("Gelieve een 'Algemene Rekening' te selecteren a.u.b.."));
            EXPECT_EQ(form->CDSLijst()->State(), dsInsert);
            form->CBRekening()->SetLookupID(193002);
        }
        Trigger(form, "ABewaren");
        // COALESCE shows an empty account as -1, so the row without one reads "7701|8|-1".
        EXPECT_EQ(Rows(S("SELECT VWM_INSTELLING_FK, VWM_FLAGS, COALESCE(VWM_ZEVENREKENING_FK, -1) FROM VWOMATERIAAL "
                         "WHERE VWM_CODE = '%1'")
                           .arg(code)),
                  QStringList{exporteren ? S("7701|8|193002") : S("7701|8|-1")});
        Sluit();
    }
    // Puts the session's own setting back before the report part, which therefore runs with the
    // original value.
    session->AdminDBParams().SetDoExportTallix(oud);
    auto* form = Open<TVWOMaterialenForm>();
    ASSERT_NE(form, nullptr);
    const QString tekst = Afdruk(form, "Overzicht cursisten met geselecteerd materiaal");
    EXPECT_TRUE(tekst.contains(S("Materiaal van instelling 7701"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Handboek Nederlands A1"))) << tekst.toStdString();
}

// --- absence codes

TEST_F(VwoklasgegevensTest, AnInstitutionWithoutAbsenceCodesIsOfferedTheStandardOnesAtEveryOpening)
{
    const QString vraag = Vwostamgegevens::VraagStandaardCodes();
    // Must be set before Open, because the question is asked while the list opens on the
    // institution. Answering no stores nothing, which the count confirms in the database as well
    // as the list on screen.
    FDialogs.ExpectQuestion(mrNo, vraag);
    auto* form = Open<TVWOAfwezigheidsCodesForm>(cHeuvelland);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: overzicht afwezigheidscodes"));
    EXPECT_TRUE(form->CDSLijst()->IsEmpty());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOAFWEZIGHEIDSCODE WHERE VAC_INSTELLING_FK = %1").arg(cHeuvelland)).toInt(),
              0);
    // Asked again when the list opens again; now yes.
    FDialogs.ExpectQuestion(mrYes, vraag);
    // Refreshing opens the list again. The refusal was not remembered, so the same question
    // returns as long as there are no codes.
    Trigger(form, "AVernieuwen");
    // The two joins on VWOPARAMS translate the two status keys into their codes, so the test does
    // not depend on key values. The order by key shows the sequence in which the codes were added:
    // X, L, A, V. Colours are stored with red in the lowest byte, so 255 is pure red and 65535 is
    // red plus green, or yellow.
    EXPECT_EQ(Rows(S("SELECT VAC_CODE, VAC_OMSCHRIJVING, VAC_KLEUR, VAC_FLAGS, S.VWA_CODE, B.VWA_CODE "
                     "FROM VWOAFWEZIGHEIDSCODE LEFT JOIN VWOPARAMS S ON S.VWA_ID = VAC_PARTICIPATIESTATUS_FK "
                     "LEFT JOIN VWOPARAMS B ON B.VWA_ID = VAC_PARTICIPATIESTATUSBEV_FK "
                     "WHERE VAC_INSTELLING_FK = %1 ORDER BY VAC_ID")
                       .arg(cHeuvelland)),
              (QStringList{S("X|Aanwezig|%1|0|AANWEZIG|AANWEZIG").arg(qint64(Adminprefs::clWindow)),
                           S("L|Te laat|65535|0|AANWEZIG|AANWEZIG"), S("A|Afwezig|255|0|AFWEZIG|AFWEZIG"),
                           S("V|Verwittigd afwezig|4227327|0|VERANTW_AFWEZIG|VERANTW_AFWEZIG")}));
    // With codes nothing is asked.
    Trigger(form, "AVernieuwen");
    // Still four: a refresh with codes present does not add the standard ones a second time.
    EXPECT_EQ(form->CDSLijst()->RecordCount(), 4);
}

TEST_F(VwoklasgegevensTest, WithoutTheStatusListTheStandardCodesHaveNoStatus)
{
    // Renaming the type makes the list of statuses unfindable while its rows stay in place. It has
    // to happen before the screen opens and looks the statuses up.
    Exec(S("UPDATE VWOPARAMS SET VWA_TYPE = 'XVWPA' WHERE VWA_TYPE = 'VWPA'"));
    FDialogs.ExpectQuestion(mrYes, Vwostamgegevens::VraagStandaardCodes());
    auto* form = Open<TVWOAfwezigheidsCodesForm>(cHeuvelland);
    ASSERT_NE(form, nullptr);
    // The four codes are still added. Their two status keys stay null, shown as -1 by COALESCE,
    // and the missing list does not stop the screen.
    EXPECT_EQ(Rows(S("SELECT VAC_CODE, COALESCE(VAC_PARTICIPATIESTATUS_FK, -1), COALESCE(VAC_PARTICIPATIESTATUSBEV_FK, -1) "
                     "FROM VWOAFWEZIGHEIDSCODE WHERE VAC_INSTELLING_FK = %1 ORDER BY VAC_ID")
                       .arg(cHeuvelland)),
              (QStringList{S("X|-1|-1"), S("L|-1|-1"), S("A|-1|-1"), S("V|-1|-1")}));
}

TEST_F(VwoklasgegevensTest, AChosenColourIsStoredInTheAbsenceCode)
{
    auto* form = Open<TVWOAfwezigheidsCodesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Waarden(form->CDSLijst(), "VAC_CODE"), (QStringList{S("A"), S("L"), S("V"), S("X")}));
    ASSERT_TRUE(form->CDSLijst()->Locate(S("VAC_CODE"), S("A")));
    // Replaces the user in the colour dialog. It is registered before the click, which waits until
    // the dialog closes.
    Modaldialogs::OnModal<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0, 128, 255));
        dialog.accept();
    });
    form->BKleur()->click();
    // Accepting the dialog puts the row in edit state but does not store it; the colour reaches
    // the database with the save.
    EXPECT_EQ(form->CDSLijst()->State(), dsEdit);
    Trigger(form, "ABewaren");
    // The colour is stored as blue, green, red from high to low byte: (0, 128, 255) becomes 255 *
    // 65536 + 128 * 256 + 0 = 0xFF8000. Read as red, green, blue it would give another colour.
    EXPECT_EQ(Value(S("SELECT VAC_KLEUR FROM VWOAFWEZIGHEIDSCODE WHERE VAC_ID = 99663")).toLongLong(), 0xFF8000);
    // A new code: the window colour, flags 0.
    Trigger(form, "ANieuw");
    EXPECT_EQ(form->CDSLijst()->FieldByName(S("VAC_KLEUR"))->AsLargeInt(), qint64(Adminprefs::clWindow));
    EXPECT_EQ(form->CDSLijst()->FieldByName(S("VAC_FLAGS"))->AsInteger(), 0);
    // Drops the new code, which was created just to look at its initial values.
    Trigger(form, "AAnnuleren");
}

// --- KBI contact persons

TEST_F(VwoklasgegevensTest, AKBIContactTakenFromTheStaffKeepsItsNamesUntilReplaced)
{
    auto* form = Open<TVWOKBIContactpersonenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: KBI contactpersonen"));
    auto* naam = Control<TQumoDBEdit>(form, "EDNaam");
    // Typed in: free.
    ASSERT_TRUE(form->CDSLijst()->Locate(S("KBCP_ID"), 93501));
    EXPECT_TRUE(naam->isEnabled());
    // Taken from the staff: read only.
    ASSERT_TRUE(form->CDSLijst()->Locate(S("KBCP_ID"), 193001));
    EXPECT_FALSE(naam->isEnabled());
    EXPECT_TRUE(form->CDSLijst()->FieldByName(S("KBCP_NAAM"))->ReadOnly());

    // "Vervangen" takes every field of the newly chosen staff member into the
    // typed-in contact.
    ASSERT_TRUE(form->CDSLijst()->Locate(S("KBCP_ID"), 93501));
    // Gives the staff member an e-mail address and a national number first, so that the copy of
    // these fields can be told apart from fields that were left empty.
    Exec(S("UPDATE PERSONEEL SET PS_EMAIL = 'lesgever@zonnedal.be', PS_RIJKSREGISTERNUMMER = '70010100155' "
           "WHERE PS_ID = 3"));
    // The question offers two actions instead of yes or no: mrNo replaces the current person,
    // mrYes inserts a new one.
    FDialogs.ExpectQuestion(mrNo, S("Huidge persoon vervangen of nieuwe invoegen?"));
    QStringList knoppen;
    Modaldialogs::OnModalWindow<TSearchPersoneelDialog>([](TSearchPersoneelDialog& dialog) {
        dialog.CDSPersoneel()->Locate(S("PS_ID"), 3);
        dialog.BOK()->click();
    });
    form->BZoek()->click();
    Trigger(form, "ABewaren");
    // The names are compared inside the query, which gives 1 when contact and staff member match,
    // so no name has to be written in the test. The key 93501 is unchanged: the existing contact
    // was filled in, not a new one added.
    EXPECT_EQ(Rows(S("SELECT KBCP_PERSONEEL_FK, KBCP_NAAM || ' ' || KBCP_VOORNAAM = PS_NAAM || ' ' || PS_VOORNAAM, "
                     "KBCP_INSZ, KBCP_EMAIL FROM KBICONTACTPERSOON JOIN PERSONEEL ON PS_ID = KBCP_PERSONEEL_FK "
                     "WHERE KBCP_ID = 93501")),
              QStringList{S("3|1|70010100155|lesgever@zonnedal.be")});
    // The contact now has a link to the staff, so its name is locked like that of contact 193001
    // above.
    EXPECT_FALSE(naam->isEnabled());

    // "Nieuwe invoegen" makes a new contact; a wrong e-mail address is refused.
    FDialogs.ExpectQuestion(mrYes, S("Huidge persoon vervangen of nieuwe invoegen?"));
    // Cancelling the search does not undo the insert: an empty contact remains, without a staff
    // member, whose name can be typed.
    Modaldialogs::OnModalWindow<TSearchPersoneelDialog>([](TSearchPersoneelDialog& dialog) {
        dialog.BAnnuleren()->click();
    });
    form->BZoek()->click();
    EXPECT_EQ(form->CDSLijst()->State(), dsInsert);
    EXPECT_TRUE(naam->isEnabled());
    Typing::Type(naam, S("Willems"));
    Typing::Type(Control<TQumoDBEdit>(form, "EDVoornaam"), S("An"));
    Typing::Type(Control<TQumoDBEdit>(form, "EDEmail"), S("an@@zonnedal"));
    // The address is checked as soon as it is typed and not at the save. The expected text comes
    // from the same check function, so the test follows its wording. The refused text does not
    // reach the field.
    EXPECT_EQ(FDialogs.Last().Text, TQumoEmail::CheckEmail(S("an@@zonnedal")));
    EXPECT_TRUE(form->CDSLijst()->FieldByName(S("KBCP_EMAIL"))->AsString().isEmpty());
    Typing::Type(Control<TQumoDBEdit>(form, "EDEmail"), S("an.willems@zonnedal.be"));
    Trigger(form, "ABewaren");
    // The contact typed by hand has no staff key, shown as -1, while the institution 7701 and
    // flags 0 were filled in by the screen.
    EXPECT_EQ(Rows(S("SELECT KBCP_INSTELLING_FK, KBCP_FLAGS, COALESCE(KBCP_PERSONEEL_FK, -1), KBCP_EMAIL "
                     "FROM KBICONTACTPERSOON WHERE KBCP_NAAM = 'Willems'")),
              QStringList{S("7701|0|-1|an.willems@zonnedal.be")});
}

// --- the menu and the links

TEST_F(VwoklasgegevensTest, EveryScreenOpensFromItsMenuEntryOrLink)
{
    // The screens are opened one after the other without closing, so this also shows that they can
    // be open side by side.
    EXPECT_NE(Open<TVWOOpenKlasForm>(), nullptr);
    EXPECT_NE(Open<TVWOLesplaatsenForm>(), nullptr);
    EXPECT_NE(Open<TVWOMaterialenForm>(), nullptr);
    EXPECT_NE(Open<TVWOAfwezigheidsCodesForm>(), nullptr);
    EXPECT_NE(Open<TVWOKBIContactpersonenForm>(), nullptr);
    TVWOKlasForm* klassen = Klas();
    ASSERT_NE(klassen, nullptr);
    // The names are compared as a full list in order, so an added, removed or moved link of the
    // class screen has to be entered here too.
    QStringList offered;
    for (const TQumoFormLink* link : klassen->OfferedFormLinks())
        offered << link->Name;
    EXPECT_EQ(offered, (QStringList{S("Modulevarianten"), S("Lessen"), S("Contactpersonen"), S("Klasmemo")}));
    auto* imv = Link<TVWOIngModuleVariantForm>(klassen, "Modulevarianten");
    ASSERT_NE(imv, nullptr);
    // The general form type is enough here, since the point is that the link opens. The tests
    // above check the exact screen type behind each of these links.
    for (const char* link : {"Materialen", "Competenties", "Eindtermen"})
        EXPECT_NE(Link<TQumoDBForm>(imv, link), nullptr) << link;
}

} // namespace
