#include "Frmdemo.h" // The check's fixture: each pattern below breaks the screen contract on purpose.

TDemoForm::~TDemoForm()
{
    CDSDemo->AfterScroll = nullptr;
}

void TDemoForm::InitDataModule()
{
    FCodes = std::make_unique<TQumoClientDataSet>(S("DSPCodes"));
    FTypes = new TQumoParamClientDataset(S("TPAD"));
}

void TDemoFrame::Fill()
{
    FGrid->setHorizontalHeaderLabels({S("Naam"), S("Klas")});
    for (int row = 0; !CDSDemo->Eof(); ++row, CDSDemo->Next())
        FGrid->setItem(row, 0, new QTableWidgetItem(CDSDemo->FieldByName(S("LL_NAAM"))->AsString()));
}
