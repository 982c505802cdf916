#pragma once
// The commit data module of the new-decree enrolment wizard. What is here:
// its connection and the reading of a pupil's stored enrolments at a school
// (FillInuit), which the wizard uses to find the enrolment of the school
// year; the writing of a pupil's enrolment is added beside it.
//
//     TDKOInschrijfNDDataModule module;
//     module.InitConnection(connection);
//     module.FillInuit(*leerling->Inschrijvingen(), leerlingID, schoolID, instellingID);

#include <memory>

class TCustomQumoConnection;
class TDKOInschrijvingen;
class TQumoClientDataSet;

class TDKOInschrijfNDDataModule
{
public:
    TDKOInschrijfNDDataModule();
    TDKOInschrijfNDDataModule(const TDKOInschrijfNDDataModule&) = delete;
    TDKOInschrijfNDDataModule& operator=(const TDKOInschrijfNDDataModule&) = delete;
    ~TDKOInschrijfNDDataModule();

    // Every dataset of the module works on the connection.
    void InitConnection(const std::shared_ptr<TCustomQumoConnection>& connection);
    // Adds one enrolment per stored enrolment of the pupil at the school:
    // its ids (IU_ID, DIU_ID), dates, register number and flags, the school
    // and the institution given.
    void FillInuit(TDKOInschrijvingen& lijst, int leerlingID, int schoolID, int instellingID);

    TQumoClientDataSet* CDSInuit() const { return FInuit.get(); }

private:
    std::unique_ptr<TQumoClientDataSet> FInuit;
};
