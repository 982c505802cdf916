/*
 * Three tab pages, one per kind of group, are built from one table of field names, so that a page
 * number picks out what belongs together: grid, look-up edit, list and copy dataset. Init loads
 * the lists and opens the rows of a copy job, and must run before a choice has effect. From then
 * on a choice in a look-up edit runs NieuweKeuze, which writes the texts of the chosen group into
 * the copy row being edited. The two buttons set the modal result and leave the rows alone.
 */
#include "Dlgmatchlesverdelinggroepen.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Titel is the tab caption and also the tail of the object names ("DBG" and "LE" in front). Label
// doubles as the search title. Veld is the column of the copy row in which the look-up edit keeps
// the chosen id; Sleutel and Code are the key and the shown column of the list.
struct TPagina
{
    const char* Titel;
    const char* Label;
    const char* Veld;
    const char* Sleutel;
    const char* Code;
};

// The order is the page number: the arrays in Init and NieuweKeuze and the tests on page 0 and 1
// rely on it. Only the class page binds J_INTEGER2; on the other pages that column receives the
// class of the chosen group.
constexpr TPagina cPaginas[3] = {{"Klassen", "Nieuwe klas", "J_INTEGER2", "KL_ID", "KL_CODE"},
                                 {"Klasgroepen", "Nieuwe klasgroep", "J_INTEGER4", "KG_ID", "KG_CODE"},
                                 {"Leseenheden", "Nieuwe leseenheid", "J_INTEGER4", "LE_ID", "LE_CODE"}};

// A column the list lacks gives an empty text instead of an error; Zet makes no such allowance, so
// its columns must exist.
QString Tekst(TDataSet& data, const char* veld)
{
    TField* field = data.FindField(S(veld));
    return field ? field->AsString() : QString();
}

void Zet(TDataSet& data, const char* veld, const QVariant& waarde)
{
    data.FieldByName(S(veld))->SetValue(waarde);
}

} // namespace

TOverzettenGroepenDialoog::TOverzettenGroepenDialoog(QWidget* parent) : TQumoForm(parent)
{
    setObjectName(S("OverzettenGroepenDialoog"));
    SetCaption(S("Overeenstemmende groepen"));
    auto* layout = new QVBoxLayout(this);
    auto* uitleg = new QLabel(S("Selecteer bij elke klas/klasgroep/leseenheid van de te kopieren lesverdeling welke "
                                "klas/klasgroep/leseenheid er overeenkomt in het jaar van de huidige lesverdeling. "
                                "Groepen die geen selectie-vinkje hebben, zullen niet overgenomen worden."),
                              this);
    uitleg->setObjectName(S("LUitleg"));
    uitleg->setWordWrap(true);
    layout->addWidget(uitleg);
    FPages = Named<QTabWidget>(S("PCGroepen"), this);
    for (int i = 0; i < 3; ++i) {
        auto* pagina = new QWidget(FPages);
        auto* paginaLayout = new QVBoxLayout(pagina);
        FGrids[i] = Named<TQumoDBgrid>(S("DBG") + S(cPaginas[i].Titel), pagina);
        paginaLayout->addWidget(FGrids[i], 1);
        auto* rij = new QHBoxLayout;
        rij->addWidget(new QLabel(S(cPaginas[i].Label), pagina));
        FNieuw[i] = Named<TQumoLookupEdit>(S("LE") + S(cPaginas[i].Titel), pagina);
        FNieuw[i]->SetSearchTitle(S(cPaginas[i].Label));
        FLijsten[i] = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
        // i is captured by value, so each edit keeps reporting its own page after the loop has
        // ended.
        FNieuw[i]->OnChange = [this, i] { NieuweKeuze(i); };
        rij->addWidget(FNieuw[i], 1);
        paginaLayout->addLayout(rij);
        FPages->addTab(pagina, S(cPaginas[i].Titel));
    }
    layout->addWidget(FPages, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    auto* start = Named<QPushButton>(S("BStart"), S("Start kopieren"), this);
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    knoppen->addWidget(start);
    auto* sluiten = Named<QPushButton>(S("BSluiten"), S("Sluiten"), this);
    connect(sluiten, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    knoppen->addWidget(sluiten);
    layout->addLayout(knoppen);
}

void TOverzettenGroepenDialoog::Init(TDMQumo* aDM, int aJobID, TdmLesVerdeling* lesverdelingData)
{
    FDM = aDM;
    FModule = lesverdelingData;
    TQumoClientDataSet* lookups[3] = {lesverdelingData->CDSSelectKlas(), lesverdelingData->CDSSelectKlasgroep(),
                                      lesverdelingData->CDSSelectLesEenheid()};
    TQumoClientDataSet* copies[3] = {lesverdelingData->CDSCopyKlas(), lesverdelingData->CDSCopyKlasgroep(),
                                     lesverdelingData->CDSCopyLeseenheid()};
    for (int i = 0; i < 3; ++i) {
        FLijsten[i]->Close();
        // The list is filled with a copy of the rows, so that a Locate in NieuweKeuze does not
        // move the cursor of the module's own look-up. If that look-up is closed, the list stays
        // closed too.
        if (lookups[i]->Active())
            FLijsten[i]->LoadFromPacket(lookups[i]->ToPacket());
        FNieuw[i]->SetLookupDataSet(FLijsten[i], S(cPaginas[i].Sleutel), S(cPaginas[i].Code));
        TQumoClientDataSet& copy = *copies[i];
        // Closed before the parameter changes, so that Open fetches the rows of this job and not
        // those of an earlier one.
        copy.Close();
        copy.ParamByName(S("J_JOBID"))->SetAsInteger(aJobID);
        copy.Open();
        copy.ShowOnlyFields({{"J_BOOLEAN1", "Selectie"},
                             {"J_EXTRALONGTEXT1", "Oude klas"},
                             {"J_LONGTEXT3", "Oude groep"},
                             {"J_EXTRALONGTEXT2", "Nieuwe klas"},
                             {"J_LONGTEXT4", "Nieuwe groep"}});
        TDataSource* source = FData.CreateDataSource(&copy);
        FGrids[i]->SetDataSource(source);
        FNieuw[i]->Bind(source, S(cPaginas[i].Veld));
    }
    FPages->setCurrentIndex(0);
}

void TOverzettenGroepenDialoog::NieuweKeuze(int page)
{
    // There is no module until Init has run.
    if (!FModule)
        return;
    TQumoClientDataSet* copies[3] = {FModule->CDSCopyKlas(), FModule->CDSCopyKlasgroep(),
                                     FModule->CDSCopyLeseenheid()};
    TQumoClientDataSet& copy = *copies[page];
    // Only a row in edit or insert state is written to; a change signalled while the row is just
    // being viewed leaves it alone.
    if (copy.State() != TDataSetState::dsEdit && copy.State() != TDataSetState::dsInsert)
        return;
    TQumoClientDataSet& lijst = *FLijsten[page];
    const qint64 id = FNieuw[page]->GetLookupID();
    // A negative id counts as no choice. Then, or when the id is not in the list, the row keeps
    // its texts.
    if (id < 0 || !lijst.Locate(S(cPaginas[page].Sleutel), id))
        return;
    // A class group or lesson unit carries the KL_ID of its class, through which the class texts
    // are found. On page 0 the list and klassen are the same dataset, so the second Locate ends on
    // the same row.
    int klasID = lijst.FieldByName(S("KL_ID"))->AsInteger();
    TQumoClientDataSet& klassen = *FLijsten[0];
    // Checked before the first Zet, so that a missing class leaves the copy row unchanged.
    if (!klassen.Locate(S("KL_ID"), klasID))
        Qumoutils::RaiseClientError(S("Klas met ID %d niet gevonden"), {klasID});
    const QString klasCode = Tekst(klassen, "KL_CODE");
    Zet(copy, "J_EXTRALONGTEXT2", Sysutils::Format(S("%s  %s  %s"), {Tekst(klassen, "IS_CODE"), klasCode,
                                                                       Tekst(klassen, "KL_OMSCHRIJVING")}));
    Zet(copy, "J_SHORTTEXT2", klasCode);
    // For a class the new group is the class itself. Its id is not written here, because the
    // look-up edit is bound to J_INTEGER2.
    if (page == 0) {
        Zet(copy, "J_SHORTTEXT4", klasCode);
        Zet(copy, "J_LONGTEXT5", Tekst(klassen, "KL_OMSCHRIJVING"));
        return;
    }
    const QString code = Tekst(lijst, cPaginas[page].Code);
    const QString omschrijving = Tekst(lijst, page == 1 ? "KG_OMSCHRIJVING" : "LE_OMSCHRIJVING");
    Zet(copy, "J_INTEGER2", klasID);
    // Class "3A", code "WIS" and description "Wiskunde" give "3A WIS Wiskunde". The text is cut at
    // 100 characters, which in this example leaves 93 for the description.
    Zet(copy, "J_LONGTEXT4", (klasCode + S(" ") + code + S(" ") + omschrijving).left(100));
    Zet(copy, "J_SHORTTEXT4", code);
    Zet(copy, "J_LONGTEXT5", omschrijving);
}
