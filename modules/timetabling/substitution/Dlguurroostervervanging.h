#pragma once
// The question before a substitution's weekly timetable entries are cut: the entries, read only, and OK or cancel.

#include "widgets/Qumodlg.h"

class TDataSource;
class TQumoDBgrid;

class TUurroosterVervangingDialoog : public TQumoDlg
{
public:
    explicit TUurroosterVervangingDialoog(QWidget* parent = nullptr);

    // The entries to show (the caller's source, not owned).
    void SetDataSource(TDataSource* source);

    TQumoDBgrid* GUurrooster = nullptr;
};
