#include "Frmomzettinguurverdeling.h"

#include "Adminprefs.h"
#include "Frajsonviewer.h"
#include "Pickerbasis.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cFicheProvider = "DSPActieveFicheSJ";
constexpr auto cVoorbereidProvider = "DSPPreparedFiches";
constexpr auto cVerwerkProvider = "DSPSelectJSNVerwerk";
constexpr auto cProblemenProvider = "DSPSelectJSNProblems";
constexpr auto cUurverdelingForm = "TUurverdelingBasisonderwijsForm";
constexpr auto cControleLink = "Controle uurverdeling";
constexpr auto cSelectField = "UF_SELECTED";
constexpr auto cGeenFiche = "Er is geen fiche geselecteerd.";
constexpr int cJobOmzetting = 514;
constexpr int cBitGoedgekeurd = 2;
constexpr int cBitOmgezet = 3;

QString Vlag(const TDataSet& dataSet, int bit)
{
    return ((dataSet.FieldByName(S("UF_FLAGS"))->AsLargeInt() >> bit) & 1) ? S("+") : S("-");
}

QLabel* Titel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = Named<QLabel>(S(name), text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QPushButton* Knop(const QString& caption, QWidget* parent, const char* name)
{
    auto* button = Named<QPushButton>(S(name), caption, parent);
    return button;
}

} // namespace

TPSOmzettingUurverdelingToOpdracht::TPSOmzettingUurverdelingToOpdracht(QWidget* parent)
    : TQumoDBForm(parent), FIDs(std::make_unique<TIDList>())
{
    SetCaption(S("PS Omzetting Uurverdeling naar Opdracht"));
    SetTabCaption(S("Omzetting uurverdeling"));
    SetGroup(S("Personeel"));
    Screenrights::NoInsertOrDelete(*this);

    FSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);

    FFicheSJ = CreateClientDataSet(S(cFicheProvider), S("CDSFicheSJ"));
    Recordkeys::SetKeyAndStamp(FFicheSJ, "UF_");
    FFicheSJ->SetAutoCommit(false);
    FFicheSJ->SetCheckField(S(cSelectField));
    FFicheSJ->AddCalcField(S("UF_GOEDGEKEURD"), TFieldType::ftString, 1);
    FFicheSJ->AddCalcField(S("UF_OMGEZET"), TFieldType::ftString, 1);
    FFicheSJ->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("UF_GOEDGEKEURD"))->SetAsString(Vlag(dataSet, cBitGoedgekeurd));
        dataSet.FieldByName(S("UF_OMGEZET"))->SetAsString(Vlag(dataSet, cBitOmgezet));
    };
    // Once the approved fiches are prepared the marks of this list are the
    // ones sent; the user changes them again after "Leegmaken".
    FFicheSJ->BeforeEdit = [this](TDataSet&) {
        if (FVoorbereid && !FIntern)
            throw EAbort();
    };
    FFicheSJ->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"UF_SELECTED", "X"},
                                  {"UF_CODE", "Code"},
                                  {"UF_OMSCHRIJVING", "Omschrijving"},
                                  {"IS_CODE", "Code inst."},
                                  {"IS_NAAMGEBRUIKER", "Instelling"},
                                  {"SJ_OMSCHRIJVINGKORT", "Schooljaar"},
                                  {"UF_GOEDGEKEURD", "Correct"},
                                  {"UF_OMGEZET", "Omgezet"}});
        dataSet.SetGridCaptions({{"UF_GOEDGEKEURD", "Goedgekeurd "}});
        dataSet.HideFields({"UF_ID", "UF_CHECKRESULT", "UF_SCHOOLJAAR_FK", "UF_INSTELLING_FK", "IS_ID", "SJ_CODE",
                            "UF_FLAGS", "UF_VERANDERDDOOR", "UF_VERANDERDOP", "UF_SELECTED"});
    };
    FDSFicheSJ = CreateDataSource(FFicheSJ);
    FDSFicheSJ->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            FicheScrolled();
    };
    SetMainDataSource(FDSFicheSJ);

    FGGFiches = CreateClientDataSet(S(cVoorbereidProvider), S("CDSGGFiches"));
    FGGFiches->SetIDField(S("UF_ID"));
    FGGFiches->SetAutoCommit(false);
    FGGFiches->SetCheckField(S(cSelectField));
    FGGFiches->AddCalcField(S("UF_OMGEZET"), TFieldType::ftString, 1);
    FGGFiches->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("UF_OMGEZET"))->SetAsString(Vlag(dataSet, cBitOmgezet));
    };
    FGGFiches->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"UF_CODE", "Code"},
                                  {"UF_OMSCHRIJVING", "Omschrijving"},
                                  {"IS_CODE", "Code inst."},
                                  {"IS_NAAMGEBRUIKER", "Instelling"},
                                  {"SJ_OMSCHRIJVINGKORT", "Schooljaar"},
                                  {"UF_OMGEZET", "Omgezet"}});
        dataSet.HideFields({"J_ID", "UF_ID", "IS_ID", "UF_FLAGS", "UF_SELECTED"});
    };
    FDSGGFiches = CreateDataSource(FGGFiches);
    FDSGGFiches->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            GGFicheScrolled();
    };

    FVerwerk = CreateClientDataSet(S(cVerwerkProvider), S("CDSVerwerk"));
    FVerwerk->SetReadOnly(true);
    FProblemen = CreateClientDataSet(S(cProblemenProvider), S("CDSProblemen"));
    FProblemen->SetReadOnly(true);

    AddFormLink(S(cControleLink), S(cControleLink), S(cUurverdelingForm));

    BuildLayout();
    resize(1000, 680);
    ToonPagina(0);
    SetToestand(TToestand::Start);
}

// Owns: the conversion job's rows on the server.
TPSOmzettingUurverdelingToOpdracht::~TPSOmzettingUurverdelingToOpdracht()
{
    // The job's rows go with the screen.
    try {
        VergeetJob();
    } catch (...) {
        // A screen going away with its connection still cleans nothing.
    }
}

void TPSOmzettingUurverdelingToOpdracht::BuildLayout()
{
    FPages = Named<QTabWidget>(S("PCPages"), this);

    // --- the selection page
    FTSSelectie = Named<QWidget>(S("TSSelectieFiche"), FPages);
    auto* top = new QHBoxLayout();
    auto* sjLabel = new QLabel(S("Schooljaar"), FTSSelectie);
    FLESchooljaar = Schermdelen::Keuze(FTSSelectie, "LESchooljaar", FSchooljaren, "SJ_ID", "SJ_OMSCHRIJVING");
    FLESchooljaar->SetSearchTitle(S("Selecteer een schooljaar..."));
    FLESchooljaar->OnChange = Guarded([this] { SchooljaarChanged(); });
    sjLabel->setBuddy(FLESchooljaar);
    FBOphalen = Knop(S("Ophalen"), FTSSelectie, "BOphalen");
    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));
    top->addWidget(sjLabel);
    top->addWidget(FLESchooljaar, 1);
    top->addWidget(FBOphalen);

    FGRFiches = Schermdelen::Grid(FTSSelectie, "GRFiches", FDSFicheSJ);
    FGRFiches->SetCheckField(S(cSelectField));

    auto* controle = new QWidget(FTSSelectie);
    auto* controleLayout = new QVBoxLayout(controle);
    controleLayout->setContentsMargins(0, 0, 0, 0);
    FLControle = Titel(S("Afwijkende records"), controle, "LAfwijkendeRecords");
    FFRControle = Named<TJsonViewerFrame>(S("FRControle"), controle);
    controleLayout->addWidget(FLControle);
    controleLayout->addWidget(FFRControle, 1);

    auto* splitter = new QSplitter(Qt::Horizontal, FTSSelectie);
    splitter->addWidget(FGRFiches);
    splitter->addWidget(controle);

    FBAllesSelecteren = Knop(S("Alles selecteren"), FTSSelectie, "BAllesSelecteren");
    connect(FBAllesSelecteren, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    FBNietsSelecteren = Knop(S("Niets selecteren"), FTSSelectie, "BNietsSelecteren");
    connect(FBNietsSelecteren, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    FAControleren = Basescreens::NewAction(this, S("Controleren"), S("AControleren"), [this] { Controleren(); });
    FALeegmaken = Basescreens::NewAction(this, S("Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FBControle = Basescreens::ActionButton(FTSSelectie, FAControleren, S("BControle"));
    FBVolgende = Knop(S("Volgende"), FTSSelectie, "BVolgende");
    connect(FBVolgende, &QPushButton::clicked, this, Guarded([this] { Volgende(); }));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBAllesSelecteren);
    knoppen->addWidget(FBNietsSelecteren);
    knoppen->addStretch(1);
    knoppen->addWidget(FBControle);
    knoppen->addWidget(FBVolgende);

    auto* selectie = new QVBoxLayout(FTSSelectie);
    selectie->addLayout(top);
    selectie->addWidget(splitter, 1);
    selectie->addLayout(knoppen);
    FPages->addTab(FTSSelectie, S("Selectie Fiche"));

    // --- the creation page (its tab stays hidden)
    FTSAanmaken = Named<QWidget>(S("TSAanmaken"), FPages);
    auto* titel = Titel(S("Aanmaken opdrachten"), FTSAanmaken, "LAanmaken");
    FGRGGFiches = Schermdelen::Grid(FTSAanmaken, "GRGGFiches", FDSGGFiches);
    auto* resultaten = new QWidget(FTSAanmaken);
    auto* resultatenLayout = new QVBoxLayout(resultaten);
    resultatenLayout->setContentsMargins(0, 0, 0, 0);
    FLResultaten = Titel(S("Resultaten"), resultaten, "LResultaten");
    FFRResultaten = Named<TJsonViewerFrame>(S("FRResultaten"), resultaten);
    resultatenLayout->addWidget(FLResultaten);
    resultatenLayout->addWidget(FFRResultaten, 1);
    FPConflicten = Named<QWidget>(S("PConflicten"), FTSAanmaken);
    auto* conflictenLayout = new QVBoxLayout(FPConflicten);
    conflictenLayout->setContentsMargins(0, 0, 0, 0);
    FLConflicten = Titel(S("Conflicten"), FPConflicten, "LConflicten");
    FFRConflicten = Named<TJsonViewerFrame>(S("FRConflicten"), FPConflicten);
    conflictenLayout->addWidget(FLConflicten);
    conflictenLayout->addWidget(FFRConflicten, 1);
    auto* bomen = new QSplitter(Qt::Horizontal, FTSAanmaken);
    bomen->addWidget(FGRGGFiches);
    bomen->addWidget(resultaten);
    bomen->addWidget(FPConflicten);

    FBVorige = Knop(S("Vorige"), FTSAanmaken, "BVorige");
    connect(FBVorige, &QPushButton::clicked, this, Guarded([this] { Vorige(); }));
    FBUitvoeren = Knop(S("Uitvoeren"), FTSAanmaken, "BUitvoeren");
    connect(FBUitvoeren, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(); }));
    FBVerwerken = Knop(S("Verwerken"), FTSAanmaken, "BVerwerken");
    connect(FBVerwerken, &QPushButton::clicked, this, Guarded([this] { Verwerken(); }));
    auto* onder = new QHBoxLayout();
    onder->addWidget(FBVorige);
    onder->addStretch(1);
    onder->addWidget(FBVerwerken);
    onder->addWidget(FBUitvoeren);
    auto* aanmaken = new QVBoxLayout(FTSAanmaken);
    aanmaken->addWidget(titel);
    aanmaken->addWidget(bomen, 1);
    aanmaken->addLayout(onder);
    FPages->addTab(FTSAanmaken, S("Aanmaken opdrachten"));
    FPages->setTabVisible(1, false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages);
}

void TPSOmzettingUurverdelingToOpdracht::InitDataModule()
{
    FSchooljaren->Open();
    // The year after the work year, found by its code: school-year ids need
    // not follow each other.
    const QVariant volgend =
        FSchooljaren->Lookup(S("SJ_CODE"), QString::number(Adminprefs::WerkJaar() + 1), S("SJ_ID"));
    if (volgend.isValid() && !volgend.isNull())
        FLESchooljaar->SetLookupID(volgend.toLongLong());
}

void TPSOmzettingUurverdelingToOpdracht::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TPSOmzettingUurverdelingToOpdracht::SetToestand(TToestand toestand)
{
    FBOphalen->setEnabled(toestand == TToestand::Start);
    FBVolgende->setEnabled(toestand == TToestand::Gecontroleerd);
    FBAllesSelecteren->setEnabled(toestand == TToestand::Opgehaald);
    FBNietsSelecteren->setEnabled(toestand == TToestand::Opgehaald);
    FBControle->setEnabled(toestand != TToestand::Start);
    FAControleren->setEnabled(toestand != TToestand::Start);
    FALeegmaken->setEnabled(toestand != TToestand::Start);
    FLControle->setVisible(toestand == TToestand::Gecontroleerd);
    FFRControle->setVisible(toestand == TToestand::Gecontroleerd);
    FVolgControle = toestand == TToestand::Gecontroleerd;
    // The allocation screen opens only on a loaded list.
    if (TQumoFormLink* link = FindFormLink(S(cControleLink)))
        link->Available = toestand != TToestand::Start && FPages->currentIndex() == 0;
}

void TPSOmzettingUurverdelingToOpdracht::ToonPagina(int pagina)
{
    FPages->setTabVisible(0, pagina == 0);
    FPages->setCurrentIndex(pagina);
    if (TQumoFormLink* link = FindFormLink(S(cControleLink)))
        link->Available = pagina == 0 && !FBOphalen->isEnabled();
}

void TPSOmzettingUurverdelingToOpdracht::VergeetJob()
{
    if (FJobID > 0)
        CleanJob(cJobOmzetting, FJobID, 0);
    FJobID = -1;
}

void TPSOmzettingUurverdelingToOpdracht::SchooljaarChanged()
{
    FFicheSJ->Close();
    FGGFiches->Close();
    ToonPagina(0);
    SetToestand(TToestand::Start);
    FFRControle->ClearTreeView();
    FVoorbereid = false;
    FProbleemModus = false;
    Basescreens::SwitchAction(FBControle, FAControleren);
    VergeetJob();
}

QString TPSOmzettingUurverdelingToOpdracht::SJCode() const
{
    const qint64 id = FLESchooljaar->GetLookupID();
    return id > 0 ? FSchooljaren->Lookup(S("SJ_ID"), id, S("SJ_CODE")).toString().trimmed() : QString();
}

void TPSOmzettingUurverdelingToOpdracht::Ophalen()
{
    const qint64 sj = FLESchooljaar->GetLookupID();
    if (sj <= 0)
        Qumoutils::RaiseClientError(S("Gelieve een schooljaar te kiezen."));
    FFicheSJ->Close();
    FFicheSJ->FetchParams();
    FFicheSJ->ParamByName(S("SJ_ID"))->SetValue(sj);
    FFicheSJ->Open();
    FIntern = true;
    FFicheSJ->DisableControls();
    try {
        for (FFicheSJ->First(); !FFicheSJ->Eof(); FFicheSJ->Next()) {
            const qint64 flags = FFicheSJ->FieldByName(S("UF_FLAGS"))->AsLargeInt();
            if (((flags >> cBitGoedgekeurd) & 1) == 0)
                continue;
            FFicheSJ->Edit();
            FFicheSJ->FieldByName(S("UF_FLAGS"))->SetAsLargeInt(flags & ~(qint64(1) << cBitGoedgekeurd));
            FFicheSJ->Post();
        }
        FFicheSJ->First();
        FFicheSJ->ApplyUpdates(0);
    } catch (...) {
        FIntern = false;
        FFicheSJ->EnableControls();
        throw;
    }
    FIntern = false;
    FFicheSJ->EnableControls();
    SetToestand(TToestand::Opgehaald);
}

void TPSOmzettingUurverdelingToOpdracht::Selecteer(bool alles)
{
    if (!FFicheSJ->Active())
        return;
    const TBookmark plaats = FFicheSJ->GetBookmark();
    FIntern = true;
    FFicheSJ->DisableControls();
    try {
        for (FFicheSJ->First(); !FFicheSJ->Eof(); FFicheSJ->Next()) {
            // A converted fiche is never offered again.
            const bool mark = alles && FFicheSJ->FieldByName(S("UF_OMGEZET"))->AsString() != S("+");
            if (!alles || mark) {
                FFicheSJ->Edit();
                FFicheSJ->FieldByName(S(cSelectField))->SetAsString(mark ? S("+") : S("-"));
                FFicheSJ->Post();
            }
        }
        FFicheSJ->ApplyUpdates(0);
        if (FFicheSJ->BookmarkValid(plaats))
            FFicheSJ->GotoBookmark(plaats);
    } catch (...) {
        FIntern = false;
        FFicheSJ->EnableControls();
        throw;
    }
    FIntern = false;
    FFicheSJ->EnableControls();
}

QVariant TPSOmzettingUurverdelingToOpdracht::JobData(int stap)
{
    return CreateJobData({FIDs->GetAsString(), SJCode(), stap});
}

void TPSOmzettingUurverdelingToOpdracht::ToonJson(TJsonViewerFrame* viewer, const QString& json)
{
    viewer->ClearTreeView();
    viewer->SetJsonData(json);
}

void TPSOmzettingUurverdelingToOpdracht::Controleren()
{
    FFicheSJ->GetChecked(*FIDs, S("UF_ID"));
    if (FIDs->IsEmpty())
        Qumoutils::RaiseClientError(S(cGeenFiche));
    VergeetJob();
    FJobID = GetJobID();
    // The screen shows what the server stored, also after a failed step.
    const auto naControle = [this] {
        FIntern = true;
        FFicheSJ->DisableControls();
        FFicheSJ->Close();
        FFicheSJ->Open();
        FFicheSJ->LocateID(FIDs->GetID(0), S("UF_ID"));
        const TBookmark plaats = FFicheSJ->GetBookmark();
        for (FFicheSJ->First(); !FFicheSJ->Eof(); FFicheSJ->Next()) {
            const bool gekozen = FIDs->Contains(FFicheSJ->FieldByName(S("UF_ID"))->AsInteger());
            FFicheSJ->Edit();
            FFicheSJ->FieldByName(S(cSelectField))->SetAsString(gekozen ? S("+") : S("-"));
            FFicheSJ->Post();
        }
        FFicheSJ->ApplyUpdates(0);
        FFicheSJ->GotoBookmark(plaats);
        FFicheSJ->EnableControls();
        FIntern = false;
        SetToestand(TToestand::Gecontroleerd);
        FicheScrolled();
        Basescreens::SwitchAction(FBControle, FALeegmaken);
    };
    try {
        PrepareJob(cJobOmzetting, FJobID, JobData(0));
    } catch (...) {
        naControle();
        throw;
    }
    naControle();
}

void TPSOmzettingUurverdelingToOpdracht::FicheScrolled()
{
    if (!FVolgControle || !FFicheSJ->Active() || FFicheSJ->IsEmpty())
        return;
    ToonJson(FFRControle, FFicheSJ->FieldByName(S("UF_CHECKRESULT"))->AsString());
}

void TPSOmzettingUurverdelingToOpdracht::Leegmaken()
{
    FFRControle->ClearTreeView();
    if (FFicheSJ->Active()) {
        const TBookmark plaats = FFicheSJ->GetBookmark();
        FIntern = true;
        FFicheSJ->DisableControls();
        for (FFicheSJ->First(); !FFicheSJ->Eof(); FFicheSJ->Next()) {
            const qint64 flags = FFicheSJ->FieldByName(S("UF_FLAGS"))->AsLargeInt();
            FFicheSJ->Edit();
            FFicheSJ->FieldByName(S(cSelectField))->SetAsString(S("-"));
            FFicheSJ->FieldByName(S("UF_FLAGS"))->SetAsLargeInt(flags & ~(qint64(1) << cBitGoedgekeurd));
            FFicheSJ->Post();
        }
        FFicheSJ->ApplyUpdates(0);
        if (FFicheSJ->BookmarkValid(plaats))
            FFicheSJ->GotoBookmark(plaats);
        FFicheSJ->EnableControls();
        FIntern = false;
    }
    Basescreens::SwitchAction(FBControle, FAControleren);
    SetToestand(TToestand::Opgehaald);
    FFRControle->ClearTreeView();
    FFRResultaten->ClearTreeView();
    FFRConflicten->ClearTreeView();
    VergeetJob();
    FVoorbereid = false;
}

void TPSOmzettingUurverdelingToOpdracht::Volgende()
{
    if (FVoorbereid) {
        ToonPagina(1);
        return;
    }
    FFicheSJ->GetChecked(*FIDs, S("UF_ID"));
    if (FIDs->IsEmpty())
        Qumoutils::RaiseClientError(S(cGeenFiche));
    const auto naVoorbereiding = [this](bool gelukt) {
        // A failed preparation is sent again by the next "Volgende".
        FVoorbereid = gelukt;
        FGGFiches->Close();
        FGGFiches->FetchParams();
        FGGFiches->ParamByName(S("J_JOBID"))->SetValue(FJobID);
        FGGFiches->Open();
        ToonPagina(1);
        FBVorige->setEnabled(true);
        FBVerwerken->setEnabled(true);
        FBUitvoeren->setEnabled(false);
        FLResultaten->setVisible(false);
        FLConflicten->setVisible(false);
    };
    try {
        PrepareJob(cJobOmzetting, FJobID, JobData(1));
    } catch (...) {
        naVoorbereiding(false);
        throw;
    }
    naVoorbereiding(true);
}

bool TPSOmzettingUurverdelingToOpdracht::MarkeerVoorbereide()
{
    if (!FGGFiches->Active())
        return false;
    FGGFiches->SetSelectedField(S(cSelectField), true);
    FGGFiches->GetChecked(*FIDs, S("UF_ID"));
    return !FIDs->IsEmpty();
}

void TPSOmzettingUurverdelingToOpdracht::Verwerken()
{
    if (!MarkeerVoorbereide())
        return;
    const auto naVerwerken = [this] {
        FVerwerk->Close();
        FVerwerk->FetchParams();
        FVerwerk->ParamByName(S("J_JOBID"))->SetValue(FJobID);
        FVerwerk->Open();
        FBVorige->setEnabled(true);
        FBVerwerken->setEnabled(false);
        FLResultaten->setVisible(true);
        FLConflicten->setVisible(true);
        FBUitvoeren->setEnabled(true);
        GGFicheScrolled();
    };
    try {
        PrepareJob(cJobOmzetting, FJobID, JobData(2));
    } catch (...) {
        naVerwerken();
        throw;
    }
    naVerwerken();
}

void TPSOmzettingUurverdelingToOpdracht::Uitvoeren()
{
    if (!MarkeerVoorbereide())
        return;
    const auto naUitvoeren = [this] {
        FProblemen->Close();
        FProblemen->FetchParams();
        FProblemen->ParamByName(S("J_JOBID"))->SetValue(FJobID);
        FProblemen->Open();
        FProbleemModus = true;
        FLResultaten->setText(S("Problemen"));
        FPConflicten->setVisible(false);
        FPConflicten->setEnabled(false);
        FBVorige->setEnabled(true);
        FBVerwerken->setEnabled(false);
        FBUitvoeren->setEnabled(false);
        const TBookmark plaats = FGGFiches->GetBookmark();
        FGGFiches->Close();
        FGGFiches->Open();
        if (FGGFiches->BookmarkValid(plaats))
            FGGFiches->GotoBookmark(plaats);
        GGFicheScrolled();
    };
    try {
        ExecuteJob(cJobOmzetting, FJobID, JobData(3));
    } catch (...) {
        naUitvoeren();
        throw;
    }
    naUitvoeren();
}

void TPSOmzettingUurverdelingToOpdracht::GGFicheScrolled()
{
    if (!FGGFiches->Active() || FGGFiches->IsEmpty())
        return;
    const qint64 uf = FGGFiches->FieldByName(S("UF_ID"))->AsLargeInt();
    if (FProbleemModus) {
        ToonJson(FFRResultaten, FProblemen->Active() ? FProblemen->Lookup(S("UF_ID"), uf, S("J_MEMO")).toString()
                                                     : QString());
        FFRConflicten->ClearTreeView();
        return;
    }
    if (!FVerwerk->Active())
        return;
    ToonJson(FFRResultaten, FVerwerk->Lookup(S("UF_ID"), uf, S("RESULT")).toString());
    ToonJson(FFRConflicten, FVerwerk->Lookup(S("UF_ID"), uf, S("CONFLICT")).toString());
}

void TPSOmzettingUurverdelingToOpdracht::Vorige()
{
    ToonPagina(0);
    FLResultaten->setText(S("Resultaten"));
    FPConflicten->setVisible(true);
    FPConflicten->setEnabled(true);
    FProbleemModus = false;
}
