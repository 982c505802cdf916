// The empty attendance tick lists per class at the demo centre "CVO
// Heuvelland": the class FOTO-MA with 90 lesson moments (Ceulemans,
// Hendrickx, Indekeu) and "FOTO 2 WO", a code with two blanks, with 82
// (Ceulemans). The page rules alone; the screen from its menu entry: the
// classes with their counts, the counting period that may be fetched, the
// pages of each class as PDF files (read back, the later pages not
// replacing the first), the parameters of each page, the framework's own
// preview running the loop and the settings in the screen's own section.

#include "Frmbrowsevwolesgevers.h"
#include "Frmvwoklasaanstiplijst.h"
#include "Vwoaanstiplijst.h"
#include "Adultcoursestest.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Afdrukapparaten.h"
#include "Pdftext.h"
#include "comn/Cliconf.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using TForm = TVWOKlasAanstiplijstForm;

constexpr int cCentrum = 95301;

class VwoklasaanstiplijstTest : public TAdultcoursesTest
{
protected:
    VwoklasaanstiplijstTest() : TAdultcoursesTest("VwoklasaanstiplijstTest") {}

    void SetUp() override
    {
        TAdultcoursesTest::SetUp();
        FVoorbeelden.StartPrintManager();
    }

    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    TForm* Open()
    {
        auto* form = OpenFromMenu<TForm>();
        if (!form)
            return nullptr;
        EXPECT_NE(dynamic_cast<TBrowseVWOInstellingCursistHulpschermenForm*>(form->GetMasterBrowserForm()), nullptr);
        Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(cCentrum);
        return form;
    }

    // The classes fetched, the two demo classes ticked.
    TForm* Opgehaald()
    {
        TForm* form = Open();
        if (!form)
            return nullptr;
        Trigger(form, "AOphalen");
        for (const char* code : {"FOTO-MA", "FOTO 2 WO"}) {
            TQumoClientDataSet* ds = form->CDSKlassen();
            EXPECT_TRUE(ds->Locate(S("VWK_CODE"), S(code))) << code;
            ds->Edit();
            ds->FieldByName(S("VWK_SELECTED"))->SetAsString(S("+"));
            ds->Post();
        }
        return form;
    }

    // "code:lesson moments:units" of the class rows.
    static QStringList Klassen(TForm* form)
    {
        QStringList rijen;
        TQumoClientDataSet* ds = form->CDSKlassen();
        for (ds->First(); !ds->Eof(); ds->Next())
            if (ds->FieldByName(S("VWK_CODE"))->AsString().startsWith(S("FOTO")))
                rijen << ds->FieldByName(S("VWK_CODE"))->AsString() + S(":") + ds->FieldByName(S("KL_LESMOMENTEN"))->AsString()
                             + S(":") + ds->FieldByName(S("VWK_EENHEDEN"))->AsString();
        return rijen;
    }

    QString Export(const QString& naam) { return FVoorbeelden.Export(naam); }
    QStringList Exports() { return FVoorbeelden.Exports(); }

    TAfdrukApparaten FVoorbeelden;
};

TEST(VwoaanstiplijstRules, AClassIsCutIntoPagesOfTheColumns)
{
    struct TGeval
    {
        int Momenten, Kolommen;
        QList<int> Skips;
    };
    const TGeval gevallen[] = {
        {90, 41, {0, 41, 82}}, {82, 41, {0, 41}}, {41, 41, {0}}, {1, 41, {0}}, {0, 41, {}}, {10, 3, {0, 3, 6, 9}},
    };
    for (const TGeval& g : gevallen) {
        EXPECT_EQ(Vwoaanstiplijst::SkipCounts(g.Momenten, g.Kolommen), g.Skips) << g.Momenten << "/" << g.Kolommen;
        EXPECT_EQ(Vwoaanstiplijst::Paginas(g.Momenten, g.Kolommen), g.Skips.size());
    }
    EXPECT_EQ(Vwoaanstiplijst::PdfNaam(S("FOTO 2 WO"), 1), S("aanstiplijst-FOTO-2-WO.pdf"));
    EXPECT_EQ(Vwoaanstiplijst::PdfNaam(S("FOTO 2 WO"), 2), S("aanstiplijst-FOTO-2-WO-2.pdf"));
    EXPECT_EQ(Vwoaanstiplijst::PdfNaam(S("A/B"), 1), S("aanstiplijst-A_B.pdf"));
    EXPECT_EQ(Vwoaanstiplijst::ActieCaption(0), S("Afdru&kken"));
    EXPECT_EQ(Vwoaanstiplijst::ActieCaption(1), S("&Tonen"));
    EXPECT_EQ(Vwoaanstiplijst::ActieCaption(2), S("E&xporteren"));
}

TEST(VwoaanstiplijstRules, TheCountingPeriodStartsInTheSchoolYearOfTheWorkDate)
{
    const QDate werkdatum(2026, 12, 17);
    struct TGeval
    {
        QDate Van, Tot;
        bool Geldig;
    };
    const TGeval gevallen[] = {
        {QDate(2026, 9, 1), QDate(2027, 6, 30), true},
        {QDate(2026, 8, 31), QDate(2027, 6, 30), false},
        {QDate(2026, 12, 1), QDate(2026, 12, 1), true},
        {QDate(2026, 12, 1), QDate(2026, 11, 30), false},
        {QDate(2027, 9, 1), QDate(2027, 10, 1), true},
        {QDate(), QDate(2027, 1, 1), false},
    };
    for (const TGeval& g : gevallen)
        EXPECT_EQ(Vwoaanstiplijst::TelPeriodeGeldig(g.Van, g.Tot, werkdatum), g.Geldig)
            << g.Van.toString().toStdString() << " " << g.Tot.toString().toStdString();
    QDate begin, eind;
    Vwoaanstiplijst::TelPeriode(false, QDate(2026, 12, 1), QDate(2026, 12, 2), werkdatum, begin, eind);
    EXPECT_EQ(begin, QDate(2026, 9, 1));
    EXPECT_EQ(eind, QDate(2027, 6, 30));
    Vwoaanstiplijst::TelPeriode(true, QDate(2026, 12, 1), QDate(2026, 12, 2), werkdatum, begin, eind);
    EXPECT_EQ(begin, QDate(2026, 12, 1));
    EXPECT_EQ(eind, QDate(2026, 12, 2));
    EXPECT_FALSE(Vwoaanstiplijst::KlasPeriode(4, werkdatum, begin, eind));
    ASSERT_TRUE(Vwoaanstiplijst::KlasPeriode(1, werkdatum, begin, eind));
    EXPECT_EQ(begin, QDate(2026, 9, 1));
    EXPECT_EQ(eind, QDate(2027, 1, 31));
}

TEST_F(VwoklasaanstiplijstTest, TheClassesOfTheYearShowTheirUnitsAndLessonMoments)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal aanmaken lege aanwezigheidslijst/aanstiplijst"));
    EXPECT_EQ(form->TabCaption(), S("Aanmaak aanstiplijst per klas"));
    EXPECT_EQ(Child<QSpinBox>(form, "SEKolommen")->value(), 41);
    EXPECT_TRUE(Enabled(form, "AOphalen"));
    EXPECT_FALSE(Enabled(form, "ALeegmaken"));
    Trigger(form, "AOphalen");
    EXPECT_EQ(Klassen(form), (QStringList{S("FOTO 2 WO:82:1"), S("FOTO-MA:90:2")}));
    EXPECT_EQ(Child<QToolButton>(form, "BOphalen")->defaultAction()->objectName(), S("AAfdrukken"));
    EXPECT_FALSE(Enabled(form, "AAfdrukken")) << "no class ticked, no action";
    Trigger(form, "AAllesSelecteren");
    EXPECT_FALSE(Enabled(form, "AAfdrukken")) << "no action";
    Child<QComboBox>(form, "CBActie")->setCurrentIndex(1);
    EXPECT_TRUE(Enabled(form, "AAfdrukken"));
    EXPECT_EQ(Child<QAction>(form, "AAfdrukken")->text(), S("&Tonen"));
    // Another class period clears the list; the empty item fetches nothing.
    Child<QComboBox>(form, "CBKlassen")->setCurrentIndex(4);
    EXPECT_FALSE(form->CDSKlassen()->Active());
    EXPECT_EQ(Child<QToolButton>(form, "BOphalen")->defaultAction()->objectName(), S("AOphalen"));
    Trigger(form, "AOphalen");
    EXPECT_EQ(form->CDSKlassen()->RecordCount(), 0);
    Trigger(form, "ALeegmaken");
    // The counting period limits the lesson moments counted.
    Child<QComboBox>(form, "CBKlassen")->setCurrentIndex(0);
    Child<QCheckBox>(form, "CBBeperk")->setChecked(true);
    EXPECT_FALSE(Enabled(form, "AOphalen")) << "no dates";
    Child<TQumoDBDateEdit>(form, "DEVan")->SetDate(QDate(2026, 8, 31));
    Child<TQumoDBDateEdit>(form, "DETot")->SetDate(QDate(2027, 2, 28));
    EXPECT_FALSE(Enabled(form, "AOphalen")) << "starts in the school year before";
    Child<TQumoDBDateEdit>(form, "DEVan")->SetDate(QDate(2026, 9, 1));
    EXPECT_TRUE(Enabled(form, "AOphalen"));
    Trigger(form, "AOphalen");
    EXPECT_EQ(Klassen(form), (QStringList{S("FOTO 2 WO:26:1"), S("FOTO-MA:28:2")}));
}

TEST_F(VwoklasaanstiplijstTest, EachPageOfAClassIsSavedUnderItsOwnNameWithItsSkipCount)
{
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    QStringList paginas;
    form->OnGetPrintParams = [&paginas](TQumoForm&, QStringList& params) {
        QStringList eigen;
        for (const QString& p : std::as_const(params))
            if (p.startsWith(S("VWK_ID=")) || p.startsWith(S("SkipCount=")) || p.startsWith(S("RecCount="))
                || p.startsWith(S("KopFormaat=")) || p.startsWith(S("TelVan=")) || p.startsWith(S("TelTot=")))
                eigen << p;
        paginas << eigen.join(u',');
    };
    Child<QComboBox>(form, "CBHoofding")->setCurrentIndex(2);
    Child<QComboBox>(form, "CBActie")->setCurrentIndex(2);
    EXPECT_EQ(Child<QAction>(form, "AAfdrukken")->text(), S("E&xporteren"));
    Trigger(form, "AAfdrukken");
    EXPECT_EQ(Exports(), (QStringList{S("aanstiplijst-FOTO-2-WO-2.pdf"), S("aanstiplijst-FOTO-2-WO.pdf"),
                                      S("aanstiplijst-FOTO-MA-2.pdf"), S("aanstiplijst-FOTO-MA-3.pdf"),
                                      S("aanstiplijst-FOTO-MA.pdf")}));
    // In id order: FOTO-MA, then "FOTO 2 WO".
    const QString rest = S(",RecCount=41,SkipCount=%1,TelVan=01/09/2026,TelTot=30/06/2027,VWK_ID=%2");
    EXPECT_EQ(paginas, (QStringList{S("KopFormaat=3") + rest.arg(0).arg(98801), S("KopFormaat=3") + rest.arg(41).arg(98801),
                                    S("KopFormaat=3") + rest.arg(82).arg(98801), S("KopFormaat=3") + rest.arg(0).arg(98802),
                                    S("KopFormaat=3") + rest.arg(41).arg(98802)}));
    const QString eerste = Pdftext::Text(Export(S("aanstiplijst-FOTO-MA.pdf")));
    EXPECT_TRUE(eerste.contains(S("Aanstiplijst FOTO-MA"))) << eerste.toStdString();
    EXPECT_TRUE(eerste.contains(S("Ceulemans Ines"))) << eerste.toStdString();
    EXPECT_TRUE(eerste.contains(S("01/02/2027 18:30 - 21:30"))) << eerste.toStdString();
    const QString derde = Pdftext::Text(Export(S("aanstiplijst-FOTO-MA-3.pdf")));
    EXPECT_TRUE(derde.contains(S("83."))) << derde.toStdString();
    EXPECT_FALSE(derde.contains(S("01/02/2027"))) << derde.toStdString();
    const QString wo = Pdftext::Text(Export(S("aanstiplijst-FOTO-2-WO.pdf")));
    EXPECT_TRUE(wo.contains(S("Aanstiplijst FOTO 2 WO"))) << wo.toStdString();
    EXPECT_FALSE(wo.contains(S("Hendrickx"))) << wo.toStdString();
    if (QProcess::execute(S("qpdf"), {S("--version")}) == 0) {
        EXPECT_EQ(QProcess::execute(S("qpdf"), {S("--check"), Export(S("aanstiplijst-FOTO-2-WO-2.pdf"))}), 0);
    }
}

TEST_F(VwoklasaanstiplijstTest, TheFrameworksPreviewRunsTheLoopInItsKind)
{
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    // Only FOTO 2 WO, two pages, each heading in full.
    TQumoClientDataSet* ds = form->CDSKlassen();
    ASSERT_TRUE(ds->Locate(S("VWK_CODE"), S("FOTO-MA")));
    ds->Edit();
    ds->FieldByName(S("VWK_SELECTED"))->SetAsString(S("-"));
    ds->Post();
    form->PrintAction(1, QString());
    ASSERT_EQ(FVoorbeelden.Voorbeelden.size(), 2);
    EXPECT_TRUE(FVoorbeelden.Voorbeelden.at(0).contains(S("woensdag 3 februari 2027"))) << FVoorbeelden.Voorbeelden.at(0).toStdString();
    EXPECT_TRUE(Exports().isEmpty());
    form->Print();
    EXPECT_EQ(FVoorbeelden.Afgedrukt.size(), 2);
    EXPECT_EQ(form->SkipCount(), -1);
}

TEST_F(VwoklasaanstiplijstTest, TheChoicesAreKeptInTheScreensOwnSectionAndTheOlderOnesMoved)
{
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteInteger(S("Prefs"), S("ColCount"), 30);
        ini.WriteInteger(S("Prefs"), S("Action"), 2);
        ini.WriteInteger(S("Prefs"), S("Hoofding"), 1);
        ini.UpdateFile();
    }
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Child<QSpinBox>(form, "SEKolommen")->value(), 30);
    EXPECT_EQ(Child<QComboBox>(form, "CBActie")->currentIndex(), 2);
    EXPECT_EQ(Child<QAction>(form, "AAfdrukken")->text(), S("E&xporteren"));
    EXPECT_EQ(Child<QComboBox>(form, "CBHoofding")->currentIndex(), 1);
    EXPECT_FALSE(TMemIniFile(Cliconf::GetSettingsIniFileName()).SectionExists(S("Prefs")));
    Child<QComboBox>(form, "CBKlassen")->setCurrentIndex(2);
    Child<QComboBox>(form, "CBActie")->setCurrentIndex(0);
    form->SaveFormSettings();
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadInteger(S("TVWOKlasAanstiplijstForm.Prefs"), S("Klassen"), -1), 2);
    EXPECT_EQ(ini.ReadInteger(S("TVWOKlasAanstiplijstForm.Prefs"), S("Action"), -1), 0);
    EXPECT_EQ(ini.ReadInteger(S("TVWOKlasAanstiplijstForm.Prefs"), S("ColCount"), -1), 30);
}

} // namespace
