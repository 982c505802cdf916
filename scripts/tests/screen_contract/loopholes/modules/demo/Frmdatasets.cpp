/*
 * Builds client datasets with plain new, make_unique, on the stack and through Named; one gets its
 * provider name only after it is made.
 */
#include "Frmbasis.h" // Fixture: datasets that miss the screen's connection.

class TDatasetsForm : public TQumoDBForm
{
    void Open();
    TQumoClientDataSet* FRows = nullptr;
};

void TDatasetsForm::Open()
{
    FRows = new TQumoClientDataSet();
    FRows->SetProvName(S("DSPRijen"));
    auto codes = std::make_unique<TQumoClientDataSet>(S("DSPCodes"), nullptr);
    TQumoClientDataSet types(S("DSPTypes"));
    auto* soorten = Named<TQumoClientDataSet>(S("CDSSoorten"), S("DSPSoorten"), nullptr);
}
