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
