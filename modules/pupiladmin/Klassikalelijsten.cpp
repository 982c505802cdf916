/*
 * Builds and runs the pair of lists, classes and pupils, from which a print screen picks its
 * pupils. The Create functions and CreatePages make the data sets, grids and tick actions, and
 * Plaats lays them out. At run time BouwKlassen fills the class list under a job id, which the
 * caller keeps and passes on to OpenLeerlingen. Selecteer and TabGewisseld share the caller's flag
 * selectieGewijzigd, which tells whether the pupil list has to be built again.
 */
#include "Klassikalelijsten.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Klassikalelijsten {

TQumoClientDataSet* CreateInstellingen(TQumoDBForm& form)
{
    return form.CreateClientDataSet(S("DSPSelectIS"), S("CDSKeuzeInstelling"));
}

TQumoLookupEdit* CreateInstellingKeuze(TQumoDBForm& form, TQumoClientDataSet* instellingen)
{
    auto* keuze = Named<TQumoLookupEdit>(S("LEInstelling"), &form);
    keuze->SetLookupDataSet(instellingen, S("IS_ID"), S("IS_CODE"));
    return keuze;
}

TQumoClientDataSet* CreateKlassen(TQumoDBForm& form)
{
    auto* klassen = form.CreateClientDataSet(S("DSPKlasSelector"), S("CDSKlassen"));
    klassen->SetIndexFieldNames(S("J_SHORTTEXT1"));
    // Runs after each opening, so the list keeps these two columns and their Dutch captions when
    // it is opened again.
    klassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_SHORTTEXT1", "Klas"}, {"J_LONGTEXT1", "Klas omschrijving"}});
    };
    return klassen;
}

TQumoClientDataSet* CreateLeerlingen(TQumoDBForm& form)
{
    auto* leerlingen = form.CreateClientDataSet(S("DSPSteekkaartLeerlingen"), S("CDSLeerlingen"));
    leerlingen->SetCheckField(S("SELECTED"));
    // Within a class the pupils are ordered by the two sort fields, which are not among the
    // columns shown below, and not by LL_NAAM and LL_VOORNAAM.
    leerlingen->SetIndexFieldNames(S("KL_CODE;LL_NAAMSORT;LL_VOORNAAMSORT"));
    leerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"KL_CODE", "Klas"},
                                {"KG_CODE", "Klasgroep"},
                                {"LB_KLASNUMMER", "Nr"},
                                {"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                {"IU_STAMBOEKNUMMER", "Stamboeknummer"}});
    };
    return leerlingen;
}

TPages CreatePages(TQumoDBForm& form, TDataSource* klassen, TDataSource* leerlingen,
                   const std::function<void(bool)>& selecteer)
{
    TPages pages;
    pages.Pages = Named<QTabWidget>(S("PCMain"), &form);
    const auto tab = [&](const char* naam, const char* titel, TDataSource* bron, const char* veld,
                         const char* gridNaam, const char* alles, const char* niets) {
        auto* pagina = Named<QWidget>(S(naam), pages.Pages);
        auto* grid = Named<TQumoDBgrid>(S(gridNaam), pagina);
        grid->SetDataSource(bron);
        grid->SetReadOnly(true);
        grid->SetCheckField(S(veld));
        // The action holds its own copy of selecteer, since it is triggered long after this
        // function and its parameters are gone.
        QAction* aAlles =
            Basescreens::NewAction(&form, S("Selecteer &alles"), S(alles), [selecteer] { selecteer(true); });
        QAction* aNiets =
            Basescreens::NewAction(&form, S("Selecteer &niets"), S(niets), [selecteer] { selecteer(false); });
        auto* knoppen = new QHBoxLayout();
        // A button is named after its action with a B in front: AAlleKlassen gives BAAlleKlassen.
        knoppen->addWidget(Basescreens::ActionButton(pagina, aAlles, S("B") + S(alles)));
        knoppen->addWidget(Basescreens::ActionButton(pagina, aNiets, S("B") + S(niets)));
        knoppen->addStretch(1);
        auto* layout = new QVBoxLayout(pagina);
        layout->addWidget(grid, 1);
        layout->addLayout(knoppen);
        pages.Pages->addTab(pagina, S(titel));
        return grid;
    };
    // The order of these two calls fixes the tab indexes: classes get 0 (TabKlassen) and pupils 1
    // (TabLeerlingen), the values that Selecteer and TabGewisseld compare with.
    pages.Klassen =
        tab("TSKlassen", "Klassen", klassen, "J_BOOLEAN1", "GRKlassen", "AAlleKlassen", "AGeenKlassen");
    pages.Leerlingen = tab("TSLeerlingen", "Leerlingen", leerlingen, "SELECTED", "GRLeerlingen",
                           "AAlleLeerlingen", "AGeenLeerlingen");
    return pages;
}

void Plaats(TQumoDBForm& form, TQumoLookupEdit* instelling, const QList<QWidget*>& opties, QTabWidget* pages)
{
    auto* keuze = new QFormLayout();
    auto* label = new QLabel(S("&Instelling"), &form);
    label->setBuddy(instelling);
    keuze->addRow(label, instelling);
    auto* rij = new QHBoxLayout();
    for (QWidget* optie : opties)
        rij->addWidget(optie);
    rij->addStretch(1);
    keuze->addRow(QString(), rij);
    auto* layout = new QVBoxLayout(&form);
    layout->addLayout(keuze);
    layout->addWidget(pages, 1);
    form.resize(820, 600);
}

void BouwKlassen(TQumoDBForm& form, TQumoClientDataSet& klassen, int& jobID, qint64 instelling,
                 const QDate& datum)
{
    TCursorGuard wacht;
    // The id is written back through the reference, so a later call runs the job under the same
    // id; only zero or a negative value takes a new one.
    if (jobID <= 0)
        jobID = form.GetJobID();
    form.ExecuteJob(JobKlassen, jobID,
                    TQumoDBForm::CreateJobData({instelling, datum, RecordKlassen, S("+"), S("-")}));
    // The list is read by the same job id and record type that the job was just given, so the
    // parameters must be set before the opening.
    klassen.ParamByName(S("JobID"))->SetValue(jobID);
    klassen.ParamByName(S("RecordType"))->SetValue(RecordKlassen);
    klassen.Open();
}

void OpenLeerlingen(TQumoClientDataSet& leerlingen, int jobID)
{
    leerlingen.ParamByName(S("JOBID"))->SetValue(jobID);
    leerlingen.ParamByName(S("RecordType"))->SetValue(RecordLeerlingen);
    leerlingen.Open();
}

void Selecteer(QTabWidget& pages, TQumoClientDataSet& klassen, TQumoClientDataSet& leerlingen, bool alles,
               bool& selectieGewijzigd)
{
    // An index other than TabLeerlingen counts as the class tab, also the -1 of a tab widget
    // without a page.
    TQumoClientDataSet& lijst = pages.currentIndex() == TabLeerlingen ? leerlingen : klassen;
    if (!lijst.Active())
        return;
    TCursorGuard wacht;
    // Each list has its own tick field, chosen here by comparing addresses.
    lijst.SetSelectedField(&lijst == &klassen ? S("J_BOOLEAN1") : S("SELECTED"), alles);
    if (&lijst == &klassen)
        selectieGewijzigd = true;
}

void TabGewisseld(int index, TQumoClientDataSet& leerlingen, bool& selectieGewijzigd,
                  const std::function<void()>& bouwLeerlingen)
{
    if (index == TabLeerlingen) {
        // Coming back with an open list and an unchanged choice costs no new build. The flag is
        // not cleared here.
        if (selectieGewijzigd || !leerlingen.Active())
            bouwLeerlingen();
    } else {
        // A row still being edited, such as a tick just set, is posted before the list closes.
        if (leerlingen.State() == dsEdit)
            leerlingen.Post();
        leerlingen.Close();
        // Leaving the pupil tab counts as a change, so the next visit builds the list again even
        // when no class tick was touched.
        selectieGewijzigd = true;
    }
}

} // namespace Klassikalelijsten
