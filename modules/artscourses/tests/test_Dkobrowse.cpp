// The arts-school lists other screens open on: the two institution lists
// (preferred institution, the class screen of the work date's decree), the
// classes, organised subjects and teachers of the current institution, the
// teacher list's refusal of a list without institution, and their prints.
// The classes and teachers are the fixture's (tests/data/dko_structuur.sql).

#include "Dkofixture.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkobrowsestructuur.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QColor>

#include <QPointer>
#include <QTemporaryDir>

namespace {

// The preferred institution of most tests below. The fixture uses the same number for the school
// behind it, which is why the teacher prints expect both IS_ID=7702 and SC_ID=7702.
constexpr int cKunstacademie = 7702;

// The helpers hand out raw pointers to forms made through Mgrdock by class name. A helper gives
// null when no form of the asked class came out, so a test has to assert the pointer before it
// uses it.
class DkobrowseTest : public TModuleTest
{
protected:
    DkobrowseTest() : TModuleTest("DkobrowseTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Laad passes its SQL to the lambda, so the rows go in through the test's own Exec. A
        // failed load is fatal here: SetUp returns before the module is loaded and GoogleTest
        // doesn't run the test body.
        ASSERT_TRUE(Dkofixture::Laad("dko_structuur.sql", [this](const QString& sql) { Exec(sql); }));
        LoadModule("artscourses");
    }

    template <class T>
    T* Open(TDataSource* master = nullptr)
    {
        // The QPointer turns null if the form is destroyed while RunAction is still busy, so the
        // cast below gets null instead of a dangling address. A refused opening ends the same way:
        // form stays null and the reason is found in FDialogs.
        QPointer<TQumoForm> form;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, T::StaticClassName(), master); });
        return dynamic_cast<T*>(form.data());
    }

    // A list opened by class name the way a screen that names it opens it:
    // under its institution list.
    template <class T>
    T* OpenWithBrowser()
    {
        QPointer<TQumoForm> form;
        // No master is passed here, unlike in Open: the institution list is opened along with the
        // form and is reached afterwards through GetMasterBrowserForm().
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName()); });
        return dynamic_cast<T*>(form.data());
    }

    // Gives each link as "Name=FormClassName" in the order of the form, for example "Leerlingen
    // per klas=TDKOLeerlingenPerKlasForm". A comparison with the result therefore checks the order
    // of the links as well as their targets.
    static QStringList Links(const TQumoDBForm& form)
    {
        QStringList links;
        for (const TQumoFormLink& link : form.FormLinks())
            links << link.Name + S("=") + link.FormClassName;
        return links;
    }

    // The values of the fields of every row, joined by "|".
    static QStringList Rows(TDataSet& dataSet, const QStringList& fields)
    {
        QStringList rows;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            QStringList values;
            // An empty field leaves nothing between two bars: "BEELD-1|50||BEELD|..." is a class
            // without LK_CODE. FieldByName is used straight away, so the names have to exist in
            // the data set.
            for (const QString& field : fields)
                values << dataSet.FieldByName(field)->AsString();
            rows << values.join(u'|');
        }
        // The walk moves the cursor of the form's own data set, and this puts it on the first row,
        // not on the row where it stood. Check the current row before calling Rows.
        dataSet.First();
        return rows;
    }

    // The print parameters and the text of a report exported to PDF.
    std::pair<QStringList, QString> Print(TQumoForm& form, const QString& report)
    {
        QStringList params;
        // The handler writes to a local through a reference. It is taken off again after the
        // export, because a later print of the same form would otherwise write to a list that no
        // longer exists.
        form.OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
        const QString pdf = FPdfDir.filePath(S("print.pdf"));
        // All prints share one file name. Without the removal, an export that wrote nothing would
        // be judged on the text of the report before it.
        QFile::remove(pdf);
        form.ReportExport(report, S("PDF"), pdf, false);
        form.OnGetPrintParams = nullptr;
        return {params, Pdftext::Text(pdf)};
    }

    // Removed with its contents when the fixture is destroyed, so each test starts with an empty
    // directory.
    QTemporaryDir FPdfDir;
};

TEST_F(DkobrowseTest, TheStructureListOffersTheClassScreenOfTheWorkDatesDecree)
{
    // The border lies between 31 August and 1 September 2018: the last day of August still gives
    // TDKOKlasForm, the next day TDKOKlasNDForm. The third row is a date well past the border.
    const struct
    {
        QDate Werkdatum;
        const char* Klassen;
    } cases[] = {
        {QDate(2018, 8, 31), "Klassen (oud decreet)=TDKOKlasForm"},
        {QDate(2018, 9, 1), "Klassen (nieuw decreet)=TDKOKlasNDForm"},
        {QDate(2026, 12, 17), "Klassen (nieuw decreet)=TDKOKlasNDForm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Werkdatum.toString(Qt::ISODate).toStdString());
        // Set before the list is opened, and a new list is opened for each case, so the links are
        // those of this work date.
        Adminprefs::WerkDatum() = QDateTime(c.Werkdatum, QTime(8, 0));
        auto* lijst = Open<TDKOStructBrowseInstellingenForm>();
        ASSERT_NE(lijst, nullptr);
        // The whole list is compared: just the first link depends on the date, the six after it
        // have to stay the same and in this order.
        EXPECT_EQ(Links(*lijst), (QStringList{S(c.Klassen), S("Klassengroep=TDKOKlassenGroepForm"),
                                              S("Instrumenten=TDKOInstrumentenForm"),
                                              S("Inschrijfgelden=TDKOInschrijfgeldenForm"),
                                              S("Studiebewijzen=TDKOStudiebewijzenForm"),
                                              S("Ingerichte vakken=TDKOIngVakForm"),
                                              S("Ingerichte vakkengroepen=TDKOIngVakkengroepForm")}));
        EXPECT_EQ(lijst->Caption(), S("Struct overzicht instellingen DKO"));
        EXPECT_EQ(lijst->TabCaption(), S("Instellingen DKO"));
        EXPECT_EQ(lijst->Group(), S("DKO Structuur"));
        EXPECT_EQ(lijst->FieldsToParams(), QStringList{S("IS_ID")});
        delete lijst;
    }
}

TEST_F(DkobrowseTest, TheInstitutionListsStandOnThePreferredArtSchoolOrOnTheFirst)
{
    // A second arts school that sorts first.
    Exec(S("INSERT INTO INSTELLING (IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_SCHOOL_FK, IS_HOOFDSTRUCTUUR, IS_FLAGS) "
           "VALUES (12590, 'AKA', 'Academie Anders', 7702, '316', 16)"));
    // A preferred id found in the list is the current row, so 7702 gives 7702 and 12590 gives
    // 12590. The ids 1 and -1 match no arts school and fall back on the first row, which is 12590
    // because the inserted school sorts first.
    const struct
    {
        int Voorkeur;
        int Verwacht;
    } cases[] = {{cKunstacademie, cKunstacademie}, {12590, 12590}, {1, 12590}, {-1, 12590}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Voorkeur);
        Adminprefs::VoorkeurInstelling() = c.Voorkeur;
        auto* structuur = Open<TDKOStructBrowseInstellingenForm>();
        auto* leerlingen = Open<TDKOBrowseInstellingenForm>();
        ASSERT_NE(structuur, nullptr);
        ASSERT_NE(leerlingen, nullptr);
        for (TQumoDBForm* lijst : std::initializer_list<TQumoDBForm*>{structuur, leerlingen}) {
            // The current row is read first, since the call of Rows further down moves the cursor
            // to the first row. In the case of 7702 that would be the wrong institution.
            TDataSet* rows = lijst->MainDataSet();
            EXPECT_EQ(rows->FieldByName(S("IS_ID"))->AsInteger(), c.Verwacht);
            // Only the arts schools (this one and the demo's two), with the
            // fields the screens on them read.
            EXPECT_EQ(Rows(*rows, {S("IS_CODE"), S("IS_FLAGS"), S("SC_ID"), S("GM_POSTCODE")}).size(), 3);
            for (const char* field : {"IS_NAAMGEBRUIKER", "SC_INSTELLINGSNUMMER", "SC_NAAM", "SC_GEMEENTE_FK",
                                      "GM_DEELGEMEENTE"})
                EXPECT_NE(rows->FindField(S(field)), nullptr) << field;
        }
        // A row that is not the current one shows its institution's colour.
        if (c.Verwacht == 12590)
            for (TQumoDBForm* lijst : std::initializer_list<TQumoDBForm*>{structuur, leerlingen}) {
                // The grid is looked up by its object name, so renaming it in either list makes
                // this null.
                auto* grid = lijst->findChild<TQumoDBgrid*>(S("DBGBrowse"));
                ASSERT_NE(grid, nullptr);
                // Row 1 is sure not to be the current row here, because 12590 is the first row and
                // the cursor stands on it. With 7702 as the current row this index could be the
                // selected one.
                EXPECT_EQ(grid->model()->data(grid->model()->index(1, 0), Qt::BackgroundRole).value<QColor>(),
                          QColor(0xE6, 0xE6, 0xFA));
            }
        EXPECT_EQ(leerlingen->Caption(), S("Steekkaart overzicht instellingen DKO"));
        EXPECT_EQ(leerlingen->Group(), S("DKO Leerlingen"));
        EXPECT_TRUE(leerlingen->FormLinks().isEmpty());
        // Both lists go before the next case, which opens them again under another preference.
        delete structuur;
        delete leerlingen;
    }
}

TEST_F(DkobrowseTest, TheClassesOfTheWorkYearOpenUnderTheInstitutionAndPrintTheirList)
{
    Adminprefs::VoorkeurInstelling() = cKunstacademie;
    auto* klassen = OpenWithBrowser<TDKOBrowseKlassenForm>();
    // When the form didn't open, the texts of the dialogs shown meanwhile are printed with the
    // failure, as they tell the reason.
    ASSERT_NE(klassen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_NE(klassen->GetMasterBrowserForm(), nullptr);
    // The pupils' institution list, now that the module has it.
    EXPECT_EQ(klassen->GetMasterBrowserForm()->ClassName(), S("TDKOBrowseLeerlingInstellingenForm"));
    EXPECT_EQ(klassen->Caption(), S("DKO Overzicht klassen"));
    EXPECT_EQ(klassen->TabCaption(), S("Overzicht klassen"));
    EXPECT_EQ(klassen->Group(), S("DKO Leerlingen"));
    // The class of the year before is not listed; BEELD-1, DOMOV-1, NOT-WO,
    // PIA-WO, PIA-ZA and VOO-WO are the demo school's own.
    EXPECT_EQ(Rows(*klassen->MainDataSet(), {S("KL_CODE"), S("VP_CODE"), S("LK_CODE"), S("IV_CODE"),
                                             S("IV_NAAMGEBRUIKER"), S("PS_NAAM"), S("PS_VOORNAAM")}),
              (QStringList{S("BEELD-1|50||BEELD|Beeldatelier|Martens|Sofie"),
                           S("DANS-1|60|DZ1|DANST|Danstechniek|Coppens|Pieter"),
                           S("DOMOV-1|50||DOMOV|Domeinoverschrijdend atelier|Martens|Sofie"),
                           S("NOT-WO|50||NOTENL|Notenleer (vrijstelvak)|Coppens|Pieter"),
                           S("PIA-2A|50|K01|PIANO|Piano|Martens|Sofie"), S("PIA-WO|50||PIANO|Piano|Martens|Sofie"),
                           S("PIA-ZA|50||PIANO|Piano|Martens|Sofie"),
                           S("VOO-WO|60||VOORDR|Voordracht|Coppens|Pieter"),
                           S("VOORDR-3|50||VOORDR|Voordracht|Martens|Sofie")}));
    EXPECT_EQ(Links(*klassen), QStringList{S("Leerlingen per klas=TDKOLeerlingenPerKlasForm")});
    EXPECT_EQ(klassen->FieldsToParams(), QStringList{S("KL_ID")});

    const auto [params, tekst] = Print(*klassen, S("Overzicht van leerlingen in klas"));
    // The period is the school year around the work date, from 1 September 2026 up to and
    // including 31 August 2027, written as day/month/year.
    EXPECT_TRUE(params.contains(S("BeginDatum=01/09/2026"))) << params.join(u',').toStdString();
    EXPECT_TRUE(params.contains(S("EindDatum=31/08/2027"))) << params.join(u',').toStdString();
    EXPECT_TRUE(params.contains(S("IS_ID=7702"))) << params.join(u',').toStdString();
    for (const char* text : {"DANS-1", "PIA-2A", "VOORDR-3", "Danstechniek", "Martens"})
        EXPECT_TRUE(tekst.contains(S(text))) << text << "\n" << tekst.toStdString();
    // This subject is organised by the institution, as the next test shows, but none of the nine
    // classes listed above teaches it. Its name in the print would mean that subjects without a
    // class are printed too.
    EXPECT_FALSE(tekst.contains(S("Algemene muziekcultuur")));
}

TEST_F(DkobrowseTest, TheOrganisedSubjectsOfTheInstitutionWithTheirOfficialSubject)
{
    Adminprefs::VoorkeurInstelling() = cKunstacademie;
    auto* vakken = OpenWithBrowser<TDKOBrowseVakkenForm>();
    ASSERT_NE(vakken, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(vakken->TabCaption(), S("Overzicht ingerichte vakken"));
    // The last column is the official subject's own code. It can equal the institution's code, as
    // with BEELD, or differ from it: GIT-OD belongs to 3103.
    EXPECT_EQ(Rows(*vakken->MainDataSet(), {S("IV_CODE"), S("IV_NAAMGEBRUIKER"), S("OV_CODE")}),
              (QStringList{S("ALGMUZ|Algemene muziekcultuur|ALGMUZ"), S("BEELD|Beeldatelier|BEELD"),
                           S("DANST|Danstechniek|DANST"), S("DOMOV|Domeinoverschrijdend atelier|DOMOV"),
                           S("GIT-OD|Gitaar|3103"), S("MCU-OD|Muziekcultuur|3104"),
                           S("NOTENL|Notenleer (vrijstelvak)|NOTENL"), S("PIA-OD|Piano|3101"), S("PIANO|Piano|PIANO"),
                           S("VIO-OD|Viool|3102"), S("VOORDR|Voordracht|VOORDR")}));
    EXPECT_EQ(Links(*vakken), QStringList{S("Leerlingen per vak=TDKOBrowseLeerlingenPerVakForm")});
    EXPECT_EQ(vakken->FieldsToParams(), QStringList{S("IV_ID")});
}

TEST_F(DkobrowseTest, TheTeachersInServiceDuringTheWorkYearAndTheirPrints)
{
    Adminprefs::VoorkeurInstelling() = cKunstacademie;
    auto* leerkrachten = OpenWithBrowser<TDKOBrowseLeerkrachtenInJaarForm>();
    ASSERT_NE(leerkrachten, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(leerkrachten->Caption(), S("DKO Overzicht leerkrachten"));
    // Ann Smets, who left the arts school in 2024, is not listed.
    EXPECT_EQ(Rows(*leerkrachten->MainDataSet(), {S("PS_CODE"), S("PS_Omschrijving"), S("PS_STAMBOEKNUMMER")}),
              (QStringList{S("PCO|Coppens Pieter|17907090174"), S("SMA|Martens Sofie|28802270119")}));
    EXPECT_EQ(leerkrachten->FieldsToParams(), QStringList{S("PS_ID")});
    for (const char* report : {"Overzicht leerlingen leerkracht", "Overzicht leerlingen leerkracht uitgebreid",
                               "Overzicht leerlingen leerkracht gegroepeerd op lesdag"}) {
        SCOPED_TRACE(report);
        // Each of the three reports is exported and read anew, with parameters captured for that
        // report alone.
        const auto [params, tekst] = Print(*leerkrachten, S(report));
        for (const char* param : {"IS_ID=7702", "SC_ID=7702", "BeginDatum=01/09/2026", "EindDatum=31/08/2027"})
            EXPECT_TRUE(params.contains(S(param))) << param << ": " << params.join(u',').toStdString();
        EXPECT_TRUE(tekst.contains(S("Martens Sofie"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("Coppens Pieter")));
        EXPECT_FALSE(tekst.contains(S("Smets")));
    }
}

TEST_F(DkobrowseTest, TheTeacherListRefusesAListWithoutInstitution)
{
    // The subjects list alone: its rows have no IS_ID and it has no master.
    auto* vakken = Open<TDKOBrowseVakkenForm>();
    ASSERT_NE(vakken, nullptr);
    // Emptied first, so that the exact comparison below sees just the dialogs of the refused
    // opening.
    FDialogs.Clear();
    // The master is the subjects' data source, whose rows carry no IS_ID. The refusal shows in two
    // ways: no form comes back and one message is left in FDialogs.
    auto* leerkrachten = Open<TDKOBrowseLeerkrachtenInJaarForm>(vakken->MainDataSource());
    EXPECT_EQ(leerkrachten, nullptr);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("INterne fout: veld IS_ID niet gevonden")});
    FDialogs.Clear();
    // Under an institution list it opens.
    auto* instellingen = Open<TDKOBrowseInstellingenForm>();
    ASSERT_NE(instellingen, nullptr);
    // The same class opens with a master that does have IS_ID, which shows that the refusal
    // depends on the master's fields and not on the list itself.
    EXPECT_NE(Open<TDKOBrowseLeerkrachtenInJaarForm>(instellingen->MainDataSource()), nullptr);
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
}

} // namespace
