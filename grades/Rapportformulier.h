#pragma once
// Report forms: the templates that print report cards with the description
// of their data columns (grade, remark or attitude per column), and the
// standard forms an installation lists in an ini file of the report folder
// ("stdraps.ini" for report cards, "stdwebraps.ini" for web reports).
//
// Column stream (the form's column blob): Int32 version (1), Int32 count,
// then one signed byte per column with its TKolomType.
//
// Standard-form ini:
//
//     [Rapporten]
//     Count=1
//     Rapport1=ATTEST
//
//     [ATTEST]
//     Beschrijving=Attest
//     Path=attest.fr3

#include "reportbase_export.h"

#include "db/Fieldmap.h"
#include "comn/Streamcoll.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;
class TDataSet;
class TField;

enum TKolomType : int
{
    ktPunt = 0,
    ktOpmerking = 1,
    ktAttitude = 2
};

namespace Rapportformulier {

inline constexpr const char* ColTypeNames[3] = {"Punt", "Opmerking", "Attitude"};

// The version the column stream is written with.
inline constexpr int KolomStreamVersion = 1;

// The type whose name equals the text, ignoring case; raises ERapporten
// "Ongeldig kolom type:" for any other text.
REPORTBASE_EXPORT TKolomType StrToKolomType(const QString& text);

} // namespace Rapportformulier

// ------------------------------------------------------------------ columns

class REPORTBASE_EXPORT TKolombeschrijving
{
public:
    TKolomType KolomType() const { return FKolomType; }
    void SetKolomType(TKolomType value) { FKolomType = value; }
    void Assign(const TKolombeschrijving& source) { FKolomType = source.FKolomType; }

    // The version is the list's; the items read one byte whatever it is.
    void LoadFromStream(QIODevice& stream, int version);
    void SaveToStream(QIODevice& stream) const;

private:
    TKolomType FKolomType = ktPunt;
};

class REPORTBASE_EXPORT TKolombeschrijvingen
{
public:
    TKolombeschrijvingen();
    ~TKolombeschrijvingen();
    TKolombeschrijvingen(const TKolombeschrijvingen&) = delete;
    TKolombeschrijvingen& operator=(const TKolombeschrijvingen&) = delete;

    int Count() const { return int(FItems.size()); }
    // Raises ERapporten "Interne fout: ..." outside the list.
    TKolombeschrijving* Kolom(int index) const;
    TKolombeschrijving* AddKolom(TKolomType kolomType = ktPunt);
    void Delete(int index);
    void Clear();
    // Copies of the source's columns in place of these.
    void Assign(const TKolombeschrijvingen& source);

    // Loading adds the stream's columns to those the list has. A column
    // type this program does not know raises ERapporten and adds nothing.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;
    // An empty blob adds nothing.
    void LoadFromBlobField(const TField& field);
    void SaveToBlobField(TField& field) const;

private:
    std::vector<std::unique_ptr<TKolombeschrijving>> FItems;
};

// ------------------------------------------------------------------ forms

// The fields of a report-form dataset: id, code and description always;
// columns, template and options only when the dataset has them.
class REPORTBASE_EXPORT TRapportFormulierFieldMap : public TFieldMap
{
public:
    explicit TRapportFormulierFieldMap(TDataSet* dataSet);
    ~TRapportFormulierFieldMap() override;
    void InitFields() override;

    TField* IDField = nullptr;
    TField* CodeField = nullptr;
    TField* OmschrijvingField = nullptr;
    TField* KolomBeschrijvingField = nullptr;
    TField* FormulierField = nullptr;
    TField* OptiesField = nullptr;
};

class REPORTBASE_EXPORT TRapportFormulier
{
public:
    TRapportFormulier();
    ~TRapportFormulier();
    TRapportFormulier(const TRapportFormulier&) = delete;
    TRapportFormulier& operator=(const TRapportFormulier&) = delete;

    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }
    TKolombeschrijvingen& Kolommen() { return FKolommen; }
    const TKolombeschrijvingen& Kolommen() const { return FKolommen; }
    // Copies the list.
    void SetKolommen(const TKolombeschrijvingen& value) { FKolommen.Assign(value); }
    // The template's bytes.
    const QByteArray& Formulier() const { return FFormulier; }
    void SetFormulier(const QByteArray& value) { FFormulier = value; }
    void ClearFormulier() { FFormulier.clear(); }

    // The current record: id (-1 when it cannot be read), code, description,
    // and, when the dataset has them, the columns (in place of those the
    // form had) and the template.
    void LoadFromDataset(TDataSet& dataSet, const TRapportFormulierFieldMap& fieldMap);

private:
    int FID = -1;
    QString FCode;
    QString FOmschrijving;
    TKolombeschrijvingen FKolommen;
    QByteArray FFormulier;
};

class REPORTBASE_EXPORT TRapportFormulieren
{
public:
    TRapportFormulieren();
    ~TRapportFormulieren();
    TRapportFormulieren(const TRapportFormulieren&) = delete;
    TRapportFormulieren& operator=(const TRapportFormulieren&) = delete;

    int Count() const { return int(FItems.size()); }
    // Raises ERapporten "Interne fout: ..." outside the list.
    TRapportFormulier* Formulieren(int index) const;
    TRapportFormulier* Add();
    void Delete(int index);
    void Clear();

private:
    std::vector<std::unique_ptr<TRapportFormulier>> FItems;
};

// ------------------------------------------------------------------ standard forms

// A form the installation offers, in its own section (the section name is
// its code) with the keys "Beschrijving" and "Path".
class REPORTBASE_EXPORT TStandardRapportFormulier : public TIniCollectionItem
{
public:
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }
    // The template file; empty when the section has no "Path".
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }

    QString GetSectionName() const override { return FCode; }
    void SetSectionName(const QString& name) override { FCode = name; }
    void LoadFromIni(TCustomIniFile& ini, const QString& section) override;
    void SaveToIni(TCustomIniFile& ini, const QString& section) const override;

private:
    QString FCode;
    QString FOmschrijving;
    QString FFileName;
};

// The list section "Rapporten" with the items "Rapport1", "Rapport2", ...
class REPORTBASE_EXPORT TStandardRapportFormulieren : public TIniCollectionOf<TStandardRapportFormulier>
{
public:
    TStandardRapportFormulieren();
    ~TStandardRapportFormulieren() override;

    TStandardRapportFormulier* Formulieren(int index) const { return Items(index); }
};
