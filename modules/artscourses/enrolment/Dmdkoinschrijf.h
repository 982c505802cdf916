#pragma once
// The commit data module of the old-decree enrolment wizard: the commit of
// the new decree (Dmdkoinschrijfnd.h) without the training offer and the
// learning needs of an option enrolment, writing every course line not yet
// stored (also one the pupil does not follow).

#include "Dmdkoinschrijfnd.h"

class TDKOInschrijfDataModule : public TDKOInschrijfNDDataModule
{
public:
    TDKOInschrijfDataModule();
    ~TDKOInschrijfDataModule() override;
};
