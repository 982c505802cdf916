#pragma once
// Keeps a dataset's place while a scope walks it: its controls are off
// until the scope ends, then the dataset is back on the row it was on (when
// that row is still there) and its controls show it.
//
//     const TDataSetPlaats plaats(CDSBetalingen);
//     for (CDSBetalingen->First(); !CDSBetalingen->Eof(); CDSBetalingen->Next())
//         ...

#include "db/Db.h"

class TDataSetPlaats
{
public:
    explicit TDataSetPlaats(TDataSet* dataSet) : FDataSet(dataSet), FBookmark(dataSet->GetBookmark())
    {
        FDataSet->DisableControls();
    }
    ~TDataSetPlaats()
    {
        if (FDataSet->BookmarkValid(FBookmark))
            FDataSet->GotoBookmark(FBookmark);
        FDataSet->EnableControls();
    }
    TDataSetPlaats(const TDataSetPlaats&) = delete;
    TDataSetPlaats& operator=(const TDataSetPlaats&) = delete;

private:
    TDataSet* FDataSet;
    TBookmark FBookmark;
};
