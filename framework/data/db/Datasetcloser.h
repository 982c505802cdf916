#pragma once
// Closes a dataset when a scope ends, also when an error leaves the scope.
//
// A failing close is swallowed: it must not hide the error that got us here.

#include "db/Db.h"

class TDataSetCloser
{
public:
    explicit TDataSetCloser(TDataSet& dataSet)
        : FDataSet(dataSet)
    {
    }
    ~TDataSetCloser()
    {
        try {
            FDataSet.Close();
        } catch (...) {
        }
    }
    TDataSetCloser(const TDataSetCloser&) = delete;
    TDataSetCloser& operator=(const TDataSetCloser&) = delete;

private:
    TDataSet& FDataSet;
};
