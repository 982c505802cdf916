#include "Basescreens.Rapportutils.h"

#include "Rapporten.h"
#include "Rekenblad.h"
#include "Repsheet.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"

namespace Basescreens::Rapportutils {

namespace {

// The value-2 bit of MU_OPTIES: the model carries an older report spreadsheet.
constexpr int OptieOudRekenblad = 2;

TField& BlobField(TDataSet& dataSet, const char* name)
{
    TField* field = dataSet.FieldByName(QString::fromLatin1(name));
    if (field->DataType() != TFieldType::ftBlob)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: het veld %s is geen blobveld."),
                                  {QString::fromLatin1(name)});
    return *field;
}

// A blob of no bytes holds nothing, whether the row gave it as null or not.
bool BlobLeeg(const TField& field)
{
    return field.IsNull() || field.AsBytes().isEmpty();
}

// Runs `load`; an error keeps its class and gets `prefix` before its message.
template <class Load>
void LoadWithPrefix(const char* prefix, Load load)
{
    try {
        load();
    } catch (Exception& e) {
        e.SetMessage(QString::fromUtf8(prefix) + e.Message());
        throw;
    }
}

} // namespace

bool LoadModelEnPunten(int klasID, TDataSet& dataSet, TRekenBlad& nieuw, Repsheet::TReportSpreadSheet& oud)
{
    TField* muID = dataSet.FieldByName(QStringLiteral("MU_ID"));
    TField* kpID = dataSet.FieldByName(QStringLiteral("KP_ID"));
    TField* muOpties = dataSet.FieldByName(QStringLiteral("MU_OPTIES"));
    TField& spreadsheet = BlobField(dataSet, "MU_SPREADSHEET");
    TField& punten = BlobField(dataSet, "KP_PUNTEN");

    if (dataSet.IsEmpty())
        Qumoutils::RaiseClientError(QString::fromUtf8(_SErrInvalidKlasID), {klasID});
    if (BlobLeeg(spreadsheet))
        Qumoutils::RaiseClientError(QString::fromUtf8(muID->IsNull() ? _SErrNoPuntenModel : _SErrNoSpreadSheet));
    if (BlobLeeg(punten))
        Qumoutils::RaiseClientError(QString::fromUtf8(kpID->IsNull() ? _SErrNoKlasPunten : _SErrEmptyKlasPunten));

    if ((muOpties->AsInteger() & OptieOudRekenblad) != 0) {
        LoadOldPuntenModel(spreadsheet, punten, oud);
        return false;
    }
    LoadNewPuntenModel(spreadsheet, punten, nieuw);
    return true;
}

void LoadNewPuntenModel(const TField& spreadsheet, const TField& punten, TRekenBlad& blad)
{
    LoadWithPrefix(_SErrLoadingSpreadSheet, [&] { blad.LoadFromBlobField(spreadsheet); });
    LoadWithPrefix(_SErrLoadingPunten, [&] { blad.Punten()->LoadFromBlobField(punten); });
    if (blad.HaveMachineCode()) {
        try {
            blad.LoadMachineCode();
            return;
        } catch (const EReportError&) {
            // Code of an earlier script engine: the formulas are compiled anew below.
        }
    }
    blad.Compile();
    blad.LoadMachineCode();
}

void LoadOldPuntenModel(const TField& spreadsheet, const TField& punten, Repsheet::TReportSpreadSheet& blad)
{
    LoadWithPrefix(_SErrLoadingSpreadSheet, [&] { blad.LoadFromBlobField(spreadsheet); });
    LoadWithPrefix(_SErrLoadingPunten, [&] { blad.Punten().LoadFromBlobField(punten); });
    blad.Compile();
}

} // namespace Basescreens::Rapportutils
