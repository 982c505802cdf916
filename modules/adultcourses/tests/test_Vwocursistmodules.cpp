// How far a participant got in his trainings: Dries Jonckheere of the demo
// school's centre (CVO Zonnedal) in the accounting training, opened as the
// tab "Gevolgde opleidingen" of the list of participants enrolled in the
// institution: the states and colours of the modules job 391 finds, the
// module-type filter, the training's full certificate, the reused job, the
// print; and the structure schema with its coloured frames and its print.
// The certificates and the schema come from tests/data/vwogevolgdemodules.sql.

#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmvwocursistmodules.h"
#include "Regadultcourses.h"
#include "Studiebewijzenfixture.h"
#include "Vwogevolgdemodules.h"
#include "adultcourses/Vwocursistmodulesjobs.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Hotspots.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QComboBox>
#include <QImage>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The ids must match rows in the demo data and the fixture script: Open() looks up the first as
// IS_ID and the second as LL_ID, and expects both to be found.
constexpr int cCentrum = 7701;
constexpr int cJonckheere = 97410;
// Plays two parts: the VO_ID of the training in CDSOpleidingen, and the FMOID of the training's
// own frame in the structure schema.
constexpr int cBoekhouding = 99250;

using Vwogevolgdemodules::TKleur;

// Checks the rules on their own, with no form or database: the inputs go through Staat, its result
// through Kleur, and the colour through RijKleur.
TEST(VwogevolgdemodulesRules, StatesFollowExemptionLineAndResult)
{
    // Today is passed into Staat as a fixed date, so the outcome does not depend on the day the
    // test runs.
    const QDate vandaag(2026, 12, 28);
    // The first four values after the name are the input of Staat, the last three the expected
    // outcome. The flags have three states: "+" for yes, "-" for no and an empty string for not
    // applicable.
    struct TGeval {
        const char* Naam;
        const char* Vrijgesteld;
        const char* NietGevolgd;
        QDate Tot;
        const char* Resultaat;
        const char* Volgt;
        const char* Geslaagd;
        TKleur Kleur;
    };
    // The boundary is the end date: a line ending on 28 December 2026, equal to vandaag, still
    // gives Volgt "+", while one that ended on 15 June 2026 gives "-". An invalid QDate() stands
    // for a module without an end date. An exempted module has no Volgt and no Geslaagd, yet gets
    // the colour of a passed one.
    const TGeval gevallen[] = {
        {"geslaagd", "-", "-", QDate(2026, 1, 26), "GESLAAGD", "-", "+", TKleur::Geslaagd},
        {"resultaat 04 is geslaagd", "-", "-", QDate(2026, 1, 26), "04", "-", "+", TKleur::Geslaagd},
        {"lijn eindigt vandaag: volgt nog", "-", "-", vandaag, "", "+", "-", TKleur::Volgt},
        {"niet geslaagd", "-", "-", QDate(2026, 6, 15), "NIETGESLAAGD", "-", "-", TKleur::NietGeslaagd},
        {"vrijgesteld houdt beide leeg", "+", "-", QDate(), "", "", "", TKleur::Geslaagd},
        {"nooit gevolgd", "-", "+", QDate(), "", "-", "", TKleur::NietGevolgd},
    };
    for (const TGeval& g : gevallen) {
        const auto s = Vwogevolgdemodules::Staat(S(g.Vrijgesteld), S(g.NietGevolgd), g.Tot, S(g.Resultaat), vandaag);
        EXPECT_EQ(s.Volgt, S(g.Volgt)) << g.Naam;
        EXPECT_EQ(s.Geslaagd, S(g.Geslaagd)) << g.Naam;
        // Kleur gets the state just computed, not the expected one, so this covers the two steps
        // chained as well.
        EXPECT_EQ(Vwogevolgdemodules::Kleur(s), g.Kleur) << g.Naam;
    }
    // The same RGB values are expected from the grid in the form test below, so a changed colour
    // has to be changed in both places.
    EXPECT_EQ(Vwogevolgdemodules::RijKleur(TKleur::Geslaagd), QColor(0, 255, 0));
    EXPECT_EQ(Vwogevolgdemodules::RijKleur(TKleur::Volgt), QColor(255, 128, 0));
    EXPECT_EQ(Vwogevolgdemodules::RijKleur(TKleur::NietGevolgd), QColor(0, 255, 255));
    EXPECT_EQ(Vwogevolgdemodules::RijKleur(TKleur::NietGeslaagd), QColor(255, 0, 0));
    // Upper and lower case are both accepted. "DEELCERT" below does contain CERT, but not at the
    // start, and must be refused: a partial certificate never counts as the full one.
    for (const char* code : {"CERTBOEK", "Certificaat"})
        EXPECT_TRUE(Vwogevolgdemodules::IsCertificaat(S(code))) << code;
    for (const char* code : {"", "DEELCERT", "attest"})
        EXPECT_FALSE(Vwogevolgdemodules::IsCertificaat(S(code))) << code;
}

class VwocursistmodulesTest : public TModuleTest
{
protected:
    VwocursistmodulesTest() : TModuleTest("VwocursistmodulesTest") {}

    // The base set-up comes first, because the registrations use its form manager and its server.
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a half-loaded
    // fixture.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
        Vwocursistmodulesjobs::RegisterVwocursistmodulesJobs(FServer.Server());
        ASSERT_TRUE(Studiebewijzenfixture::Laad([this](const QString& sql) { Exec(sql); }, "/vwogevolgdemodules.sql"));
    }

    // Follows the user's path: the participants list with its institutions browser, the
    // institution, the participant, then the link. Returns null on failure, because ASSERT macros
    // cannot be used in a function that returns a value; callers must therefore assert on the
    // result themselves.
    TVWOCursistModulesForm* Open()
    {
        // A QPointer turns null when its form is destroyed, so the cast below then yields null
        // instead of reading a dead object.
        QPointer<TQumoForm> form;
        Qumodlg::RunAction(
            [&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, TBrowseVWOInstellingCursistenForm::StaticClassName()); });
        FLijst = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(form.data());
        EXPECT_NE(FLijst, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!FLijst)
            return nullptr;
        // The institution is chosen before the participant, who is looked up in the list that
        // belongs to it.
        if (auto* instellingen = dynamic_cast<TQumoDBForm*>(FLijst->GetMasterBrowserForm())) {
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        }
        EXPECT_TRUE(FLijst->CDSBrowse()->Locate(S("LL_ID"), cJonckheere));
        QPointer<TQumoForm> tab;
        Qumodlg::RunAction([&] { tab = FLijst->OpenFormLink(S("Gevolgde opleidingen")); });
        auto* result = dynamic_cast<TVWOCursistModulesForm*>(tab.data());
        EXPECT_NE(result, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return result;
    }

    // Gives one string per module with the eight fields joined by bars, in the order of the array,
    // for example "BOEK-1|GESLAAGD|-|-|-|+|DEELCERT|" followed by the class code. It walks the
    // form's live data set, so the current row moves; it ends on the first row.
    static QStringList Modules(TVWOCursistModulesForm* form)
    {
        QStringList rijen;
        TDataSet& ds = *form->CDSModules();
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList rij;
            for (const char* veld : {"VOM_CODE", "RESULTAAT", "VRIJGESTELD", "NIETGEVOLGD", "VOLGT", "GESLAAGD",
                                     "CODE_ATTEST", "VWK_CODE"})
                rij << ds.FieldByName(S(veld))->AsString();
            rijen << rij.join(u'|');
        }
        ds.First();
        return rijen;
    }

    // Counts what job type 391 has stored under one job id, read from the database and not through
    // the form.
    int JobRijen(int job)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 391 AND J_JOBID = %1").arg(job)).toInt();
    }

    // Set by Open(). It is a plain pointer and does not become null when the list is deleted, so
    // it must not be used after that.
    TBrowseVWOInstellingCursistenForm* FLijst = nullptr;
    QTemporaryDir FDir;
};

TEST_F(VwocursistmodulesTest, TheModulesOfATrainingShowTheirStateColourAndCertificate)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* opl = form->CDSOpleidingen();
    ASSERT_TRUE(opl->Locate(S("VO_ID"), cBoekhouding));
    // The first 20 characters are exactly "Jonckheere - Dries -"; the rest of the label is left
    // open.
    EXPECT_EQ(opl->FieldByName(S("VO_LEERLING"))->AsString().left(20), S("Jonckheere - Dries -"));
    // The full certificate of the training, not the partial one.
    EXPECT_EQ(opl->FieldByName(S("VO_ATTEST"))->AsString(), S("CERTBOEK"));
    const QStringList rijen = Modules(form);
    // Asserted, because the lines below index the list up to 4.
    ASSERT_EQ(rijen.size(), 5);
    // Only the start is compared, which leaves the class code at the end open. In the second row
    // the bars after "-" show that VOLGT and GESLAAGD are both empty, the state of an exempted
    // module.
    EXPECT_TRUE(rijen[0].startsWith(S("BOEK-1|GESLAAGD|-|-|-|+|DEELCERT|"))) << rijen[0].toStdString();
    EXPECT_TRUE(rijen[1].startsWith(S("BOEK-2||+|-|||"))) << rijen[1].toStdString();
    EXPECT_TRUE(rijen[2].startsWith(S("BOEK-3||-|-|+|-||"))) << rijen[2].toStdString();
    EXPECT_TRUE(rijen[3].startsWith(S("BOEK-4|NIETGESLAAGD|-|-|-|-||"))) << rijen[3].toStdString();
    EXPECT_TRUE(rijen[4].startsWith(S("BOEK-5||-|+|-||"))) << rijen[4].toStdString();
    // The row colours as the grid paints them.
    const QList<QColor> kleuren{QColor(0, 255, 0), QColor(0, 255, 0), QColor(255, 128, 0), QColor(255, 0, 0),
                                QColor(0, 255, 255)};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form->GridModules()->model()->data(form->GridModules()->model()->index(i, 0), Qt::BackgroundRole)
                      .value<QColor>(),
                  kleuren[i])
            << i;

    // "Type module" narrows the list; none shows every module again.
    QComboBox* type = form->CBTypeModule();
    const int keuze = type->findText(S("KEUZE - Keuzemodule"));
    ASSERT_GE(keuze, 0);
    // Changing the index is enough to refilter. Index 0 is the entry without a type.
    type->setCurrentIndex(keuze);
    EXPECT_EQ(form->CDSModules()->RecordCount(), 2);
    type->setCurrentIndex(0);
    EXPECT_EQ(form->CDSModules()->RecordCount(), 5);

    // Scrolling to another training and back reuses the job id.
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    // One stored row for each of the five modules. The same count after scrolling back shows that
    // the rows are replaced: a second fill that only added rows would give 10.
    EXPECT_EQ(JobRijen(job), 5);
    ASSERT_TRUE(opl->RecordCount() >= 1);
    opl->First();
    opl->Locate(S("VO_ID"), cBoekhouding);
    EXPECT_EQ(form->JobID(), job);
    EXPECT_EQ(JobRijen(job), 5);

    // The print with the modules.
    const QString pdf = FDir.filePath(S("modules.pdf"));
    form->ReportExport(S("Overzicht gevolgde modules"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* stuk : {"Overzicht gevolgde modules", "Jonckheere - Dries", "Boekhouden inleiding", "Jaarafsluiting",
                             "DEELCERT"})
        EXPECT_TRUE(tekst.contains(S(stuk))) << stuk << "\n" << tekst.toStdString();

    // Closing cleans the job.
    delete FLijst;
    // The job id was copied into a local earlier, so this count does not need the form any more.
    EXPECT_EQ(JobRijen(job), 0);
}

// The schema is opened from the modules tab, not from the participants list, and takes its
// training from that tab's current row.
TEST_F(VwocursistmodulesTest, TheStructureSchemaColoursItsFramesAndPrintsThePicture)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSOpleidingen()->Locate(S("VO_ID"), cBoekhouding));
    QPointer<TQumoForm> tab;
    Qumodlg::RunAction([&] { tab = form->OpenFormLink(S("Structuurschemas")); });
    auto* schema = dynamic_cast<TVWOCursistStructuurSchemaForm*>(tab.data());
    ASSERT_NE(schema, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    // The only schema of the training is chosen at once.
    EXPECT_EQ(schema->EStructuurschema->GetLookupID(), 99201);
    // A reference to the schema's own collection, so after LoadKaders() below it shows the
    // reloaded frames.
    TLeerlingKaders& kaders = schema->Kaders();
    ASSERT_EQ(kaders.Count(), 6);
    // Keyed by FMOID so that the checks do not depend on the order of the frames: one for the
    // training and five for its modules.
    QMap<int, int> kleur;
    for (int i = 0; i < kaders.Count(); ++i)
        kleur.insert(kaders.GetKader(i)->FMOID, kaders.GetKader(i)->FColor);
    using F = TStructuurschemaKaderForm;
    EXPECT_EQ(kleur.value(cBoekhouding), F::clGroen);   // a full certificate
    EXPECT_EQ(kleur.value(99201), F::clGroen);          // passed
    EXPECT_EQ(kleur.value(99202), F::clGroen);          // exempted
    EXPECT_EQ(kleur.value(99203), F::clOranje);         // following
    EXPECT_EQ(kleur.value(99204), F::clRed);            // failed
    EXPECT_EQ(kleur.value(99205), F::clAqua);           // never followed

    // Without its full certificate the training's frame stays red: the
    // partial one does not count.
    Exec(S("DELETE FROM VWOGETUIGSCHRIFT WHERE VGT_ID = 99202"));
    // The data set still holds the rows it fetched before the delete. Closing and opening it reads
    // them again, and the training has to be located anew before the schema recomputes its colours
    // from it.
    form->CDSOpleidingen()->Close();
    form->CDSOpleidingen()->Open();
    ASSERT_TRUE(form->CDSOpleidingen()->Locate(S("VO_ID"), cBoekhouding));
    EXPECT_EQ(form->CDSOpleidingen()->FieldByName(S("VO_ATTEST"))->AsString(), QString());
    schema->SetCDSOpleidingen(form->CDSOpleidingen());
    schema->LoadKaders();
    for (int i = 0; i < kaders.Count(); ++i) {
        if (kaders.GetKader(i)->FMOID == cBoekhouding) {
            EXPECT_EQ(kaders.GetKader(i)->FColor, F::clRed);
        }
    }

    // The print gets the picture in a file of its own, gone afterwards.
    const QString pdf = FDir.filePath(S("schema.pdf"));
    QString bestand;
    QImage afbeelding;
    // The picture file exists only while the export runs, so it is read in this callback. QImage
    // loads the pixels into memory, which keeps them usable after the file is removed.
    schema->OnAfterPrint = [&](TQumoForm&, const QString&) {
        bestand = schema->LaatsteAfbeeldingsbestand();
        afbeelding = QImage(bestand, "BMP");
    };
    schema->ReportExport(S("Afbeelding"), S("PDF"), pdf, false);
    EXPECT_TRUE(bestand.endsWith(S(".bmp"))) << bestand.toStdString();
    // Also proves that the file could be read as a BMP, since a failed load gives a null image of
    // size 0 x 0.
    EXPECT_EQ(afbeelding.size(), QSize(240, 120));
    EXPECT_FALSE(QFile::exists(bestand));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Structuurschema")));
    EXPECT_TRUE(schema->LaatsteAfbeeldingsbestand().isEmpty());
}

} // namespace
