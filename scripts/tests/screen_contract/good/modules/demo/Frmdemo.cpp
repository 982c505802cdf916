#include "Frmdemo.h"

TDemoForm::~TDemoForm() = default;

// Owns: the job's rows on the server.
TDemoJobForm::~TDemoJobForm()
{
    CleanJob(cJob, FJobID);
}

void TDemoForm::InitDataModule()
{
    // A dataset of the screen, one it adopts, one on a given connection, and
    // rows of its own (no provider).
    CDSDemo = CreateClientDataSet(S("DSPDemo"));
    FTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPAD")));
    auto type = std::make_unique<TQumoClientDataSet>(S("DSPTypes"), GetConnection());
    FRows = std::make_unique<TQumoClientDataSet>();
}

void TDemoForm::FillErrors()
{
    // Not a dataset: the messages of the server's answer.
    FErrors->setHorizontalHeaderLabels({S("Regel"), S("Fout")});
    for (int row = 0; row < FAnswer.size(); ++row)
        FErrors->setItem(row, 0, new QTableWidgetItem(FAnswer.at(row)));
    // Text in a comment or a string is no code: new TQumoClientDataSet(S("X"))
    const char* text = "FGrid->setHorizontalHeaderLabels(); ~TDemoForm() {";
}

void TDemoForm::Wire()
{
    // Handlers: guarded, or doing nothing that can fail, or forwarded to an
    // action whose own handler is guarded.
    connect(FBewaar, &QPushButton::clicked, this, Guarded([this] { Bewaar(); }));
    connect(FSluit, &QPushButton::clicked, this, [this] { close(); });
    connect(FKnop, &QPushButton::clicked, FActie, &QAction::trigger);
    // A dataset on the stack, on the screen's connection; a grid's look set on its fields.
    TQumoClientDataSet rows(S("DSPRijen"), GetConnection());
    rows.FieldByName(S("LL_ID"))->SetVisible(false);
}

void TDemoForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    ini.WriteString(section, S("Klas"), S("1A"));
    ini.WriteString(section + S(".Prefs"), S("Kolom"), S("Naam"));
}

// Owns: the export file it writes while it is open.
TDemoExportForm::~TDemoExportForm()
{
    FBestand.reset();
    QFile::remove(FPad);
}
